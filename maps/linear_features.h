// Linear map features: roads, paved roads, railways and tramlines (the road family) and streams,
// hedgerows and trenches (the channel family). A chooser picks a hex's piece from the pieces on
// its six neighbours; a segment layer walks from a start hex to an end hex, clears what the
// feature replaces and lays it. The generator's networks, towns and streams, the painters and the
// map editor use them.
#pragma once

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

// Piece code tables: the code and its arrival directions (99 empty).
struct ConnectionRow {
    uint16_t code;
    uint8_t direction[4];
};
constexpr int ROAD_TILE_ROWS = 41;
constexpr int CHANNEL_TILE_ROWS = 23;
extern const ConnectionRow ROAD_TILE_TABLE[ROAD_TILE_ROWS];
extern const ConnectionRow CHANNEL_TILE_TABLE[CHANNEL_TILE_ROWS];

// The tile of piece code `code` of a kind (each kind has its own shape file and frame rule).
uint16_t FeaturePieceTile(FeatureKind kind, uint16_t code);
// True when the hex's layer holds a piece of this kind.
bool HexHasFeature(FeatureKind kind, int16_t x, int16_t y);
// True for a hex a road crosses on a bridge: negative height or wet ground.
bool IsBridgeHex(int16_t x, int16_t y);
// The tile for the hex from its connecting neighbours (0xFFFF none); outDir (may be null) gets
// the first direction it joins, 99 none.
uint16_t ChooseFeatureTile(FeatureKind kind, int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseRoadTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChoosePavedRoadTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseRailTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseTramTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseStreamTile(int16_t x, int16_t y, int16_t* outDir);
uint16_t ChooseHedgeTile(int16_t x, int16_t y, int16_t* outDir);

// Lays one hex of the feature: flags, clearing and a provisional piece.
void LayFeatureHex(FeatureKind kind, int16_t x, int16_t y);
// Walks from (x0, y0) to (x1, y1) laying the feature; the last travelling direction, or -1 when
// the walk left the map. Ends re-chosen. At most 1000 steps.
int16_t LayFeatureSegment(FeatureKind kind, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                          int16_t prevDir);
int16_t LayRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayPavedRoadSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayRailSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayTramSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayStreamSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);
int16_t LayHedgeSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);

// Re-chooses every road, paved road and railway piece of the map from its neighbours.
void RetileAllRoads();
// The same over the inner hexes of columns x0..x1 and rows y0..y1: a piece depends only on its
// neighbours, so a change in a square needs the square and its ring re-chosen, no more.
void RetileRoadsIn(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// Takes a building off the hex: flags, obstacle height, density and its tile.
void RemoveBuildingFromHex(int16_t x, int16_t y);
// Trees along a road hex's sides, by the generation's tree level.
void PlantRoadsideTrees(int16_t x, int16_t y);
