// The table of terrain files: one row a file, in file order, with the look of its ground; and
// the level-4 hex geometry. Ground frame counts come from the game's ground type table, so a row
// added there gets its frames here.
#include "tools/datakit/terrain_looks.h"

#include <algorithm>
#include <cmath>

#include "maps/ground_types.h"

// clang-format off
// {file, role, season, raised, {kind, tones (dark to light), tone count, detail, detail2}}
static constexpr KitTerrainFileRec kFiles[KIT_TERRAIN_FILES] = {
    { 0, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_GRASS,       {33, 34, 35, 36, 37},     5, 32, 39}},  // summer base
    { 1, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_GRASS,       {33, 34, 35, 36, 37},     5, 32, 39}},
    { 2, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_ROUGH,       {33, 34, 35, 36, 49},     5, 81, 82}},  // rough
    { 3, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_ROUGH,       {33, 34, 35, 36, 49},     5, 81, 82}},
    { 4, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_FIELD_ROWS,  {34, 35, 37, 38},         4, 49, 50}},  // green crops
    { 5, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_SWAMP,       {32, 33, 34, 35, 48},     5, 40, 52}},  // swamp
    { 6, ROLE_STREAM, SEASON_SUMMER_ART, false, {GK_SHALLOW,     {112, 113, 114, 115, 116}, 5, 117, 48}}, // streams
    { 7, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_TALL_GRASS,  {34, 35, 36, 37, 38},     5, 33, 59}},  // high grass
    { 8, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_TALL_GRASS,  {34, 35, 36, 37, 38},     5, 33, 59}},
    { 9, ROLE_TREES,  SEASON_SUMMER_ART, false, {GK_NONE,        {40, 42, 44, 46, 47},     5, 40, 47}},  // summer trees
    {10, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_FROST,       {84, 85, 86, 87, 88},     5, 33, 49}},  // winter base
    {11, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_FROST,       {84, 85, 86, 87, 88},     5, 33, 49}},
    {12, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_ROUGH,       {84, 85, 86, 87, 88},     5, 80, 81}},  // winter rough
    {13, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_ROUGH,       {84, 85, 86, 87, 88},     5, 80, 81}},
    {14, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_SAND,        {57, 58, 59, 60, 61, 62}, 6, 56, 63}},  // soft sand
    {15, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_SAND,        {57, 58, 59, 60, 61, 62}, 6, 56, 63}},
    {16, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_SWAMP,       {84, 85, 86, 87, 88},     5, 48, 99}},  // winter swamp
    {17, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_FIELD_ROWS,  {85, 86, 87, 88},         4, 84, 50}},  // light snow field
    {18, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_ROUGH,       {56, 57, 58, 59, 60},     5, 80, 51}},  // desert rough
    {19, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_ROUGH,       {56, 57, 58, 59, 60},     5, 80, 51}},
    {20, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_SAND,        {56, 57, 58, 59, 60, 61}, 6, 107, 53}}, // desert base
    {21, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_SAND,        {56, 57, 58, 59, 60, 61}, 6, 107, 53}},
    {22, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_WATER,       {120, 121, 122, 123, 124, 125}, 6, 117, 60}}, // open water
    {23, ROLE_CURSOR, SEASON_SUMMER_ART, false, {GK_NONE,        {0},                      1, 100, 0}},  // cursor, no ground
    {24, ROLE_ROAD,   SEASON_SUMMER_ART, false, {GK_NONE,        {50, 51, 52, 53},         4, 90, 91}},  // roads
    {25, ROLE_HOUSES, SEASON_SUMMER_ART, false, {GK_NONE,        {0},                      1, 0, 0}},    // houses (second set)
    {26, ROLE_WOODEN_BLOCKS, SEASON_SUMMER_ART, false, {GK_NONE, {0},                      1, 0, 0}},
    {27, ROLE_STONE_BLOCKS,  SEASON_SUMMER_ART, false, {GK_NONE, {0},                      1, 0, 0}},
    {28, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_PAVED,       {81, 82, 91, 95},         4, 80, 90}},  // town paving
    {29, ROLE_HOUSES, SEASON_SUMMER_ART, false, {GK_NONE,        {0},                      1, 0, 0}},    // houses
    {30, ROLE_TREES,  SEASON_WINTER_ART, false, {GK_NONE,        {40, 41, 42, 43, 87},     5, 88, 89}},  // snowy trees
    {31, ROLE_TREES,  SEASON_DESERT_ART, false, {GK_NONE,        {41, 43, 45, 107, 47},    5, 94, 46}},  // palms
    {32, ROLE_SMOKE,  SEASON_SUMMER_ART, false, {GK_NONE,        {3, 4, 5, 6, 7, 8},       6, 81, 82}},  // smoke, fire
    {33, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_FIELD_ROWS,  {60, 61, 62, 101},        4, 56, 100}}, // wheat
    {34, ROLE_SHORE,  SEASON_SUMMER_ART, false, {GK_SAND,        {56, 57, 58, 59, 60},     5, 50, 113}}, // stream shore
    {35, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_FROST,       {85, 86, 87, 88, 89},     5, 34, 50}},  // winter grass
    {36, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_FROST,       {85, 86, 87, 88, 89},     5, 34, 50}},
    {37, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_DRIFT,       {84, 85, 86, 87, 88, 89}, 6, 99, 84}},  // snowdrifts
    {38, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_DRIFT,       {84, 85, 86, 87, 88, 89}, 6, 99, 84}},
    {39, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_FIELD_ROWS,  {34, 35, 37, 38},         4, 49, 50}},
    {40, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_FIELD_ROWS,  {60, 61, 62, 101},        4, 56, 100}},
    {41, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_FIELD_ROWS,  {85, 86, 87, 88},         4, 84, 50}},
    {42, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_PADDY,       {112, 113, 114, 115},     4, 37, 51}},  // rice paddies
    {43, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_PADDY,       {112, 113, 114, 115},     4, 37, 51}},
    {44, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_MUD,         {48, 49, 50, 51, 52},     5, 113, 90}}, // mud
    {45, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_MUD,         {48, 49, 50, 51, 52},     5, 113, 90}},
    {46, ROLE_ORCHARD, SEASON_SUMMER_ART, false, {GK_NONE,       {40, 42, 44, 46, 38},     5, 96, 94}},  // orchard in leaf
    {47, ROLE_ORCHARD, SEASON_WINTER_ART, false, {GK_NONE,       {48, 94, 49, 50, 51},     5, 94, 48}},  // bare orchard
    {48, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_IMPASSABLE,  {80, 81, 82, 95},         4, 103, 83}}, // impassable
    {49, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_IMPASSABLE,  {80, 81, 82, 95},         4, 103, 83}},
    {50, ROLE_HEDGE,  SEASON_SUMMER_ART, false, {GK_NONE,        {40, 41, 42, 43, 45},     5, 47, 48}},  // hedgerows
    {51, ROLE_HEDGE,  SEASON_WINTER_ART, false, {GK_NONE,        {40, 41, 48, 87, 88},     5, 89, 48}},
    {52, ROLE_TRENCH, SEASON_SUMMER_ART, false, {GK_NONE,        {48, 50, 52, 53},         4, 83, 106}}, // trenches
    {53, ROLE_TRENCH, SEASON_WINTER_ART, false, {GK_NONE,        {48, 85, 87, 88},         4, 83, 106}},
    {54, ROLE_TRENCH, SEASON_DESERT_ART, false, {GK_NONE,        {51, 58, 60, 61},         4, 83, 106}},
    {55, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_SAND,        {103, 90, 80, 90, 81},    5, 83, 82}},  // volcanic sand
    {56, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_SAND,        {103, 90, 80, 90, 81},    5, 83, 82}},
    {57, ROLE_RAIL,   SEASON_SUMMER_ART, false, {GK_NONE,        {80, 81, 82},             3, 94, 103}}, // rail, tram
    {58, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_FIELD_ROWS,  {48, 49, 50, 52},         4, 51, 53}},  // tilled
    {59, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_FIELD_ROWS,  {48, 49, 50, 52},         4, 51, 53}},
    {60, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_FIELD_ROWS,  {86, 87, 88, 89},         4, 84, 85}},  // snow field
    {61, ROLE_GROUND, SEASON_WINTER_ART, true,  {GK_FIELD_ROWS,  {86, 87, 88, 89},         4, 84, 85}},
    {62, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_SWAMP,       {40, 41, 42, 43, 44},     5, 46, 48}},  // jungle swamp
    {63, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_SAND,        {50, 92, 52, 93, 54, 55}, 6, 97, 56}},  // red sand
    {64, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_SAND,        {50, 92, 52, 93, 54, 55}, 6, 97, 56}},
    {65, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_SAND,        {80, 81, 91, 82, 95},     5, 90, 57}},  // grey sand
    {66, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_SAND,        {80, 81, 91, 82, 95},     5, 90, 57}},
    {67, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_ROUGH,       {80, 81, 91, 82, 95},     5, 103, 90}}, // grey rough
    {68, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_ROUGH,       {80, 81, 91, 82, 95},     5, 103, 90}},
    {69, ROLE_TREES,  SEASON_WINTER_ART, false, {GK_NONE,        {48, 94, 49, 50, 51},     5, 94, 48}},  // bare trees
    {70, ROLE_GROUND, SEASON_AUTUMN_ART, false, {GK_GRASS,       {48, 33, 49, 34, 50, 35}, 6, 32, 53}},  // spring, autumn
    {71, ROLE_GROUND, SEASON_AUTUMN_ART, true,  {GK_GRASS,       {48, 33, 49, 34, 50, 35}, 6, 32, 53}},
    {72, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_TALL_GRASS,  {35, 56, 36, 57, 58, 59}, 6, 51, 61}},  // dry grass
    {73, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_TALL_GRASS,  {35, 56, 36, 57, 58, 59}, 6, 51, 61}},
    {74, ROLE_GROUND, SEASON_AUTUMN_ART, false, {GK_FIELD_ROWS,  {57, 58, 59, 60, 61},     5, 52, 54}},  // crop stubble
    {75, ROLE_GROUND, SEASON_AUTUMN_ART, true,  {GK_FIELD_ROWS,  {57, 58, 59, 60, 61},     5, 52, 54}},
    {76, ROLE_GROUND, SEASON_WINTER_ART, false, {GK_ICE,         {99, 84, 85, 86, 87},     5, 98, 89}},  // thick ice
    {77, ROLE_STREAM, SEASON_WINTER_ART, false, {GK_ICE,         {99, 84, 85, 86, 87},     5, 98, 88}},  // frozen streams
    {78, ROLE_SHORE,  SEASON_WINTER_ART, false, {GK_FROST,       {85, 86, 87, 88, 89},     5, 48, 99}},  // winter shore
    {79, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_ROUGH,       {50, 92, 52, 93, 54},     5, 97, 80}},  // red sand rough
    {80, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_ROUGH,       {50, 92, 52, 93, 54},     5, 97, 80}},
    {81, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_EARTH,       {49, 50, 51, 52, 53, 54}, 6, 48, 55}},  // bare earth
    {82, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_EARTH,       {49, 50, 51, 52, 53, 54}, 6, 48, 55}},
    {83, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_SAND,        {59, 60, 61, 62, 63},     5, 57, 102}}, // beach sand
    {84, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_SAND,        {59, 60, 61, 62, 63},     5, 57, 102}},
    {85, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_BRICK,       {97, 92, 93},             3, 81, 97}},  // brick paving
    {86, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_COBBLE,      {80, 81, 95, 82},         4, 90, 103}}, // cobblestones
    {87, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_GRASS,       {34, 35, 36, 37, 38},     5, 33, 39}},  // short grass
    {88, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_GRASS,       {34, 35, 36, 37, 38},     5, 33, 39}},
    {89, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_MEADOW,      {33, 34, 35, 36, 37},     5, 100, 102}}, // meadow
    {90, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_MEADOW,      {33, 34, 35, 36, 37},     5, 100, 102}},
    {91, ROLE_TREES,  SEASON_AUTUMN_ART, false, {GK_NONE,        {97, 105, 101, 50, 44},   5, 48, 100}}, // autumn trees
    {92, ROLE_ORCHARD, SEASON_AUTUMN_ART, false, {GK_NONE,       {50, 105, 101, 97, 43},   5, 96, 94}},  // autumn orchard
    {93, ROLE_GROUND, SEASON_SUMMER_ART, false, {GK_FOREST_FLOOR, {40, 41, 42, 43, 44},    5, 50, 52}},  // forest floor
    {94, ROLE_GROUND, SEASON_SUMMER_ART, true,  {GK_FOREST_FLOOR, {40, 41, 42, 43, 44},    5, 50, 52}},
    {95, ROLE_GROUND, SEASON_DESERT_ART, false, {GK_EARTH,       {97, 92, 50, 93, 52},     5, 48, 54}},  // red earth
    {96, ROLE_GROUND, SEASON_DESERT_ART, true,  {GK_EARTH,       {97, 92, 50, 93, 52},     5, 48, 54}},
};
// clang-format on

const KitTerrainFileRec& KitTerrainFile(int file) {
    // The table index is the file number itself, so the rows must stay in file order with none
    // missing. Clamping means an out-of-range number still yields a valid row instead of reading
    // outside the array: -1 gives row 0 and 200 gives row 96. The reference points into the static
    // table, so it stays valid for the whole run.
    return kFiles[std::clamp(file, 0, KIT_TERRAIN_FILES - 1)];
}

// The most variants any ground type drawn from the file has.
static int MostVariants(int file) {
    // Zero means that no ground type draws from the file. Callers raise it to one where they need
    // at least one frame.
    int most = 0;
    // Several ground types may name the same tile file with different variant counts, so the whole
    // table is scanned and no match ends the loop early. The largest count wins, because the file
    // must hold a frame for every variant that any of its types can ask for. With rows of 2, 5 and
    // 3 variants on one file, the result is 5.
    for (const GroundTypeRec& row : gGroundTypes) {
        // The explicit int converts both arguments, so the call compiles whatever integer type the
        // table uses for its count.
        if (row.tileFile == file) most = std::max<int>(most, row.variantCount);
    }
    return most;
}

// The result is one more than the highest frame number in use, so numbers skipped inside a layout
// are counted too. The role picks the layout. Only the ground, shore, tree and orchard roles also
// depend on the ground type table; the other counts are fixed and have to change together with the
// piece numbering they describe.
int KitTerrainFrameCount(int file) {
    switch (KitTerrainFile(file).role) {
    case ROLE_GROUND:
    case ROLE_SHORE:
        // The variants follow the 31 lower frames, so a file whose widest ground type has 4
        // variants gets 31 + 4 = 35 frames, the last being number 34. A file that no ground type
        // uses still gets one ground frame, 32 in all, because of the lower bound of one.
        return KIT_GROUND_FIRST + std::max(MostVariants(file), 1);
    case ROLE_STREAM:
    case ROLE_CURSOR:
        // This gives 32 frames, numbered 0 to 31, whatever the ground type table says. A stream
        // needs exactly one bed frame after the channel pieces. The cursor shares the count,
        // though its picture is at frame 1 and it has no ground at 31.
        return KIT_GROUND_FIRST + 1;
    case ROLE_ROAD:
    case ROLE_RAIL:
        // Roads and rails share one layout: a first set of 50 pieces from frame 0 and a second set
        // of 50 from frame 52. Frames 50 and 51 fall between the sets but still count towards the
        // total.
        return 104; // up to the broken stone-bridge ends, 102 and 103

    case ROLE_HEDGE:
    case ROLE_TRENCH:
        // Pieces 0 to 22 and nothing after them. These files carry no ground of their own, so the
        // count does not start from KIT_GROUND_FIRST.
        return 23;
    case ROLE_TREES:
    case ROLE_ORCHARD:
        // Overlays start at frame 0, so the variant count is the whole frame count, without the
        // offset of 31 that ground files have: 6 variants give 6 frames. A file that no ground
        // type refers to still gets one.
        return std::max(MostVariants(file), 1);
    case ROLE_HOUSES:
        // One frame for each single-hex building, with the stone range 0 to 29 and the wooden
        // range 30 to 99 together making 100.
        return 100;
    case ROLE_WOODEN_BLOCKS:
    case ROLE_STONE_BLOCKS:
        return 56;
    case ROLE_SMOKE:
        // The 20 smoke frames and the 36 fire frames that follow them make 56. That this equals
        // the count for the building blocks is a coincidence of two separate layouts, so the cases
        // are kept apart.
        return 56;
    }
    // Every role has a case above and there is no default, which lets a compiler that checks enum
    // switches point out a newly added role. Until such a role gets its own case it would arrive
    // here and report no frames.
    return 0;
}

// Averages the two corners that bound side d. For d = 0, the east side, these are (52, 13) and
// (52, 44), giving (52, 28.5); for d = 1 they are (52, 44) and (26, 56), giving (39, 50). The half
// pixel is kept, so the east and west midpoints lie slightly below the hex centre at y = 28. Pass
// d from 0 to 5: the modulo wraps larger values but does not bring negative ones into range.
KitVec KitHexSideMid(int d) {
    // Corner 0 is the top one while side 0 is the east one, hence the shift: side d runs from
    // corner d + 1 to corner d + 2. The modulo matters for the last two sides, since side 4 joins
    // corners 5 and 0, and side 5 joins corners 0 and 1.
    const KitVec a = kKitHexCorners[(d + 1) % 6], b = kKitHexCorners[(d + 2) % 6];
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Measures to the endless line through the side, not to the segment between its corners. The sign
// is dropped, so a point just outside gives the same value as one equally far inside; use
// KitInsideHex to tell them apart.
double KitDistanceToSide(double x, double y, int d) {
    const KitVec a = kKitHexCorners[(d + 1) % 6], b = kKitHexCorners[(d + 2) % 6];
    // The side as a vector. Neighbouring corners in the table differ, so its length is never zero
    // and the division below is sound.
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The cross product is twice the area of the triangle made by the point and the side, so
    // dividing by the side's length leaves the height, in pixels. From the centre (26, 28) to the
    // east side: |(26 - 52) * 31 - (28 - 13) * 0| / 31 = 26.
    return std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
}

// A positive grow moves each side line outwards by that many pixels and a negative one moves it
// inwards, giving an inset hex. Because whole lines move, the grown shape keeps sharp corners, and
// these travel farther than grow itself.
bool KitInsideHex(double x, double y, double grow) {
    // Inside when on the inner side of all six side lines (the corners run clockwise).
    for (int d = 0; d < 6; ++d) {
        // The same corner pairs as in KitHexSideMid and KitDistanceToSide, so d means the same
        // side in all three.
        const KitVec a = kKitHexCorners[(d + 1) % 6], b = kKitHexCorners[(d + 2) % 6];
        const double dx = b.x - a.x, dy = b.y - a.y;
        // This is the formula of KitDistanceToSide with its sign kept: negative on the inner side,
        // positive outside. The sign depends on the order of the corners, so listing them the
        // other way round would turn the test inside out. Dividing by the length turns the value
        // into pixels, which is what makes it comparable with grow.
        const double cross = ((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
        // The hex is convex, so failing one side is enough to be outside. The point (54, 28) lies
        // 2 pixels beyond the east side: it is rejected for grow 1 and accepted for grow 2, as a
        // point exactly on the limit counts as inside.
        if (cross > grow) return false;
    }
    return true;
}
