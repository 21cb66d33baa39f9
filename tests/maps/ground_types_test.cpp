// The ground type table against its family rules, the ground tile rule and the building tile
// class.
#include "maps/ground_types.h"

#include <gtest/gtest.h>

#include "maps/building_tiles.h"
#include "maps/ground_tiles.h"
#include "tests/shell/map_fixture.h"

namespace {

// The family number is also the id of the family's level-0 row, which the first test checks
// through GroundFamilyMember. Levels 1 to 15 share tileFile1.
struct FamilyCase {
    int16_t family;
    int16_t tileFile0, tileFile1, variants, edgeClass;
};

// Every family: the level-0 tile file, the raised levels' file, variants and edge class.
constexpr FamilyCase FAMILIES[] = {
    {1, 0, 1, 35, 22},     {5, 2, 3, 15, 62},     {12, 7, 8, 20, 44},    {18, 10, 11, 20, 53},
    {22, 12, 13, 15, 70},  {26, 14, 15, 15, 46},  {32, 18, 19, 15, 65},  {36, 20, 21, 35, 17},
    {153, 35, 36, 15, 56}, {214, 37, 38, 15, 55}, {246, 44, 45, 15, 26}, {264, 48, 49, 5, 82},
    {285, 55, 56, 5, 18},  {334, 63, 64, 35, 12}, {350, 65, 66, 35, 14}, {366, 67, 68, 25, 67},
    {383, 70, 71, 35, 20}, {399, 72, 73, 20, 59}, {434, 79, 80, 25, 64}, {450, 81, 82, 35, 11},
    {466, 83, 84, 15, 13}, {484, 87, 88, 35, 23}, {500, 89, 90, 35, 24}, {518, 93, 94, 15, 30},
    {534, 95, 96, 35, 10}, {9, 4, 39, 5, 95},     {55, 33, 40, 5, 98},   {31, 17, 41, 5, 85},
    {230, 42, 43, 5, 88},  {301, 58, 59, 5, 92},  {317, 60, 61, 5, 101}, {415, 74, 75, 30, 103},
};

// Each family is walked over levels 0 to 15 and the table row found for each level is compared
// with FAMILIES. The fixed ids after the loop pin the numbering itself, which the loop alone would
// not, since it accepts whatever id leads to a matching row.
TEST(GroundTypes, FamiliesHoldOneMemberPerLevel) {
    for (const auto& f : FAMILIES) {
        for (int16_t level = 0; level < 16; ++level) {
            const int16_t id = GroundFamilyMember(f.family, level);
            // The bounds are asserted rather than expected because the id indexes gGroundTypes
            // next.
            ASSERT_GE(id, 0);
            ASSERT_LT(id, GROUND_TYPE_COUNT);
            const GroundTypeRec& row = gGroundTypes[id];
            // The unary plus promotes a narrow field to int, so a failure prints a number and not
            // a character.
            EXPECT_EQ(+row.family, f.family) << "family " << f.family << " level " << level;
            EXPECT_EQ(+row.level, level) << "family " << f.family;
            EXPECT_EQ(+row.tileFile, level == 0 ? f.tileFile0 : f.tileFile1) << "id " << id;
            EXPECT_EQ(+row.edgeClass, f.edgeClass) << "id " << id;
            // Family 415 is the one exception to a single variant count: 40 at level 0, 30 on
            // levels 1 to 15.
            const int variants = (f.family == 415 && level == 0) ? 40 : f.variants;
            EXPECT_EQ(+row.variantCount, variants) << "id " << id;
        }
        EXPECT_EQ(+GroundFamilyMember(f.family, 0), f.family);
    }
    // The layouts: split, contiguous and field families.
    EXPECT_EQ(GroundFamilyMember(1, 3), 4);
    // Family 1 is split: level 3 is id 4, but level 4 jumps to 57, so id = family + level does not
    // hold for it. It does hold for family 153, where level 9 gives 162.
    EXPECT_EQ(GroundFamilyMember(1, 4), 57);
    EXPECT_EQ(GroundFamilyMember(36, 15), 140);
    EXPECT_EQ(GroundFamilyMember(153, 9), 162);
    EXPECT_EQ(GroundFamilyMember(9, 1), 169);
    EXPECT_EQ(GroundFamilyMember(415, 15), 430);
    // Levels are clamped; flat families end at their last level.
    EXPECT_EQ(GroundFamilyMember(1, 20), GroundFamilyMember(1, 15));
    EXPECT_EQ(GroundFamilyMember(1, -2), 1);
    EXPECT_EQ(GroundFamilyMember(40, 2), 42);
    // Past its levels family 40 answers with its level-0 id 40, not with 43, the row of its level
    // 3.
    EXPECT_EQ(GroundFamilyMember(40, 9), 40);
}

TEST(GroundTypes, RowsNamedOutsideTheFamilies) {
    // The columns run in a different order from FamilyCase. A row may name a family without being
    // what the lookup returns: row 56 carries family 26 at level 0, yet GroundFamilyMember(26, 0)
    // is 26.
    struct Row {
        int16_t id, edgeClass, variants, family, level, tileFile;
    } rows[] = {
        {0, 0, 0, -1, 0, 23},       {10, 79, 5, -1, 0, 5},    {11, -1, 0, -1, 0, 6},
        {16, -1, 0, -1, 0, 24},     {40, 120, 5, 40, 0, 22},  {43, 120, 5, 40, 3, 22},
        {44, 0, 0, -1, 0, 25},      {45, -1, 9, -1, 45, 26},  {46, -1, 23, -1, 46, 27},
        {47, 50, 5, 47, 0, 28},     {50, 50, 5, 47, 3, 28},   {51, -1, 100, -1, 0, 29},
        {54, -1, 30, 54, 0, 32},    {56, 110, 5, 26, 0, 34},  {262, -1, 18, -1, 0, 46},
        {283, -1, 0, -1, 0, 54},    {284, -1, 0, -1, 0, 53},  {333, 76, 5, -1, 0, 62},
        {431, 119, 10, 431, 0, 76}, {432, -1, 0, -1, 0, 77},  {433, 109, 5, 431, 0, 78},
        {482, 48, 5, 482, 0, 85},   {483, 49, 5, 483, 0, 86}, {516, -1, 36, -1, 0, 91},
        {517, -1, 18, -1, 0, 92},
    };
    for (const auto& r : rows) {
        const GroundTypeRec& g = gGroundTypes[r.id];
        EXPECT_EQ(+g.edgeClass, r.edgeClass) << "id " << r.id;
        EXPECT_EQ(+g.variantCount, r.variants) << "id " << r.id;
        EXPECT_EQ(+g.family, r.family) << "id " << r.id;
        EXPECT_EQ(+g.level, r.level) << "id " << r.id;
        EXPECT_EQ(+g.tileFile, r.tileFile) << "id " << r.id;
        EXPECT_EQ(+g.unused3, 0);
    }
    // Every row's ground frames fit in its tile file.
    for (const auto& g : gGroundTypes) EXPECT_LE(+GROUND_FRAME_FIRST + g.variantCount, 250);
}

// A tile number is tile file * 250 + 31 plus a random variant, so exact values can be expected
// only for types without variants.
TEST(GroundTiles, TileOfAGroundType) {
    MakeTestMap(20, 20);
    EXPECT_EQ(GroundTypeTile(GROUND_STREAM_TILES), 6 * 250 + 31); // no variants: frame 31
    // An unchanged generator state shows that no number was drawn; an extra draw would shift every
    // later one made from the same seed.
    const uint64_t before = gRandomState;
    GroundTypeTile(GROUND_STREAM_TILES);
    EXPECT_EQ(gRandomState, before); // and no draw
    // Type 1 uses tile file 0 with 35 variants, so its tiles run from 31 to 65.
    for (int i = 0; i < 300; ++i) {
        const int t = GroundTypeTile(1);
        ASSERT_GE(t, 31);
        ASSERT_LT(t, 31 + 35);
    }
    EXPECT_EQ(GroundTypeTile(-3), GroundTypeTile(GROUND_NONE)); // outside the table: no ground
    EXPECT_EQ(GroundTypeTile(550), 23 * 250 + 31);
    // Type 44 has no variants, which makes the tile exact: 25 * 250 + 31 = 6281.
    SetHexGround(3, 4, 44);
    EXPECT_EQ(gTerrain[HexIndex(3, 4)], 25 * 250 + 31);
    EXPECT_EQ(gTerId[HexIndex(3, 4)], 44);
    SetHexGround(25, 4, 44); // off the map: skipped
    // Column 25 lies outside the 20-wide map; reading 1 here and not 44 shows that nothing was
    // written.
    EXPECT_EQ(gTerId[HexIndex(25, 4)], 1);
}

TEST(GroundTiles, WetGroundTypes) {
    int wet = 0;
    // The scan starts one below the table and ends one past it. With a total of 7 and the seven
    // distinct ids below all wet, every other id, including both outside ones, must be dry.
    for (int16_t g = -1; g <= GROUND_TYPE_COUNT; ++g) wet += IsWetGroundType(g);
    EXPECT_EQ(wet, 7);
    for (int16_t g : {10, 30, 333, 11, 432, 431, 40}) EXPECT_TRUE(IsWetGroundType(g)) << g;
    EXPECT_FALSE(IsWetGroundType(41)); // open water above level 0 is not in the list
}

TEST(BuildingTiles, ClassOfTheTileInThePavedLayer) {
    MakeTestMap(20, 20);
    // The cases sit on both sides of each limit: 6250 to 6279 is class 1, 6280 to 6499 is class 2,
    // and the neighbours 6249 and 6500 are class 0, as are the two marker values.
    struct Case {
        uint16_t tile;
        int16_t cls;
    } cases[] = {{6250, 1}, {6279, 1}, {6280, 2},      {6499, 2},
                 {6249, 0}, {6500, 0}, {TILE_NONE, 0}, {TILE_COVERED, 0}};
    for (const auto& c : cases) {
        gPaved[HexIndex(4, 4)] = c.tile;
        EXPECT_EQ(GetBuildingTileClass(4, 4), c.cls) << c.tile;
    }
    // Column -5 is read as column 0 of the same row, so the tile is placed there. SetHexGround
    // differs: it skips a hex off the map.
    gPaved[HexIndex(0, 4)] = 6250;
    EXPECT_EQ(GetBuildingTileClass(-5, 4), 1); // off the map the border hex answers
}

} // namespace
