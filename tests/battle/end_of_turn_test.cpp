// The end of turn's own rules: the order of its steps, the timed-objective score, the dig-in of
// the new turn, reinforcements arriving inside the border, and the battle report's result rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/reinforcements.h"
#include "battle/turn_bookkeeping.h"
#include "battle/turn_score.h"
#include "campaign/battle_end.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

// RecordStep appends here while RunEndOfTurn runs. Neither SetUp nor TearDown empties the log, so
// a test clears it before each run it wants to inspect.
std::vector<std::string> gSteps;
// The number is the side the step was called with, which need not be the side whose turn ends:
// RunEndOfTurn(0) also logs "RunBombardmentPhase(1)".
void RecordStep(const char* step, int side) {
    gSteps.push_back(std::string(step) + "(" + std::to_string(side) + ")");
}

class EndOfTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(40, 30);
        // Owner 2 is neither side, so no victory hex belongs to side 0 or 1 until a test hands it
        // over.
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
    }
    void TearDown() override {
        // The hook is global and would go on logging in later tests if it stayed set.
        gEndOfTurnStepHook = nullptr;
        ResetGameTables();
    }
};

} // namespace

// Compares the whole log, so a missing, extra, swapped or wrongly sided step fails. Three steps
// take the side about to move, 1 here: the bombardment phase, the halving of carried-over shots
// and the reset for the new turn.
TEST_F(EndOfTurnTest, TheStepsRunInTheirOrder) {
    gSteps.clear();
    gEndOfTurnStepHook = RecordStep;
    // Turn 3 is the first with smoke drift, so the full list can be expected; the second run uses
    // turn 2 to see that step left out.
    gScenario.turn = 3;
    RunEndOfTurn(0);
    const std::vector<std::string> expected = {"TakeBackEarlyReinforcements(0)",
                                               "ComputeScreenLayout(0)",
                                               "LaunchAirLandings(0)",
                                               "ResolveLandings(0)",
                                               "RecoverMoraleAndRally(0)",
                                               "CaptureAbandonedUnits(0)",
                                               "UpdateWreckMarkers(0)",
                                               "DestroyUnitsInDeepWater(0)",
                                               "DriftAndDecaySmoke(0)",
                                               "RunBombardmentPhase(1)",
                                               "ResolveCounterBattery(0)",
                                               "ResolveSurrenders(0)",
                                               "RetreatRoutedUnits(0)",
                                               "ClearMines(0)",
                                               "ClearDragonTeeth(0)",
                                               "ClearWire(0)",
                                               "ResolveDemolitions(0)",
                                               "ResolveCommandAndControl(0)",
                                               "ResupplyFromAmmoCarriers(0)",
                                               "ShowTurnScoreMessages(0)",
                                               "CapCarriedOverShots(0)",
                                               "HalveCarriedOverShots(1)",
                                               "ResetSideForNewTurn(1)",
                                               "UpdateUnitSpotting(0)"};
    EXPECT_EQ(gSteps, expected);
    gSteps.clear();
    gScenario.turn = 2;
    RunEndOfTurn(1);
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "DriftAndDecaySmoke(1)"), 0)
        << "no smoke drift before turn 3";
}

// One payment is 4 held hexes x value 5 x multiplier 1 = 20 points. Under a limit of 20 turns, a
// defender facing an assault gets nothing on turn 5, 20 from turn 6 and a double payment of 40 on
// turn 14.
TEST_F(EndOfTurnTest, TimedObjectivesPayByMissionAndTurn) {
    gScenario.timedValue = 5;
    gScenario.turnLimit = 20;
    for (int i = 0; i < 4; ++i) gScenario.vhOwner[i] = 0;
    struct Case {
        int mission0, mission1, turn, points;
    };
    const Case cases[] = {
        {MISSION_DEFEND, MISSION_ASSAULT, 5, 0},   {MISSION_DEFEND, MISSION_ASSAULT, 6, 20},
        {MISSION_DEFEND, MISSION_ASSAULT, 13, 20}, {MISSION_DEFEND, MISSION_ASSAULT, 14, 40},
        {MISSION_ADVANCE, MISSION_ADVANCE, 2, 0},  {MISSION_ADVANCE, MISSION_ADVANCE, 3, 20},
        {MISSION_ASSAULT, MISSION_DEFEND, 10, 0},  {MISSION_DELAY, MISSION_ASSAULT, 5, 20},
        {MISSION_DELAY, MISSION_ASSAULT, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission0 << " v " << c.mission1 << " turn " << c.turn);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        // Score and multiplier are set again for each case, so that no result builds on the case
        // before.
        gScenario.timedScore[0] = 0;
        gTimedMultiplier = 1;
        // The return value says whether anything was paid, the score how much.
        EXPECT_EQ(GetTimedObjectiveScore(0), c.points > 0);
        EXPECT_EQ(+gScenario.timedScore[0], c.points);
    }
}

// The tank and the first squad share the pit hex, so only their class can explain the different
// results; the second squad shows that infantry does dig in on a trench.
TEST_F(EndOfTurnTest, AVehicleDigsInOnItsPitAnInfantrySquadDoesNot) {
    constexpr int kTank = 13, kRifles = 1;
    PlaceTestUnit(0, 5, 5, 0, kTank);
    PlaceTestUnit(1, 5, 5, 0, kRifles);
    PlaceTestUnit(2, 7, 5, 0, kRifles);
    // -1 means no carrier; 0 would be the index of unit 0.
    gUnit[0].carrier = gUnit[1].carrier = gUnit[2].carrier = -1;
    HexAt(5, 5)->flags |= HEX_VEHICLE_PIT;
    HexAt(7, 5)->flags |= HEX_TRENCH;
    ResetSideForNewTurn(0);
    EXPECT_EQ(+gUnit[0].dugIn, 1) << "the tank on its pit";
    EXPECT_EQ(+gUnit[1].dugIn, 0) << "the pit is no foxhole";
    EXPECT_EQ(+gUnit[2].dugIn, 1) << "the trench";
    EXPECT_EQ(+gUnit[0].lastMoveDir, 9);
}

TEST_F(EndOfTurnTest, AReinforcementArrivesOnItsTurnInsideTheBorder) {
    PlaceTestUnit(0, 0, 0, 0, 13);
    gUnit[0].carrier = -1;
    gUnit[0].reinfTurn = 3;
    // A chance of 100 makes the arrival certain, so the test needs no seed.
    gUnit[0].arrivalChance = 100;
    gUnit[0].arrivalX = 0; // never set
    gUnit[0].arrivalY = 0;
    gUnit[0].offMap = 1;
    gControlMode = 0; // this side is the computer's: no announcement
    CountSideUnits(-1);
    gScenario.turn = 2;
    ArriveReinforcements(0);
    EXPECT_EQ(+gUnit[0].reinfTurn, 3) << "not before its turn";
    gScenario.turn = 3;
    ArriveReinforcements(0);
    EXPECT_EQ(+gUnit[0].reinfTurn, 0);
    EXPECT_EQ(+gUnit[0].offMap, 0);
    // The arrival hex (0, 0) lies on the border, so the unit is put on (1, 1), the nearest corner
    // inside it.
    EXPECT_EQ(+gLoc[0].x, 1);
    EXPECT_EQ(+gLoc[0].y, 1);
    // On a designed scenario map nobody arrives this way.
    gUnit[0].reinfTurn = 3;
    // The turn is still 3. An arrival would set reinfTurn to 0, so its staying 3 shows that nobody
    // came.
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    ArriveReinforcements(0);
    EXPECT_EQ(+gUnit[0].reinfTurn, 3);
}

// The limits differ by side: 16 to 2 gives side 0 a 2, but 2 to 16 gives side 1 only a 1, and it
// takes 2 to 17 to reach 2. A narrow 3 to 2 leaves both at 0.
TEST_F(EndOfTurnTest, TheReportsResultRule) {
    struct Case {
        uint32_t t0, t1;
        int r0, r1;
    };
    const Case cases[] = {{16, 2, 2, -2}, {2, 16, -1, 1}, {0, 0, 0, 0},
                          {5, 2, 1, -1},  {2, 17, -2, 2}, {3, 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t0 << " : " << c.t1);
        // No case expects 9, so a result that is never written shows up.
        int16_t r0 = 9, r1 = 9;
        DecideBattleResults(c.t0, c.t1, &r0, &r1);
        EXPECT_EQ(r0, c.r0);
        EXPECT_EQ(r1, c.r1);
    }
}
