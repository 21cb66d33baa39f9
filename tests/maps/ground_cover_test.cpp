// The cover passes' random draws at their levels' limits, and the order in which a rough hex and
// the level-ground painters draw their fields: one seed must give one map whatever level a
// region sets.
#include <gtest/gtest.h>

#include <functional>

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_cover.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_hash.h"
#include "maps/terrain_paint.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"
#include "tests/maps/generator_fixture.h"

namespace {

// The walks draw their starts (column, row, direction: 60 draws for 20 walks) whatever their
// length; the rough family is drawn before its walks are counted and the woods' count before its
// woods; level 0 and below paint nothing.
TEST_F(GeneratorTest, CoverPassesDrawAtLevelZeroAndBelowAndPaintNothing) {
    struct Case {
        const char* pass;
        std::function<void(int16_t)> run;
        uint8_t season;
        int draws;
    } const cases[] = {
        {"grassland", ScatterGrassland, SEASON_SUMMER, 60},
        {"pasture", ScatterPasture, SEASON_SUMMER, 60},
        {"lakes", ScatterLakes, SEASON_SUMMER, 60},
        {"marshes", ScatterMarshes, SEASON_SUMMER, 60},
        {"rough ground, summer", ScatterRoughGround, SEASON_SUMMER, 1},
        {"rough ground, desert", ScatterRoughGround, SEASON_DESERT, 1},
        {"rough ground, winter", ScatterRoughGround, SEASON_WINTER, 0},
        {"woods, summer", ScatterWoods, SEASON_SUMMER, 2},
        {"woods, desert", ScatterWoods, SEASON_DESERT, 0},
        {"mud", ScatterMud, SEASON_SUMMER, 0},
    };
    for (const Case& c : cases) {
        for (int16_t level : {0, -3}) {
            SCOPED_TRACE(testing::Message() << c.pass << " at level " << level);
            MakeTestMap(40, 30);
            gSeason = c.season;
            gGenRoughLevel = 100;
            const uint64_t before = HashMapTables();
            SeedRandom(9);
            c.run(level);
            EXPECT_EQ(RandomDrawsSince(9), c.draws);
            EXPECT_EQ(HashMapTables(), before);
        }
    }
    gGenRoughLevel = 0;
}

// Level 1 paints one step of each of the 20 walks, the first at the first walk's start: column
// 4 + RandomBelow(W - 8), row 4 + RandomBelow(H - 8).
TEST_F(GeneratorTest, WalksOfLengthOnePaintTheirStarts) {
    struct Case {
        const char* pass;
        void (*run)(int16_t);
        uint8_t season;
        int16_t level;
        uint32_t flag;
    } const cases[] = {
        {"grassland", ScatterGrassland, SEASON_SUMMER, 1, HEX_TALL_GRASS},
        {"mud", ScatterMud, SEASON_WINTER, 2, HEX_MUD},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << c.pass << " seed " << seed);
            MakeTestMap(40, 30);
            gSeason = c.season;
            gScenario.month = 6;
            SeedRandom(seed);
            const int16_t x = static_cast<int16_t>(RandomBelow(32) + 4);
            const int16_t y = static_cast<int16_t>(RandomBelow(22) + 4);
            SeedRandom(seed);
            c.run(c.level);
            EXPECT_TRUE(HexAt(x, y)->flags & c.flag);
        }
    }
}

// A mud walk runs n/2 steps, and (H - 100)/20 more on maps taller than 100 rows. On flat winter
// ground each step makes 2 direction draws and 8 mud paints of a tile and a height draw.
TEST_F(GeneratorTest, MudWalkLengthByLevelAndMapHeight) {
    struct Case {
        int width, height;
        int16_t level;
        int steps;
    } const cases[] = {
        {60, 40, 2, 1},   {60, 40, 3, 1},   {60, 40, 4, 2},   {60, 40, 5, 2},
        {160, 100, 2, 1}, {160, 119, 2, 1}, {160, 120, 2, 2},
    };
    const int perPaint = (GroundTypeRow(246).variantCount != 0) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " level " << c.level);
        MakeTestMap(c.width, c.height);
        gSeason = SEASON_WINTER;
        gScenario.month = 6;
        SeedRandom(7);
        ScatterMud(c.level);
        EXPECT_EQ(RandomDrawsSince(7), 20 * (3 + c.steps * (2 + 8 * perPaint)));
    }
}

// Orchard ground: 263 in winter and in a temperate summer's months 11 to 3, 517 in its October,
// 262 otherwise (desert, jungle maps, savannah or arid ground, other summer months).
TEST_F(GeneratorTest, OrchardGroundBySeasonMonthAndOptions) {
    struct Case {
        uint8_t season, month, jungle, savannah, arid;
        int16_t ground;
    } const cases[] = {
        {SEASON_SUMMER, 2, 0, 0, 0, 263},  {SEASON_SUMMER, 11, 0, 0, 0, 263},
        {SEASON_SUMMER, 10, 0, 0, 0, 517}, {SEASON_SUMMER, 6, 0, 0, 0, 262},
        {SEASON_SUMMER, 2, 1, 0, 0, 262},  {SEASON_DESERT, 2, 0, 0, 0, 262},
        {SEASON_WINTER, 6, 0, 0, 0, 263},  {SEASON_WINTER, 6, 0, 0, 1, 262},
        {SEASON_SUMMER, 2, 0, 1, 0, 262},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << +c.season << " month " << +c.month);
        MakeTestMap(40, 30);
        gSeason = c.season;
        gScenario.month = c.month;
        gJungleMap = c.jungle;
        gSavannah = c.savannah;
        gArid = c.arid;
        SeedRandom(2);
        ScatterOrchards(1);
        int planted = 0;
        for (int i = 0; i < MAP_HEX_COUNT; ++i) {
            if (!(gBlock[i].flags & HEX_TREES)) continue;
            ++planted;
            EXPECT_EQ(gField[i], gGroundTypes[c.ground].tileFile * 250);
        }
        EXPECT_GT(planted, 0);
    }
}

// A rough hex on low ground is levelled at 2 and draws its density before its ground's tile; a
// raised hex is painted by height first. Winter (family 22) makes no family draw, and a rough
// level of 100 paints every step of the one walk (urbanisation 1).
TEST_F(GeneratorTest, RoughGroundOnLowGroundDrawsDensityBeforeItsTile) {
    for (int16_t height : {0, 5, 30}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        MakeTestMap(40, 30);
        for (int i = 0; i < MAP_HEX_COUNT; ++i) gBlock[i].height = height;
        gSeason = SEASON_WINTER;
        gGenRoughLevel = 100;
        gGenUrbanisation = 1;
        const GroundTypeRec& row = GroundTypeRow(GroundFamilyMember(22, height / 10));
        ASSERT_GT(row.variantCount, 1);
        // A seed whose density and tile draws tell the two orders apart.
        int16_t x = 0, y = 0, density = 0, tile = 0, painted = 2;
        const uint32_t seed = SeedWhoseDraws([&] {
            x = static_cast<int16_t>(RandomBelow(32) + 4);
            y = static_cast<int16_t>(RandomBelow(22) + 4);
            RandomBelow(6);
            RandomBelow(100);
            if (height > 5) {
                // Painted by height: height, obstacle height, density, tile; then the density.
                painted = static_cast<int16_t>(height + RandomBelow(3));
                RandomBelow(3);
                RandomBelow(4);
                tile = RandomBelow(row.variantCount);
                density = static_cast<int16_t>(RandomBelow(3) + 18);
                return true;
            }
            const int32_t first = NextRandomValue(), second = NextRandomValue();
            density = static_cast<int16_t>(first % 3 + 18);
            tile = static_cast<int16_t>(second % row.variantCount);
            return density != second % 3 + 18 || tile != first % row.variantCount;
        });
        ASSERT_NE(seed, 0u);
        ScatterRoughGround(1);
        const HexRec* h = HexAt(x, y);
        EXPECT_TRUE(h->flags & HEX_ROUGH);
        EXPECT_EQ(+h->obstacleHeight, 2);
        EXPECT_EQ(+h->density, density);
        EXPECT_EQ(GetHexPlane(gTerrain, x, y), tile + row.tileFile * 250 + 31);
        EXPECT_EQ(+h->height, painted);
    }
    gGenRoughLevel = gGenUrbanisation = 0;
}

// The level-ground painters of the terrain codes: the ground's tile is drawn first, then height,
// obstacle height and density; water is left alone and draws nothing.
TEST_F(GeneratorTest, LevelGroundPaintersDrawTileHeightObstacleDensity) {
    struct Case {
        int16_t code, family;
        uint32_t flags;
        bool plusOne;
        int obstacleBase, obstacleSpread, densityBase, densitySpread;
    } const cases[] = {
        {49, 153, HEX_CLEAR, true, 2, 0, 10, 2},
        {50, 214, HEX_SNOWDRIFT, true, 2, 0, 10, 2},
        {52, 264, HEX_IMPASSABLE, false, 0, 3, 9, 3},
        {53, 246, HEX_MUD, false, 0, 0, 0, 0},
        {82, 484, 0, false, 1, 0, 13, 3},
        {83, 500, 0, false, 1, 0, 13, 3},
        {84, 518, 0, false, 0, 2, 6, 4},
        {85, 534, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            MakeTestMap(20, 20);
            PaintTestHex(5, 5, 1, HEX_FIELD, 37);
            SeedRandom(seed);
            const GroundTypeRec& row = GroundTypeRow(GroundFamilyMember(c.family, 3));
            const int tile = RandomBelow(row.variantCount);
            const int height = 30 + (c.plusOne ? 1 : RandomBelow(2));
            const int obstacle =
                c.obstacleBase + RandomBelow(static_cast<int16_t>(c.obstacleSpread));
            const int density = c.densityBase + RandomBelow(static_cast<int16_t>(c.densitySpread));
            SeedRandom(seed);
            PaintTerrainOnHex(5, 5, c.code);
            EXPECT_EQ(GetHexPlane(gTerId, 5, 5), GroundFamilyMember(c.family, 3));
            EXPECT_EQ(GetHexPlane(gTerrain, 5, 5), tile + row.tileFile * 250 + 31);
            EXPECT_EQ(+TestHex(5, 5).height, height);
            EXPECT_EQ(+TestHex(5, 5).obstacleHeight, obstacle);
            EXPECT_EQ(+TestHex(5, 5).density, density);
            EXPECT_EQ(static_cast<uint32_t>(TestHex(5, 5).flags), c.flags);
        }
        MakeTestMap(20, 20);
        PaintTestHex(5, 5, GROUND_OPEN_WATER, HEX_WATER, -3);
        const uint64_t before = HashMapTables();
        SeedRandom(2);
        PaintTerrainOnHex(5, 5, c.code);
        EXPECT_EQ(RandomDrawsSince(2), 0) << "nothing drawn on water";
        EXPECT_EQ(HashMapTables(), before);
    }
}

// The tree ground by planter: woods and tree lines ask the map's jungle option in summer, trees by
// the water ask the climate; the remaining cases give woods 53 in the desert or a jungle climate,
// tree lines 53 on a jungle map, riverside trees 17 (53 in the desert).
TEST_F(GeneratorTest, TreeGroundByPlanterSeasonMonthAndOptions) {
    struct Case {
        TreeGroundRule rule;
        uint8_t season, month, climate, jungle, savannah, arid;
        int16_t ground;
    } const cases[] = {
        {TREES_WOODS, SEASON_SUMMER, 6, 3, 1, 0, 0, 53},
        {TREES_WOODS, SEASON_SUMMER, 6, 1, 1, 0, 0, 17},
        {TREES_WOODS, SEASON_SUMMER, 2, 3, 0, 0, 0, 382},
        {TREES_WOODS, SEASON_DESERT, 6, 0, 0, 0, 0, 53},
        {TREES_LINE, SEASON_SUMMER, 6, 1, 1, 0, 0, 53},
        {TREES_LINE, SEASON_SUMMER, 6, 3, 0, 0, 0, 17},
        {TREES_LINE, SEASON_DESERT, 6, 0, 0, 0, 0, 17},
        {TREES_RIVERSIDE, SEASON_DESERT, 6, 0, 0, 0, 0, 53},
        {TREES_RIVERSIDE, SEASON_SUMMER, 6, 3, 1, 0, 0, 17},
        {TREES_RIVERSIDE, SEASON_SUMMER, 2, 3, 0, 0, 0, 17},
        {TREES_RIVERSIDE, SEASON_SUMMER, 2, 1, 1, 0, 0, 382},
        {TREES_RIVERSIDE, SEASON_SUMMER, 10, 2, 0, 0, 0, 516},
        {TREES_WOODS, SEASON_SUMMER, 10, 1, 0, 0, 0, 516},
        {TREES_WOODS, SEASON_SUMMER, 11, 1, 0, 0, 0, 382},
        {TREES_WOODS, SEASON_SUMMER, 3, 1, 0, 0, 0, 382},
        {TREES_WOODS, SEASON_SUMMER, 4, 1, 0, 0, 0, 17},
        {TREES_WOODS, SEASON_SUMMER, 9, 1, 0, 0, 0, 17},
        {TREES_LINE, SEASON_WINTER, 2, 1, 0, 0, 0, 52},
        {TREES_LINE, SEASON_WINTER, 3, 1, 0, 0, 0, 382},
        {TREES_RIVERSIDE, SEASON_WINTER, 11, 1, 0, 0, 0, 382},
        {TREES_RIVERSIDE, SEASON_WINTER, 12, 1, 0, 0, 0, 52},
        {TREES_WOODS, SEASON_WINTER, 6, 1, 0, 1, 0, 17},
        {TREES_RIVERSIDE, SEASON_DESERT, 6, 0, 0, 0, 1, 17},
        {TREES_LINE, SEASON_SUMMER, 10, 3, 1, 1, 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " season " << +c.season << " month "
                                        << +c.month << " climate " << +c.climate);
        gSeason = c.season;
        gScenario.month = c.month;
        gClimate = c.climate;
        gJungleMap = c.jungle;
        gSavannah = c.savannah;
        gArid = c.arid;
        EXPECT_EQ(TreeGroundType(c.rule), c.ground);
    }
}

} // namespace
