// The corrections after the computer's deployment on a plain map: the hex score as a table, a
// crowded unit moving to an empty neighbour, a carrier loading its formation at set-up, the
// deployment line holding when the side's first unit rides in a carrier, units pulled off the
// edge rows and stepped off water, and a defender's screen placed from its first foot unit.
#include "ai/deployment_corrections.h"

#include <gtest/gtest.h>

#include <functional>

#include "ai/computer_deployment.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int RIFLES = 1, HALFTRACK = 24, MEDIUM_TRUCK = 27, FLAK = 8, HQ = 55;

class DeploymentCorrections : public MoverTest {
protected:
    DeploymentCorrections() : MoverTest(40, 30) {}
    void SetUp() override {
        MoverTest::SetUp();
        gScenario.turn = 0;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
    }
    UnitRec& Unit(int unit, int x, int y, int unitClass, int side = 0, int formation = 0) {
        UnitRec& u = PlaceMover(unit, x, y, side, unitClass);
        u.aiUnit = -1;
        u.formation = static_cast<int16_t>(formation);
        return u;
    }
};

} // namespace

TEST_F(DeploymentCorrections, TheHexScoreByUnitAndGround) {
    struct Case {
        const char* name;
        int unitClass, x, y;
        std::function<void()> setUp;
        int16_t score;
    };
    const Case cases[] = {
        {"plain ground, the unit itself counted", RIFLES, 10, 10, [] {}, -55},
        {"the border", RIFLES, 0, 10, [] {}, -333},
        {"an air unit", 53, 10, 10, [] {}, -332},
        {"carried", RIFLES, 10, 10, [] { gUnit[1].carrier = 0; }, -331},
        {"off the map", RIFLES, 10, 10, [] { gUnit[1].offMap = 1; }, -330},
        {"water", RIFLES, 10, 10, [] { TestHex(10, 10).height = -3; }, -222},
        {"rough, trees and a crater, two levels up", RIFLES, 10, 10,
         [] {
             TestHex(10, 10).flags = HEX_ROUGH | HEX_TREES | HEX_HOLE;
             TestHex(10, 10).height = 2;
         },
         -50 + 25 + 15 + 15 + 10 - 5},
        {"flak ignores the trees and counts the height once", FLAK, 10, 10,
         [] {
             TestHex(10, 10).flags = HEX_TREES;
             TestHex(10, 10).height = 2;
         },
         -50 + 2 - 5},
        {"a vehicle on a building", MEDIUM_TRUCK, 10, 10,
         [] {
             TestHex(10, 10).flags = HEX_STONE_BUILDING | HEX_ROUGH;
             TestHex(10, 10).height = 4;
         },
         -150},
        {"infantry in a building with another unit", RIFLES, 10, 10,
         [] {
             TestHex(10, 10).flags = HEX_WOOD_BUILDING;
             PlaceMover(2, 10, 10, 1, RIFLES);
         },
         -50 - 15 - 2 * 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeMoveBattle(40, 30);
        Unit(1, c.x, c.y, c.unitClass);
        c.setUp();
        EXPECT_EQ(ScoreDeploymentHex(1, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)),
                  c.score);
    }
}

TEST_F(DeploymentCorrections, ACrowdedUnitTakesTheFirstBetterNeighbour) {
    Unit(1, 10, 10, RIFLES);
    Unit(2, 10, 10, RIFLES);
    MoveToBestAdjacentHex(1);
    EXPECT_EQ(+gLoc[1].x, 11) << "direction 0, five better than the crowded hex";
    EXPECT_EQ(+gLoc[1].y, 10);
    // Alone now, it still counts itself on its own hex: the first empty neighbour is better,
    // and the hex unit 1 took only equal.
    MoveToBestAdjacentHex(2);
    EXPECT_FALSE(gLoc[2].x == 10 && gLoc[2].y == 10);
    EXPECT_FALSE(gLoc[2].x == 11 && gLoc[2].y == 10);
}

TEST_F(DeploymentCorrections, AtSetUpACarrierLoadsItsFormationWhileItFits) {
    gForm[3].inUse = 1;
    UnitRec& c = Unit(0, 5, 5, HALFTRACK, 0, 3);
    c.carryCapacity = 30;
    Unit(1, 20, 20, RIFLES, 0, 4).men = 8; // another formation, never taken in the first passes
    Unit(2, 25, 20, RIFLES, 0, 3).men = 8;
    Unit(3, 26, 20, RIFLES, 0, 3).men = 8;
    Unit(4, 27, 20, RIFLES, 0, 3).men = 8;
    Unit(5, 28, 20, RIFLES, 0, 3).men = 8;
    PairCarrierWithPassengers(0, 0);
    EXPECT_EQ(+c.aiUnit, 2);
    EXPECT_EQ(+gUnit[2].aiUnit, 0);
    for (int16_t p : {2, 3, 4}) EXPECT_EQ(FollowCarrierChain(p), 0) << p;
    EXPECT_LT(+gUnit[5].carrier, 0) << "a fourth squad of 8 does not fit in 30";
    EXPECT_LT(+gUnit[1].carrier, 0);

    // In the battle a carrier pairs with the nearest and loads only beside it.
    MakeMoveBattle(40, 30);
    gScenario.turn = 3;
    Unit(0, 5, 5, HALFTRACK).carryCapacity = 30;
    Unit(1, 9, 5, RIFLES);
    Unit(2, 8, 5, RIFLES);
    PairCarrierWithPassengers(0, 0);
    EXPECT_EQ(+gUnit[0].aiUnit, 2);
    EXPECT_LT(+gUnit[2].carrier, 0);
}

TEST_F(DeploymentCorrections, TheLineHoldsWhenTheFirstUnitRidesInACarrier) {
    gScenario.mission[0] = MISSION_ASSAULT;
    UnitRec& c = Unit(1, 30, 12, HALFTRACK);
    c.carryCapacity = 30;
    Unit(0, 30, 12, RIFLES);
    ASSERT_EQ(TryLoadIntoCarrier(1, 0), 1);
    Unit(2, 35, 14, RIFLES);
    ConfineSideToDeploymentZone(0, -1);
    // The line of an attacker with its home at column 0: 20 - trunc(20 x 0.4) = 12.
    EXPECT_EQ(+gLoc[1].x, 11);
    EXPECT_EQ(+gLoc[2].x, 11);
    EXPECT_EQ(+gLoc[2].y, 14);
    EXPECT_LT(+gLoc[0].x, 0) << "the carried first unit stays on board";
}

TEST_F(DeploymentCorrections, UnitsComeOffTheEdgeRowsAndOffWater) {
    int moved = 0, back = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        MakeMoveBattle(40, 30);
        SeedRandom(seed);
        Unit(1, 10, 2, RIFLES);
        PullUnitFromEdgeRows(1, -1);
        if (gLoc[1].y == 2) {
            ++back;
            EXPECT_EQ(+gLoc[1].x, 10);
        } else {
            ++moved;
            EXPECT_GT(+gLoc[1].y, 2);
            EXPECT_TRUE(IsHexFitForUnit(gLoc[1].x, gLoc[1].y, 1));
        }
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(back, 0) << "a third of the good moves go back";

    MakeMoveBattle(40, 30);
    for (int x = 8; x <= 12; ++x) TestHex(x, 10).flags = HEX_WATER;
    TestHex(12, 12).flags = HEX_WATER | HEX_STONE_BRIDGE;
    Unit(1, 11, 10, RIFLES);
    Unit(2, 12, 12, RIFLES);
    Unit(3, 11, 10, 53); // a helicopter stays
    MoveUnitsOffFlaggedHexes(0);
    EXPECT_EQ(+gLoc[1].x, 7) << "toward the home edge at column 0";
    EXPECT_EQ(+gLoc[2].x, 12) << "a bridge is dry";
    EXPECT_EQ(+gLoc[3].x, 11);
}

TEST_F(DeploymentCorrections, ADefendersScreenStandsForwardOnTheRoute) {
    gCurrentSide = 0;
    gScenario.vhX[0] = 8;
    gScenario.vhY[0] = 15;
    for (int f = 0; f < 2; ++f) {
        gForm[f].inUse = 1;
        gForm[f].side = 0;
    }
    gForm[0].hqUnit = 0;
    gForm[1].hqUnit = 2;
    // No unit 1 (100 x side + 1): the route is searched for the first foot unit.
    Unit(0, 3, 15, HQ, 0, 0).isVehicle = 1;
    Unit(2, 3, 20, RIFLES, 0, 1);
    Unit(3, 3, 22, RIFLES, 0, 1);
    Unit(5, 3, 24, RIFLES, 0, 1);
    gUnitCount = 6;
    PlaceDefenderScreen();
    for (int u : {2, 3, 5}) {
        SCOPED_TRACE(u);
        EXPECT_GE(+gLoc[u].x, 8);
        EXPECT_LE(+gLoc[u].x, 17) << "at most 0.4 of the width and a hex";
        EXPECT_NEAR(gLoc[u].y, 15, 3);
        EXPECT_EQ(+gLoc[u].hidden, 1);
    }
    EXPECT_NE(gLoc[2].x * 100 + gLoc[2].y, gLoc[3].x * 100 + gLoc[3].y) << "one unit a hex";
}
