// The road family's segment layers (see linear_features.h): a walk from the start hex towards the
// end hex that turns one direction at a time, wanders now and then away from the border and
// from taken sectors, bridges water, runs down the end column with column pieces, merges up to
// ten crossings with roads already laid and re-chooses the two end pieces. The four kinds share
// one walk; a layer record holds what they differ in.
#include "battle/hex_utilities.h"
#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_cover.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "shell/hex_edges.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

constexpr uint32_t kBuildings = HEX_STONE_BUILDING | HEX_WOOD_BUILDING;

// Rows of the connection table a walk writes, by travelling direction: straight, left turn
// (leaving towards d - 1), right turn (leaving towards d + 1), and the bridge piece.
constexpr uint8_t kPieceRows[6][3] = {{0, 3, 4}, {2, 5, 6}, {1, 7, 3},
                                      {0, 8, 5}, {2, 4, 7}, {1, 6, 8}};
constexpr uint8_t kBridgeRows[6] = {9, 11, 10, 9, 11, 10};
constexpr uint8_t COLUMN_ROW_EVEN = 13, COLUMN_ROW_ODD = 12;

enum CrossingRule : uint8_t {
    CROSSING_MERGE,       // the new piece into gField, then the merge
    CROSSING_SHIFT_MERGE, // gField := gRoad, gRoad := old gPaved, the new piece into gPaved, merge
    CROSSING_KEEP_BOTH,   // the new piece into gField; a level crossing keeps both pieces
};

struct RoadLayerRec {
    FeatureKind kind;
    uint32_t flag;
    uint32_t bridgeFlags;
    FeatureKind bridgeKind; // whose tile rule gives the bridge pieces
    FeatureKind columnKind; // whose tile rule gives the column pieces
    int16_t edge;           // the walk may reach x <= gMaxX - edge and y <= gMaxY - edge
    int stepLimit;
    int16_t treeDistance; // roadside trees only farther than this from the end; -1 none
    CrossingRule crossing;
    bool refusesOnTheWay; // a city building met after the start ends the walk
    bool bridgeKeepsAim;  // the bridge step keeps want and m
    void (*clear)(int16_t x, int16_t y);
};

const RoadLayerRec kLayers[4] = {
    {FEATURE_ROAD, HEX_ROAD, HEX_WOOD_BRIDGE, FEATURE_ROAD, FEATURE_ROAD, 2, 500, 3, CROSSING_MERGE,
     true, true, ClearHexForRoad},
    {FEATURE_PAVED_ROAD, HEX_PAVED_ROAD, HEX_STONE_BRIDGE, FEATURE_PAVED_ROAD, FEATURE_PAVED_ROAD,
     1, 1000, 2, CROSSING_SHIFT_MERGE, false, false, ClearHexForPavedRoad},
    {FEATURE_RAILWAY, HEX_RAILWAY, HEX_STONE_BRIDGE | HEX_RAILWAY, FEATURE_TRAMLINE,
     FEATURE_RAILWAY, 2, 500, -1, CROSSING_KEEP_BOTH, true, true, ClearHexForRailway},
    {FEATURE_TRAMLINE, HEX_TRAMLINE, HEX_WOOD_BRIDGE | HEX_TRAMLINE, FEATURE_RAILWAY,
     FEATURE_RAILWAY, 2, 500, -1, CROSSING_KEEP_BOTH, true, true, ClearHexForTramline},
};

uint16_t RowTile(FeatureKind kind, int row) {
    return FeaturePieceTile(kind, ROAD_TILE_TABLE[row].code);
}

bool IsCityBuilding(int16_t x, int16_t y) {
    return HexOnMap(x, y) && (HexAt(x, y)->flags & kBuildings) && gTownMask[HexIndex(x, y)] == 1;
}

bool InTurnSet(int m) {
    return m == 1 || m == 2 || m == -3 || m == -4 || m == -5;
}

// Takes off what the feature replaces. `other` is the road kind already on the hex that the new
// one joins; a building or trees go with the layers they lie in.
void ClearHex(int16_t x, int16_t y, uint32_t other, uint32_t flag) {
    if (!HexOnMap(x, y)) return;
    HexRec* h = HexAt(x, y);
    if (h->flags & other) {
        h->flags |= flag;
        h->obstacleHeight = 0;
        h->density = 0;
    } else if (h->flags & (kBuildings | HEX_TREES)) {
        RemoveBuildingFromHex(x, y);
        h->flags = flag;
        SetHexPlane(gRoad, x, y, TILE_NONE);
        SetHexPlane(gField, x, y, TILE_NONE);
        h->obstacleHeight = 0;
        h->density = 0;
    }
}

// One walk. Hex (x, y), travelling direction d, the direction to the end `want`, the distance
// `dist` and m = want - d as the layer's steps leave them.
struct WalkRec {
    const RoadLayerRec* layer;
    int16_t sx, sy, ex, ey;
    int16_t x, y, d, want, dist, variant;
};

uint16_t& OwnLayer(const WalkRec& w, int16_t x, int16_t y) {
    return w.layer->kind == FEATURE_PAVED_ROAD ? gPaved[HexIndex(x, y)] : gRoad[HexIndex(x, y)];
}

void Aim(WalkRec& w) {
    w.want = GetHexDirection(w.x, w.y, w.ex, w.ey);
    w.dist = HexDistance(w.x, w.y, w.ex, w.ey);
}

void Step(WalkRec& w) {
    StepHexInDirection(w.d, 1, w.x, w.y, &w.x, &w.y);
}

void Turn(WalkRec& w) {
    if (w.variant == 1) w.d = WrapDirection(static_cast<int16_t>(w.d - 1));
    if (w.variant == 2) w.d = WrapDirection(static_cast<int16_t>(w.d + 1));
}

bool OutsideArea(const WalkRec& w) {
    return w.x < 0 || w.y < 0 || w.x > gMaxX - w.layer->edge || w.y > gMaxY - w.layer->edge;
}

uint16_t PieceTile(const WalkRec& w) {
    return RowTile(w.layer->kind, kPieceRows[w.d][w.variant]);
}

uint16_t ColumnPiece(const WalkRec& w, int16_t y) {
    return RowTile(w.layer->columnKind, y % 2 == 0 ? COLUMN_ROW_EVEN : COLUMN_ROW_ODD);
}

// The two end pieces from their neighbours; the end's out-direction is the result. A walk that
// ran out of steps may stop short of an end off the map: that end takes nothing.
int16_t ChooseEnds(const WalkRec& w, bool startFirst) {
    const FeatureKind kind = w.layer->kind;
    int16_t endDir = FEATURE_NONE_DIR, startDir = FEATURE_NONE_DIR;
    if (startFirst) OwnLayer(w, w.sx, w.sy) = ChooseRoadFamilyTile(kind, w.sx, w.sy, &startDir);
    if (HexOnMap(w.ex, w.ey))
        OwnLayer(w, w.ex, w.ey) = ChooseRoadFamilyTile(kind, w.ex, w.ey, &endDir);
    if (!startFirst) OwnLayer(w, w.sx, w.sy) = ChooseRoadFamilyTile(kind, w.sx, w.sy, &startDir);
    return endDir;
}

// A crossing hex: the new piece joins the one already there.
void LayCrossingPiece(const WalkRec& w) {
    const int i = HexIndex(w.x, w.y);
    HexRec* h = &gBlock[i];
    const uint16_t piece = PieceTile(w);
    switch (w.layer->crossing) {
    case CROSSING_MERGE:
        gField[i] = piece;
        MergeCrossingTiles(w.x, w.y);
        break;
    case CROSSING_SHIFT_MERGE:
        gField[i] = gRoad[i];
        gRoad[i] = gPaved[i];
        gPaved[i] = piece;
        h->flags |= HEX_PAVED_ROAD;
        MergeCrossingTiles(w.x, w.y);
        break;
    case CROSSING_KEEP_BOTH:
        gField[i] = piece;
        break;
    }
    h->obstacleHeight = 0;
    h->density = 0;
    h->flags |= w.layer->flag;
}

// The variant of the crossing loop: straight at the end's aim near the end, else the turn
// towards it, and right before a long water run.
void ChooseCrossingVariant(WalkRec& w, bool water) {
    const int m = w.want - w.d;
    if (w.want == w.d && w.dist < 9)
        w.variant = 0;
    else
        w.variant = InTurnSet(m) || water ? 2 : 1;
}

// The end column: a walk heading down it lays two column pieces at a time.
bool TryColumnRun(WalkRec& w) {
    const RoadLayerRec& L = *w.layer;
    const bool paved = L.kind == FEATURE_PAVED_ROAD;
    if (w.x != w.ex || w.y >= w.ey - 2) return false;
    if (!HexOnMap(w.x, static_cast<int16_t>(w.y - 1)) ||
        !HexOnMap(w.x, static_cast<int16_t>(w.y + 1)))
        return false;
    const bool heading = (w.d == 2 && w.y % 2 == 0) || (w.d == 3 && w.y % 2 == 1);
    if (HexAt(w.x, w.y)->height < 0 || HexAt(w.x, static_cast<int16_t>(w.y - 1))->height < 0 ||
        HexAt(w.x, static_cast<int16_t>(w.y + 1))->height < 0 || !heading)
        return false;
    if (!paved && gTownMask[HexIndex(w.x, w.y)] != 0) return false;
    OwnLayer(w, w.x, w.y) = ColumnPiece(w, w.y);
    HexAt(w.x, w.y)->flags |= L.flag;
    ++w.y;
    const int i = HexIndex(w.x, w.y);
    const uint16_t piece = ColumnPiece(w, w.y);
    if (paved) {
        if (gPaved[i] == TILE_NONE)
            gPaved[i] = piece;
        else if (gRoad[i] == TILE_NONE)
            gRoad[i] = piece;
        L.clear(w.x, w.y);
        gBlock[i].flags |= L.flag;
    } else {
        gBlock[i].flags |= L.flag;
        L.clear(w.x, w.y);
        if (gRoad[i] == TILE_NONE) {
            gRoad[i] = piece;
        } else if (gPaved[i] == TILE_NONE) {
            gBlock[i].flags |= L.flag;
            gPaved[i] = piece;
        }
    }
    w.variant = 0;
    return true;
}

int16_t WalkSegment(const RoadLayerRec& L, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                    int16_t prevDir) {
    if (!HexOnMap(x0, y0)) return prevDir;
    WalkRec w{&L, x0, y0, x1, y1, x0, y0, 0, 0, 0, 0};
    const bool paved = L.kind == FEATURE_PAVED_ROAD;
    int steps = 0, crossings = 0;
    w.d = GetHexDirection(x0, y0, x1, y1);
    if (IsCityBuilding(x0, y0)) return prevDir;
    L.clear(x0, y0);
    HexRec* start = HexAt(x0, y0);
    if (IsBridgeHex(x0, y0)) {
        start->flags |= L.bridgeFlags;
        OwnLayer(w, x0, y0) = RowTile(L.bridgeKind, kBridgeRows[w.d]);
    } else {
        start->flags |= L.flag;
        start->flags &= ~HEX_IMPASSABLE;
        OwnLayer(w, x0, y0) = RowTile(L.kind, kPieceRows[w.d][0]);
    }
    Step(w);
    Aim(w);
    for (;;) {
        if ((w.x == x1 && w.y == y1) || w.dist == 0) break;
        ++steps;
        if (OutsideArea(w)) return -1;
        if ((w.sx == 0 && x1 < w.x) || (w.sy == 0 && y1 < w.y)) return -1;
        // Wandering: away from the border and from taken sectors, a walk far from its end now
        // and then turns although it heads for the end.
        if (w.x < 5 || w.x > gMaxX - 6 || w.y < 5 || w.y > gMaxY - 6 ||
            SectorOfHex(1, w.x, w.y) != 0 || RandomBelow(9) > 1)
            w.dist = 0;
        const int m = w.want - w.d;
        if (w.want == w.d && w.dist < 9)
            w.variant = 0;
        else
            w.variant = InTurnSet(m) ? 2 : 1;
        if (L.treeDistance >= 0 && RandomBelow(10) < gGenTreeLevel && w.dist > L.treeDistance)
            PlantRoadsideTrees(w.x, w.y);
        if (paved) L.clear(w.x, w.y);
        const bool water = MeasureWaterAhead(w.d, w.x, w.y);
        if (L.refusesOnTheWay && IsCityBuilding(w.x, w.y)) return prevDir;
        L.clear(w.x, w.y);
        while (OwnLayer(w, w.x, w.y) != TILE_NONE && crossings <= 9) {
            ++crossings;
            LayCrossingPiece(w);
            if (w.x == x1 && w.y == y1) {
                ChooseEnds(w, paved);
                return w.d;
            }
            Turn(w);
            Step(w);
            if (OutsideArea(w)) return -1;
            Aim(w);
            ChooseCrossingVariant(w, water);
        }
        L.clear(w.x, w.y);
        if (IsBridgeHex(w.x, w.y)) {
            OwnLayer(w, w.x, w.y) = RowTile(L.bridgeKind, kBridgeRows[w.d]);
            HexAt(w.x, w.y)->flags |= L.bridgeFlags;
            Step(w);
            if (L.bridgeKeepsAim)
                w.dist = HexDistance(w.x, w.y, x1, y1);
            else
                Aim(w);
        } else {
            if (!TryColumnRun(w)) {
                L.clear(w.x, w.y);
                if (paved && w.x == x1 && w.y < y1 - 2) w.variant = 0;
                OwnLayer(w, w.x, w.y) = PieceTile(w);
                HexAt(w.x, w.y)->flags |= L.flag;
            }
            Turn(w);
            Step(w);
            Aim(w);
            if (L.refusesOnTheWay && IsCityBuilding(w.x, w.y)) return prevDir;
        }
        if (steps > L.stepLimit) break;
    }
    L.clear(x1, y1);
    return ChooseEnds(w, false);
}

} // namespace

void ClearHexForRoad(int16_t x, int16_t y) {
    ClearHex(x, y, HEX_PAVED_ROAD, HEX_ROAD);
}
void ClearHexForPavedRoad(int16_t x, int16_t y) {
    ClearHex(x, y, HEX_ROAD, HEX_PAVED_ROAD);
}
void ClearHexForRailway(int16_t x, int16_t y) {
    ClearHex(x, y, HEX_PAVED_ROAD | HEX_ROAD, HEX_RAILWAY);
}
void ClearHexForTramline(int16_t x, int16_t y) {
    ClearHex(x, y, HEX_PAVED_ROAD | HEX_ROAD, HEX_TRAMLINE);
}

void RemoveBuildingFromHex(int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return;
    HexRec* h = HexAt(x, y);
    for (uint32_t flag : {HEX_STONE_BUILDING, HEX_WOOD_BUILDING}) {
        if (!(h->flags & flag)) continue;
        h->obstacleHeight = 0;
        h->density = 0;
        h->flags &= ~flag;
        SetHexPlane(gRoad, x, y, TILE_NONE);
        SetHexPlane(gPaved, x, y, TILE_NONE);
    }
}

bool MeasureWaterAhead(int16_t dir, int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return false;
    auto isWater = [](int16_t hx, int16_t hy) {
        const int16_t g = GetHexPlane(gTerId, hx, hy);
        return (HexAt(hx, hy)->height < 0 && g == GROUND_STREAM_TILES) ||
               g == GROUND_FROZEN_STREAM_TILES || g == GROUND_THICK_ICE || g == GROUND_OPEN_WATER;
    };
    int score = 0;
    bool atEdge = false;
    while (isWater(x, y)) {
        const HexRec* h = HexAt(x, y);
        if (GetHexPlane(gTerId, x, y) == GROUND_OPEN_WATER && gWideRiver == 1)
            score += 2;
        else
            score += (h->flags & HEX_STREAM) ? 6 : 1;
        int16_t nx = x, ny = y;
        StepHexInDirection(dir, 1, x, y, &nx, &ny);
        // Beyond the edge the border repeats: the run ends there.
        if (!HexOnMap(nx, ny)) {
            atEdge = true;
            break;
        }
        x = nx, y = ny;
        if (HexAt(x, y)->flags & (HEX_STONE_BRIDGE | HEX_WOOD_BRIDGE)) score += 99;
    }
    HexRec* h = HexAt(x, y);
    if (!atEdge && h->height < 0 && (h->flags & HEX_SWAMP) &&
        !(h->flags & (kBuildings | HEX_STREAM))) {
        // A road drains swamp water: the hex becomes the dry ground after the map's base ground.
        h->flags &= ~HEX_SWAMP;
        SetHexGround(x, y, static_cast<int16_t>(gGroundType + 1));
        h->height = 4;
        h->obstacleHeight = 0;
        UpdateHexEdges();
    }
    return score > 22;
}

void PlantRoadsideTrees(int16_t x, int16_t y) {
    const int16_t v = TreeGroundType(TREES_LINE);
    for (int16_t k = 0; k < 6; ++k) {
        int16_t nx = x, ny = y;
        StepHexInDirection(k, 1, x, y, &nx, &ny);
        if (nx <= 0 || nx >= gMaxX - 1 || ny <= 0 || ny >= gMaxY - 1) continue;
        if (RandomBelow(11) >= gGenTreeLevel) continue;
        HexRec* h = HexAt(nx, ny);
        const int i = HexIndex(nx, ny);
        if (h->height < 0 || gField[i] != TILE_NONE || gRiver[i] != TILE_NONE ||
            gRoad[i] != TILE_NONE || gPaved[i] != TILE_NONE)
            continue;
        gField[i] = OverlayTile(v, true);
        h->obstacleHeight = static_cast<int16_t>(8 + RandomBelow(22));
        h->density = static_cast<int16_t>(25 + RandomBelow(12));
        h->flags |= HEX_TREES;
    }
}

int16_t LayRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return WalkSegment(kLayers[0], x0, y0, x1, y1, prevDir);
}
int16_t LayPavedRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return WalkSegment(kLayers[1], x0, y0, x1, y1, prevDir);
}
int16_t LayRailSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return WalkSegment(kLayers[2], x0, y0, x1, y1, prevDir);
}
int16_t LayTramSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    return WalkSegment(kLayers[3], x0, y0, x1, y1, prevDir);
}
