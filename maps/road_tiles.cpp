// The road family's pieces (see linear_features.h): the connection table, the four tile choosers,
// the crossing table that merges two pieces on one hex and the whole-map re-tiling. A chooser
// reads only the pieces on the six neighbours and the hex's own bridge status.
#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/linear_features.h"
#include "shell/feature_tiles.h"
#include "shell/hex_geometry.h"

namespace {
constexpr uint8_t N = 99;
} // namespace

// clang-format off
constexpr ConnectionRow ROAD_TILE_TABLE[ROAD_TILE_ROWS] = {
    {936, {0, 3, N, N}}, {937, {2, 5, N, N}}, {952, {1, 4, N, N}},                       //  0..2 straight
    {940, {0, 2, N, N}}, {941, {0, 4, N, N}}, {943, {1, 3, N, N}}, {945, {1, 5, N, N}},  //  3..6 bend
    {944, {2, 4, N, N}}, {942, {3, 5, N, N}},                                            //  7..8 bend
    {974, {0, 3, N, N}}, {975, {2, 5, N, N}}, {976, {1, 4, N, N}},                       //  9..11 bridge
    {955, {1, 5, N, N}}, {954, {2, 4, N, N}}, {979, {1, 5, N, N}}, {978, {2, 4, N, N}},  // 12..15 column
    {946, {0, 1, 3, N}}, {947, {1, 2, 5, N}}, {948, {2, 3, 5, N}}, {949, {0, 3, 4, N}},  // 16..19
    {950, {1, 3, 5, N}}, {951, {0, 2, 4, N}}, {963, {1, 3, 4, N}}, {964, {0, 2, 5, N}},  // 20..23
    {965, {0, 1, 4, N}}, {966, {0, 3, 5, N}}, {967, {1, 2, 4, N}}, {968, {0, 2, 3, N}},  // 24..27
    {969, {2, 4, 5, N}}, {985, {1, 4, 5, N}},                                            // 28..29
    {938, {0, 2, 3, 5}}, {939, {1, 2, 4, 5}}, {953, {0, 1, 3, 4}}, {960, {0, 2, 3, 4}},  // 30..33
    {961, {0, 1, 3, 5}}, {970, {1, 3, 4, 5}}, {971, {1, 2, 3, 5}}, {972, {0, 1, 2, 4}},  // 34..37
    {973, {0, 2, 4, 5}}, {983, {0, 2, 3, 4}}, {984, {0, 1, 3, 5}},                       // 38..40
};
// clang-format on

namespace {

// Two pieces that meet on one hex and the crossing piece that joins both, as rows of the
// connection table; the crossing lists the union of their arrival directions.
struct CrossingPairRec {
    uint8_t first, second, crossing;
};
constexpr CrossingPairRec kCrossingPairs[22] = {
    {0, 1, 30}, {0, 2, 32}, {1, 2, 31}, {0, 13, 33}, {0, 12, 34}, {3, 4, 21},
    {8, 5, 20}, {7, 6, 31}, {0, 3, 27}, {0, 4, 19},  {1, 7, 28},  {1, 6, 17},
    {7, 2, 26}, {1, 8, 18}, {4, 2, 24}, {8, 2, 35},  {1, 5, 36},  {3, 2, 37},
    {1, 4, 38}, {0, 7, 39}, {0, 6, 40}, {6, 2, 29},
};

constexpr uint16_t PAVED_CODES = 52;

// The pairs in groups of 5, 5, 5 and 7, each group once with road codes and once with paved
// codes; the search order of the merge.
constexpr std::array<CrossingRow, CROSSING_ROWS> BuildCrossingTable() {
    std::array<CrossingRow, CROSSING_ROWS> rows{};
    constexpr int kGroups[5] = {0, 5, 10, 15, 22};
    int out = 0;
    for (int g = 0; g < 4; ++g) {
        for (uint16_t add : {uint16_t{0}, PAVED_CODES}) {
            for (int p = kGroups[g]; p < kGroups[g + 1]; ++p) {
                const CrossingPairRec& c = kCrossingPairs[p];
                rows[out++] = {static_cast<uint16_t>(ROAD_TILE_TABLE[c.first].code + add),
                               static_cast<uint16_t>(ROAD_TILE_TABLE[c.second].code + add),
                               static_cast<uint16_t>(ROAD_TILE_TABLE[c.crossing].code + add)};
            }
        }
    }
    return rows;
}

// The crossing lists exactly the union of the two pieces' arrival directions.
constexpr unsigned DirectionSet(int row) {
    unsigned set = 0;
    for (uint8_t d : ROAD_TILE_TABLE[row].direction)
        if (d != N) set |= 1u << d;
    return set;
}
constexpr bool CrossingsJoinBothPieces() {
    for (const CrossingPairRec& c : kCrossingPairs)
        if ((DirectionSet(c.first) | DirectionSet(c.second)) != DirectionSet(c.crossing))
            return false;
    return true;
}
static_assert(CrossingsJoinBothPieces());

// Road-family pieces lie in one shape file at frame code - 936: the row of each frame.
constexpr int FIRST_CODE = 936, FRAME_SPAN = 50;
constexpr std::array<int8_t, FRAME_SPAN> BuildRowOfFrame() {
    std::array<int8_t, FRAME_SPAN> rows{};
    for (int8_t& r : rows) r = -1;
    for (int r = 0; r < ROAD_TILE_ROWS; ++r)
        rows[ROAD_TILE_TABLE[r].code - FIRST_CODE] = static_cast<int8_t>(r);
    return rows;
}
constexpr std::array<int8_t, FRAME_SPAN> kRowOfFrame = BuildRowOfFrame();

bool RowLists(int row, int direction) {
    for (uint8_t d : ROAD_TILE_TABLE[row].direction)
        if (d == direction) return true;
    return false;
}

// What the four choosers differ in: the rows a neighbour is read by and the four-way search
// (0..lastRow), the rows that serve three joins, whether the column pieces also serve any two
// joins, and the kind whose rule gives the bridge piece.
struct ChooserRec {
    int lastRow;
    int threeWayLast;
    bool columnServesJoins;
    FeatureKind bridgeKind;
};
const ChooserRec& ChooserOf(FeatureKind kind) {
    static constexpr ChooserRec kRoad{39, 29, false, FEATURE_ROAD};
    static constexpr ChooserRec kPaved{40, 40, true, FEATURE_PAVED_ROAD};
    static constexpr ChooserRec kRail{39, 29, false, FEATURE_RAILWAY};
    static constexpr ChooserRec kTram{39, 29, false, FEATURE_RAILWAY};
    switch (kind) {
    case FEATURE_PAVED_ROAD:
        return kPaved;
    case FEATURE_RAILWAY:
        return kRail;
    case FEATURE_TRAMLINE:
        return kTram;
    default:
        return kRoad;
    }
}

// True when tile t is the kind's tile of a row in 0..lastRow that lists direction k.
bool TileJoins(uint16_t t, int base, int lastRow, int k) {
    const int frame = static_cast<int>(t) - base;
    if (frame < 0 || frame >= FRAME_SPAN) return false;
    const int row = kRowOfFrame[frame];
    return row >= 0 && row <= lastRow && RowLists(row, k);
}

uint16_t& LayerOf(FeatureKind kind, int16_t x, int16_t y) {
    return kind == FEATURE_PAVED_ROAD ? gPaved[HexIndex(x, y)] : gRoad[HexIndex(x, y)];
}

void Rechoose(FeatureKind kind, int16_t x, int16_t y) {
    const uint16_t t = ChooseRoadFamilyTile(kind, x, y, nullptr);
    if (t != TILE_NONE) LayerOf(kind, x, y) = t;
}

// Re-chooses the hex and each neighbour that carries the flag (and not the excluded one).
void RechooseWithNeighbours(FeatureKind kind, int16_t x, int16_t y, uint32_t flag,
                            uint32_t excluded) {
    Rechoose(kind, x, y);
    for (int16_t k = 0; k < 6; ++k) {
        int16_t nx = x, ny = y;
        StepHexInDirection(k, 1, x, y, &nx, &ny);
        if (!HexOnMap(nx, ny)) continue;
        const uint32_t f = HexAt(nx, ny)->flags;
        if ((f & flag) && !(f & excluded)) Rechoose(kind, nx, ny);
    }
}

} // namespace

constexpr std::array<CrossingRow, CROSSING_ROWS> CROSSING_TABLE = BuildCrossingTable();

uint16_t ChooseRoadFamilyTile(FeatureKind kind, int16_t x, int16_t y, int16_t* outDir) {
    const ChooserRec& c = ChooserOf(kind);
    const int base = FeaturePieceTile(kind, FIRST_CODE);
    uint8_t slot[4] = {N, N, N, N};
    if (outDir) *outDir = FEATURE_NONE_DIR;
    for (int k = 0; k < 6; ++k) {
        int16_t nx = x, ny = y;
        StepHexInDirection(static_cast<int16_t>(k), 1, x, y, &nx, &ny);
        if (HexOnMap(nx, ny)) {
            const int i = HexIndex(nx, ny);
            if (TileJoins(gRoad[i], base, c.lastRow, k) ||
                TileJoins(gPaved[i], base, c.lastRow, k) ||
                TileJoins(gField[i], base, c.lastRow, k)) {
                for (uint8_t& s : slot) {
                    if (s != N) continue;
                    s = static_cast<uint8_t>((k + 3) % 6);
                    break;
                }
            }
        }
        // A piece on the first or last row can only run off the map.
        if (y < 1) {
            slot[0] = 4, slot[1] = 5, slot[2] = slot[3] = N;
        } else if (y > gMaxY - 2) {
            slot[0] = 1, slot[1] = 2, slot[2] = slot[3] = N;
        }
    }
    unsigned joined = 0;
    for (uint8_t s : slot)
        if (s < 6) joined |= 1u << s;
    auto allJoined = [joined](int row, int count) {
        for (int j = 0; j < count; ++j)
            if (!(joined & (1u << ROAD_TILE_TABLE[row].direction[j]))) return false;
        return true;
    };
    auto pairIs = [](int row, uint8_t a, uint8_t b) {
        const uint8_t* d = ROAD_TILE_TABLE[row].direction;
        return (d[0] == a && d[1] == b) || (d[0] == b && d[1] == a);
    };
    auto result = [kind](int row) { return FeaturePieceTile(kind, ROAD_TILE_TABLE[row].code); };
    if (IsBridgeHex(x, y)) {
        int row = -1;
        for (int r = 14; r <= 15 && row < 0; ++r)
            if (pairIs(r, slot[0], slot[1])) row = r;
        for (int r = 9; r <= 11 && row < 0; ++r)
            if (ROAD_TILE_TABLE[r].direction[0] == slot[0] ||
                ROAD_TILE_TABLE[r].direction[1] == slot[0])
                row = r;
        if (row >= 0) {
            if (outDir) *outDir = slot[0];
            return FeaturePieceTile(c.bridgeKind, ROAD_TILE_TABLE[row].code);
        }
    }
    for (int r = 30; r <= c.lastRow; ++r)
        if (allJoined(r, 4)) return result(r);
    for (int r = 16; r <= c.threeWayLast; ++r)
        if (allJoined(r, 3)) return result(r);
    for (int r = 12; r <= 13; ++r)
        if (pairIs(r, slot[0], slot[1])) return result(r);
    if (c.columnServesJoins)
        for (int r = 12; r <= 13; ++r)
            if (allJoined(r, 2)) return result(r);
    for (int r = 0; r <= 8; ++r)
        if (allJoined(r, 2)) return result(r);
    if (slot[1] == N) {
        for (int r = 0; r <= 2; ++r) {
            const uint8_t* d = ROAD_TILE_TABLE[r].direction;
            if (d[0] != slot[0] && d[1] != slot[0]) continue;
            if (outDir) *outDir = slot[0];
            return result(r);
        }
    }
    return TILE_NONE;
}

void MergeCrossingTiles(int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return;
    const int i = HexIndex(x, y);
    const uint32_t flags = gBlock[i].flags;
    auto either = [](uint16_t p, uint16_t q, uint16_t a, uint16_t b) {
        return (p == a && q == b) || (p == b && q == a);
    };
    for (const CrossingRow& row : CROSSING_TABLE) {
        const uint16_t a = static_cast<uint16_t>(MapObjectIconId(static_cast<int16_t>(row.first)));
        const uint16_t b = static_cast<uint16_t>(MapObjectIconId(static_cast<int16_t>(row.second)));
        const uint16_t c =
            static_cast<uint16_t>(MapObjectIconId(static_cast<int16_t>(row.crossing)));
        if (!(flags & HEX_ROAD) && either(gPaved[i], gRoad[i], a, b)) {
            gPaved[i] = c;
            gRoad[i] = TILE_NONE;
            return;
        }
        if (!(flags & HEX_PAVED_ROAD) && either(gField[i], gRoad[i], a, b)) {
            gRoad[i] = c;
            gField[i] = TILE_NONE;
            return;
        }
    }
}

void RetileAllRoads() {
    RetileRoadsIn(1, 1, static_cast<int16_t>(gMaxX - 2), static_cast<int16_t>(gMaxY - 2));
}

void RetileRoadsIn(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (x0 < 1) x0 = 1;
    if (y0 < 1) y0 = 1;
    if (x1 > MapWidth() - 2) x1 = static_cast<int16_t>(MapWidth() - 2);
    if (y1 > MapHeight() - 2) y1 = static_cast<int16_t>(MapHeight() - 2);
    for (int16_t x = x0; x <= x1; ++x) {
        for (int16_t y = y0; y <= y1; ++y) {
            const uint32_t f = HexAt(x, y)->flags;
            if (f & HEX_PAVED_ROAD)
                RechooseWithNeighbours(FEATURE_PAVED_ROAD, x, y, HEX_PAVED_ROAD, 0);
            if (f & HEX_ROAD) RechooseWithNeighbours(FEATURE_ROAD, x, y, HEX_ROAD, 0);
            if ((f & HEX_RAILWAY) && !(f & HEX_ROAD))
                RechooseWithNeighbours(FEATURE_RAILWAY, x, y, HEX_RAILWAY, HEX_ROAD);
        }
    }
}
