// The count of the enemies a unit sees and the nearest of them, which the computer's turn fires
// at or charges: who counts, who is nearest, and the nearest left alone when it is not asked for.
#include <gtest/gtest.h>

#include "ai/count_spotted_enemies.h"
#include "combat/fire_order.h"
#include "gamedata/game_state.h"
#include "tests/fixtures/game_tables.h"

namespace {

class CountSpottedEnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(20, 20);
        PlaceTestUnit(0, 10, 10, 0);
    }
    void TearDown() override {
        gCurrentFirer = -1;
        ResetGameTables();
    }
    // An enemy of unit 0 at (x, y) that unit 0 sees.
    void Seen(int unit, int x, int y) {
        PlaceTestUnit(unit, x, y, 1);
        gLosList[0][unit] = 1;
    }
};

TEST_F(CountSpottedEnemiesTest, CountsTheSeenEnemiesOnTheMapAndGivesTheNearest) {
    Seen(1, 16, 10);
    Seen(2, 13, 10);
    Seen(3, 13, 10); // as near as unit 2: the lower index stays the nearest
    Seen(4, 11, 10);
    gUnit[4].status = UNIT_STATUS_ROUTED + 1; // worse than routed
    Seen(5, 11, 10);
    gLoc[5].x = -1; // off the map
    Seen(6, 11, 10);
    gUnit[6].side = 0;
    gLoc[6].side = 0; // a friend
    PlaceTestUnit(7, 11, 10, 1);
    gLosList[0][7] = 2; // in the list, not seen
    Seen(8, 12, 10);
    gUnit[8].status = UNIT_STATUS_ROUTED; // routed still counts

    int16_t nearest = 99;
    EXPECT_EQ(CountSpottedEnemies(0, &nearest), 4);
    EXPECT_EQ(nearest, 8);
    gUnit[8].status = UNIT_STATUS_ROUTED + 1;
    EXPECT_EQ(CountSpottedEnemies(0, &nearest), 3);
    EXPECT_EQ(nearest, 2);
}

TEST_F(CountSpottedEnemiesTest, NoneSeenGivesMinusOneAndTheFirerIsLeftAlone) {
    PlaceTestUnit(1, 12, 10, 1); // an enemy it does not see
    gCurrentFirer = 5;
    int16_t nearest = 7;
    EXPECT_EQ(CountSpottedEnemies(0, &nearest), 0);
    EXPECT_EQ(nearest, -1);
    Seen(1, 12, 10);
    EXPECT_EQ(CountSpottedEnemies(0), 1) << "the nearest need not be asked for";
    EXPECT_EQ(gCurrentFirer, 5) << "the firer of an order is not the nearest enemy";
    EXPECT_EQ(CountSpottedEnemies(MAX_UNITS, &nearest), 0);
    EXPECT_EQ(nearest, -1);
}

} // namespace
