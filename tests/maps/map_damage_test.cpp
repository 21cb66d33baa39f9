// The riverside valleys, the steep slopes and the field boundaries on small fixtures.
#include <gtest/gtest.h>

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_damage.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"
#include "tests/maps/generator_fixture.h"

namespace {

// A stream flattens its raised neighbours even where the region sets no riverside cover.
TEST_F(GeneratorTest, AStreamFlattensItsBanksWithEveryRiversideLevelAtZero) {
    MakeTestMap(20, 20);
    gSeason = SEASON_WINTER;
    gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = 0;
    PaintTestHex(10, 10, 1, HEX_STREAM, -2);
    PaintTestHex(11, 10, 2, 0, 20);
    SeedRandom(3);
    ScatterRiversideCover();
    EXPECT_EQ(+TestHex(11, 10).height, 0);
    EXPECT_EQ(GetHexPlane(gTerId, 11, 10), gGroundType);
}

// Both hexes of a 20-height step turn rough; on a row that is a multiple of 5 the steep hex stays
// passable and is roughened as its neighbours are: painted by height, its obstacle height raised
// by 1 or 2 and a fresh density. In winter (family 22) the pass draws no family: 6 draws for
// each of the four roughenings.
TEST_F(GeneratorTest, ASteepHexOnAFifthRowIsRoughenedAsItsNeighbours) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        MakeTestMap(20, 20);
        gSeason = SEASON_WINTER;
        PaintTestHex(10, 10, 3, 0, 30);
        PaintTestHex(11, 10, 1, 0, 10);
        SeedRandom(seed);
        RoughenSteepSlopes();
        EXPECT_EQ(RandomDrawsSince(seed), 24);
        for (int x : {10, 11}) {
            EXPECT_TRUE(TestHex(x, 10).flags & HEX_ROUGH) << x;
            EXPECT_FALSE(TestHex(x, 10).flags & HEX_IMPASSABLE) << x;
            EXPECT_GE(+TestHex(x, 10).obstacleHeight, 1) << x;
            EXPECT_GE(+TestHex(x, 10).density, 17) << x;
        }
    }
}

// An arid winter from March to November takes the last rows' tree ground (17 outside a jungle
// climate), never the snow-covered 52 of December to February.
TEST_F(GeneratorTest, FieldBoundaryTreesInAnAridWinterByMonth) {
    struct Case {
        uint8_t month;
        int16_t tree;
    } const cases[] = {{6, 17}, {3, 17}, {11, 17}, {12, 52}, {2, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << +c.month);
        int planted = 0;
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            MakeTestMap(20, 20);
            gSeason = SEASON_WINTER;
            gArid = 1;
            gClimate = 1;
            gScenario.month = c.month;
            PaintTestHex(10, 10, 9);
            SeedRandom(seed);
            AddFieldBoundaries(3);
            for (int i = 0; i < MAP_HEX_COUNT; ++i) {
                if (!(gBlock[i].flags & HEX_TREES)) continue;
                ++planted;
                EXPECT_EQ(gField[i] / 250, gGroundTypes[c.tree].tileFile);
            }
        }
        EXPECT_GT(planted, 0);
    }
}

} // namespace
