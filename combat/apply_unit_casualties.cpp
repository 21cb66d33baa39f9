// The experience credit of a loss (see apply_unit_casualties.h).
#include "combat/apply_unit_casualties.h"

#include <algorithm>

#include "battle/update_morale_state.h"
#include "combat/experience.h"
#include "gamedata/game_state.h"
#include "shell/random.h"

// Credits the firer only when KillExperiencePoints is positive. With 9 points, the firer's leader
// gets an 18-point roll, the formation leader a 4-point one, and the unit itself two random draws
// bounded by 9.
void ApplyUnitCasualties(int16_t firer, int16_t unit) {
    const int points = KillExperiencePoints(firer, unit);
    if (points <= 0) return;
    UnitRec& f = gUnit[firer];
    RollLeaderExperience(firer, static_cast<uint8_t>(2 * points), firer);
    const int gain =
        RandomBelow(static_cast<int16_t>(points)) + RandomBelow(static_cast<int16_t>(points));
    // The sum is capped before the cast, since a 16-bit counter would wrap to near zero.
    gUnitExp[firer] = static_cast<uint16_t>(std::min(65535, gUnitExp[firer] + gain));
    const int16_t form = f.formation;
    if (form >= 0 && form < MAX_FORMATIONS)
        RollLeaderExperience(gForm[form].leaderUnit, static_cast<uint8_t>(points / 2), firer);
    const int16_t l = f.leader;
    if (l >= 0 && l < MAX_LEADERS && gLeader[l].kills < MAX_LEADER_KILLS) ++gLeader[l].kills;
    if (f.suppression > 0) UpdateMoraleState(firer, -1);
}
