// Small map queries (see map_queries.h).
#include "shell/map_queries.h"

#include "gamedata/map_access.h"
#include "shell/random.h"

int16_t PickRiverOrRoadHexInColumn(int16_t x) {
    constexpr uint32_t CROSSING = HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
    int16_t picked = -1;
    for (int16_t y = 1; y <= MapHeight() - 3; ++y) {
        if (!(HexAt(x, y)->flags & CROSSING)) continue;
        // Each later hex replaces the choice on a coin flip.
        if (picked < 0 || RandomOneToN(2) == 1) picked = y;
    }
    return picked;
}
