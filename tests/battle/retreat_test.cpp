// Retreat at the end of turn: where a shaken unit falls back to (its home edge in its own row, or
// its formation's rally hex until it gives that up), the outer ring it leaves the map from, and
// the units that always hold or always fall back.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/end_turn_queries.h"
#include "battle/retreat.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/battle/end_turn_fixture.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"

namespace {

constexpr int kRifles = 1;
constexpr int16_t kStartY = 15;

class RetreatTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEndTurnTest(4);
        gScenario.homeEdge[0] = 0; // side 0's edge is column 0
        gScenario.homeEdge[1] = 1;
        // A routed squad of formation 1 with no nerve left: on open ground it never holds.
        PlaceTestUnit(0, 20, kStartY, 0, kRifles);
        UnitRec& u = gUnit[0];
        u.status = UNIT_STATUS_ROUTED;
        u.men = 8;
        u.speed = 20;
        u.morale = 0;
        u.formation = 1;
    }
    void TearDown() override { EndEndTurnTest(); }

    // The squad walked from (fromX, row 15) straight for (x, y): at least 3 hexes, each one nearer.
    static void ExpectWalkedToward(int fromX, int x, int y) {
        const int moved = HexDistance(fromX, kStartY, gLoc[0].x, gLoc[0].y);
        EXPECT_GE(moved, 3) << "it fell back";
        EXPECT_EQ(HexDistance(fromX, kStartY, x, y) - HexDistance(gLoc[0].x, gLoc[0].y, x, y),
                  moved)
            << "toward " << x << "," << y << ", now at " << gLoc[0].x << "," << gLoc[0].y;
    }
};

} // namespace

TEST_F(RetreatTest, TheDestinationIsTheHomeEdgeOrTheRallyHex) {
    struct Case {
        const char* what;
        int homeEdge, rallyX, rallyY, status, routMark, fromX;
        int toX, toY, routMarkAfter;
    };
    const int kGivenUp = ROUT_MARK_GIVEN_UP;
    const int kRouted = UNIT_STATUS_ROUTED, kRetreating = UNIT_STATUS_RETREATING;
    // From row 15; the edge columns -1 and 40 are walked to as 1 and 38.
    const Case cases[] = {
        {"no rally hex: column 0 in its row", 0, 0, 0, kRouted, 0, 20, 1, 15, 0},
        {"no rally hex, the other edge", 1, 0, 0, kRouted, 0, 20, 38, 15, 0},
        {"a far rally hex", 0, 20, 4, kRouted, 0, 20, 20, 4, 0},
        {"only a rally column: in its row", 0, 32, 0, kRouted, 0, 20, 32, 15, 0},
        {"only a rally row: at its edge", 0, 0, 3, kRouted, 0, 8, 1, 3, 0},
        {"routed within 3 of it: gives it up", 1, 22, 17, kRouted, 0, 20, 38, 15, kGivenUp},
        {"given up before: the edge", 0, 20, 4, kRouted, kGivenUp, 20, 1, 15, kGivenUp},
        {"retreating within 3: keeps it", 0, 23, 15, kRetreating, 0, 20, 23, 15, 0},
        {"retreating, given up before: takes it up again", 0, 20, 4, kRetreating, kGivenUp, 20, 20,
         4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gLoc[0].x = static_cast<int16_t>(c.fromX);
        gScenario.homeEdge[0] = static_cast<uint8_t>(c.homeEdge);
        gForm[1].rallyX = static_cast<uint8_t>(c.rallyX);
        gForm[1].rallyY = static_cast<uint8_t>(c.rallyY);
        gUnit[0].status = static_cast<uint8_t>(c.status);
        gUnit[0].routMark = static_cast<uint8_t>(c.routMark);
        RetreatRoutedUnits(0, -1);
        ExpectWalkedToward(c.fromX, c.toX, c.toY);
        EXPECT_EQ(+gUnit[0].routMark, c.routMarkAfter);
    }
}

TEST_F(RetreatTest, WhoHoldsAndWhoAlwaysFallsBack) {
    struct Case {
        const char* what;
        int unitClass;
        uint32_t hexFlags;
        bool broken, alone;
        int low, high; // how many of 20 seeded turns it falls back in
    };
    const Case cases[] = {
        {"a squad in a stone building mostly holds", kRifles, HEX_STONE_BUILDING, false, false, 1,
         19},
        {"handled alone it always falls back", kRifles, HEX_STONE_BUILDING, false, true, 20, 20},
        {"so does a broken side's", kRifles, HEX_STONE_BUILDING, true, false, 20, 20},
        {"and a crew", UNIT_CLASS_CREW, HEX_STONE_BUILDING, false, false, 20, 20},
        {"a squad with no nerve on open ground never holds", kRifles, 0, false, false, 20, 20},
        {"a glider always holds", CLASS_GLIDER, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fellBack = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetUp();
            gUnit[0].unitClass = static_cast<uint8_t>(c.unitClass);
            gUnit[0].morale = c.hexFlags ? 100 : 0;
            TestHex(20, kStartY).flags |= c.hexFlags;
            gMapFlags[MAPFLAG_SIDE0_BROKEN] = c.broken ? 1 : 0;
            SeedRandom(seed);
            RetreatRoutedUnits(0, c.alone ? 0 : -1);
            if (gLoc[0].x != 20) ++fellBack;
        }
        EXPECT_GE(fellBack, c.low);
        EXPECT_LE(fellBack, c.high);
    }
}

TEST_F(RetreatTest, TheOuterRingLeavesTheMapEvenWhenReady) {
    struct Case {
        const char* what;
        int x, y, men, carrier;
        bool leaves;
    };
    const Case cases[] = {
        {"column 0", 0, 15, 8, -1, true},       {"the last column", 39, 15, 8, -1, true},
        {"row 0", 20, 0, 8, -1, true},          {"the last row", 20, 29, 8, -1, true},
        {"one hex inside", 1, 1, 8, -1, false}, {"the last column but one", 38, 28, 8, -1, false},
        {"carried", 0, 15, 8, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gUnit[0].status = UNIT_STATUS_READY;
        gUnit[0].speed = 0; // it cannot walk off by itself
        gLoc[0].x = static_cast<int16_t>(c.x);
        gLoc[0].y = static_cast<int16_t>(c.y);
        gUnit[0].carrier = static_cast<int16_t>(c.carrier);
        RetreatRoutedUnits(0, -1);
        EXPECT_EQ(gUnit[0].offMap == 1, c.leaves);
        EXPECT_EQ(gLoc[0].x == -1, c.leaves);
        EXPECT_EQ(+gUnit[0].status, UNIT_STATUS_READY);
    }
    SCOPED_TRACE("with no men left it is destroyed");
    SetUp();
    gLoc[0].x = 0;
    gUnit[0].men = 0;
    RetreatRoutedUnits(0, -1);
    EXPECT_GE(+gUnit[0].status, UNIT_STATUS_DESTROYED);
}

TEST_F(RetreatTest, AShakenGunIsLeftByItsCrewButNotOnTheBorder) {
    int gunClass = 0;
    while (gUnitClassCategory[gunClass] != UNIT_CATEGORY_GUN) ++gunClass;
    // The crew's type comes from an order-of-battle file: a blank one stands in for the nation's.
    std::memset(gOobBuffer, 0, sizeof gOobBuffer);
    for (int x : {10, 0}) {
        SCOPED_TRACE(x == 0 ? "on the border" : "inside");
        SetUp();
        gScenario.nation[0] = 12;
        gOobLoaded = 12;
        gUnit[0].unitClass = static_cast<uint8_t>(gunClass);
        gUnit[0].leavesWreck = 1;
        gUnit[0].speed = 0;
        gUnit[0].target = 4;
        gUnit[0].missionX = gUnit[0].missionY = 9;
        gLoc[0].x = static_cast<int16_t>(x);
        // Routed: 50 less 20; no nerve to add 20; the crew leaves on a roll above 30.
        ASSERT_NE(SeedWhoseDraws([] {
                      RandomBelow(200);
                      return RandomBelow(99) == 31;
                  }),
                  0u);
        RetreatRoutedUnits(0, -1);
        EXPECT_EQ(+gUnit[0].target, -1);
        EXPECT_EQ(+gUnit[0].missionX, 0);
        EXPECT_EQ(gUnit[0].status == UNIT_STATUS_ABANDONED, x != 0);
        EXPECT_EQ(gUnit[1].inUse && gUnit[1].oobIndex == OOB_TYPE_CREW, x != 0) << "its crew";
    }
}
