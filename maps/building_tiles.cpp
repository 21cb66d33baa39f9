// Building tile queries (see building_tiles.h).
#include "maps/building_tiles.h"

#include "gamedata/map_access.h"
#include "maps/ground_types.h"

int16_t GetBuildingTileClass(int16_t x, int16_t y) {
    const int32_t file = gGroundTypes[GROUND_SINGLE_BUILDING_TILES].tileFile;
    const int32_t t = GetHexPlane(gPaved, x, y);
    if (t < file * TILES_PER_FILE || t >= (file + 1) * TILES_PER_FILE) return 0;
    return t % TILES_PER_FILE < 30 ? 1 : 2;
}

// Not built yet. Only the value the location rules write; no painter reads it so far.
int16_t gAltBuildingTiles = 0;
