// Whole battles of two computer sides, run headless: the order of the driver's calls, the
// placement at the start lines, the end of the battle, and one seed giving one saved game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/battle_driver.h"
#include "battle/start_lines.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start lines as the computer's deployment finds them.
std::vector<MapObjectRec> gAtDeployment;

void RecordStartLines(int phase, int turn, const char* call) {
    if (std::string(call) == "DeployComputerSide(1)") gAtDeployment.assign(gLoc, gLoc + MAX_UNITS);
    RecordBattleCall(phase, turn, call);
}

} // namespace

TEST_F(ComputerBattleTest, FromTheStartLinesToTheEndInTheDriversOrder) {
    gBattleTraceHook = RecordStartLines;
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_START;
    RunBattle();

    ASSERT_EQ(gAtDeployment.size(), static_cast<size_t>(MAX_UNITS));
    for (int u = 0; u < gUnitCount; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(+gAtDeployment[u].x, gUnit[u].side == 0 ? 1 : 38);
        EXPECT_EQ(+gAtDeployment[u].hidden, 1);
    }
    EXPECT_EQ(+gAtDeployment[0].y, 1);
    EXPECT_EQ(+gAtDeployment[1].y, 2);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    EXPECT_GT(+gScenario.turn, +gScenario.turnLimit) << "the turns run to the limit and beyond it";
    ASSERT_EQ(CallsNamed("FinishBattle").size(), 1u);
    EXPECT_EQ(gBattleCalls.back().call, "FinishBattle");
    EXPECT_TRUE(CallsNamed("RunOrdersPhaseMenu").empty());

    // Placement, both deployments, the dig-in, the start of the battle, then each turn's halves.
    const std::vector<BattleCallRec> opening = {
        {7, 0, "PlaceSidesAtStart(-1)"}, {1, 0, "DeployComputerSide(1)"},
        {2, 0, "DeployComputerSide(0)"}, {3, 0, "DigInSideUnits(0)"},
        {3, 0, "DigInSideUnits(1)"},     {3, 0, "StartTurnAirUnits"},
        {3, 0, "PlanAiBattleStart(0)"},  {3, 0, "RunSpottingRuns(0)"},
        {3, 0, "PlanAiBattleStart(1)"},  {3, 0, "RunSpottingRuns(1)"},
        {3, 0, "RunEndOfTurn(0)"},       {3, 0, "RunEndOfTurn(1)"},
        {3, 1, "RunComputerTurn(0)"},    {3, 1, "RunEndOfTurn(0)"},
        {4, 1, "RunComputerTurn(1)"},    {4, 1, "RunEndOfTurn(1)"},
        {3, 2, "RunComputerTurn(0)"},
    };
    ASSERT_GE(gBattleCalls.size(), opening.size());
    EXPECT_EQ(std::vector<BattleCallRec>(gBattleCalls.begin(), gBattleCalls.begin() + 17), opening);
    // Every turn after the first: side 0's half at phase 3, side 1's at phase 4.
    const std::vector<BattleCallRec> turns = CallsNamed("RunComputerTurn");
    for (size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].phase, i % 2 == 0 ? 3 : 4) << turns[i];
        EXPECT_EQ(turns[i].turn, 1 + static_cast<int>(i / 2)) << turns[i];
    }
}

TEST_F(ComputerBattleTest, ANewBattleBuysBothSidesAndPlaysItsTurnsToTheEnd) {
    // The set-up removes the old forces; each computer side buys within its points.
    gPref[PREF_POINT0] = 1200;
    gPref[PREF_POINT1] = 1000;
    SeedRandom(3);
    gRandomClockReseedEnabled = 0;
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    RunBattle();
    EXPECT_GT(CountSideUnits(0), 3);
    EXPECT_GT(CountSideUnits(1), 3);
    std::vector<int> phases;
    for (const BattleCallRec& c : gBattleCalls)
        if (phases.empty() || phases.back() != c.phase) phases.push_back(c.phase);
    ASSERT_GE(phases.size(), 8u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 7),
              (std::vector<int>{0, 6, 7, 1, 2, 3, 4}));
    EXPECT_EQ(phases.back(), 5);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    EXPECT_EQ(CallsNamed("FinishBattle").size(), 1u);
}

TEST_F(ComputerBattleTest, OneSeedTwiceSavesOneGame) {
    ::setenv("KORVAN_SEED", "4242", 1);
    ::setenv("KORVAN_END_SAVE", "7", 1);
    std::vector<char> saves[2];
    const ScenarioRec start = gScenario;
    std::vector<UnitRec> units(gUnit, gUnit + MAX_UNITS);
    for (std::vector<char>& save : saves) {
        gScenario = start;
        std::copy(units.begin(), units.end(), gUnit);
        ResetMapObjects();
        CountSideUnits(-1);
        SeedRandom(99); // whatever came before, the switch decides
        ReadBattleTestSwitches();
        gScenario.battlePhase = BATTLE_PHASE_DEPLOY_START;
        RunBattle();
        EXPECT_EQ(gRandomClockReseedEnabled, 0);
        save = FileBytes(folder.root + "/saved games/qvsv007.dat");
        ASSERT_FALSE(save.empty()) << "KORVAN_END_SAVE writes the slot when the battle ends";
    }
    ::unsetenv("KORVAN_SEED");
    ::unsetenv("KORVAN_END_SAVE");
    EXPECT_EQ(saves[0], saves[1]);
}

// A side that buys nothing (here: its order-of-battle file is gone) is named with the reason
// before the battle goes on; a side with units is not.
TEST_F(ComputerBattleTest, ASideThatBoughtNothingIsNamedWithTheReason) {
    std::filesystem::remove(folder.root + "/game data/oobs/obat044.obf");
    gOobLoaded = -1;
    gPref[PREF_POINT0] = 1200;
    gPref[PREF_POINT1] = 1000;
    SeedRandom(3);
    gRandomClockReseedEnabled = 0;
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    const size_t boxes = headless::MessageBoxLog().size();
    RunBattle();
    EXPECT_GT(CountSideUnits(0), 3);
    std::vector<std::string> said(headless::MessageBoxLog().begin() + (long)boxes,
                                  headless::MessageBoxLog().end());
    int named = 0;
    for (const std::string& box : said) {
        EXPECT_EQ(box.find("Player 1"), std::string::npos) << box;
        named += box.find("Player 2 (Germany) has no units: its order-of-battle file \"game "
                          "data/oobs/obat044.obf\" is missing or damaged") != std::string::npos;
    }
    EXPECT_EQ(named, 1) << testing::PrintToString(said);
    EXPECT_EQ(CountSideUnits(1), 0);
}
