// The defender's mines on bridges and roads: dragon's teeth as well as mines on a bridge, the
// roads of the middle band only, and the items that find no hex handed back.
#include <gtest/gtest.h>

#include "ai/fortifications.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/random_draws.h"

namespace {

class BridgeAndRoadMines : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        gCurrentSide = 0;
    }
    void Flag(int x, uint32_t flags) {
        for (int y = 1; y <= gMaxY - 2; ++y) HexAt(x, y)->flags |= flags;
    }
    int Count(const uint8_t (&plane)[MAP_HEX_COUNT], int x) const {
        int n = 0;
        for (int y = 0; y < gMaxY; ++y) n += GetHexPlane(plane, x, y) != 0;
        return n;
    }
};

} // namespace

// A bridge across the middle of a 40-column map (where the bridge pass of home edge 0 starts)
// takes every item: a mine on each hex, and half the time dragon's teeth before it while two
// items are left.
TEST_F(BridgeAndRoadMines, ABridgeTakesDragonsTeethAndMines) {
    int teeth = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        ResetGameTables();
        MakeTestMap(40, 30);
        Flag(20, HEX_STONE_BRIDGE);
        SeedRandom(seed);
        EXPECT_EQ(MineBridgesAndRoads(9, -1, false), 0);
        const int mines = Count(gMine, 20), dragons = Count(gDragon, 20);
        EXPECT_EQ(mines + dragons, 9);
        EXPECT_LE(dragons, mines);
        for (int y = 0; y < gMaxY; ++y)
            if (GetHexPlane(gDragon, 20, y)) {
                EXPECT_TRUE(GetHexPlane(gMine, 20, y)) << y;
            }
        teeth += dragons;
    }
    EXPECT_GT(teeth, 0);
}

// Roads take mines only, and only inside the middle band; with nothing to mine the items come
// back, passes or not.
TEST_F(BridgeAndRoadMines, RoadsTakeMinesAndWhatIsLeftComesBack) {
    Flag(18, HEX_ROAD);
    SeedRandom(3);
    EXPECT_EQ(MineBridgesAndRoads(5, -1, false), 0);
    EXPECT_GT(Count(gMine, 18), 0);
    int elsewhere = 0, dragons = 0;
    for (int x = 0; x < gMaxX; ++x) {
        if (x != 18) elsewhere += Count(gMine, x);
        dragons += Count(gDragon, x);
    }
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(dragons, 0);

    ResetGameTables();
    MakeTestMap(40, 30);
    Flag(5, HEX_ROAD);
    Flag(35, HEX_ROAD);
    for (const bool teethBefore : {false, true}) {
        SeedRandom(3);
        EXPECT_EQ(MineBridgesAndRoads(7, -1, teethBefore), 7);
        EXPECT_EQ(Count(gMine, 5) + Count(gMine, 35), 0);
    }
}

// The random walk of the last items: a step down the map for each item, a mine on each hex, and
// after each mine a new r(3) + 3 that the mines since the last move must exceed to shift the
// walk two columns toward home.
TEST_F(BridgeAndRoadMines, TheLastItemsWalkWithANewRollAfterEachMine) {
    for (int k = 0; k < 21; ++k) {
        gScenario.vhX[k] = 10;
        gScenario.vhY[k] = 5;
    }
    gScenario.homeEdge[0] = 0;
    gMineBuy2[0] = 5;
    // From (18, 5): the objective's column moved halfway to the middle three times.
    const int rolls[] = {2, 2, 2, 0, 1};
    const uint32_t seed = SeedWhoseDraws([&] {
        RandomBelow(21);
        for (int r : rolls)
            if (RandomBelow(2) != 1 || RandomBelow(3) != r) return false;
        return true;
    });
    ASSERT_NE(seed, 0u);
    PlaceDefenderFortifications();
    EXPECT_EQ(gMineBuy2[0], 0);
    int16_t x = 18, y = 5;
    for (int m = 0; m < 5; ++m) {
        StepHexInDirection(2, 1, x, y, &x, &y);
        const int mx = gLoc[LOC_MINE_LAST - m].x, my = gLoc[LOC_MINE_LAST - m].y;
        EXPECT_EQ(mx, x) << "mine " << m;
        EXPECT_EQ(my, y) << "mine " << m;
        if (m == 3) x = static_cast<int16_t>(x - 2);
    }
}
