// Destroys a unit: its men, its passengers, its wreck and the bookkeeping of the kill (see
// destroy_unit.h).
#include "combat/destroy_unit.h"

#include "gamedata/game_state.h"
#include "shell/object_location.h"

// Not built yet. The unit is marked destroyed and taken off the map, without wreck, passengers or
// credit.
void DestroyUnit(int16_t unit, int16_t, int16_t) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    gUnit[unit].status = UNIT_STATUS_DESTROYED;
    gUnit[unit].men = 0;
    RemoveObjectFromMap(unit);
}
