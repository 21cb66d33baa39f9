// Unloading a side's transports (see unload_side_carriers.h).
#include "gamedata/unload_side_carriers.h"

#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"

// Walks the unit table once and unloads each in-use unit of the side that heads a load chain
// without itself being carried.
void UnloadSideCarriers(int side) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && u.carrier < 0 && u.loadLink >= 0)
            UnloadUnit(i, 1, 0, 0, 0);
    }
}
