// Linear map features: roads, paved roads, railways and tramlines (the road family) and streams,
// hedgerows and trenches (the channel family). A chooser picks a hex's piece from the pieces on
// its six neighbours; a segment layer walks from a start hex to an end hex, clears what the
// feature replaces and lays it. The generator's networks, towns and streams, the painters and the
// map editor use them.
#pragma once

#include <array>
#include <cstdint>

enum FeatureKind : uint8_t {
    FEATURE_ROAD,
    FEATURE_PAVED_ROAD,
    FEATURE_RAILWAY,
    FEATURE_TRAMLINE,
    FEATURE_STREAM,
    FEATURE_HEDGEROW,
    FEATURE_TRENCH,
    FEATURE_KIND_COUNT
};

constexpr int16_t FEATURE_NONE_DIR = 99;

// Piece code tables: the code and its arrival directions (99 empty). A piece lists, for each
// neighbour it joins in direction k, the arrival direction (k + 3) mod 6.
struct ConnectionRow {
    uint16_t code;
    uint8_t direction[4];
};
constexpr int ROAD_TILE_ROWS = 41;
constexpr int CHANNEL_TILE_ROWS = 23;
extern const ConnectionRow ROAD_TILE_TABLE[ROAD_TILE_ROWS];
extern const ConnectionRow CHANNEL_TILE_TABLE[CHANNEL_TILE_ROWS];

// Two road-family pieces met on one hex and the crossing piece that joins both (codes), searched
// in order by MergeCrossingTiles: 22 pairs, each with road codes and with paved codes.
struct CrossingRow {
    uint16_t first, second, crossing;
};
constexpr int CROSSING_ROWS = 44;
extern const std::array<CrossingRow, CROSSING_ROWS> CROSSING_TABLE;

// The tile of piece code `code` of a kind (each kind has its own shape file and frame rule).
uint16_t FeaturePieceTile(FeatureKind kind, uint16_t code);
// True when the hex's layer holds a piece of this kind.
bool HexHasFeature(FeatureKind kind, int16_t x, int16_t y);
// True for a hex a road crosses on a bridge: negative height or wet ground.
bool IsBridgeHex(int16_t x, int16_t y);
// The tile for the hex from its connecting neighbours (0xFFFF none); outDir (may be null) gets
// a direction of the result (99 none). A road-family hex on the first or last row gets only the
// bridge piece that runs off the map, and only when it is a bridge hex.
uint16_t ChooseFeatureTile(FeatureKind kind, int16_t x, int16_t y, int16_t* outDir);
// The road family's chooser: the first four joined neighbours in direction order pick a row; a
// lone join gives a straight with outDir the join's arrival direction.
uint16_t ChooseRoadFamilyTile(FeatureKind kind, int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseRoadTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChoosePavedRoadTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseRailTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseTramTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseStreamTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseHedgeTile(int16_t x, int16_t y, int16_t* outDir);

// Lays one hex of a channel feature: flags, clearing and a provisional piece (road kinds: none).
void LayFeatureHex(FeatureKind kind, int16_t x, int16_t y);
// Walks from (x0, y0) to (x1, y1) laying the feature: the road kinds through their layers below;
// a channel goes straight for its end, at most 1000 steps, and gives its last travelling
// direction or -1 when the walk left the map.
int16_t LayFeatureSegment(FeatureKind kind, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                          int16_t prevDir);
// The road family's layers. The walk turns one direction at a time towards the end, now and then
// wanders off its aim far from the end, bridges water, runs down the end column two rows at a
// time, merges the first ten hexes that already carry its layer's piece and re-chooses both end
// pieces. Result: the end's out-direction (99 none), the travelling direction when the end is a
// crossing hex, -1 when the walk left its area (roads, railways and tramlines reach columns up
// to gMaxX - 2 and rows up to gMaxY - 2, paved roads one more), or prevDir unchanged when a city
// building refuses the start (or, but for paved roads, stops the walk later). End points may lie
// off the map. At most 501 steps (paved roads 1001).
int16_t LayRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayPavedRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayRailSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayTramSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayStreamSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayHedgeSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);

// Joins two road pieces on one hex (gRoad with gPaved, or gRoad with gField) into their crossing
// piece from CROSSING_TABLE; a railway or tramline piece never fits, so level crossings keep both.
void MergeCrossingTiles(int16_t x, int16_t y);
// Re-chooses, column by column over the inner hexes, every paved road, road and railway hex and
// its neighbours of the same flag; a chooser's none never overwrites a piece. Railways on road
// hexes (level crossings) are re-chosen as roads only; tramlines are not re-chosen.
void RetileAllRoads();
// The same pass over the inner hexes of columns x0..x1 and rows y0..y1 only.
void RetileRoadsIn(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// Prepare a hex for a piece: a hex of another road kind joins the new kind; trees or a building
// go, with every other flag, the gRoad and gField pieces, obstacle height and density.
void ClearHexForRoad(int16_t x, int16_t y);
void ClearHexForPavedRoad(int16_t x, int16_t y);
void ClearHexForRailway(int16_t x, int16_t y);
void ClearHexForTramline(int16_t x, int16_t y);
// Takes a building off the hex: flags, obstacle height, density and its gRoad and gPaved tiles.
void RemoveBuildingFromHex(int16_t x, int16_t y);
// Scores the run of water from the hex in direction dir (a wide river 2 a hex, a stream 6, other
// water 1, a bridge met 99): true above 22. The first hex after the run, when it is swamp water
// without a building or stream, dries to ground gGroundType + 1 at height 4. The run ends at the
// map edge.
bool MeasureWaterAhead(int16_t dir, int16_t x, int16_t y);
// Trees on the free neighbours of a road hex, each with chance gGenTreeLevel in 11; the tree
// kind follows climate, season and month.
void PlantRoadsideTrees(int16_t x, int16_t y);
