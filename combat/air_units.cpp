// Air units at the start of the battle (see air_units.h).
#include "combat/air_units.h"

#include <cstring>

#include "combat/combat_classes.h"
#include "gamedata/game_state.h"
#include "shell/object_location.h"

void TakeAirUnitChainOffMap(int16_t unit) {
    int16_t p = gUnit[unit].loadLink;
    for (int n = 0; n < 13 && p >= 0 && p < MAX_UNITS; ++n) {
        gUnit[p].offMap = 1;
        gUnit[p].dugIn = 0;
        p = gUnit[p].loadLink;
    }
}

void StartTurnAirUnits() {
    std::memset(gLosList, 0, sizeof gLosList);
    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse) continue;
        if (!gLoc[i].hidden) gLoc[i].hidden = 1;
        // A glider hulk is abandoned and stays where it came down.
        if (!u.airborne || u.offMap || u.status >= UNIT_STATUS_ABANDONED ||
            !InClassSet(u.unitClass, {47, 50, 60, 61}))
            continue;
        u.offBoard = 1;
        RemoveObjectFromMap(i);
        u.offMapSupport = 1;
        u.offMap = 1;
        u.dugIn = 0;
        gLoc[i].hidden = 1;
        TakeAirUnitChainOffMap(i);
    }
}
