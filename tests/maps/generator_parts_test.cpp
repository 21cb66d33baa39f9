// The generator's parts on small fixtures: region rows and the season draw,
// the sector grid's bounds, the stream walk, the footprints, terrain codes, the relief's bad
// input and a map saved and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/house_type_lock.h"
#include "gamedata/map_access.h"
#include "gamedata/save_container.h"
#include "maps/building_tiles.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/map_hash.h"
#include "maps/map_reset.h"
#include "maps/relief.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "maps/water.h"
#include "shell/feature_tiles.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/maps/generator_fixture.h"

namespace {

TEST_F(GeneratorTest, TellingRegionRowsAreExact) {
    const RegionGenRow& n = RegionGeneratorRow(62);
    EXPECT_EQ(n.urbanisation, 4);
    EXPECT_EQ(n.fieldLevel, 900);
    const MapRegionRec& m = RegionMapRow(62);
    EXPECT_EQ(m.month, 6);
    EXPECT_EQ(m.year, 44);
    EXPECT_EQ(m.climate, 25);
    EXPECT_EQ(m.terModCode, 1);
    EXPECT_EQ(m.riverMud, 30);
    EXPECT_EQ(m.orchards, 10);
    EXPECT_EQ(RegionMapRow(240).marsh, 60);
    EXPECT_EQ(RegionMapRow(42).terModCode, 7);
    EXPECT_EQ(RegionMapRow(136).mapKind, REGION_MAP_RIVER);
    EXPECT_STREQ(gRegionNames[100], "Iwo Jima");
    EXPECT_STREQ(gRegionNames[250], "Shatt al-Arab");
}

TEST_F(GeneratorTest, RegionIdsOutsideTheTableReadRowZero) {
    for (int id : {-1, 251, 349, 350, 9999}) {
        EXPECT_EQ(&RegionGeneratorRow(id), &RegionGeneratorRow(0)) << id;
        EXPECT_EQ(&RegionMapRow(id), &RegionMapRow(0)) << id;
    }
    EXPECT_EQ(FindBattleRegion(350), nullptr);
    EXPECT_NE(FindBattleRegion(349), nullptr);
}

TEST_F(GeneratorTest, EveryNationStartsItsSearchInsideTheTable) {
    for (int n = 0; n < REGION_NATION_COUNT; ++n) {
        EXPECT_GE(gNationFirstRegion[n], 0) << n;
        EXPECT_LT(gNationFirstRegion[n], BATTLE_REGION_AUTHORED - 1) << n;
    }
}

TEST_F(GeneratorTest, WinterChanceAndSeasonFollowTheClimateByte) {
    struct Case {
        int region, month, chance;
    };
    // 0: climate 50; 3: arid; 4: jungle; 2: temperate without winter.
    const Case cases[] = {{0, 1, 150}, {0, 3, 50}, {0, 11, 50}, {0, 6, 0},
                          {3, 1, 0},   {4, 12, 1}, {2, 1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(RegionWinterChance(c.region, c.month), c.chance) << c.region << "/" << c.month;
    SetSeasonFromRegion(3, 1, 0);
    EXPECT_EQ(gSeason, SEASON_DESERT);
    EXPECT_EQ(gClimate, CLIMATE_ARID);
    SetSeasonFromRegion(4, 1, 0);
    EXPECT_EQ(gSeason, SEASON_SUMMER);
    EXPECT_EQ(gClimate, CLIMATE_JUNGLE);
    SetSeasonFromRegion(0, 1, 0);
    EXPECT_EQ(gSeason, SEASON_WINTER) << "150 per cent in January";
    SetSeasonFromRegion(0, 1, 1);
    EXPECT_EQ(gSeason, SEASON_SUMMER) << "a summer-only location";
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    gSeason = SEASON_DESERT;
    SetSeasonFromRegion(0, 1, 0);
    EXPECT_EQ(gSeason, SEASON_DESERT) << "an edited scenario keeps its season";
    EXPECT_EQ(gClimate, 2);
}

TEST_F(GeneratorTest, SectorCellsOutsideTheGridReadZeroAndTakeNoWrite) {
    SetSector(0, 15, 19, 2);
    EXPECT_EQ(GetSector(0, 15, 19), 2) << "the grid covers 160 x 200";
    for (auto [plane, c, r] : {std::tuple{0, -1, 0}, {0, 16, 0}, {1, 0, 20}, {2, 0, 0}}) {
        SetSector(plane, c, r, 3);
        EXPECT_EQ(GetSector(plane, c, r), 0);
    }
    uint8_t copy[2][SECTOR_COLUMNS][SECTOR_ROWS];
    std::memcpy(copy, gSector, sizeof copy);
    SetSector(1, 16, 0, 3);
    EXPECT_EQ(std::memcmp(copy, gSector, sizeof copy), 0);
}

TEST_F(GeneratorTest, GuideMarksSpanTheWholeMap) {
    MakeTestMap(160, 200);
    SeedRandom(1);
    ResetObjectivesAndSectors();
    int marked = 0;
    for (int c = 0; c < SECTOR_COLUMNS; ++c)
        for (int r = 0; r < SECTOR_ROWS; ++r) marked += GetSector(0, c, r) != 0;
    EXPECT_GE(marked, 14) << "a full row of guide marks across the fourteen inner columns";
    EXPECT_LT(int(gScenario.vhX[0]), 160);
    EXPECT_LT(int(gScenario.vhY[0]), 200);
    EXPECT_EQ(int(gScenario.vhX[1]), 222);
}

// A stream course's turn choices: along a guide sector or a row that is a multiple of 6 in
// direction 0 or 3 it may not turn back (2 choices); a river course from the guide edge always has
// 2 and draws nothing; heading its start direction the course runs straight on at even odds.
TEST_F(GeneratorTest, StreamTurnChoicesByRowSectorDirectionAndRiverCourse) {
    struct Case {
        bool marked;
        int16_t y, d;
        uint8_t riverCourse;
        int edge, choices;
    } const cases[] = {
        {false, 13, 0, 0, 0, 3},  {true, 13, 0, 0, 0, 2},   {true, 13, 3, 0, 0, 2},
        {true, 13, 1, 0, 0, 3},   {false, 12, 3, 0, 0, 2},  {false, 12, 0, 0, 0, 2},
        {false, 11, 3, 0, 0, 3},  {false, 12, 2, 0, 0, 3},  {true, 12, 0, 1, 2, 3},
        {false, 13, 1, 1, 11, 2}, {false, 13, 1, 1, 10, 2}, {false, 13, 1, 1, 9, 3},
    };
    MakeTestMap(40, 40);
    SetSector(0, 1, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.y << " direction " << c.d << " marked "
                                        << c.marked << " edge " << c.edge);
        gMapFlags[MAPFLAG_RIVER_COURSE] = c.riverCourse;
        int balance = 2;
        SeedRandom(1);
        EXPECT_EQ(StreamTurnChoices(c.marked ? 15 : 25, c.y, c.d, 4, c.edge, &balance), c.choices);
        EXPECT_EQ(RandomDrawsSince(1), 0) << "no straight-on draw off the start direction";
        EXPECT_EQ(balance, 2);
    }
    gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
    for (bool straight : {true, false}) {
        int balance = 2;
        ASSERT_NE(SeedWhoseDraws([&] { return (RandomBelow(99) < 50) == straight; }), 0u);
        EXPECT_EQ(StreamTurnChoices(25, 13, 1, 1, 0, &balance), straight ? 0 : 3);
        EXPECT_EQ(balance, straight ? 0 : 2);
    }
}

// A stream runs through a lake, leaving its hexes as they are, and on beyond it; it stops before
// the map border. A trench walked onto the border fails.
TEST_F(GeneratorTest, StreamSegmentCases) {
    MakeTestMap(30, 20);
    for (int x = 10; x <= 12; ++x) {
        HexAt(x, 10)->flags = HEX_WATER;
        HexAt(x, 10)->height = -3;
        SetHexPlane(gTerrain, x, 10, 77);
    }
    LayStreamSegment(5, 10, 29, 10, -1);
    for (int x = 10; x <= 12; ++x) {
        EXPECT_EQ(uint32_t{HexAt(x, 10)->flags}, HEX_WATER) << x;
        EXPECT_EQ(int(HexAt(x, 10)->height), -3) << x;
        EXPECT_EQ(GetHexPlane(gRiver, x, 10), TILE_NONE) << x;
    }
    EXPECT_TRUE(HexHasFeature(FEATURE_STREAM, 9, 10));
    EXPECT_TRUE(HexHasFeature(FEATURE_STREAM, 13, 10)) << "the stream resumes beyond the lake";
    EXPECT_TRUE(HexHasFeature(FEATURE_STREAM, 28, 10));
    EXPECT_FALSE(HexHasFeature(FEATURE_STREAM, 29, 10)) << "no piece on the border";
    EXPECT_FALSE(HexAt(29, 10)->flags & HEX_STREAM);
    EXPECT_EQ(LayTrenchSegment(5, 5, 5, 0, -1), -1);
}

TEST_F(GeneratorTest, FootprintsGiveAndTakeBuildingFlags) {
    MakeTestMap(20, 20);
    // A wooden block of frame 11 covers its own hex and the east neighbour.
    SetHexPlane(gPaved, 6, 5, gGroundTypes[45].tileFile * TILES_PER_FILE + 11);
    // A stray flag without a tile goes.
    HexAt(12, 12)->flags = HEX_STONE_BUILDING;
    HexAt(12, 12)->obstacleHeight = 20;
    // A stone block anchored at frame 3 reads footprint row 12 (cells 5 and 6): on an even row
    // the middle row is one column west.
    SetHexPlane(gPaved, 4, 10, gGroundTypes[46].tileFile * TILES_PER_FILE + 3);
    ApplyBuildingFootprints();
    EXPECT_TRUE(HexAt(6, 5)->flags & HEX_WOOD_BUILDING);
    EXPECT_TRUE(HexAt(7, 5)->flags & HEX_WOOD_BUILDING);
    EXPECT_FALSE(HexAt(8, 5)->flags & HEX_WOOD_BUILDING);
    EXPECT_EQ(uint32_t{HexAt(12, 12)->flags}, 0u);
    EXPECT_EQ(int(HexAt(12, 12)->obstacleHeight), 0);
    EXPECT_TRUE(HexAt(4, 11)->flags & HEX_STONE_BUILDING);
    EXPECT_TRUE(HexAt(5, 11)->flags & HEX_STONE_BUILDING);
    EXPECT_FALSE(HexAt(4, 10)->flags & HEX_STONE_BUILDING);
}

// A single house's own hex: frames 0..29 of the house file are stone, the rest wooden, as the
// town painter places them; the alternative file (25) reads the same way.
TEST_F(GeneratorTest, SingleHouseFootprintsAreStoneBelowFrame30) {
    const int houses = gGroundTypes[51].tileFile * TILES_PER_FILE;
    struct Case {
        int tile;
        uint32_t flag;
    } const cases[] = {
        {houses + 0, HEX_STONE_BUILDING}, {houses + 29, HEX_STONE_BUILDING},
        {houses + 30, HEX_WOOD_BUILDING}, {houses + 99, HEX_WOOD_BUILDING},
        {6250 + 29, HEX_STONE_BUILDING},  {6250 + 30, HEX_WOOD_BUILDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        MakeTestMap(20, 20);
        SetHexPlane(gPaved, 8, 8, static_cast<uint16_t>(c.tile));
        ApplyBuildingFootprints();
        EXPECT_EQ(HexAt(8, 8)->flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING), c.flag);
        if (c.flag == HEX_STONE_BUILDING) {
            EXPECT_EQ(+HexAt(8, 8)->obstacleHeight, 20);
        }
        EXPECT_FALSE(HexAt(9, 8)->flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING));
    }
}

// Every placement pattern, drawn on an odd and an even row: the painter flags the pattern's own
// cells, and the footprint pass then re-derives them from the anchor tile's footprint row, which
// is the pattern's number for wooden and stone blocks alike. The two tables differ in seven
// patterns, and the footprint's middle row moves one column west on an even row.
TEST_F(GeneratorTest, EachPatternIsDrawnAndThenCoveredByItsFootprint) {
    constexpr uint32_t kBuilt = HEX_STONE_BUILDING | HEX_WOOD_BUILDING;
    const int16_t x = 10;
    std::vector<int> differing;
    gBuildingPlaceMode = 2;
    for (int16_t p = 0; p < BUILDING_PATTERN_COUNT; ++p) {
        bool differs = false;
        for (int16_t y : {11, 12}) {
            MakeTestMap(30, 30);
            gLockedHouseType = p;
            PaintBuildingHex(x, y, BUILDING_PATTERNS[p].kind);
            const uint32_t kind = p <= 8 ? HEX_WOOD_BUILDING : HEX_STONE_BUILDING;
            for (int k = 0; k < 12; ++k) {
                const int cx = x + k % 4, cy = y + k / 4;
                EXPECT_EQ(HexAt(cx, cy)->flags & kBuilt,
                          BUILDING_PATTERNS[p].cell[k / 4][k % 4] ? kind : 0u)
                    << "pattern " << p << " cell " << k << " row " << y;
            }
            ApplyBuildingFootprints();
            int covered = 0;
            for (int k = 0; k < 12; ++k) {
                const bool in = FOOTPRINT_TABLE[p] & (1u << k);
                const int shift = k >= 4 && k <= 7 && y % 2 == 0 ? -1 : 0;
                const int cx = x + k % 4 + shift, cy = y + k / 4;
                if (in) {
                    ++covered;
                    EXPECT_EQ(HexAt(cx, cy)->flags & kBuilt, kind)
                        << "pattern " << p << " cell " << k << " row " << y;
                }
                if (y % 2 == 1 && in != (BUILDING_PATTERNS[p].cell[k / 4][k % 4] == 1))
                    differs = true;
            }
            int flagged = 0;
            for (int i = 0; i < 30; ++i)
                for (int j = 0; j < 30; ++j) flagged += (HexAt(i, j)->flags & kBuilt) != 0;
            EXPECT_EQ(flagged, covered)
                << "pattern " << p << " row " << y << ": only its footprint";
        }
        if (differs) differing.push_back(p);
    }
    gBuildingPlaceMode = 0;
    gLockedHouseType = -1;
    EXPECT_EQ(differing, (std::vector<int>{6, 12, 16, 17, 19, 21, 23}));
}

TEST_F(GeneratorTest, TerrainCodesOnTheBorderAndOffTheTableDoNothing) {
    MakeTestMap(20, 20);
    const uint64_t before = HashMapTables();
    PaintTerrainOnHex(0, 5, TERRAIN_WATER);
    PaintTerrainOnHex(5, 19, TERRAIN_WATER);
    PaintTerrainOnHex(5, 5, 6);
    PaintTerrainOnHex(5, 5, 86);
    PaintTerrainOnHex(5, 5, 20);
    EXPECT_EQ(HashMapTables(), before);
    PaintTerrainOnHex(1, 1, TERRAIN_WATER);
    EXPECT_EQ(int(HexAt(1, 1)->height), -3);
    EXPECT_EQ(uint32_t{HexAt(1, 1)->flags}, HEX_WATER);
    // Trees stay off a road; a road on water is a wooden bridge.
    HexAt(3, 3)->flags = HEX_ROAD;
    PaintTerrainOnHex(3, 3, TERRAIN_TREES);
    EXPECT_EQ(GetHexPlane(gField, 3, 3), TILE_NONE);
    PaintTerrainOnHex(1, 1, TERRAIN_ROAD);
    EXPECT_TRUE(HexAt(1, 1)->flags & HEX_WOOD_BRIDGE);
}

TEST_F(GeneratorTest, TrenchesSpendTheSidesAllowance) {
    MakeTestMap(20, 20);
    gCurrentSide = 1;
    struct Case {
        int16_t allowance, left;
        bool laid;
    };
    const Case cases[] = {{0, 0, false}, {3, 2, true}, {-1, -1, true}};
    for (const Case& c : cases) {
        MakeTestMap(20, 20);
        gMineBuy2[1] = c.allowance;
        PaintTerrainOnHex(5, 5, TERRAIN_TRENCH);
        EXPECT_EQ(gMineBuy2[1], c.left);
        EXPECT_EQ((HexAt(5, 5)->flags & HEX_TRENCH) != 0, c.laid);
    }
    gMineBuy2[1] = 3;
    PaintTerrainOnHex(5, 5, TERRAIN_TRENCH);
    EXPECT_EQ(gMineBuy2[1], 3) << "a hex that has its trench costs nothing";
    gMineBuy2[1] = 0;
    gCurrentSide = 0;
}

TEST_F(GeneratorTest, ReliefIgnoresBadLevels) {
    MakeTestMap(40, 40);
    const uint64_t flat = HashMapTables();
    SeedRandom(2);
    RaiseHills(-3, 5, 4);
    RaiseHills(4, -2, 4);
    RaiseLowRises(-1);
    DressHillSlopes(-5);
    EXPECT_EQ(HashMapTables(), flat);
    RaiseHills(3, 3, 0); // base size 0 counts as 1
    int top = 0;
    for (int i = 0; i < MAP_HEX_COUNT; ++i) top = std::max<int>(top, gBlock[i].height);
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 40) << "level 3 at most";
}

// The objective hills' radius and top level: the second hill takes its level from the whole
// radius b x c and caps the radius after, the third caps it first; the first may gain a level
// (drawn), never above b, and is capped at 50.
TEST(ObjectiveHills, RadiusAndTopLevelByHill) {
    struct Case {
        int j, b, c, radius, top;
    } const cases[] = {
        {1, 10, 5, 45, 10}, {2, 10, 5, 45, 9},  {1, 4, 5, 20, 4},   {2, 4, 5, 20, 4},
        {1, 46, 1, 45, 46}, {2, 46, 1, 45, 45}, {1, 9, 5, 45, 9},   {2, 9, 5, 45, 9},
        {0, 12, 5, 50, 12}, {0, 4, 3, 12, 4},   {0, 11, 5, 50, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hill " << c.j << " b " << c.b << " c " << c.c);
        int radius = 0, top = 0;
        SeedRandom(3);
        ObjectiveHillSize(c.j, c.b, c.c, &radius, &top);
        EXPECT_EQ(radius, c.radius);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(RandomDrawsSince(3), c.j == 0 ? 1 : 0) << "only the first hill draws";
    }
}

// A ridge of L points raises a disc on each of them and none on its end point: with top level 2
// and base 1 every point of the ridge is raised, the end point at most to level 0 (height 10) by
// its neighbour's disc, and the hex beyond it never.
TEST_F(GeneratorTest, ARidgeRaisesLDiscsAndNoneOnItsEnd) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        MakeTestMap(40, 40);
        SeedRandom(seed);
        int candidate = 21; // no victory hex candidates
        RaiseRidge(10, 20, 1, 4, 1, 2, 1, 1, 5, &candidate);
        int16_t x = 10, y = 20;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(+TestHex(x, y).height, 10) << "ridge point " << i;
            StepHexInDirection(1, 1, x, y, &x, &y);
        }
        EXPECT_LE(+TestHex(x, y).height, 10) << "the end point has no disc of its own";
        StepHexInDirection(1, 1, x, y, &x, &y);
        EXPECT_EQ(+TestHex(x, y).height, 0) << "beyond the end";
    }
}

// With a hill density of 0 the passes raise nothing but still make their draws: the two draws of
// the hill count and the summer slope's rough family.
TEST_F(GeneratorTest, ADensityOfZeroStillDraws) {
    MakeTestMap(40, 40);
    const uint64_t flat = HashMapTables();
    gSeason = SEASON_SUMMER;
    SeedRandom(5);
    RaiseHills(0, 5, 4);
    EXPECT_EQ(RandomDrawsSince(5), 2);
    SeedRandom(5);
    DressHillSlopes(0);
    EXPECT_EQ(RandomDrawsSince(5), 1);
    RaiseLowRises(0);
    EXPECT_EQ(HashMapTables(), flat);
}

// The slopes' rough family by season, region and its even-chance draw (out of 99, above 49). Every
// ring hex turns rough here: density 5 at rough level 1000 gives a chance of 50 out of 50. Each
// drawn case takes a seed whose draw out of 98 would fall on the other side.
TEST_F(GeneratorTest, SlopeRoughFamilyFollowsSeasonRegionAndDraw) {
    struct Case {
        uint8_t season;
        uint16_t region;
        bool high;
        int16_t family;
    } const cases[] = {
        {SEASON_SUMMER, 0, true, 366}, {SEASON_SUMMER, 0, false, 5},
        {SEASON_WINTER, 0, true, 22},  {SEASON_DESERT, 20, true, 434},
        {SEASON_DESERT, 0, true, 366}, {SEASON_DESERT, 0, false, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << +c.season << " family " << c.family);
        MakeTestMap(20, 20);
        HexAt(10, 10)->height = 20;
        gSeason = c.season;
        gScenario.locationId = c.region;
        gGenHillDensity = 5;
        gGenRoughLevel = 1000;
        ASSERT_NE(SeedWhoseDraws([&] {
                      const int32_t v = NextRandomValue();
                      return (v % 99 > 49) == c.high && (v % 98 > 49) != c.high;
                  }),
                  0u);
        DressHillSlopes(2);
        EXPECT_EQ(GetHexPlane(gTerId, 11, 10), c.family + 1);
        EXPECT_TRUE(HexAt(11, 10)->flags & HEX_ROUGH);
        EXPECT_EQ(+HexAt(11, 10)->height, 10);
    }
    gScenario.locationId = 0;
    gGenHillDensity = gGenRoughLevel = 0;
}

class GeneratorSaveTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        ReleaseGameHeap();
        ASSERT_TRUE(InitGameHeap(40'000'000));
        ResetForGeneration();
    }
    void TearDown() override {
        ReleaseGameHeap();
        ResetForGeneration();
        gRandomClockReseedEnabled = 1;
        TempGameRoot::TearDown();
    }
};

TEST_F(GeneratorSaveTest, AGeneratedMapReadsBackTableByTable) {
    GenerateTestMap({62, 60, 40, -1, 6, 8});
    const uint64_t generated = HashMapTables();
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_MAP, 7, 0, gMapSaveBlockList), 1) << gSaveFault;
    ResetWholeMap();
    gMaxX = gMaxY = 20;
    ASSERT_NE(HashMapTables(), generated);
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, 7, 0, gMapLoadBlockList), 1) << gSaveFault;
    EXPECT_EQ(HashMapTables(), generated);
}

} // namespace
