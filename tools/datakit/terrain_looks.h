// What each level-4 terrain shape file ("ter%02dz4.shp", files 0..96) holds and how its art
// looks: the role of the file (ground with edge overlays, linear pieces, cover overlays,
// buildings, smoke, the cursor), the ground texture and its tones, and the hex geometry at
// level 4 that every terrain image is drawn on (origin at the hex's top-left).
#pragma once

#include <cstdint>

#include "tools/datakit/terrain_raster.h"

constexpr int KIT_TERRAIN_FILES = 97;
constexpr int KIT_EDGE_FRAMES = 31;
constexpr int KIT_GROUND_FIRST = 31;

enum KitTerrainRole : uint8_t {
    ROLE_GROUND,        // edge overlays 0..30, ground variants from 31
    ROLE_STREAM,        // channel pieces 0..22 over nothing, a stream bed at 31
    ROLE_SHORE,         // channel pieces 0..22 laid as whole ground, shore ground from 31
    ROLE_ROAD,          // road pieces 0..49, paved pieces 52..101
    ROLE_RAIL,          // railway pieces 0..49, tramline pieces 52..101
    ROLE_HEDGE,         // hedgerow pieces 0..22
    ROLE_TRENCH,        // trench pieces 0..22
    ROLE_TREES,         // tree overlays from frame 0
    ROLE_ORCHARD,       // orchard overlays from frame 0
    ROLE_HOUSES,        // single-hex buildings 0..99 (0..29 stone, 30..99 wooden)
    ROLE_WOODEN_BLOCKS, // multi-hex wooden buildings by footprint
    ROLE_STONE_BLOCKS,  // multi-hex stone buildings by footprint
    ROLE_SMOKE,         // smoke 0..19 and fire 20..55
    ROLE_CURSOR,        // the hex cursor at frame 1, no ground at 31
};

enum KitGroundKind : uint8_t {
    GK_GRASS,
    GK_TALL_GRASS,
    GK_MEADOW,
    GK_EARTH,
    GK_MUD,
    GK_SAND,
    GK_ROUGH,
    GK_SNOW,
    GK_DRIFT,
    GK_FROST,
    GK_FOREST_FLOOR,
    GK_WATER,
    GK_SHALLOW,
    GK_ICE,
    GK_SWAMP,
    GK_PAVED,
    GK_BRICK,
    GK_COBBLE,
    GK_FIELD_ROWS,
    GK_PADDY,
    GK_IMPASSABLE,
    GK_NONE,
};

enum KitSeason : uint8_t {
    SEASON_SUMMER_ART,
    SEASON_WINTER_ART,
    SEASON_DESERT_ART,
    SEASON_AUTUMN_ART
};

// Tones run dark to light; the raised files of a family draw one tone lighter.
struct KitGroundLookRec {
    KitGroundKind kind;
    uint8_t tones[6];
    uint8_t toneCount;
    uint8_t detail;  // stones, reeds, flowers, rows: the kind's second colour
    uint8_t detail2; // its third colour
};

struct KitTerrainFileRec {
    uint8_t file;
    KitTerrainRole role;
    KitSeason season;
    bool raised; // the levels 1..15 file of a family
    KitGroundLookRec look;
};

// Row of a terrain file, for files 0..96.
const KitTerrainFileRec& KitTerrainFile(int file);
// Number of frames the kit writes for the file.
int KitTerrainFrameCount(int file);

// Level-4 hex geometry: corners from the top, sides by hex direction (0 east, 1 south-east,
// ... 5 north-east), side midpoints and the centre where linear pieces meet.
constexpr int KIT_HEX_W = 52;
constexpr int KIT_HEX_H = 56;
constexpr KitVec kKitHexCorners[6] = {{26, 0}, {52, 13}, {52, 44}, {26, 56}, {0, 44}, {0, 13}};
constexpr KitVec kKitHexCentre = {26, 28};
KitVec KitHexSideMid(int direction);
// Inside the hex grown by `grow` pixels.
bool KitInsideHex(double x, double y, double grow);
// Distance from a point inside the hex to the line of side `direction`.
double KitDistanceToSide(double x, double y, int direction);
