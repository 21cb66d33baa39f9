// Battle set-up operations.
#include "battle/battle_setup.h"

#include "gamedata/game_state.h"

// Not built yet. Marks the side's units free without the unit bookkeeping's freeing, and keeps
// gUnitCount the highest in-use index + 1.
void RemoveUnitsOfSide(int side) {
    int count = 0;
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (gUnit[i].inUse && gUnit[i].side == side) {
            gUnit[i].inUse = 0;
            gLoc[i].x = gLoc[i].y = -1;
        }
        gLoc[LOC_FOXHOLE_FIRST + i].x = gLoc[LOC_FOXHOLE_FIRST + i].y = -1;
        if (gUnit[i].inUse) count = i + 1;
    }
    gUnitCount = static_cast<int16_t>(count);
}
