// Linear map features (see linear_features.h). A piece is described by the directions by which
// the line arrives in the hex: the piece joining the neighbour in direction k lists (k + 3) mod 6.
// This file holds the channel family's chooser and walk: the chooser collects the neighbours that
// carry the same kind and takes the first table row that lists exactly their arrival directions,
// else the row that covers most of them. The road family is in road_tiles.cpp and road_walk.cpp.
#include "maps/linear_features.h"

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "shell/feature_tiles.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Picks tile pictures for streams, hedgerows and trenches from the neighbouring pieces, and walks
// such a line from hex to hex. The hex planes are the shared state: HexHasFeature tells a kind by
// the tile number in its plane, ChooseFeatureTile turns the neighbours it finds into a direction
// set, and the chosen tile goes back into the same plane. A piece therefore has to be laid before
// the hexes around it are re-chosen, the order LayFeatureSegment keeps. Road kinds share the tile
// encoding and the presence test, but their choosing and walking is handed on.
constexpr uint8_t N = 99;

// clang-format off
const ConnectionRow CHANNEL_TILE_TABLE[CHANNEL_TILE_ROWS] = {
    {133, {0, 3, N, N}}, {160, {2, 5, N, N}}, {134, {1, 4, N, N}},                       //  0..2 straight
    {140, {0, 2, N, N}}, {138, {0, 4, N, N}}, {139, {1, 3, N, N}}, {136, {1, 5, N, N}},  //  3..6 bend
    {135, {2, 4, N, N}}, {137, {3, 5, N, N}},                                            //  7..8 bend
    {141, {1, 2, N, N}}, {142, {4, 5, N, N}}, {143, {2, 3, N, N}}, {157, {0, 1, N, N}},  //  9..12 sharp
    {158, {3, 4, N, N}}, {159, {0, 5, N, N}},                                            // 13..14 sharp
    {161, {0, 3, 4, N}}, {162, {0, 2, 3, N}}, {163, {0, 1, 3, N}}, {164, {0, 3, 5, N}},  // 15..18
    {165, {1, 4, 5, N}}, {166, {2, 4, 5, N}}, {167, {1, 2, 5, N}}, {168, {1, 2, 4, N}},  // 19..22
};
// clang-format on

namespace {

// Rests on the order of FeatureKind: the four road kinds come first and FEATURE_TRAMLINE is the
// last of them.
bool IsRoadKind(FeatureKind kind) {
    return kind <= FEATURE_TRAMLINE;
}

// Indexes the table without GroundTypeRow's range check, so pass only ids known to lie inside it,
// such as the GROUND_ constants used here.
int FileOf(int16_t groundType) {
    return gGroundTypes[groundType].tileFile;
}

// Railway and tramline tiles sit this many files after the matching road and paved road tiles, at
// the same frame.
constexpr int RAIL_FILE_OFFSET = 33;
// Splits a shared file: frames below 52 are road or railway, frames from 52 on are paved road or
// tramline. FeaturePieceTile and HexHasFeature must agree on it.
constexpr int PAVED_CODE_OFFSET = 52;

// Several kinds share one plane, so a hex holds one tile for road, railway or tramline together,
// and one for stream, hedgerow or trench. SetLayerTile must keep the same mapping.
uint16_t LayerTile(FeatureKind kind, int16_t x, int16_t y) {
    switch (kind) {
    case FEATURE_PAVED_ROAD:
        return GetHexPlane(gPaved, x, y);
    case FEATURE_ROAD:
    case FEATURE_RAILWAY:
    case FEATURE_TRAMLINE:
        return GetHexPlane(gRoad, x, y);
    default:
        return GetHexPlane(gRiver, x, y);
    }
}

void SetLayerTile(FeatureKind kind, int16_t x, int16_t y, uint16_t tile) {
    switch (kind) {
    case FEATURE_PAVED_ROAD:
        SetHexPlane(gPaved, x, y, tile);
        break;
    case FEATURE_ROAD:
    case FEATURE_RAILWAY:
    case FEATURE_TRAMLINE:
        SetHexPlane(gRoad, x, y, tile);
        break;
    default:
        SetHexPlane(gRiver, x, y, tile);
        break;
    }
}

} // namespace

// A tile number is file * TILES_PER_FILE + frame, so adding whole files for the rail kinds changes
// the file and leaves the frame alone.
uint16_t FeaturePieceTile(FeatureKind kind, uint16_t code) {
    const int16_t c = static_cast<int16_t>(code);
    switch (kind) {
    case FEATURE_ROAD:
        return static_cast<uint16_t>(MapObjectIconId(c));
    case FEATURE_PAVED_ROAD:
        return static_cast<uint16_t>(MapObjectIconId(static_cast<int16_t>(c + PAVED_CODE_OFFSET)));
    case FEATURE_RAILWAY:
        return static_cast<uint16_t>(MapObjectIconId(c) + RAIL_FILE_OFFSET * TILES_PER_FILE);
    case FEATURE_TRAMLINE:
        return static_cast<uint16_t>(MapObjectIconId(static_cast<int16_t>(c + PAVED_CODE_OFFSET)) +
                                     RAIL_FILE_OFFSET * TILES_PER_FILE);
    case FEATURE_STREAM:
        return static_cast<uint16_t>(TerrainIconId(c));
    case FEATURE_HEDGEROW:
        return static_cast<uint16_t>(VehicleIconId(c));
    default:
        return static_cast<uint16_t>(InfantryIconId(c));
    }
}

bool HexHasFeature(FeatureKind kind, int16_t x, int16_t y) {
    // Answers false off the map, so callers may pass a neighbour's coordinates without testing
    // them first.
    if (!HexOnMap(x, y)) return false;
    const uint16_t t = LayerTile(kind, x, y);
    if (t == TILE_NONE) return false;
    const int file = t / TILES_PER_FILE, frame = t % TILES_PER_FILE;
    const int roadFile = FileOf(GROUND_ROAD_TILES);
    switch (kind) {
    case FEATURE_ROAD:
        return file == roadFile && frame < PAVED_CODE_OFFSET;
    case FEATURE_PAVED_ROAD:
        return file == roadFile && frame >= PAVED_CODE_OFFSET;
    case FEATURE_RAILWAY:
        return file == roadFile + RAIL_FILE_OFFSET && frame < PAVED_CODE_OFFSET;
    case FEATURE_TRAMLINE:
        return file == roadFile + RAIL_FILE_OFFSET && frame >= PAVED_CODE_OFFSET;
    case FEATURE_STREAM:
        // Either stream file counts, so pieces from both join each other.
        return file == FileOf(GROUND_STREAM_TILES) || file == FileOf(GROUND_FROZEN_STREAM_TILES);
    case FEATURE_HEDGEROW:
        return file == FileOf(GROUND_SUMMER_HEDGEROW) || file == FileOf(GROUND_WINTER_HEDGEROW);
    default:
        return file == FileOf(GROUND_SUMMER_TRENCH) || file == FileOf(GROUND_DESERT_TRENCH) ||
               file == FileOf(GROUND_WINTER_TRENCH);
    }
}

bool IsBridgeHex(int16_t x, int16_t y) {
    return HexAt(x, y)->height < 0 || IsWetGroundType(GetHexPlane(gTerId, x, y));
}

// The row of `rows` whose arrival set is `want` (a bit set); rows in [first, last] only, skipping
// [skipFirst, skipLast]. Without an exact row, the one covering most of the set with least extra.
static int BestRow(const ConnectionRow* rows, int first, int last, unsigned want) {
    // The start score lies below any real one; a four-way row covering a single direction still
    // scores 4 - 9 = -5.
    int best = -1, bestScore = -100;
    for (int r = first; r <= last; ++r) {
        unsigned set = 0;
        for (uint8_t d : rows[r].direction)
            if (d != N) set |= 1u << d;
        if (set == want) return r;
        const int covered = __builtin_popcount(set & want), extra = __builtin_popcount(set & ~want);
        // A covered direction is worth more than an extra one costs, and ties keep the earlier
        // row. For the set {0, 1, 2} no row is exact; {0, 2}, {1, 2} and {0, 1} each score 8,
        // while {0, 2, 3} scores 8 - 3 = 5, so {0, 2}, code 140, wins by standing first.
        const int score = covered * 4 - extra * 3;
        if (covered > 0 && score > bestScore) best = r, bestScore = score;
    }
    return best;
}

// Looks only at the neighbours, so the hex itself need not hold a piece yet. For channel kinds
// outDir gets the direction towards the first joined neighbour, not its arrival direction.
uint16_t ChooseFeatureTile(FeatureKind kind, int16_t x, int16_t y, int16_t* outDir) {
    if (IsRoadKind(kind)) return ChooseRoadFamilyTile(kind, x, y, outDir);
    if (outDir) *outDir = FEATURE_NONE_DIR;
    unsigned want = 0;
    for (int16_t k = 0; k < 6; ++k) {
        int16_t nx = x, ny = y;
        StepHexInDirection(k, 1, x, y, &nx, &ny);
        if (!HexHasFeature(kind, nx, ny)) continue;
        // A neighbour in direction 1 sets bit 4, the side by which its line arrives.
        want |= 1u << ((k + 3) % 6);
        if (outDir && *outDir == FEATURE_NONE_DIR) *outDir = k;
    }
    // Bits 0 and 3 match row 0 exactly, code 133.
    if (want == 0) want = 1u | 8u; // a lone piece lies east to west
    const int row = BestRow(CHANNEL_TILE_TABLE, 0, CHANNEL_TILE_ROWS - 1, want);
    if (row < 0) return TILE_NONE;
    return FeaturePieceTile(kind, CHANNEL_TILE_TABLE[row].code);
}

uint16_t ChooseRoadTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseRoadFamilyTile(FEATURE_ROAD, x, y, outDir);
}
uint16_t ChoosePavedRoadTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseRoadFamilyTile(FEATURE_PAVED_ROAD, x, y, outDir);
}
uint16_t ChooseRailTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseRoadFamilyTile(FEATURE_RAILWAY, x, y, outDir);
}
uint16_t ChooseTramTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseRoadFamilyTile(FEATURE_TRAMLINE, x, y, outDir);
}
uint16_t ChooseStreamTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseFeatureTile(FEATURE_STREAM, x, y, outDir);
}
uint16_t ChooseHedgeTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseFeatureTile(FEATURE_HEDGEROW, x, y, outDir);
}

// Obstacle height and density are reset only when the tree flag is set, so another obstacle's
// values survive the call.
static void RemoveTreesFromHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if ((h->flags & HEX_TREES) == 0) return;
    h->flags &= ~HEX_TREES;
    h->obstacleHeight = 0;
    h->density = 0;
    SetHexPlane(gField, x, y, TILE_NONE);
}

void LayFeatureHex(FeatureKind kind, int16_t x, int16_t y) {
    if (!HexOnMap(x, y) || IsRoadKind(kind)) return;
    HexRec* h = HexAt(x, y);
    // Has to come before the flags are overwritten below, because tree removal tests HEX_TREES. A
    // stream skips it and keeps the hex's other flags.
    if (kind != FEATURE_STREAM) {
        RemoveTreesFromHex(x, y);
        RemoveBuildingFromHex(x, y);
    }
    switch (kind) {
    case FEATURE_STREAM:
        h->flags |= HEX_STREAM;
        // Only lowers: a hex at 0 goes to -2, one at -5 stays.
        if (h->height > -2) h->height = -2;
        break;
    case FEATURE_HEDGEROW:
        // Assigned rather than or-ed, so road and field flags go too; the road planes are emptied
        // below to match.
        h->flags = HEX_HEDGEROW;
        h->obstacleHeight = static_cast<int16_t>(h->height + 3 + RandomOneToN(2));
        h->density = 20;
        break;
    default:
        h->flags = HEX_TRENCH;
        break;
    }
    if (kind == FEATURE_HEDGEROW || kind == FEATURE_TRENCH) {
        SetHexPlane(gRoad, x, y, TILE_NONE);
        SetHexPlane(gPaved, x, y, TILE_NONE);
    }
    // Any piece of the kind will do here, since neighbours test for presence; RechooseAround or a
    // later retiling pass picks the fitting one.
    SetLayerTile(kind, x, y, FeaturePieceTile(kind, 133));
}

static void RechooseAround(FeatureKind kind, int16_t x, int16_t y) {
    // Round -1 is the hex itself, the other six its neighbours.
    for (int16_t k = -1; k < 6; ++k) {
        int16_t nx = x, ny = y;
        if (k >= 0) StepHexInDirection(k, 1, x, y, &nx, &ny);
        if (!HexHasFeature(kind, nx, ny)) continue;
        const uint16_t t = ChooseFeatureTile(kind, nx, ny, nullptr);
        if (t != TILE_NONE) SetLayerTile(kind, nx, ny, t);
    }
}

// Open water and nothing else: a stream runs through it and leaves it as it is.
static bool IsLakeHex(int16_t x, int16_t y) {
    // An exact comparison: water that carries any further flag does not count as lake.
    return HexAt(x, y)->flags == HEX_WATER;
}

int16_t LayFeatureSegment(FeatureKind kind, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                          int16_t prevDir) {
    switch (kind) {
    case FEATURE_ROAD:
        return LayRoadSegment(x0, y0, x1, y1, prevDir);
    case FEATURE_PAVED_ROAD:
        return LayPavedRoadSegment(x0, y0, x1, y1, prevDir);
    case FEATURE_RAILWAY:
        return LayRailSegment(x0, y0, x1, y1, prevDir);
    case FEATURE_TRAMLINE:
        return LayTramSegment(x0, y0, x1, y1, prevDir);
    default:
        break;
    }
    if (!HexOnMap(x0, y0)) return prevDir;
    // The end is held on the map: a channel aimed past the edge runs to the edge.
    const int16_t ex = static_cast<int16_t>(x1 < 0 ? 0 : (x1 >= MapWidth() ? MapWidth() - 1 : x1));
    const int16_t ey =
        static_cast<int16_t>(y1 < 0 ? 0 : (y1 >= MapHeight() ? MapHeight() - 1 : y1));
    const bool stream = kind == FEATURE_STREAM;
    int16_t x = x0, y = y0, d = prevDir;
    if (!(stream && IsLakeHex(x, y))) LayFeatureHex(kind, x, y);
    for (int step = 0; step < 1000 && (x != ex || y != ey); ++step) {
        // Aimed afresh at each step; prevDir does not steer a channel and is only returned when no
        // step is taken.
        d = HexDirectionTo(nullptr, x, y, ex, ey);
        int16_t nx = x, ny = y;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        // Pieces laid so far stay, but the closing re-choice is skipped.
        if (!HexOnMap(nx, ny)) return -1;
        if (stream && IsHexOnMapBorder(nx, ny)) break; // a stream ends before the border
        x = nx, y = ny;
        if (stream && IsLakeHex(x, y)) continue; // through a lake, on beyond it
        // Lay first, then re-choose: RechooseAround touches only hexes that already hold the kind,
        // and the previous hex must see its new neighbour.
        LayFeatureHex(kind, x, y);
        RechooseAround(kind, x, y);
    }
    // Needed when the loop laid nothing, as with start equal to end; the start would otherwise
    // keep its provisional piece.
    RechooseAround(kind, x0, y0);
    RechooseAround(kind, x, y);
    return d;
}

int16_t LayStreamSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return LayFeatureSegment(FEATURE_STREAM, x0, y0, x1, y1, prevDir);
}
int16_t LayHedgeSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return LayFeatureSegment(FEATURE_HEDGEROW, x0, y0, x1, y1, prevDir);
}
