// Bought units (see init_bought_unit.h).
#include "frontend/init_bought_unit.h"

#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"

// Not built yet. The unit is filled from its type with full ammunition, in use and ready; no
// leader, rating modifiers or cost.
int16_t InitBoughtUnit(int16_t unit, int16_t unitType, int16_t side, uint8_t) {
    if (unit < 0 || unit >= MAX_UNITS || side < 0 || side > 1) return CountSideUnits(side);
    UnitRec& u = gUnit[unit];
    u.side = static_cast<uint8_t>(side);
    u.oobNation = gScenario.nation[side];
    u.oobIndex = unitType;
    InitUnitFromType(unit, 1, 1);
    u.inUse = 1;
    u.status = UNIT_STATUS_READY;
    return CountSideUnits(side);
}
