// Building tiles and footprints (see building_tiles.h). The footprint grid is a fixed table, so
// the pass never depends on free memory.
#include "maps/building_tiles.h"

#include <cstring>
#include <initializer_list>

#include "gamedata/map_access.h"
#include "maps/ground_types.h"
#include "maps/map_preparation.h"
#include "shell/hex_edges.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Makes the hex records in gBlock agree with the building tiles in gPaved. ApplyBuildingFootprints
// scans the map twice: the first scan splits each tile into file and frame, picks a row of
// FOOTPRINT_TABLE and marks the covered cells in gFootprintGrid; the second turns the marks into
// flags, obstacle heights, densities and ground heights. The second scan uses up marks as it goes,
// so the grid is scratch space that carries nothing from one call to the next.
// AddTerrainFeatureEdges runs this before it refreshes the edges, which must see the final hexes.
int16_t gAltBuildingTiles = 0;

// The range comes from the ground type's current tileFile, so the answer follows that entry. If it
// is 25, tile 6279 is frame 29 and gives 1, tile 6280 gives 2 and tile 6249 gives 0.
int16_t GetBuildingTileClass(int16_t x, int16_t y) {
    const int32_t file = gGroundTypes[GROUND_SINGLE_BUILDING_TILES].tileFile;
    const int32_t t = GetHexPlane(gPaved, x, y);
    if (t < file * TILES_PER_FILE || t >= (file + 1) * TILES_PER_FILE) return 0;
    return t % TILES_PER_FILE < 30 ? 1 : 2;
}

namespace {

constexpr uint16_t C(std::initializer_list<int> cells) {
    uint16_t bits = 0;
    for (int k : cells) bits = static_cast<uint16_t>(bits | (1u << k));
    return bits;
}

} // namespace

// clang-format off
const uint16_t FOOTPRINT_TABLE[FOOTPRINT_ROWS] = {
    C({5, 6}), C({5, 6}), C({0, 1, 5, 6}), C({5, 6, 9, 10}), C({5, 6}),                           //  0..4
    C({1, 5, 6, 9}), C({0, 1, 5, 6, 7}), C({0, 1, 5, 6}), C({0, 1, 5}), C({1, 5, 6, 9}),          //  5..9
    C({0, 1, 2, 5, 6}), C({0, 1}), C({5, 6}), C({1, 5, 6, 9}), C({5, 6}),                         // 10..14
    C({1, 5, 6, 9}), C({0, 1, 5}), C({5, 6, 8, 9, 10}), C({1, 5}), C({0, 1, 4, 5, 6}),            // 15..19
    C({1, 4, 5, 6, 8, 9, 10}), C({0, 1, 5, 6, 7}), C({1, 4, 5, 6, 7, 8, 9, 10}),                  // 20..22
    C({0, 1, 4, 5, 6, 8, 9}), C({5, 6}), C({5, 6, 8, 9}), C({0, 5, 6}), C({1, 5, 6, 9}),          // 23..27
    C({1, 2, 5, 6, 7, 9, 10}), C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({1, 5, 6, 8, 9, 10}),        // 28..30
    C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({0, 1, 2, 5, 6, 8, 9, 10}),                             // 31..32
    C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({0, 4, 5, 6, 7, 8, 9, 10, 11}), C({0, 1, 4, 5, 6, 7, 8}), // 33..35
    C({1, 5, 6, 9}), C({0, 1, 2, 3, 4, 5, 6, 8, 9, 10}), C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}),      // 36..38
    C({0, 1, 2, 4, 5, 6, 7}), C({0, 1, 5, 6}), C({0, 1, 5, 6, 8, 9}), C({0, 1, 2, 5, 6, 8, 9, 10}), // 39..42
    C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}),                       // 43..44
    C({0, 1, 2, 4, 5, 6, 8, 9, 10}), C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({0, 1, 5, 6}),         // 45..47
    C({0, 1, 2, 5, 6, 8, 9, 10}), C({4, 5, 6, 8, 9}), C({0, 1, 4, 5, 8, 9}),                      // 48..50
    C({0, 1, 2, 4, 5, 6, 8, 9, 10}), C({0, 1, 5, 6, 8, 9}), C({1, 2, 4, 5, 6, 7, 8, 9, 10}),      // 51..53
    C({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), C({0, 1, 4, 5, 6, 8, 9}), C({0}), C({0}), C({0}), C({0}), // 54..59
};
// clang-format on

// Building kind of each hex under a footprint: 1 wooden, 2 stone, 0 none.
static int16_t gFootprintGrid[MAP_HEX_COUNT];

void ApplyBuildingFootprints() {
    std::memset(gFootprintGrid, 0, sizeof gFootprintGrid);
    const int stoneFile = gGroundTypes[46].tileFile, woodFile = gGroundTypes[45].tileFile;
    const int singleFile = gGroundTypes[51].tileFile;
    const int w = MapWidth(), h = MapHeight();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const uint16_t t = gPaved[HexIndex(x, y)];
            if (t >= TILE_COVERED) continue;
            const int file = t / TILES_PER_FILE, f = t % TILES_PER_FILE;
            int row = -1, kind = 0;
            if (file == stoneFile) {
                // Wooden frames index the table from row 0, stone frames from row 9: stone frame 3
                // reads row 12, cells 5 and 6.
                row = f + 9, kind = 2;
            } else if (file == singleFile || file == 25) {
                // Frames 0..29 are the stone houses the town painter places, the rest wooden.
                row = 59, kind = f < 30 ? 2 : 1;
            } else if (file == woodFile) {
                row = f, kind = 1;
            }
            // Tiles of other files leave row at -1. The upper test drops stone frames from 51 on,
            // since 51 + 9 = 60 would read past the table.
            if (row < 0 || row >= FOOTPRINT_ROWS) continue;
            for (int k = 0; k < 12; ++k) {
                if ((FOOTPRINT_TABLE[row] & (1u << k)) == 0) continue;
                // Hex rows are staggered, so the block's middle row moves one column left when the
                // tile's own row is even; the outer rows share its parity and need no shift. Cell
                // 5 of a tile at (20, 10) lands on (20, 11), but of one at (20, 11) on (21, 12).
                const int s = (k >= 4 && k <= 7 && y % 2 == 0) ? -1 : 0;
                const int cx = x + k % 4 + s, cy = y + k / 4;
                if (IsHexOnMapBorder(static_cast<int16_t>(cx), static_cast<int16_t>(cy))) continue;
                int16_t& cell = gFootprintGrid[HexIndex(cx, cy)];
                // Where footprints overlap, the first tile in scan order (x, then y) decides the
                // kind.
                if (cell == 0) cell = static_cast<int16_t>(kind);
            }
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int i = HexIndex(x, y);
            HexRec& hex = gBlock[i];
            constexpr uint32_t kBuilt = HEX_STONE_BUILDING | HEX_WOOD_BUILDING;
            bool changed = false;
            // Rough ground overrides a footprint: the hex loses its building flag as if it were
            // uncovered.
            if (gFootprintGrid[i] < 1 || (hex.flags & HEX_ROUGH)) {
                if (hex.flags & kBuilt) {
                    hex.flags &= ~kBuilt;
                    hex.obstacleHeight = hex.density = 0;
                    changed = true;
                }
            } else {
                // Set even when the hex already has a building flag: it keeps its kind, obstacle
                // height and density, but its ground height is worked out again.
                changed = true;
                if ((hex.flags & kBuilt) == 0) {
                    if (gFootprintGrid[i] == 1) {
                        hex.flags |= HEX_WOOD_BUILDING;
                        hex.obstacleHeight = static_cast<int16_t>(14 + RandomBelow(5));
                    } else {
                        hex.flags |= HEX_STONE_BUILDING;
                        hex.obstacleHeight = 20;
                    }
                    hex.density = 110;
                }
            }
            if (changed) {
                int sum = 0, count = 0;
                for (int16_t k = 0; k < 6; ++k) {
                    int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
                    StepHexInDirection(k, 1, nx, ny, &nx, &ny);
                    if (IsHexOnMapBorder(nx, ny) || gFootprintGrid[HexIndex(nx, ny)] != 0) continue;
                    sum += gBlock[HexIndex(nx, ny)].height;
                    ++count;
                }
                // The division truncates: two free neighbours at 10 and 11 give 10. With no free
                // neighbour the height becomes 0.
                hex.height = static_cast<int16_t>(count ? sum / count : 0);
                // Now the hex counts as a free neighbour for hexes handled later, so inside a
                // large building the result depends on scan order.
                gFootprintGrid[i] = 0;
            }
            if ((hex.flags & kBuilt) == kBuilt) hex.flags &= ~HEX_WOOD_BUILDING;
        }
    }
}

// Every caller has built the edges just before (the border reset does) and changed few hexes
// since (water, footprints): only those are built again.
void AddTerrainFeatureEdges() {
    ApplyBuildingFootprints();
    UpdateHexEdges();
}
