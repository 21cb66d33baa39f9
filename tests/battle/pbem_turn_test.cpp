// A half-turn of an e-mail game on the headless display: EXIT in the orders screen saves the
// unfinished turn in the player's own phase with one more quit (even at the turn limit), and
// the reload resumes that turn; no debug command and no forced result while a password is set.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "campaign/battle_end.h"
#include "campaign/battle_report_screen.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_container.h"
#include "gamedata/text_screens.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "screens/orders_screen.h"
#include "shell/waits.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/pbem_passwords.h"
#include "tests/gamedata/list_screens_fixture.h"

namespace {

class PbemTurnTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        if (HasFatalFailure()) return;
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        GiveTestPassword(0);
        GiveTestPassword(1);
        gControlMode = CONTROL_BOTH_HUMAN;
        gPbemSlot = 3;
        gCheatMode = 1; // as the settings file may say
        waits = gWaitsEnabled;
        gWaitsEnabled = 0; // a key typed during a message's pause would be lost
        gBattleTraceHook = RecordBattleCall;
        gQuickBattleSetupHook = KeepTestSetUp;
        gBattleAnswerHook = AnswerForTest;
        gPasswordAnswers = {true, true, true};
        gAnswerCalls.clear();
        gBattleCalls.clear();
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
    }
    void TearDown() override {
        gBattleTraceHook = nullptr;
        gQuickBattleSetupHook = nullptr;
        gCheatMode = 0;
        gCheatResult = 0;
        gWaitsEnabled = waits;
        gPbemSlot = -1;
        gPbemTurnSaved = 0;
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
        ListScreenTest::TearDown();
    }
    uint8_t waits = 1;
};

TEST_F(PbemTurnTest, ExitSavesTheUnfinishedTurnInThePlayersPhaseAndTheReloadResumesIt) {
    gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
    gScenario.turn = 1;
    gScenario.turnLimit = 1; // the end test would end the battle now
    headless::ClickButton(ORDERS_START_TURN);
    headless::WaitForButton(ORDER_CMD_EXIT);
    headless::WaitPresents(2);
    headless::Key('3', '3'); // a debug result's key
    headless::WaitPresents(2);
    headless::ClickButton(ORDER_CMD_EXIT);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("pbem_exit_reminder.png").c_str());
    headless::Key(VK_RETURN, 13);
    RunBattle();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("SAVE this turn now and finish it later? Y/N "));
    EXPECT_TRUE(Drew("REMEMBER! - this is NOT YET a finished PBEM turn so DO NOT send it to your "
                     "PBEM Opponent"));
    EXPECT_TRUE(Drew("UNTIL you have come back and COMPLETED it with the end turn button (BLUE > "
                     "triangle)"));
    EXPECT_TRUE(Drew("(press any key to continue..)"));
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_TURN_P1);
    EXPECT_EQ(+gScenario.turn, 1) << "the turn is not lost";
    EXPECT_EQ(gBattleQuit, 0);
    EXPECT_EQ(gCheatResult, 0) << "no debug result in an e-mail game";
    EXPECT_TRUE(CallsNamed("FinishBattle").empty());
    EXPECT_EQ(CallsNamed("WritePbemSave(0)").size(), 1u);
    EXPECT_EQ(gPbemLoads[0], 1) << "START TURN";
    EXPECT_EQ(gPbemCounters[0], 1) << "one more quit";
    ASSERT_TRUE(std::filesystem::exists(Path("pbem games/qveml003.dat")));

    // The reload resumes the same half; END TURN then hands over as at the limit.
    gScenario.turn = 7;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_PBEM, 3, 0, gPbemSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_TURN_P1);
    EXPECT_EQ(+gScenario.turn, 1);
    EXPECT_EQ(gPbemCounters[0], 1);
    gBattleCalls.clear();
    headless::ClickButton(ORDERS_START_TURN);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(2);
    headless::ClickButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunBattle();
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_FALSE(CallsNamed("RunOrdersPhaseMenu(0)").empty());
    EXPECT_EQ(CallsNamed("RunOrdersPhaseMenu(0)").front().turn, 1);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_TURN_P2);
    EXPECT_EQ(gPbemCounters[0], 2);
    EXPECT_EQ(gPbemLoads[0], 2);
}

TEST_F(PbemTurnTest, NoForcedResultIsAppliedWhileAPasswordIsSet) {
    gCheatResult = 1; // side 0 wins 2000 to 0
    gScenario.vhOwner[0] = 1;
    gScenario.vhValue[0] = 30;
    gGameExited = 0;
    gBattleQuit = 1; // the report is not shown
    gCheatMode = 1;
    FinishBattle();
    const uint32_t score0 = gScenario.score[0], score1 = gScenario.score[1]; // packed fields
    EXPECT_EQ(score0, 0u);
    EXPECT_EQ(score1, 30u);
    ClearTestPasswords();
    gCheatResult = 1;
    gCheatMode = 0;
    EXPECT_FALSE(CheatModeActive());
    gCheatMode = 1;
    EXPECT_TRUE(CheatModeActive());
    GiveTestPassword(1);
    EXPECT_FALSE(CheatModeActive());
    gBattleQuit = 0;
}

// The battle's end in an e-mail game writes no saved game for KORVAN_END_SAVE: its files are
// PBEM files only.
TEST_F(PbemTurnTest, TheEndSaveSwitchWritesNothingInAnEmailGame) {
    gEndSaveSlot = 4;
    gScenario.battlePhase = BATTLE_PHASE_TURN_P2;
    gScenario.turn = 99;
    headless::WaitForButton(REPORT_ID_PLAYER1);
    headless::ClickButton(REPORT_ID_CONTINUE);
    headless::WaitForButton(TEXT_SCREEN_GO_ON);
    headless::ClickButton(TEXT_SCREEN_GO_ON);
    RunBattle();
    gEndSaveSlot = -1;
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(CallsNamed("FinishBattle").size(), 1u);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_ENDING);
    EXPECT_FALSE(std::filesystem::exists(Path("saved games/qvsv004.dat")));
    EXPECT_TRUE(std::filesystem::exists(Path("pbem games/qveml003.dat")));
}

} // namespace
