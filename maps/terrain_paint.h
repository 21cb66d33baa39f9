// Painting one hex: PaintTerrainOnHex puts the terrain of a terrain code on a hex (the map
// editor, the area fill and the deployment build screen call it), and behind it the hex painters
// that the generator passes call directly. Each painter works at the hex's own height level.
#pragma once

#include <cstdint>

// Terrain codes the callers name.
constexpr int16_t TERRAIN_LEVEL_GROUND = 7;
constexpr int16_t TERRAIN_SWAMP = 8;
constexpr int16_t TERRAIN_ROUGH = 11;
constexpr int16_t TERRAIN_WATER = 12;
constexpr int16_t TERRAIN_TREES = 13;
constexpr int16_t TERRAIN_ROAD = 14;
constexpr int16_t TERRAIN_PAVED_ROAD = 15;
constexpr int16_t TERRAIN_STREAM = 16;
constexpr int16_t TERRAIN_TRENCH = 56;
constexpr int16_t TERRAIN_RAILWAY = 59;

// Paints terrain code `code` on (x, y); nothing on the border ring or for codes outside 7..85
// and 20, 25, 26, 27, 35, 75.
void PaintTerrainOnHex(int16_t x, int16_t y, int16_t code);
// PaintTerrainOnHex on every inner hex whose distance from (x, y), as unsigned, is below range.
void FillAreaWithTerrain(int16_t x, int16_t y, int16_t code, int16_t range);

// The trench piece for (x, y) from the trench pieces of its neighbours; outDir (may be null)
// receives the out direction, 99 none.
uint16_t ChooseTrenchTile(int16_t x, int16_t y, int16_t* outDir);
// Lays a trench from (x0, y0) to (x1, y1), hex by hex; the out direction of the end hex, or -1
// when the walk left the map's inner area.
int16_t LayTrenchSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir);

// The field painter: field ground g at the hex's level (only field families rise).
void PaintHexByTerrainCode(int16_t g, int16_t x, int16_t y);
// Rough ground of family at the hex's level.
void PaintHexByHeight(int16_t x, int16_t y, int16_t family);
// The hill pass's painter for level n + 1 with hill density d; writes no height.
void PaintHillHex(int16_t n, int16_t x, int16_t y, int16_t d);
void PaintHillLevelHex(int16_t x, int16_t y, int16_t level);
void PaintGrassHex(int16_t x, int16_t y);
void PaintGrasslandHex(int16_t x, int16_t y);
void PaintLakeHex(int16_t x, int16_t y);
void PaintMarshHex(int16_t x, int16_t y);
void PaintMudOrEarthHex(int16_t x, int16_t y);
// 1 when the hex is land and its height is at most limit - 10 (at most 5 when that is <= 0).
uint8_t IsDryHexBelow(int16_t x, int16_t y, int16_t limit);

// Tile of ground type g's overlay (trees, orchards): frames from 0 of its tile file.
uint16_t OverlayTile(int16_t g, bool randomVariant);
// Writes ground g's tile and id on the hex.
void PaintGround(int16_t x, int16_t y, int16_t g);
// Ground of family f at the hex's level.
void PaintFamilyAtLevel(int16_t x, int16_t y, int16_t family);
// Height level of a hex: height / 10 clamped to 0..15.
int16_t HexLevel(int16_t x, int16_t y);
// Smoke off, gRoad, gPaved and gField none; withStream clears gRiver too.
void ClearHexCover(int16_t x, int16_t y, bool withStream);
// The two desert region sets the grounds depend on.
bool IsRockyDesertRegion(int regionId);
bool IsCoastalDesertRegion(int regionId);
