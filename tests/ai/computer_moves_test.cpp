// One computer unit's move on a plain 20 x 20 map (40 x 40 for the side's objective): the victory
// hex a unit heads for and when it heads for the far edge instead, the side's objective hex and
// its draws, the pull back to the formation's headquarters, and a formation's way-point chain
// moving up once its units have closed up.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ai/ai_objectives.h"
#include "ai/computer_moves.h"
#include "battle/hex_utilities.h"
#include "gamedata/map_access.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int RIFLES = 1, ARMOURED_CAR = 11, SP_FLAK = 22;

// A seed whose first RandomBelow (99) gives the value.
uint32_t SeedWhoseFirstRollOf99Is(int value) {
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandomBelow(99) == value) return seed;
    }
}

class ComputerMoves : public MoverTest {
protected:
    void SetUp() override {
        MoverTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        gRandomClockReseedEnabled = 1;
        MoverTest::TearDown();
    }
    // Side 0 assaulting from the low edge against side 1's defence, turn 12 of 30, no units.
    void Fresh(int width = 20, int height = 20) {
        MakeMoveBattle(width, height);
        gRandomClockReseedEnabled = 0;
        gControlMode = CONTROL_BOTH_COMPUTER;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.turnLimit = 30;
        gScenario.turn = 12;
    }
    // Victory hex k of side 1 worth the value.
    static void Objective(int k, int x, int y, int value = 5, int owner = 1) {
        gScenario.vhX[k] = static_cast<uint8_t>(x);
        gScenario.vhY[k] = static_cast<uint8_t>(y);
        gScenario.vhValue[k] = static_cast<uint8_t>(value);
        gScenario.vhOwner[k] = static_cast<uint8_t>(owner);
    }
    static UnitRec& Attacker(int unit, int x, int y, int unitClass = RIFLES) {
        UnitRec& u = PlaceMover(unit, x, y, 0, unitClass, 12);
        u.formation = -1;
        u.aiUnit = -1;
        return u;
    }
};

} // namespace

// The nearest victory hex the side does not hold and that is worth more than 1, the lowest index
// among equals; in the early turns of an attack a unit 13 hexes or more from it (22 for the fast
// scouting classes with no enemy near) heads for the far edge, a defender never does.
TEST_F(ComputerMoves, AUnitHeadsForTheNearestVictoryHexItsSideDoesNotHold) {
    struct Case {
        const char* what;
        int turn, mission, unitClass, farColumn, expected;
    };
    const Case cases[] = {
        {"late in the battle, whatever the distance", 12, MISSION_ASSAULT, RIFLES, 19, 0},
        {"early, 12 hexes away", 2, MISSION_ASSAULT, RIFLES, 17, 0},
        {"early, 13 hexes away", 2, MISSION_ASSAULT, RIFLES, 18, OBJECTIVE_NONE},
        {"early, 13 hexes away, a defender", 2, MISSION_DEFEND, RIFLES, 18, 0},
        {"early, an armoured car 13 hexes away", 2, MISSION_ASSAULT, ARMOURED_CAR, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.turn = static_cast<int16_t>(c.turn);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        Attacker(1, 5, 10, c.unitClass);
        Objective(0, c.farColumn, 10);
        Objective(1, c.farColumn, 10); // as near: the lower index wins
        Objective(2, 8, 10, 1);        // worth too little
        Objective(3, 7, 10, 5, 0);     // its own
        Objective(4, 6, 10, 5, 2);     // held by nobody: it counts, but only when set
        gScenario.vhX[4] = 222;
        EXPECT_EQ(ChooseUnitObjective(1), c.expected);
    }
    Objective(4, 16, 10, 5, 2);
    gScenario.turn = 12;
    gScenario.mission[0] = MISSION_ASSAULT;
    EXPECT_EQ(ChooseUnitObjective(1), 4) << "a hex nobody holds is the side's to take";
}

// No victory hex to take: the objective lies at 85 % of the width from a side's home edge, at
// least 7 hexes inside, on a row drawn about the middle. Of the hexes around that point the most
// open one wins, the first in column order among equals; near enemy units an open hex scores
// less the nearer they stand, and 100 less again for an air-defence unit.
TEST_F(ComputerMoves, TheSidesObjectiveIsTheMostOpenHexAroundItsPoint) {
    struct Case {
        const char* what;
        int enemyClass, x, dy;
    };
    const Case cases[] = {
        {"two fields alike: the first", -1, 28, 0},
        {"rifles 3 hexes from the first field: the second", RIFLES, 34, 0},
        {"flak near both fields: the first plain hex", SP_FLAK, 27, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(40, 40);
        // The row the call draws: one roll of three (the missions differ), then 20 + R(8) - R(8).
        SeedRandom(5);
        RandomOneToN(3);
        const int a = RandomBelow(8), b = RandomBelow(8);
        const int row = 20 + a - b;
        // 85 % of 40 is column 34, past 40 - 7: the point is (33, row), its window columns 27 to
        // 36 and rows row - 6 to row + 5.
        TestHex(28, row).flags = HEX_FIELD;
        TestHex(34, row).flags = HEX_FIELD;
        if (c.enemyClass >= 0) PlaceMover(5, 25, row, 1, c.enemyClass);
        SeedRandom(5);
        EXPECT_EQ(ChooseSideObjectiveHex(0), c.x);
        EXPECT_EQ(+gAiObjectiveX[0], c.x);
        EXPECT_EQ(+gAiObjectiveY[0], row + c.dy);
    }
}

// The side's point is drawn among the victory hexes it does not hold: 120 draws at most, the last
// of them ending the search whatever it finds; the point then falls back to the far column.
TEST_F(ComputerMoves, TheSidesObjectiveDrawsEndOnTheHundredAndTwentiethDraw) {
    // A seed whose first 119 draws after the roll of three miss one victory hex.
    int q = -1;
    uint32_t seed = 1;
    for (; seed < 20000 && q < 0; ++seed) {
        SeedRandom(seed);
        if (RandomOneToN(3) == 1) continue;
        bool hit[21] = {};
        for (int d = 0; d < 119; ++d) hit[RandomBelow(21)] = true;
        for (int k = 0; k < 21 && q < 0; ++k)
            if (!hit[k]) q = k;
    }
    ASSERT_GE(q, 0);
    --seed;
    SeedRandom(seed);
    RandomOneToN(3);
    for (int d = 0; d < 120; ++d) RandomBelow(21);
    RandomBelow(8);
    RandomBelow(8);
    const uint64_t after = gRandomState;
    Objective(q, 15, 10);
    SeedRandom(seed);
    ChooseSideObjectiveHex(0);
    EXPECT_EQ(gRandomState, after) << "seed " << seed << ", victory hex " << q;
}

// From turn 7 to 0.65 of the turn limit a unit 10 hexes or more from its headquarters walks back
// toward it (5 or more when it has no radio and has not moved this turn); else it goes on toward
// the victory hex ahead of it.
TEST_F(ComputerMoves, AUnitFarFromItsHeadquartersWalksBackToIt) {
    struct Case {
        const char* what;
        int turn, column, radio, moved, dx;
    };
    const Case cases[] = {
        {"10 hexes away on turn 7", 7, 15, 1, 0, -1},
        {"10 hexes away on turn 6", 6, 15, 1, 0, +1},
        {"10 hexes away on turn 19", 19, 15, 1, 0, -1},
        {"10 hexes away on turn 20 (0.65 x 30 = 19.5)", 20, 15, 1, 0, +1},
        {"9 hexes away with a radio", 7, 14, 1, 0, +1},
        {"5 hexes away without a radio", 7, 10, 0, 0, -1},
        {"4 hexes away without a radio", 7, 9, 0, 0, +1},
        {"5 hexes away without a radio, moved", 7, 10, 0, 1, +1},
        {"10 hexes away, moved 2", 7, 15, 1, 2, -1},
        {"10 hexes away, moved 3", 7, 15, 1, 3, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gScenario.turn = static_cast<int16_t>(c.turn);
        gForm[0].inUse = 1;
        gForm[0].side = 0;
        gForm[0].hqUnit = 2;
        UnitRec& hq = Attacker(2, 5, 10);
        hq.formation = 0;
        UnitRec& u = Attacker(1, c.column, 10);
        u.formation = 0;
        u.radio = static_cast<uint8_t>(c.radio);
        u.hexesMoved = static_cast<uint8_t>(c.moved);
        Objective(0, 18, 10);
        RunAiUnitMove(1);
        EXPECT_EQ(+gLoc[1].x, c.column + c.dx);
    }
}

// The chain moves up when the formation has closed up on way-point 0: 4 for the chain, 4 more
// for each unit within 4 hexes, at least the farthest unit's distance; or when one of them
// stands in a field. Slow units (speed 5 or less) are not waited for.
TEST_F(ComputerMoves, AWayPointChainMovesUpWhenTheFormationHasClosedUp) {
    struct Case {
        const char* what;
        int first, second, secondSpeed;
        bool field, advances;
    };
    const Case cases[] = {
        {"one unit 4 hexes away", 4, -1, 12, false, true},
        {"one unit 5 hexes away", 5, -1, 12, false, false},
        {"4 and 8 hexes away", 4, 8, 12, false, true},
        {"4 and 9 hexes away", 4, 9, 12, false, false},
        {"4 and 9 hexes away, the far one slow", 4, 9, 5, false, true},
        {"5 hexes away in a field", 5, -1, 12, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gCurrentSide = 0;
        gForm[0].inUse = 1;
        gWay[0][0] = {10, 10};
        gWay[0][1] = {15, 12};
        gWay[0][2] = {-1, -1};
        Attacker(1, 10 - c.first, 10).formation = 0;
        if (c.field) TestHex(10 - c.first, 10).flags = HEX_FIELD;
        if (c.second >= 0) {
            UnitRec& v = Attacker(2, 10 - c.second, 10);
            v.formation = 0;
            v.speed = static_cast<uint8_t>(c.secondSpeed);
        }
        AdvanceFormationWaypoint(0);
        EXPECT_EQ(+gWay[0][0].x, c.advances ? 15 : 10);
        EXPECT_EQ(+gWay[0][1].x, c.advances ? -1 : 15);
    }
}

// A unit with fewer than 2 shots and a visible enemy within 2 hexes holds on a roll of 99 below
// 80. A defender late in the battle draws nothing before that roll.
TEST_F(ComputerMoves, AUnitWithoutShotsHoldsNextToAnEnemyOnARollBelow80) {
    struct Case {
        int enemyDistance, roll;
        bool holds;
    };
    const Case cases[] = {{2, 79, true}, {2, 80, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.enemyDistance << ", roll " << c.roll);
        Fresh();
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.turn = 20; // past 0.6 of the limit: the later hold rule draws nothing
        Attacker(1, 10, 10);
        PlaceMover(2, 10 - c.enemyDistance, 10, 1, RIFLES);
        SeedRandom(SeedWhoseFirstRollOf99Is(c.roll));
        RunAiUnitMove(1);
        EXPECT_EQ(+gUnit[1].aiOrdered, c.holds ? 1 : 0);
        EXPECT_EQ(+gLoc[1].x, c.holds ? 10 : 11) << "toward the far edge";
    }
}

// A computer destination lasts until its turn: on that turn its column and turn are cleared as
// the unit's move begins, its row kept.
TEST_F(ComputerMoves, AComputerDestinationIsClearedOnItsTurn) {
    for (int delay : {12, 13}) {
        SCOPED_TRACE(delay);
        Fresh();
        UnitRec& u = Attacker(1, 10, 10);
        u.aiDestX = 15;
        u.aiDestY = 12;
        u.aiDelay = static_cast<uint8_t>(delay);
        RunAiUnitMove(1);
        EXPECT_EQ(+u.aiDestX, delay == 12 ? 0 : 15);
        EXPECT_EQ(+u.aiDelay, delay == 12 ? 0 : 13);
        EXPECT_EQ(+u.aiDestY, 12);
    }
}

// Within 5 hexes of a visible enemy the scouts, observers, snipers, machine guns, crews and their
// like hold: the static ones until 0.8 of the turn limit (later on a roll of 100 up to 50), the
// others when they see an enemy. No other class holds at that distance.
TEST_F(ComputerMoves, ScoutsObserversAndMachineGunsHoldWithinFiveHexesOfAnEnemy) {
    const std::set<int> listA = {4,   19,  29,  32,  45,  48,  54,  55,  56,  57,  58,
                                 63,  80,  81,  82,  94,  101, 109, 143, 144, 147, 149,
                                 164, 168, 176, 177, 193, 194, 203, 221, 222, 228, 229,
                                 234, 235, 241, 242, 243, 248, 249, 254};
    const std::set<int> listB = {4,   29,  45,  48,  54,  55,  56,  57,  63,  109, 143, 144, 147,
                                 149, 164, 176, 177, 193, 194, 229, 235, 242, 243, 249, 254};
    // A seed whose first roll of 100 is above 50: the static classes go on after turn 24.
    uint32_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        if (RandomBelow(100) > 50) break;
    }
    for (int turn : {24, 25}) {
        Fresh();
        gScenario.mission[0] = MISSION_DEFEND; // its objective draws nothing
        gScenario.turn = static_cast<int16_t>(turn);
        PlaceMover(2, 5, 10, 1, RIFLES);
        std::set<int> held;
        for (int c = 1; c < 256; ++c) {
            std::memset(&gUnit[1], 0, sizeof gUnit[1]);
            Attacker(1, 10, 10, c);
            gLosList[1][2] = 1;
            SeedRandom(seed);
            RunAiUnitMove(1);
            if (gUnit[1].aiOrdered) held.insert(c);
        }
        std::set<int> expected = listA;
        if (turn == 25)
            for (int c : listB) expected.erase(c);
        EXPECT_EQ(held, expected) << "turn " << turn;
    }
}

// An engineer on a known minefield, wire or dragon's teeth holds there; next to one it turns to
// face it and holds on a roll of 99 up to 90, else goes on.
TEST_F(ComputerMoves, AnEngineerHoldsOnOrNextToAnObstacle) {
    constexpr int ENGINEER = 20;
    struct Case {
        const char* what;
        int wireX, roll;
        bool holds;
    };
    const Case cases[] = {{"on wire", 10, 0, true},
                          {"next to wire, roll 90", 9, 90, true},
                          {"next to wire, roll 91", 9, 91, false},
                          {"wire two hexes off", 8, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gScenario.mission[0] = MISSION_DEFEND; // its objective draws nothing
        Attacker(1, 10, 10, ENGINEER);
        SetHexPlane(gWire, c.wireX, 10, 1);
        SeedRandom(SeedWhoseFirstRollOf99Is(c.roll));
        EXPECT_EQ(RunAiUnitMove(1), !c.holds);
        EXPECT_EQ(+gUnit[1].aiOrdered, c.holds ? 1 : 0);
        if (c.holds && c.wireX == 9) {
            EXPECT_EQ(+gLoc[1].hullFacing, GetHexDirection(10, 10, 9, 10)) << "facing the wire";
        }
    }
}

// A far destination is taken half-way along the unit's row, moved on past water there.
TEST_F(ComputerMoves, AHalfWayPointOnWaterMovesOnPastIt) {
    Fresh(40, 20);
    Attacker(1, 5, 10);
    for (int x : {21, 22}) TestHex(x, 10).flags = HEX_WATER;
    EXPECT_TRUE(RunAiUnitMove(1));
    EXPECT_EQ(+gLoc[1].x, 6) << "toward the far edge, column 37, by (23, 10)";
}
