// A unit fired on by a firer it cannot see turns toward it. (see turn_to_face_hidden_firer.h)
#include "combat/turn_to_face_hidden_firer.h"

#include <algorithm>

#include "combat/combat_classes.h"
#include "combat/spotting_range.h"
#include "combat/turn_to_face_attacker.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

// Turns a unit that is neither a vehicle nor in the air toward a firer it cannot see. Status,
// class and chance filters come first, then the shared experience roll, and TurnUnitToward does
// the turning.
void TurnToFaceHiddenFirer(int16_t t, int16_t f) {
    if (t < 0 || t >= gUnitCount || t >= MAX_UNITS || f < 0 || f >= gUnitCount || f >= MAX_UNITS)
        return;
    UnitRec& u = gUnit[t];
    if (u.status > UNIT_STATUS_RETREATING) return;
    if (IsStrikeAircraftClass(gUnit[f].unitClass) || u.unitClass == 0) return;
    if (u.isVehicle || u.airborne || u.landingState != 0) return;
    if (u.status > UNIT_STATUS_PINNED && RandomBelow(99) > 10) return;
    if (RandomBelow(99) > 50) return;
    const int d = std::max<int>(0, GetHexRange(gLoc[t].x, gLoc[t].y, gLoc[f].x, gLoc[f].y));
    // The firer must still be hidden and at least 2 hexes away, and even then a further draw can
    // stop the turn.
    if (!gLoc[f].hidden || d <= 1 || RandomBelow(99) <= 50) return;
    if (!PassFacingExperienceRoll(t, d) || u.status >= UNIT_STATUS_RETREATING) return;
    TurnUnitToward(t, gLoc[f].x, gLoc[f].y, true);
}
