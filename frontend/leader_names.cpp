// Leader names and ratings of bought and rebuilt units.
#include "frontend/leader_names.h"

#include <cstring>

#include "gamedata/game_state.h"

// Not built yet. Makes the unit's leader record active for the side's nation, with no name and
// zero ratings.
int16_t AssignLeaderName(int side, int, int, int16_t unit) {
    if (unit < 0 || unit >= MAX_LEADERS) return -1;
    LeaderRec& leader = gLeader[unit];
    std::memset(&leader, 0, sizeof leader);
    leader.unit = unit;
    leader.nation = side >= 0 && side < 2 ? gScenario.nation[side] : 0;
    leader.active = 1;
    return unit;
}

// Not built yet. Every name counts as unused again.
void ClearUsedLeaderNames() {
    std::memset(gNameUsed, 0, sizeof gNameUsed);
}
