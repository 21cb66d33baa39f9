// Destroying a unit (see destroy_unit.h).
#include "combat/destroy_unit.h"

#include "gamedata/game_state.h"

// Not built yet. Only the unit's own record: status, men, damage and revealed; no charges, no
// passengers, no wreck, no experience. Callers that take the unit off the map do so themselves.
void DestroyUnit(int16_t unit, int, int16_t) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (!u.inUse || u.status >= UNIT_STATUS_DESTROYED) return;
    u.status = UNIT_STATUS_DESTROYED;
    u.casualties = static_cast<uint8_t>(u.casualties + u.men > 255 ? 255 : u.casualties + u.men);
    u.men = 0;
    u.damage = u.cost;
    u.hexesMoved = 0;
    gLoc[unit].hidden = 0;
}
