// The map reset (see map_reset.h). The reset writes the full 160 x 200 grid whatever the map
// size, so a map that grows later starts from plain ground; the border works on the map as sized.
#include "maps/map_reset.h"

#include <cstring>

#include "gamedata/map_access.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/town_grid.h"
#include "shell/hex_edges.h"
#include "shell/map_view.h"
#include "shell/object_location.h"

void ResetHexGround(int i) {
    if (i < 0 || i >= MAP_HEX_COUNT) return;
    gTerrain[i] = GroundTypeTile(gGroundType);
    gTerId[i] = gGroundType;
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = TILE_NONE;
    gSmoke[i] = -1;
    HexRec& hex = gBlock[i];
    hex.height = hex.obstacleHeight = hex.density = 0;
    hex.mark = 0;
    hex.flags = 0;
    hex.smoke = 0;
    hex.label = 0;
}

void ResetWholeMap() {
    for (int n = LOC_WRECK_FIRST; n < MAX_MAP_OBJECTS; ++n) {
        RemoveObjectFromMap(static_cast<int16_t>(n));
    }
    for (int x = 0; x < MAP_MAX_X; ++x) {
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            const int i = HexIndex(x, y);
            ResetHexGround(i);
            gTownMask[i] = gMine[i] = gWire[i] = gMineDetect[i] = gDragon[i] = 0;
        }
    }
    // No edges or labels are left from an earlier map, on or off this map's size.
    std::memset(gEdge, 0, sizeof gEdge);
    std::memset(gMapText, 0, sizeof gMapText);
    ResetMapBorder();
    RequestFullRedraw();
}

void ResetMapBeforeGeneration() {
    ResetWholeMap();
}

// One border hex: no features, no edge tiles, a paved-ground tile, and the ground type of the hex
// inside it so that rules reading gTerId see the ground next to the border.
static void ResetBorderHex(int x, int y, int innerX, int innerY) {
    if (!HexOnMap(x, y)) return;
    SetHexPlane(gRoad, x, y, TILE_NONE);
    SetHexPlane(gPaved, x, y, TILE_NONE);
    SetHexPlane(gRiver, x, y, TILE_NONE);
    SetHexPlane(gField, x, y, TILE_NONE);
    EdgeAt(x, y)->count = 0;
    SetHexPlane(gTerrain, x, y, GroundTypeTile(GROUND_PAVED_TOWN));
    SetHexPlane(gTerId, x, y, GetHexPlane(gTerId, innerX, innerY));
}

static void ClearBorderEdges(int w, int h) {
    for (int x = 0; x < w; ++x) {
        EdgeAt(x, 0)->count = 0;
        EdgeAt(x, h - 1)->count = 0;
    }
    for (int y = 0; y < h; ++y) {
        EdgeAt(0, y)->count = 0;
        EdgeAt(w - 1, y)->count = 0;
    }
}

void ResetMapBorder() {
    const int w = MapWidth(), h = MapHeight();
    for (int y = 0; y < h; ++y) {
        ResetBorderHex(0, y, 1, y);
        ResetBorderHex(w - 1, y, w - 2, y);
    }
    // The rows after the columns: the corners take the ground of the hex below or above them.
    for (int x = 0; x < w; ++x) {
        ResetBorderHex(x, 0, x, 1);
        ResetBorderHex(x, h - 1, x, h - 2);
    }
    BuildHexEdges();
    ClearBorderEdges(w, h);
}

void TakeOffObjectsBeyondMap() {
    for (int n = 0; n < MAX_MAP_OBJECTS; ++n) {
        const MapObjectRec& o = gLoc[n];
        if (o.x < 0 || o.y < 0) continue;
        if (o.x >= gMaxX || o.y >= gMaxY) RemoveObjectFromMap(static_cast<int16_t>(n));
    }
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        if (gScenario.vhX[i] == 222 || (gScenario.vhX[i] < gMaxX && gScenario.vhY[i] < gMaxY))
            continue;
        gScenario.vhX[i] = gScenario.vhY[i] = 222;
    }
}
