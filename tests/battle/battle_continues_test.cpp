// The end test: broken sides, air landings and reinforcements still due, the time rules of a
// scenario, an e-mail game and an ordinary battle with its random extensions.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_driver.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Two steady units a side on the map, turn 5 of 10.
void TwoSteadySides() {
    // Columns 2 and 17 keep the sides apart. Units 0 and 1 are side 0's, 2 and 3 side 1's, and the
    // cases below rely on these numbers.
    PlaceTestUnit(0, 2, 2, 0);
    PlaceTestUnit(1, 2, 3, 0);
    PlaceTestUnit(2, 17, 2, 1);
    PlaceTestUnit(3, 17, 3, 1);
    gScenario.turn = 5;
    gScenario.turnLimit = 10;
}

// Reaches only the units that exist at the call, so a unit a case places afterwards keeps the
// status it was placed with.
void RouteSide(int side) {
    for (int u = 0; u < gUnitCount; ++u)
        if (gUnit[u].side == side) gUnit[u].status = UNIT_STATUS_ROUTED;
}

// One row of the table: arrange changes the standard position, then continues is the expected
// answer and broken0 and broken1 the expected broken flags of the two sides.
struct ContinuesCase {
    const char* name;
    std::function<void()> arrange;
    bool continues;
    int broken0, broken1;
};

// The base fixture has already made the map and set every victory hex to owner 2, so the seeded
// tests below only place units.
class BattleContinuesTest : public BattleTablesTest {};

} // namespace

TEST_F(BattleContinuesTest, CaseTable) {
    const ContinuesCase cases[] = {
        {"both steady before the limit", [] {}, true, 0, 0},
        {"past the limit", [] { gScenario.turn = 11; }, false, 0, 0},
        {"turn 99", [] { gScenario.turn = 99; }, false, 0, 0},
        {"side 1 routed ends it", [] { RouteSide(1); }, false, 0, 0},
        {"side 0 routed goes on to the limit", [] { RouteSide(0); }, true, 0, 0},
        {"side 0 routed at the limit",
         [] {
             RouteSide(0);
             gScenario.turn = 10;
         },
         true, 0, 0},
        {"side 0 routed past the limit",
         [] {
             RouteSide(0);
             gScenario.turn = 11;
         },
         false, 0, 0},
        {"side 1 gone but holding a hex",
         [] {
             // Both units of side 1 are gone, yet one hex with owner 1 keeps the battle going. The
             // broken flag is still expected, so flag and answer are checked separately.
             for (int u = 2; u < 4; ++u) gUnit[u].status = UNIT_STATUS_DESTROYED;
             gScenario.vhOwner[4] = 1;
         },
         true, 0, 1},
        {"side 1 a third steady is broken",
         [] {
             // Side 1 now has six units, 2 to 7; the loop turns 3 to 7 to retreating and leaves
             // one steady.
             PlaceTestUnit(4, 17, 4, 1);
             PlaceTestUnit(5, 17, 5, 1);
             PlaceTestUnit(6, 17, 6, 1);
             PlaceTestUnit(7, 17, 7, 1);
             for (int u = 3; u < 8; ++u) gUnit[u].status = UNIT_STATUS_RETREATING;
         },
         false, 0, 1},
        {"a glider still to land keeps a broken battle going",
         [] {
             // The rout comes first so that it cannot touch unit 8, which is placed off the map
             // for side 0.
             RouteSide(1);
             PlaceTestUnit(8, -1, -1, 0, 47);
             gUnit[8].offMap = 1;
         },
         true, 0, 0},
        {"a free glider record counts for nothing",
         [] {
             RouteSide(1);
             PlaceTestUnit(8, -1, -1, 0, 47);
             gUnit[8].offMap = 1;
             // The only difference from the case before, and it turns the answer from true to
             // false.
             gUnit[8].inUse = 0;
         },
         false, 0, 0},
        {"a damaged transport counts for nothing",
         [] {
             RouteSide(1);
             PlaceTestUnit(8, -1, -1, 1, 61);
             gUnit[8].offMap = 1;
             gUnit[8].damage = 3;
         },
         false, 0, 0},
        {"a reinforcement still due",
         [] {
             RouteSide(1);
             PlaceTestUnit(8, -1, -1, 1);
             // Turn 7 is still ahead of the current turn 5 and inside the limit of 10.
             gUnit[8].reinfTurn = 7;
             gUnit[8].offMap = 1;
         },
         true, 0, 0},
        {"a reinforcement due at the limit no longer",
         [] {
             RouteSide(1);
             PlaceTestUnit(8, -1, -1, 1);
             gUnit[8].reinfTurn = 7;
             gUnit[8].offMap = 1;
             // The same reinforcement, but turn 10 is already past its turn 7, so it no longer
             // holds up the end.
             gScenario.turn = 10;
         },
         false, 0, 0},
        {"scenario: the limit itself is played",
         [] {
             gScenario.scenarioFlag = 1;
             gScenario.turn = 10;
         },
         true, 0, 0},
        {"scenario: no turn after the limit",
         [] {
             gScenario.scenarioFlag = 1;
             gScenario.turn = 11;
         },
         false, 0, 0},
        {"e-mail: ends at the limit itself",
         [] {
             // A non-zero first password byte is all that sets this case apart from an ordinary
             // battle at turn 10.
             gEmail.password[0][0] = 1;
             gScenario.turn = 10;
         },
         false, 0, 0},
        {"e-mail: goes on past it",
         [] {
             gEmail.password[0][0] = 1;
             gScenario.turn = 11;
         },
         true, 0, 0},
        {"no limit: turn 21 goes on", [] { gScenario.turnLimit = 0, gScenario.turn = 21; }, true, 0,
         0},
        {"no limit: turn 31 ends", [] { gScenario.turnLimit = 0, gScenario.turn = 31; }, false, 0,
         0},
        {"a forced result ends it at the limit",
         [] {
             // The turn is left at 5, so the check after the loop can see it moved to 10. This
             // case must stay last, because that check reads what it leaves behind.
             gCheatMode = 1;
             gCheatResult = 2;
         },
         false, 0, 0},
    };
    // No seed is set here, so the rows avoid answers that hang on chance: without a limit they use
    // turns 21 and 31, and turn 22 has its own test.
    for (const ContinuesCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameTables();
        MakeTestMap();
        // Owner 2 is neither side. It has to be set before arrange runs, since a hex held by side
        // 1 changes the answer.
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        TwoSteadySides();
        c.arrange();
        EXPECT_EQ(BattleContinues(), c.continues);
        EXPECT_EQ(gMapFlags[MAPFLAG_SIDE0_BROKEN], c.broken0);
        EXPECT_EQ(gMapFlags[MAPFLAG_SIDE1_BROKEN], c.broken1);
    }
    EXPECT_EQ(+gScenario.turn, 10) << "the forced result moves the turn to the limit";
}

TEST_F(BattleContinuesTest, WithoutALimitTurn22MayEndAndTurn31Always) {
    TwoSteadySides();
    gScenario.turnLimit = 0;
    int ended[2] = {};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (int k = 0; k < 2; ++k) {
            // Seeding before each call gives turns 22 and 31 the same random numbers, so only the
            // turn differs between them.
            SeedRandom(seed);
            gScenario.turn = static_cast<uint8_t>(k == 0 ? 22 : 31);
            if (!BattleContinues()) ++ended[k];
        }
    }
    EXPECT_GT(ended[0], 0);
    EXPECT_LT(ended[0], 200);
    EXPECT_EQ(ended[1], 200);
}

TEST_F(BattleContinuesTest, AtTheLimitAQuarterOfTheTestsAddATurn) {
    TwoSteadySides();
    int extended = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // Both values are put back on each pass: an extension leaves the limit at 11, and turn 10
        // would then no longer be at the limit.
        gScenario.turnLimit = 10;
        gScenario.turn = 10;
        EXPECT_TRUE(BattleContinues());
        if (gScenario.turnLimit == 11)
            ++extended;
        else
            EXPECT_EQ(+gScenario.turnLimit, 10);
    }
    // A quarter of 400 is 100; the bounds accept 61 to 149 extensions.
    EXPECT_GT(extended, 60);
    EXPECT_LT(extended, 150);
    // One seed, one answer.
    SeedRandom(5);
    gScenario.turnLimit = 10;
    BattleContinues();
    const int first = gScenario.turnLimit;
    SeedRandom(5);
    // Without this, an extension made by the first call would carry over into the second.
    gScenario.turnLimit = 10;
    BattleContinues();
    EXPECT_EQ(+gScenario.turnLimit, first);
}
