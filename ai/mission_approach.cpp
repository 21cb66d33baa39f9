// Approach directions of the computer's air missions (see mission_approach.h).
#include "ai/mission_approach.h"

#include "gamedata/game_state.h"

// Not built yet. The aircraft comes in from its side's home edge and leaves the same way; the
// weighing of the occupied hexes and the edge rows are missing.
void ChooseMissionApproachDirection(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (u.moveClass != MOVE_AIR) return;
    const int side = u.side > 1 ? 0 : u.side;
    const uint8_t home = gScenario.homeEdge[side] == 0 ? 3 : 0;
    u.airEntry = home;
    u.airExit = home;
}
