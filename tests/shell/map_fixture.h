// Small fixtures for the tests of the map code: an empty map of a given size with every map
// object off the map, and units placed on it.
#pragma once

#include <cstring>

#include "gamedata/map_access.h"
#include "maps/ground_tiles.h"
#include "shell/random.h"

// Plain ground 1 at height 0, no features, no units, every map object off the map, and the
// random source seeded so that a test sees the same draws every run.
inline void MakeTestMap(int width, int height) {
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gEdge, 0, sizeof gEdge);
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gLoc, 0, sizeof gLoc);
    for (auto& object : gLoc) object.x = object.y = -1;
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gTerId[i] = 1;
        gTerrain[i] = 31;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = TILE_NONE;
        gSmoke[i] = -1;
        gMine[i] = gWire[i] = gDragon[i] = gMineDetect[i] = 0;
    }
    gMaxX = width;
    gMaxY = height;
    gUnitCount = 0;
    gGroundType = 1;
    gRandomClockReseedEnabled = 0;
    SeedRandom(7);
}

// An in-use, ready unit of the side on (x, y), shown for its side; raises gUnitCount.
inline void PlaceTestUnit(int unit, int x, int y, int side = 0) {
    gUnit[unit].inUse = 1;
    gUnit[unit].status = UNIT_STATUS_READY;
    gLoc[unit].x = static_cast<int16_t>(x);
    gLoc[unit].y = static_cast<int16_t>(y);
    gLoc[unit].side = static_cast<int16_t>(side);
    if (gUnitCount < unit + 1) gUnitCount = static_cast<int16_t>(unit + 1);
}

inline HexRec& TestHex(int x, int y) {
    return gBlock[HexIndex(x, y)];
}
