// Morale recovery at the end of turn: the broken side's extra suppression, the floor of 1 for a
// unit that had any, an infantry squad with more damage than men, and the cap on routers nearby.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/command_control.h"
#include "battle/end_turn_queries.h"
#include "battle/morale_recovery.h"
#include "battle/update_morale_state.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int kRifles = 1;

class MoraleRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(40, 30);
        SeedRandom(20);
        gScenario.turn = 1;
    }
    void TearDown() override { ResetGameTables(); }

    // A rifle squad in command contact on open ground.
    static void Squad(int u, int x, int y, int side, int status) {
        PlaceTestUnit(u, x, y, side, kRifles);
        gUnit[u].men = 10;
        gUnit[u].chqLink = CHQ_IN_CONTACT;
        gUnit[u].status = static_cast<uint8_t>(status);
    }
};

} // namespace

TEST_F(MoraleRecoveryTest, ABrokenSideGainsNineToEighteen) {
    gMapFlags[MAPFLAG_SIDE0_BROKEN] = 1;
    int low = 99, high = 0;
    for (int draw = 0; draw < 200; ++draw) {
        Squad(0, 10, 10, 0, UNIT_STATUS_READY);
        gUnit[0].suppression = 0;
        RecoverMoraleAndRally(0);
        low = std::min(low, +gUnit[0].suppression);
        high = std::max(high, +gUnit[0].suppression);
    }
    // 9..18, and 1 more for having no friend near.
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 19);
}

TEST_F(MoraleRecoveryTest, TheTermsOfALoneUnitsTurn) {
    struct Case {
        const char* what;
        int turn;
        uint32_t hexFlags;
        bool hidden, outOfContact, burning;
        int expected;
    };
    // From 40: the turn's 1 off before turn 15, the term, then 1 more for having no friend near.
    const Case cases[] = {
        {"open ground", 1, 0, false, false, false, 40 - 1 + 1},
        {"turn 15 and later: no turn's point", 16, 0, false, false, false, 40 + 1},
        {"every third turn: x 0.9", 3, 0, false, false, false, 36 - 1 + 1},
        {"hidden: 6 off", 1, 0, true, false, false, 39 - 6 + 1},
        {"trees: x 0.9", 1, HEX_TREES, false, false, false, 35 + 1},
        {"hidden in trees: x 0.75", 1, HEX_TREES, true, false, false, 29 + 1},
        {"stone building: x 0.66", 1, HEX_STONE_BUILDING, false, false, false, 25 + 1},
        {"trench: x 0.55", 1, HEX_TRENCH, false, false, false, 21 + 1},
        {"hidden in a trench: x 0.33", 1, HEX_TRENCH, true, false, false, 12 + 1},
        {"out of contact: 5 more", 1, 0, false, true, false, 39 + 5 + 1},
        {"a burning hex: 15 more", 1, 0, false, false, true, 39 + 15 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTestMap(40, 30);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        Squad(0, 10, 10, 0, UNIT_STATUS_READY);
        gUnit[0].suppression = 40;
        gLoc[0].hidden = c.hidden ? 1 : 0;
        if (c.outOfContact) gUnit[0].chqLink = CHQ_OUT_OF_CONTACT;
        HexAt(10, 10)->flags |= c.hexFlags;
        if (c.burning) HexAt(10, 10)->smoke = HEX_BURNING;
        RecoverMoraleAndRally(0);
        EXPECT_EQ(+gUnit[0].suppression, c.expected);
    }
}

TEST_F(MoraleRecoveryTest, TheFloorsOfOneAndOfTen) {
    struct Case {
        int suppression, men, damage, expected;
        const char* what;
    };
    const Case cases[] = {
        {1, 10, 0, 1, "a unit that had any keeps 1"},
        {0, 10, 0, 0, "none stays none"},
        {0, 2, 3, 10, "damage over men keeps 10"},
        {4, 3, 3, 3, "damage equal to men has no floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Squad(0, 10, 10, 0, UNIT_STATUS_READY);
        Squad(1, 11, 10, 0, UNIT_STATUS_READY); // a friend, so no lone-unit point
        gUnit[0].suppression = static_cast<uint8_t>(c.suppression);
        gUnit[0].men = static_cast<uint8_t>(c.men);
        gUnit[0].damage = static_cast<uint8_t>(c.damage);
        RecoverMoraleAndRally(0);
        EXPECT_EQ(+gUnit[0].suppression, c.expected);
    }
}

TEST_F(MoraleRecoveryTest, RoutersNearbyCountUpToTwentyWithAnEnemyNearElseSix) {
    struct Case {
        bool enemyNear;
        int expected;
    };
    // 30, less 1 for the turn, plus the routers, plus 1 for no ready friend.
    const Case cases[] = {{false, 30 - 1 + 6 + 1}, {true, 30 - 1 + 20 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyNear ? "enemy near" : "no enemy");
        MakeTestMap(40, 30);
        Squad(0, 20, 15, 0, UNIT_STATUS_READY);
        gUnit[0].suppression = 30;
        int u = 1;
        for (int x = 18; x <= 22; ++x)
            for (int y = 13; y <= 17; ++y)
                if (x != 20 || y != 15) Squad(u++, x, y, 0, UNIT_STATUS_ROUTED);
        ASSERT_GE(u - 1, 21);
        Squad(u, c.enemyNear ? 30 : 20, c.enemyNear ? 15 : 0, 1, UNIT_STATUS_READY);
        if (!c.enemyNear) gUnit[u].inUse = 0;
        RecoverMoraleAndRally(0);
        EXPECT_EQ(+gUnit[0].suppression, c.expected);
    }
}

// A passenger loses 10 after the loaded unit's cover and counts as having a friend; a ready friend
// within 6 steadies a foot squad only above its threshold of 14 - men.
TEST_F(MoraleRecoveryTest, APassengerLosesTenAndAFootSquadIsSteadiedOnlyAboveItsThreshold) {
    Squad(0, 10, 10, 0, UNIT_STATUS_READY);
    Squad(1, 10, 10, 0, UNIT_STATUS_READY);
    gUnit[0].carrier = 1;
    gUnit[1].loadLink = 0;
    gUnit[0].suppression = 40;
    RecoverMoraleAndRally(0);
    EXPECT_EQ(+gUnit[0].suppression, (40 - 1) / 2 - 10) << "x 0.5 loaded, then 10 off";
    const struct { int suppression, expected; } cases[] = {{20, 19 - 2}, {5, 4}, {6, 5 - 1}};
    for (const auto& c : cases) {
        ResetGameTables();
        MakeTestMap(40, 30);
        Squad(0, 10, 10, 0, UNIT_STATUS_READY); // 10 men: threshold 4
        Squad(1, 12, 10, 0, UNIT_STATUS_READY);
        gUnit[0].suppression = static_cast<uint8_t>(c.suppression);
        RecoverMoraleAndRally(0);
        EXPECT_EQ(+gUnit[0].suppression, c.expected) << c.suppression;
    }
}
