// The computer's moves on a map wider than 100 columns: a unit heading for the far edge aims at
// three columns inside it, not at column 97, and in a fixed-seed assault on a 160 x 200 map the
// attack ends its 30 turns with a good third of the attackers past the middle of the map.
#include <gtest/gtest.h>

#include "ai/computer_deployment.h"
#include "ai/computer_moves.h"
#include "ai/computer_player.h"
#include "battle/start_lines.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/random.h"
#include "tests/ai/computer_sides.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/mover_fixture.h"
#include "tests/maps/generator_fixture.h"

namespace {

constexpr int RIFLES = 1;

// The end of turn gives every unit its movement and shots back between the halves.
void RefreshUnits() {
    for (UnitRec& u : gUnit) {
        u.movePointsUsed = u.hexesMoved = u.shotsThisTurn = u.firedNoMove = 0;
        for (uint8_t& s : u.slotShots) s = 0;
    }
}

// The mean column of the side's units on the map.
double MeanColumn(int side) {
    long sum = 0, n = 0;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side && gLoc[i].x >= 0 && !gUnit[i].airborne) {
            sum += gLoc[i].x;
            ++n;
        }
    return n ? static_cast<double>(sum) / n : 0;
}

} // namespace

TEST(WideMapMoves, ColumnRulesKeepTheirEdgeDistanceOrScale) {
    struct Case {
        int width, column, expected;
    };
    const Case cases[] = {{100, 97, 97},  {100, 35, 35},  {100, 3, 3},   {160, 97, 157},
                          {160, 99, 159}, {160, 90, 150}, {160, 10, 10}, {160, 35, 56},
                          {160, 65, 104}, {40, 96, 36},   {40, 50, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " columns, " << c.column);
        gMaxX = c.width;
        EXPECT_EQ(MapColumn(c.column), c.expected);
    }
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    gMaxX = 160;
    EXPECT_EQ(FarEdgeColumn(0), 157);
    EXPECT_EQ(FarEdgeColumn(1), 3);
}

class WideMapMover : public MoverTest {
protected:
    WideMapMover() : MoverTest(160, 60) {}
};

TEST_F(WideMapMover, AUnitPastColumn97StillHeadsForTheFarEdge) {
    gControlMode = CONTROL_BOTH_COMPUTER;
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    gScenario.turn = 12; // past the early turns of the objective rules
    gScenario.turnLimit = 30;
    UnitRec& u = PlaceMover(1, 120, 30, 0, RIFLES, 12);
    u.aiUnit = -1;
    u.aiDelay = 0;
    gUnit[1].formation = -1;
    for (int step = 0; step < 4; ++step) RunAiUnitMove(1);
    EXPECT_GT(+gLoc[1].x, 120) << "toward column 157";
}

class WideMapAssault : public ComputerBattleTest {};

TEST_F(WideMapAssault, TheAttackersEndPastTheMiddleOfA160By200Map) {
    ResetForGeneration();
    gControlMode = CONTROL_BOTH_COMPUTER;
    GenerateTestMap({62, 160, 200, -1, 6, 3});
    SeedRandom(11);
    BuyComputerSides({MISSION_ASSAULT, MISSION_DELAY, 2500, 800, 30});
    PlaceVictoryHexes();
    DeployComputerSide(1);
    DeployComputerSide(0);
    const double start = MeanColumn(0);
    EXPECT_LT(start, 50) << "the attackers deploy on their own side";
    for (int turn = 1; turn <= 30; ++turn) {
        gScenario.turn = static_cast<uint8_t>(turn);
        RunComputerTurn(0);
        RunComputerTurn(1);
        RefreshUnits();
    }
    int all = 0, past = 0, beyond = 0;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == 0 && gLoc[i].x >= 0) {
            ++all;
            past += gLoc[i].x > 80;
            beyond += gLoc[i].x > 100;
        }
    EXPECT_GT(MeanColumn(0), start + 30) << "the attack goes forward";
    EXPECT_GT(3 * past, all) << "more than a third of the attackers end past the middle";
    EXPECT_GT(beyond, 0) << "and some beyond column 100, where a column-97 aim would stop them";
}
