// Hexes fit for a fortification (see obstacle_hexes.h).
#include "ai/obstacle_hexes.h"

#include "ai/hex_path.h"
#include "gamedata/map_access.h"

bool IsHexFreeForObstacle(int16_t x, int16_t y) {
    // The border test comes first, so HexIndex never sees a hex off the map. With gMaxX at 50,
    // columns 1 to 48 pass.
    if (x < 1 || y < 1 || x > gMaxX - 2 || y > gMaxY - 2 || !HexOnMap(x, y)) return false;
    const int at = HexIndex(x, y);
    if (gWire[at] != 0 || gMine[at] != 0 || gHexOccupancy[at] != 0) return false;
    const uint32_t flags = HexAt(x, y)->flags;
    if (flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) return false;
    if (!(flags & HEX_WATER)) return true;
    // A water hex passes only with a crossing.
    return (flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_PAVED_ROAD | HEX_ROAD)) != 0;
}
