// The shock of a unit's loss to the friendly units around it (see shock_nearby_friendly_units.h).
#include "combat/shock_nearby_friendly_units.h"

#include "battle/update_morale_state.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "shell/random.h"

// Walks the units in use on the lost unit's side, skips those that pass a roll, and raises the
// morale state of the rest by a step that shrinks with distance.
void ShockNearbyFriendlyUnits(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const bool vehicle = gUnit[unit].isVehicle != 0;
    const int16_t side = gLoc[unit].side;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || gLoc[i].x < 0 || gLoc[i].side != side) continue;
        // Experience 70 and morale 80 give 150, so only rolls of 151 to 299 shake the unit; a sum
        // of 299 or more is immune.
        if (RandomBelow(300) <= u.experience + u.morale) continue;
        const int d = UnitDistance(i, unit);
        int16_t delta = 0;
        if (vehicle) {
            if (d <= 1)
                delta = static_cast<int16_t>(RandomBelow(3) + 5);
            else if (d <= 3)
                delta = static_cast<int16_t>(RandomBelow(3) + 3);
            else if (d <= 6)
                delta = static_cast<int16_t>(RandomBelow(2) + 1);
        } else if (d <= 1) {
            // Other losses reach distance 4 where a vehicle's reach 6.
            delta = static_cast<int16_t>(RandomBelow(2) + 2);
        } else if (d <= 4) {
            delta = static_cast<int16_t>(RandomBelow(2) + 1);
        }
        if (delta) UpdateMoraleState(i, delta);
    }
}
