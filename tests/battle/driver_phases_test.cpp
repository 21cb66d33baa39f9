// The driver's phase table: what each stored phase runs, where it hands over, what a new battle
// clears and a resumed one keeps, side 1's purchase points, and the automatic save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "battle/battle_driver.h"
#include "gamedata/preferences.h"
#include "gamedata/save_titles.h"
#include "platform/backend/headless.h"
#include "shell/startup_settings.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Copies the names out of the call log, in the order of the calls, so that a run can be compared
// with a list of strings.
std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const BattleCallRec& c : gBattleCalls) names.push_back(c.call);
    return names;
}

// Sets up a battle that RunBattle can play to its end without a player: the computer controls,
// buys for and deploys both sides, and the limit is 4 turns. Preferences and the point adjustment
// start neutral, so a test changes only those it is about.
class DriverPhasesTest : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCompBuy[0] = gCompBuy[1] = gCompDeploy[0] = gCompDeploy[1] = 1;
        gScenario.turnLimit = 4;
        AIAdjustPercent = 0;
        for (int16_t& p : gPref) p = 0;
        // Has to follow the loop, which would set these two back to 0.
        gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
    }
    void TearDown() override {
        // A global that the points test changes; a value left here would alter the points in later
        // tests.
        AIAdjustPercent = 0;
        BattleTablesTest::TearDown();
    }
    // As a member it exists before SetUp runs and outlives TearDown, so the saves of a whole test
    // go to this folder.
    TempGameFolder folder{"phases"};
};

} // namespace

// Starts RunBattle at each stored phase and compares only the beginning of the call log, as the
// later turns add calls of their own. A later phase joins the same chain further on: DEPLOY_A
// deploys side 1 and then side 0, while DEPLOY_B starts with side 0.
TEST_F(DriverPhasesTest, EachStoredPhaseStartsItsOwnStep) {
    struct Case {
        int phase;
        int control;
        std::vector<std::string> firstCalls;
        // BATTLE_PHASE_OVER means the run went through to the end of the battle. Another value
        // means RunBattle returned earlier, as after the e-mail save, which leaves side 1's
        // purchase as the next phase.
        int phaseAfter;
    };
    const Case cases[] = {
        {BATTLE_PHASE_ENDING, 3, {"ShowBattleReport"}, BATTLE_PHASE_ENDING},
        {BATTLE_PHASE_REPORT, 3, {"ShowBattleReport"}, BATTLE_PHASE_REPORT},
        {BATTLE_PHASE_SETUP,
         3,
         {"RunQuickBattleSetup", "SetUpBattleLocation", "GenerateRandomMap",
          "SetSidePurchasePoints(0)", "RunSecurityMenu(0)"},
         BATTLE_PHASE_OVER},
        {BATTLE_PHASE_BUY_P2,
         3,
         {"SetSidePurchasePoints(1)", "RunSecurityMenu(1)", "PlaceSidesAtStart(-1)",
          "DeployComputerSide(1)"},
         BATTLE_PHASE_OVER},
        {BATTLE_PHASE_DEPLOY_A,
         3,
         {"DeployComputerSide(1)", "DeployComputerSide(0)", "DigInSideUnits(0)",
          "DigInSideUnits(1)", "StartTurnAirUnits"},
         BATTLE_PHASE_OVER},
        {BATTLE_PHASE_DEPLOY_B,
         3,
         {"DeployComputerSide(0)", "DigInSideUnits(0)", "DigInSideUnits(1)", "StartTurnAirUnits"},
         BATTLE_PHASE_OVER},
        // A resumed side-1 deployment digs in once, then side 0 deploys.
        {BATTLE_PHASE_PBEM_DEPLOY,
         3,
         {"DeployComputerSide(1)", "DigInSideUnits(0)", "DigInSideUnits(1)",
          "DeployComputerSide(1)", "DeployComputerSide(0)", "StartTurnAirUnits"},
         BATTLE_PHASE_OVER},
        {BATTLE_PHASE_TURN_P1, 3, {"StartTurnAirUnits"}, BATTLE_PHASE_OVER},
        {BATTLE_PHASE_PBEM_SAVE, 3, {"AutoSavePbemGame(0)"}, BATTLE_PHASE_BUY_P2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " control " << c.control);
        // SetUp ran once for the whole table, so each row clears what the battle before it left.
        // The control mode and the computer's flags are set again after this.
        ResetGameTables();
        MakeTestMap(40, 30);
        // Owner 2 is neither side 0 nor side 1, so no side starts out as an owner.
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gControlMode = static_cast<uint16_t>(c.control);
        gCompBuy[0] = gCompBuy[1] = gCompDeploy[0] = gCompDeploy[1] = c.control == 3;
        gScenario.battlePhase = static_cast<int8_t>(c.phase);
        gBattleCalls.clear();
        RunBattle();
        const std::vector<std::string> names = CallNames();
        // Must stop the test on a short log, since the range built below would run past its end.
        ASSERT_GE(names.size(), c.firstCalls.size());
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.firstCalls.size()),
                  c.firstCalls);
        EXPECT_EQ(+gScenario.battlePhase, c.phaseAfter);
        // The battle is finished exactly once when it runs to its end, and not at all when
        // RunBattle hands back earlier.
        const size_t finishes = CallsNamed("FinishBattle").size();
        EXPECT_EQ(finishes, c.phaseAfter == BATTLE_PHASE_OVER ? 1u : 0u);
    }
}

// Values above and below the table must do nothing except show one message: no step is run and the
// turn stays as it was.
TEST_F(DriverPhasesTest, APhaseOutsideTheTableIsRefusedWithAMessage) {
    for (int phase : {11, 42, -1, -35}) {
        SCOPED_TRACE(phase);
        gScenario.battlePhase = static_cast<int8_t>(phase);
        gScenario.turn = 7;
        gBattleCalls.clear();
        // The log may already hold messages, so the check is for one more than before.
        const size_t boxes = headless::MessageBoxLog().size();
        RunBattle();
        EXPECT_TRUE(gBattleCalls.empty());
        EXPECT_EQ(+gScenario.turn, 7) << "no empty turns run to 99";
        EXPECT_EQ(headless::MessageBoxLog().size(), boxes + 1);
    }
}

// A new battle clears the totals, and a resumed one keeps them. The op-fire filters and barrages
// follow a different rule: a new battle with scenarioFlag set keeps them too, so the two results
// are listed separately.
TEST_F(DriverPhasesTest, ANewBattleStartsCleanAResumedOneKeepsFiltersBarragesAndTotals) {
    struct Case {
        int phase;
        int scenarioFlag;
        bool extraKept, totalsKept;
    };
    for (const Case c :
         {Case{BATTLE_PHASE_SETUP, 0, false, false}, Case{BATTLE_PHASE_SETUP, 1, true, false},
          Case{BATTLE_PHASE_TURN_P1, 0, true, true}, Case{BATTLE_PHASE_REPORT, 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " scenario " << c.scenarioFlag);
        // Written again for each row, because the run before may have cleared these values.
        gExtraBlock.opFireFilter[3][2] = 9;
        gExtraBlock.artilleryProgramme[5][0] = 4;
        gScenario.menLostTotal[1] = 120;
        gScenario.lossesTotal[0][4] = 77;
        gScenario.scenarioFlag = static_cast<uint8_t>(c.scenarioFlag);
        gScenario.battlePhase = static_cast<int8_t>(c.phase);
        gScenario.turn = 3;
        RunBattle();
        // The battle ends, and its report resets every op-fire filter.
        EXPECT_EQ(gExtraBlock.opFireFilter[3][2], 0);
        // The filter ends at 0 in every row, so only the barrage entry can show whether the block
        // was kept. Comparing with the flag also fails if a value survives that should be cleared.
        EXPECT_EQ(gExtraBlock.artilleryProgramme[5][0] == 4, c.extraKept);
        EXPECT_EQ(gScenario.menLostTotal[1] == 120, c.totalsKept);
        EXPECT_EQ(gScenario.lossesTotal[0][4] == 77, c.totalsKept);
    }
}

namespace {

// Side 1's points once bought, side 0's as the computer starts buying.
int32_t gAllowedAtSecurityMenu = -1;
// -1 stands for not recorded, as no row expects a negative number of points.
int32_t gAllowedOfSideZero = -1;

// Trace hook that notes gAllowed at the moment a named call is logged. The variable is shared by
// both sides and changes during the run, so reading it after RunBattle would be too late.
void RecordAllowed(int, int, const char* call) {
    if (std::string(call) == "RunSecurityMenu(1)") gAllowedAtSecurityMenu = gAllowed;
    if (std::string(call) == "SetSidePurchasePoints(0)") gAllowedOfSideZero = gAllowed;
}

} // namespace

// Without a preference, side 1's points are what side 0 spent, at most its allowance, times a
// percentage set by the two missions. In the capped row 6000 counts as 5000, and an advance
// against an assault doubles that to 10000. AIAdjustPercent comes on top: 40000 doubled is 80000,
// which is held at 65000.
TEST_F(DriverPhasesTest, SideOnesPointsFollowWhatSideZeroSpent) {
    struct Case {
        const char* name;
        int mission0, mission1;
        int32_t spent, allowed;
        int16_t pref1, adjust;
        int32_t expected;
    };
    const Case cases[] = {
        {"meeting engagement", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000, 0, 0, 1000},
        {"defender gets 36 percent", MISSION_ASSAULT, MISSION_DEFEND, 1000, 5000, 0, 0, 360},
        {"assault gets 278 percent", MISSION_DEFEND, MISSION_ASSAULT, 1000, 5000, 0, 0, 2780},
        {"delay gets half", MISSION_ASSAULT, MISSION_DELAY, 1000, 5000, 0, 0, 500},
        {"spending is capped at the allowance", MISSION_ASSAULT, MISSION_ADVANCE, 6000, 5000, 0, 0,
         10000},
        {"the preference sets them", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000, 777, 0, 777},
        {"the preference reads unsigned", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000,
         static_cast<int16_t>(40000), 0, 40000},
        {"AIAdjustPercent 200 doubles", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000, 0, 200, 2000},
        {"never above 65000", MISSION_ADVANCE, MISSION_ADVANCE, 40000, 50000, 0, 200, 65000},
    };
    gBattleTraceHook = RecordAllowed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gSpent = c.spent;
        gAllowed = c.allowed;
        // 0 leaves the points to be worked out from side 0's spending; another value replaces
        // them. 40000 is stored in 16 bits as -25536, so it has to be read as unsigned.
        gPref[PREF_POINT1] = c.pref1;
        AIAdjustPercent = c.adjust;
        // Starting at side 1's purchase skips side 0's, so the spending and allowance set above
        // are the ones used.
        gScenario.battlePhase = BATTLE_PHASE_BUY_P2;
        gScenario.turn = 0;
        // Cleared for each row, so that a run which never reaches the menu fails instead of
        // passing on the previous row's number.
        gAllowedAtSecurityMenu = -1;
        RunBattle();
        EXPECT_EQ(gAllowedAtSecurityMenu, c.expected);
        EXPECT_LE(gSpent, c.expected) << "side 1 buys from 0 within its own points";
    }
}

// The preference is held between limits that depend on the mission: 100 is raised to 300 for an
// assault but only to 150 for a delay, and 40000 is cut to 32500 for a delay but stands for an
// advance.
TEST_F(DriverPhasesTest, SideZerosComputerPointsHaveAFloorAndTheMissionsCaps) {
    struct Case {
        const char* name;
        int mission0;
        int16_t pref0;
        int32_t expected;
    };
    const Case cases[] = {
        {"an assault buys at least 300", MISSION_ASSAULT, 100, 300},
        {"a delay at least 150", MISSION_DELAY, 100, 150},
        {"a defence at most 26000", MISSION_DEFEND, 30000, 26000},
        {"a delay at most 32500", MISSION_DELAY, static_cast<int16_t>(40000), 32500},
        {"an advance takes the preference", MISSION_ADVANCE, static_cast<int16_t>(40000), 40000},
    };
    gBattleTraceHook = RecordAllowed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gPref[PREF_POINT0] = c.pref0;
        // The set-up phase is the one that gives side 0 its points, which the hook notes at
        // SetSidePurchasePoints(0).
        gScenario.battlePhase = BATTLE_PHASE_SETUP;
        gAllowedOfSideZero = -1;
        RunBattle();
        EXPECT_EQ(gAllowedOfSideZero, c.expected);
    }
}

TEST_F(DriverPhasesTest, TheAutomaticSaveWritesTheDataThenTheTitle) {
    gScenario.turn = 4;
    AutoSaveGame(0);
    std::ifstream title(folder.root + "/saved games/qvsv000.cmt", std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(title)), std::istreambuf_iterator<char>());
    // The title file has a fixed size of 120 bytes. The text ends at its first zero byte, where
    // the comparison below stops.
    EXPECT_EQ(bytes.size(), 120u);
    EXPECT_STREQ(bytes.c_str(), ">> Auto-Saved Game");
    EXPECT_TRUE(std::filesystem::exists(folder.root + "/saved games/qvsv000.dat"));
    // Reads the title back through the game's own reader as well, which leaves it in gSaveComment.
    ReadSaveComment(0, 0);
    EXPECT_STREQ(gSaveComment, ">> Auto-Saved Game");
}

TEST_F(DriverPhasesTest, AFailedAutomaticSaveKeepsTheOldTitle) {
    namespace fs = std::filesystem;
    // A folder with something in it takes the data file's name, so the file can be neither opened
    // for writing nor replaced by simply deleting it.
    fs::create_directories(folder.root + "/saved games/qvsv000.dat/blocked");
    // The temporary stream closes at the end of the statement, so the title is on disk before the
    // save is tried.
    std::ofstream(folder.root + "/saved games/qvsv000.cmt") << "My own game";
    AutoSaveGame(0);
    ReadSaveComment(0, 0);
    // The title may be written only once the data is saved; otherwise the new title would stand
    // over data that was never stored.
    EXPECT_STREQ(gSaveComment, "My own game");
}

TEST_F(DriverPhasesTest, NoAutomaticSaveWhileAPasswordIsSet) {
    for (int side = 0; side < 2; ++side) {
        // One character is enough to count as a password. It is cleared again below, so each
        // side's password is tried alone.
        gEmail.password[side][0] = 'x';
        AutoSaveGame(side);
        gEmail.password[side][0] = 0;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.root + "/saved games/qvsv000.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder.root + "/saved games/qvsv000.cmt"));
}

// When the player leaves the purchase screen, RunBattle must return at once: the purchase is the
// last call logged, the battle is not finished and nothing is saved.
TEST_F(DriverPhasesTest, ALeftPurchaseEndsTheCallAtTurn100WithNothingSaved) {
    gBattleAnswerHook = AnswerForTest;
    // Makes the fixture's answer to the purchase screen a refusal, as if the player had left it.
    gPurchaseAnswer = false;
    struct Case {
        const char* name;
        int phase, control, purchaseMode;
        bool sideOneBuys;
        const char* purchase;
    };
    const Case cases[] = {
        {"side 0 buys", BATTLE_PHASE_SETUP, CONTROL_P2_COMPUTER, 2, false, "RunPurchaseScreen(0)"},
        {"side 1 buys", BATTLE_PHASE_BUY_P2, CONTROL_P2_COMPUTER, 1, true, "RunPurchaseScreen(1)"},
        {"two players, side 1", BATTLE_PHASE_BUY_P2, CONTROL_BOTH_HUMAN, 1, true,
         "RunPurchaseScreen(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gControlMode = static_cast<uint16_t>(c.control);
        gPurchaseMode = static_cast<uint8_t>(c.purchaseMode);
        // The flag is the reverse of the row's: cleared, it lets a player buy for side 1 even
        // where the computer plays that side.
        gCompBuy[1] = !c.sideOneBuys;
        gScenario.battlePhase = static_cast<int8_t>(c.phase);
        gScenario.turn = 0;
        gAnswerCalls.clear();
        gBattleCalls.clear();
        RunBattle();
        EXPECT_EQ(gAnswerCalls, std::vector<std::string>{c.purchase});
        // Calling back() on an empty log would be undefined, so the test stops here first.
        ASSERT_FALSE(gBattleCalls.empty());
        EXPECT_EQ(gBattleCalls.back().call, c.purchase) << "no security menu, list or deployment";
        EXPECT_EQ(+gScenario.turn, 100);
        // The stored phase does not move on, so it still names the purchase that was left.
        EXPECT_EQ(+gScenario.battlePhase, c.phase);
        EXPECT_TRUE(CallsNamed("FinishBattle").empty());
        EXPECT_FALSE(std::filesystem::exists(folder.root + "/saved games/qvsv000.dat"));
    }
    // A global, put back so that later tests get a completed purchase again.
    gPurchaseAnswer = true;
}
