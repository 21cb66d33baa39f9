// Building and drawing the hex edge tiles (see hex_edges.h). For each hex, the neighbours of a
// higher key (edge class + level * 1000) are taken lowest key first; the sides each one covers are
// tiled with as few frames as possible, largest side sets first.
#include "shell/hex_edges.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "gamedata/map_access.h"
#include "maps/ground_types.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"

// clang-format off
const uint8_t EDGE_FRAME_MASKS[EDGE_FRAME_COUNT] = {
    4, 8, 16, 32, 1, 2,       // one side
    6, 12, 24, 48, 33, 3,     // two adjacent sides
    14, 28, 56, 49, 35, 7,    // three
    30, 60, 57, 51, 39, 15,   // four
    31, 62, 61, 59, 55, 47,   // five
    63,                       // all six
};
// clang-format on

static int32_t EdgeKey(const GroundTypeRec& g) {
    return g.edgeClass + g.level * 1000;
}

static void BuildEdgesOfHex(int16_t x, int16_t y) {
    EdgeRec* edge = EdgeAt(x, y);
    edge->count = 0;
    const GroundTypeRec& own = GroundTypeRow(GetHexPlane(gTerId, x, y));
    if (own.edgeClass < 0) return;

    int16_t candidate[6];
    for (int16_t d = 0; d < 6; ++d) {
        candidate[d] = -1;
        int16_t nx, ny;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        if (IsHexOnMapBorder(nx, ny)) continue;
        const int16_t n = GetHexPlane(gTerId, nx, ny);
        const GroundTypeRec& other = GroundTypeRow(n);
        if (other.edgeClass >= 0 && EdgeKey(other) > EdgeKey(own)) candidate[d] = n;
    }

    HexRec* hex = HexAt(x, y);
    uint8_t count = 0;
    for (;;) {
        int16_t b = -1;
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] < 0) continue;
            if (b < 0 || EdgeKey(GroundTypeRow(candidate[d])) < EdgeKey(GroundTypeRow(b))) {
                b = candidate[d];
            }
        }
        if (b < 0) break;
        const GroundTypeRec& higher = GroundTypeRow(b);
        const int16_t alternate = higher.family < 0 ? b : higher.family;
        const int16_t tileGround = own.level == higher.level ? alternate : b;
        uint8_t sides = 0;
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] == b) sides |= static_cast<uint8_t>(1 << d);
        }
        // Every set of sides is covered after one walk (the single sides come last).
        for (int k = EDGE_FRAME_COUNT - 1; k >= 0 && sides != 0; --k) {
            const uint8_t mask = EDGE_FRAME_MASKS[k];
            if ((sides & mask) != mask) continue;
            sides = static_cast<uint8_t>(sides & ~mask);
            if (count < 6) {
                edge->tile[count++] =
                    static_cast<uint16_t>(GroundTypeRow(tileGround).tileFile * TILES_PER_FILE + k);
            }
            if (own.level < higher.level) {
                if (hex->height >= 0) hex->height = static_cast<int16_t>(higher.level * 10 - 5);
                hex->flags |= HEX_SLOPE;
            }
        }
        for (int16_t d = 0; d < 6; ++d) {
            if (candidate[d] == b) candidate[d] = -1;
        }
    }
    edge->count = count;
}

// The edge key of every hex of the map as the last build read it, NO_EDGE_KEY where its ground
// draws no edges.
constexpr int32_t NO_EDGE_KEY = INT32_MIN;
static int32_t gHexEdgeKey[MAP_HEX_COUNT];

static int32_t HexEdgeKey(int index) {
    const GroundTypeRec& g = GroundTypeRow(gTerId[index]);
    return g.edgeClass < 0 ? NO_EDGE_KEY : EdgeKey(g);
}

// Whether a neighbour of (x, y) off the border has a higher key than key, as BuildEdgesOfHex
// finds its candidates (the steps of StepHexInDirection, the border as IsHexOnMapBorder sees it).
static bool HasHigherNeighbour(int x, int y, int32_t key, int w, int h) {
    const int p = y & 1;
    const int nx[6] = {x + 1, x + p, x + p - 1, x - 1, x + p - 1, x + p};
    const int ny[6] = {y, y + 1, y + 1, y, y - 1, y - 1};
    for (int d = 0; d < 6; ++d) {
        if (nx[d] <= 0 || ny[d] <= 0 || nx[d] >= w - 1 || ny[d] >= h - 1) continue;
        if (gHexEdgeKey[HexIndex(nx[d], ny[d])] > key) return true;
    }
    return false;
}

// A hex whose own ground draws no edges, or that no higher neighbour spills over, gets no tiles
// and keeps its height and flags: only the others are worked out in full.
static void BuildEdgesAt(int16_t x, int16_t y, int w, int h) {
    const int index = HexIndex(x, y);
    const int32_t key = gHexEdgeKey[index];
    if (key == NO_EDGE_KEY || !HasHigherNeighbour(x, y, key, w, h))
        gEdge[index].count = 0;
    else
        BuildEdgesOfHex(x, y);
}

// What the tables held when the edges were last built, for UpdateHexEdges: the ground types, the
// hex records (whose height and slope flag a build writes) and the edges, of a map of w x h.
// After a build every hex is as a build leaves it, so only a hex whose own record or edges
// changed since, or whose ground or a neighbour's ground changed, can come out otherwise.
struct EdgeBuildRec {
    bool valid;
    int w, h;
    int16_t ground[MAP_HEX_COUNT];
    HexRec block[MAP_HEX_COUNT];
    EdgeRec edge[MAP_HEX_COUNT];
    uint8_t marked[MAP_HEX_COUNT];
    int32_t list[MAP_HEX_COUNT]; // the hexes marked for this update
};
static EdgeBuildRec gEdgeBuild;

static void KeepBuiltColumn(int x, int h) {
    const int at = HexIndex(x, 0);
    std::memcpy(gEdgeBuild.ground + at, gTerId + at, sizeof(int16_t) * h);
    std::memcpy(gEdgeBuild.block + at, gBlock + at, sizeof(HexRec) * h);
    std::memcpy(gEdgeBuild.edge + at, gEdge + at, sizeof(EdgeRec) * h);
}

void BuildHexEdges() {
    const int w = MapWidth(), h = MapHeight();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) gHexEdgeKey[HexIndex(x, y)] = HexEdgeKey(HexIndex(x, y));
    }
    for (int16_t x = 0; x < w; ++x) {
        for (int16_t y = 0; y < h; ++y) BuildEdgesAt(x, y, w, h);
    }
    for (int x = 0; x < w; ++x) KeepBuiltColumn(x, h);
    gEdgeBuild.valid = true;
    gEdgeBuild.w = w;
    gEdgeBuild.h = h;
}

static bool SameBytes(const void* a, const void* b, size_t n) {
    return std::memcmp(a, b, n) == 0;
}

void UpdateHexEdges() {
    EdgeBuildRec& built = gEdgeBuild;
    const int w = MapWidth(), h = MapHeight();
    if (!built.valid || built.w != w || built.h != h) {
        BuildHexEdges();
        return;
    }
    int count = 0;
    const auto mark = [&built, &count, w, h](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const int index = HexIndex(x, y);
        if (built.marked[index]) return;
        built.marked[index] = 1;
        built.list[count++] = index;
    };
    for (int x = 0; x < w; ++x) {
        const int at = HexIndex(x, 0);
        const bool sameGround = SameBytes(gTerId + at, built.ground + at, sizeof(int16_t) * h);
        if (sameGround && SameBytes(gBlock + at, built.block + at, sizeof(HexRec) * h) &&
            SameBytes(gEdge + at, built.edge + at, sizeof(EdgeRec) * h))
            continue;
        for (int y = 0; y < h; ++y) {
            const int index = at + y;
            if (gTerId[index] != built.ground[index]) {
                // Its neighbours read its ground: every one of them, and the hex itself.
                gHexEdgeKey[index] = HexEdgeKey(index);
                mark(x, y);
                for (int16_t d = 0; d < 6; ++d) {
                    int16_t nx, ny;
                    StepHexInDirection(d, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx,
                                       &ny);
                    mark(nx, ny);
                }
            } else if (!SameBytes(&gBlock[index], &built.block[index], sizeof(HexRec)) ||
                       !SameBytes(&gEdge[index], &built.edge[index], sizeof(EdgeRec))) {
                mark(x, y);
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        const int index = built.list[k];
        BuildEdgesAt(static_cast<int16_t>(index / MAP_COLUMN_STRIDE),
                     static_cast<int16_t>(index % MAP_COLUMN_STRIDE), w, h);
    }
    for (int k = 0; k < count; ++k) {
        const int index = built.list[k];
        built.ground[index] = gTerId[index];
        built.block[index] = gBlock[index];
        built.edge[index] = gEdge[index];
        built.marked[index] = 0;
    }
}

// Lower ground first: the cells with edge tiles are sorted by their ground's level (0..15, others
// are not drawn), keeping row order within a level.
void DrawEdgeLayer() {
    constexpr int LEVELS = 16;
    static int16_t order[MAP_HEX_COUNT];
    static int8_t levelOf[MAP_HEX_COUNT];
    const ViewCellRec* cells;
    const int count = DrawnViewCells(&cells);
    int start[LEVELS + 1] = {};
    for (int k = 0; k < count; ++k) {
        // Hexes with no edge tiles are left out here, in the cells' own order, before their
        // ground is looked up.
        const bool edged = gEdge[cells[k].index].count > 0;
        const int level = edged ? GroundTypeRow(gTerId[cells[k].index]).level : -1;
        levelOf[k] = static_cast<int8_t>(level >= 0 && level < LEVELS ? level : -1);
        if (levelOf[k] >= 0) ++start[levelOf[k] + 1];
    }
    for (int level = 0; level < LEVELS; ++level) start[level + 1] += start[level];
    int next[LEVELS];
    std::copy(start, start + LEVELS, next);
    for (int k = 0; k < count; ++k)
        if (levelOf[k] >= 0) order[next[levelOf[k]]++] = static_cast<int16_t>(k);
    TileFileMemoRec memo;
    for (int n = 0; n < start[LEVELS]; ++n) {
        const ViewCellRec& c = cells[order[n]];
        const EdgeRec* edge = &gEdge[c.index]; // the cells' hexes are on the map
        const int tiles = edge->count > 6 ? 6 : edge->count;
        const bool marked = gBlock[c.index].mark != 0;
        // A tile that cannot be drawn ends the hex's tiles.
        for (int t = 0; t < tiles; ++t)
            if (!DrawTerrainTile(edge->tile[t], c.sx, c.sy, marked, &memo)) break;
    }
}
