// Battle set-up operations.
#include "battle/battle_setup.h"

#include "gamedata/game_state.h"

// Not built yet. Marks the side's units free without the unit bookkeeping's freeing.
void RemoveUnitsOfSide(int side) {
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (gUnit[i].inUse && gUnit[i].side == side) {
            gUnit[i].inUse = 0;
            gLoc[i].x = gLoc[i].y = -1;
        }
        gLoc[LOC_FOXHOLE_FIRST + i].x = gLoc[LOC_FOXHOLE_FIRST + i].y = -1;
    }
}
