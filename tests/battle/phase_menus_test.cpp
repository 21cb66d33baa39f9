// The phase menus and the save list on the headless display, in a private copy of the kit's
// folder: the deployment menu's buttons, saving from it under a generated title, the orders menu
// against the computer, EXIT GAME, and a saved deployment resumed through the loader.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/phase_menus.h"
#include "battle/security_menu.h"
#include "campaign/battle_report_screen.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/text_screens.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "screens/orders_screen.h"
#include "shell/button_menus.h"
#include "shell/text_output.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/kit_folder.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PhaseMenuTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("menus");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30);
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gControlMode = CONTROL_P2_COMPUTER;
        gCompBuy[1] = gCompDeploy[1] = 1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.turnLimit = 5;
        gBattleCalls.clear();
        gBattleTraceHook = RecordBattleCall;
        gQuickBattleSetupHook = KeepTestSetUp;
    }
    void TearDown() override {
        gBattleTraceHook = nullptr;
        gQuickBattleSetupHook = nullptr;
        gBattleAnswerHook = nullptr;
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // The battle report's Continue, then the result text's Go On.
    // (The orders screen has buttons 2 and 3 too; 1 is the report's alone.)
    static void LeaveBattleReport() {
        headless::WaitForButton(REPORT_ID_PLAYER1);
        headless::ClickButton(REPORT_ID_CONTINUE);
        headless::WaitForButton(TEXT_SCREEN_GO_ON);
        headless::ClickButton(TEXT_SCREEN_GO_ON);
    }
    // END TURN on the orders screen, answered "y", for each of that many orders phases.
    static void EndOrdersTurns(int phases) {
        for (int i = 0; i < phases; ++i) {
            headless::ClickButton(ORDER_CMD_END_TURN);
            headless::WaitPresents(5); // the question is up: a key before it would be lost
            headless::Key('Y', 'y');
        }
    }
    std::string Saved(const char* name) const { return kit->root + "/saved games/" + name; }
    std::string Shot(const char* name) const { return TestShotPath(name); }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(PhaseMenuTest, SavingFromTheDeploymentMenuUnderAGeneratedTitle) {
    headless::WaitForButton(DEPLOY_QUIT);
    headless::Shot(Shot("deploy_menu.png").c_str());
    headless::ClickButton(DEPLOY_SAVE_GAME);
    headless::WaitForButton(MENU_ESCAPE); // the list is up
    headless::Shot(Shot("save_list.png").c_str());
    headless::ClickButton(3); // its second row: slot 1
    headless::WaitPresents(2);
    headless::Shot(Shot("save_name.png").c_str());
    headless::WaitPresents(2);
    headless::Key(VK_RETURN, 13);
    headless::WaitPresents(2);
    headless::ClickButton(DEPLOY_QUIT);
    EXPECT_TRUE(RunDeployPhaseMenu(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(std::filesystem::exists(Saved("qvsv001.dat")));
    ReadSaveComment(1, 0);
    EXPECT_STREQ(gSaveComment, "T0, U.S vs Ger, 6/1985\x01");
    EXPECT_EQ(gPbemSlot, 1);
}

TEST_F(PhaseMenuTest, EscInTheNameSavesNothing) {
    headless::ClickButton(DEPLOY_SAVE_GAME);
    headless::WaitForButton(MENU_ESCAPE);
    headless::ClickButton(4);
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::ClickButton(MENU_ESCAPE); // the list's EXIT
    headless::WaitPresents(2);
    headless::ClickButton(DEPLOY_QUIT);
    EXPECT_TRUE(RunDeployPhaseMenu(0));
    EXPECT_FALSE(std::filesystem::exists(Saved("qvsv002.dat")));
    EXPECT_FALSE(std::filesystem::exists(Saved("qvsv002.cmt")));
}

TEST_F(PhaseMenuTest, StartTurnSavesSlotZeroAndEndsThePhase) {
    gScenario.turn = 1;
    headless::WaitForButton(ORDERS_QUIT);
    headless::Shot(Shot("orders_menu.png").c_str());
    headless::ClickButton(ORDERS_START_TURN);
    EndOrdersTurns(1);
    EXPECT_TRUE(RunOrdersPhaseMenu(0));
    ReadSaveComment(0, 0);
    EXPECT_STREQ(gSaveComment, ">> Auto-Saved Game");
    EXPECT_EQ(gOrdersConfirmed, 1);
    // Against the computer the menu shows on turns 0 and 1 only.
    std::filesystem::remove(Saved("qvsv000.cmt"));
    gScenario.turn = 2;
    EndOrdersTurns(1);
    EXPECT_TRUE(RunOrdersPhaseMenu(0));
    EXPECT_TRUE(std::filesystem::exists(Saved("qvsv000.cmt"))) << "the orders screen at once";
}

// The battle's screens leave the message bar as the text pane; every menu opened from there is
// drawn on the full screen, where a person clicks its buttons (pictures to look at: the orders
// menu's save list and the deployment menu's).
TEST_F(PhaseMenuTest, MenusOpenedFromTheMessageBarAreDrawnOnTheFullScreen) {
    gScenario.turn = 1;
    gControlMode = CONTROL_BOTH_HUMAN;
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    headless::ClickButton(ORDERS_SAVE_GAME);
    headless::WaitForButton(MENU_ESCAPE);
    headless::Shot(Shot("orders_save_list.png").c_str());
    headless::ClickButton(MENU_ESCAPE);
    headless::ClickButton(ORDERS_QUIT);
    EXPECT_TRUE(RunOrdersPhaseMenu(0));
    EXPECT_EQ(headless::PendingSteps(), 0);

    gCurrentTextPane = PANE_SLOT_MESSAGE;
    headless::WaitForButton(DEPLOY_MISSION);
    headless::Shot(Shot("deploy_menu_from_bar.png").c_str());
    headless::ClickButton(DEPLOY_QUIT);
    EXPECT_TRUE(RunDeployPhaseMenu(1));
    EXPECT_EQ(headless::PendingSteps(), 0);

    gCurrentTextPane = PANE_SLOT_MESSAGE;
    headless::ClickButton(SECURITY_CONTINUE);
    RunSecurityMenu(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
}

// The "<nation> Player" title stands above the pictures' top row (95), clear of the right
// column, in both menus and for the longest nation name.
TEST_F(PhaseMenuTest, TheTitleStandsAboveThePictures) {
    static int titleBottom, titleRight;
    gTextDrawHook = [](VfxPane, int, int y, const uint8_t*, const char* text) {
        if (text && std::strstr(text, " Player")) {
            titleBottom = y + FontHeight(gCurrentFont);
            titleRight = TextPixelWidth(text);
        }
    };
    gScenario.turn = 1;
    int longest = 0;
    for (int n = 0; n < NATION_COUNT; ++n)
        if (std::strlen(NationName(n)) > std::strlen(NationName(longest))) longest = n;
    gScenario.nation[0] = (uint8_t)longest;
    for (const bool orders : {true, false}) {
        SCOPED_TRACE(orders ? "orders menu" : "deployment menu");
        titleBottom = titleRight = -1;
        headless::ClickButton(orders ? ORDERS_QUIT : DEPLOY_QUIT);
        EXPECT_TRUE(orders ? RunOrdersPhaseMenu(0) : RunDeployPhaseMenu(0));
        EXPECT_GT(titleRight, 0) << NationName(longest);
        EXPECT_LE(titleBottom, 95) << NationName(longest);
    }
    gTextDrawHook = nullptr;
}

TEST_F(PhaseMenuTest, ExitGameAsksAndEndsAtTurn99) {
    gScenario.turn = 1;
    headless::ClickButton(ORDERS_EXIT_GAME);
    headless::WaitPresents(1);
    headless::Key('N', 'n');
    headless::ClickButton(ORDERS_EXIT_GAME);
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    EXPECT_TRUE(RunOrdersPhaseMenu(0));
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(gBattleQuit, 1);
}

TEST_F(PhaseMenuTest, ASavedDeploymentResumesAtItsMenuWithItsFilters) {
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_B;
    gExtraBlock.opFireFilter[2][1] = 5;
    gExtraBlock.artilleryProgramme[1][3] = 8;
    gScenario.menLostTotal[0] = 33;
    headless::ClickButton(DEPLOY_SAVE_GAME);
    headless::WaitForButton(MENU_ESCAPE);
    headless::ClickButton(3);
    headless::WaitPresents(2);
    headless::Key(VK_RETURN, 13);
    headless::WaitPresents(2);
    headless::ClickButton(DEPLOY_QUIT);
    ASSERT_TRUE(RunDeployPhaseMenu(0));

    // Another game in memory, then the saved one loaded and started as START does.
    std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
    gScenario.battlePhase = BATTLE_PHASE_TURN_P2;
    gScenario.menLostTotal[0] = 0;
    ASSERT_TRUE(LoadSavedGame(1, 0));
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_DEPLOY_B);
    EXPECT_EQ(+gExtraBlock.opFireFilter[2][1], 5);
    PrepareUnitsForBattle();
    gBattleCalls.clear();
    headless::ClickButton(DEPLOY_QUIT);
    headless::WaitForButton(ORDERS_QUIT); // the orders menu of turn 1
    headless::ClickButton(ORDERS_START_TURN);
    EndOrdersTurns(1); // neither side has units: the battle ends after the first orders
    LeaveBattleReport();
    RunBattle();
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_GE(gBattleCalls.size(), 1u);
    EXPECT_EQ(gBattleCalls[0], (BattleCallRec{BATTLE_PHASE_DEPLOY_B, 0, "RunDeployPhaseMenu(0)"}));
    EXPECT_EQ(CallsNamed("RunOrdersPhaseMenu(0)").size(), 1u);
    EXPECT_EQ(CallsNamed("FinishBattle").size(), 1u);
    EXPECT_EQ(+gExtraBlock.opFireFilter[2][1], 0) << "the battle report resets the filters";
    EXPECT_EQ(+gExtraBlock.artilleryProgramme[1][3], 8);
    EXPECT_EQ(+gScenario.menLostTotal[0], 33);
}

TEST_F(PhaseMenuTest, ADamagedSaveIsRefusedAndTheGameStaysAsItWas) {
    std::filesystem::create_directories(kit->root + "/saved games");
    std::ofstream(Saved("qvsv005.dat"), std::ios::binary) << "QVRTS_SAVE_V100 damaged";
    gScenario.turn = 6;
    headless::WaitPresents(1); // the box, shot while it waits
    headless::Shot(Shot("load_failure.png").c_str());
    EXPECT_FALSE(LoadSavedGame(5, 0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gScenario.turn, 6);
    EXPECT_NE(std::string(gSaveFault).find("QvSv005.dat"), std::string::npos) << gSaveFault;
}

// A save that cannot be written says why in a message box, keeps the list up, and leaves the old
// file and its title as they were: a folder in the way, a full disk, a failing flush or rename.
TEST_F(PhaseMenuTest, AFailedSaveSaysWhyAndKeepsTheListTheOldFileAndItsTitle) {
    struct Case {
        paths::WriteStep step;
        int error;
        const char* message;
    };
    const Case cases[] = {
        {paths::WRITE_STEP_NONE, 0, "a folder of that name is in the way"},
        {paths::WRITE_STEP_WRITE, ENOSPC, "the disk is full"},
        {paths::WRITE_STEP_SYNC, EIO, "could not be flushed to disk (Input/output error)"},
        {paths::WRITE_STEP_RENAME, EACCES, "could not replace the old one (Permission denied)"},
    };
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1) << gSaveFault;
    const std::string oldGame = FileText(Saved("qvsv004.dat"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const int slot = c.step == paths::WRITE_STEP_NONE ? 3 : 4;
        if (slot == 3) std::filesystem::create_directories(Saved("qvsv003.dat"));
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::strcpy(gSaveComment, "Old title");
        WriteSaveComment(slot, 0);
        const size_t boxes = headless::MessageBoxLog().size();
        paths::InjectWriteFault(c.step, c.error);
        headless::ClickButton(2 + slot);
        headless::WaitPresents(2);
        headless::Type(" and more");
        headless::Key(VK_RETURN, 13);
        headless::ClickButton(MENU_ESCAPE); // the list is still up
        RunSaveGameListScreen(0);
        paths::InjectWriteFault(paths::WRITE_STEP_NONE, 0);
        EXPECT_EQ(headless::PendingSteps(), 0);
        ASSERT_EQ(headless::MessageBoxLog().size(), boxes + 1);
        const std::string box = headless::MessageBoxLog().back();
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, SAVE_KIND_GAME, slot, 0);
        EXPECT_NE(box.find(std::string(name) + ": "), std::string::npos) << box;
        EXPECT_NE(box.find(c.message), std::string::npos) << box;
        EXPECT_NE(box.find("the file that was there is kept"), std::string::npos) << box;
        ReadSaveComment(slot, 0);
        EXPECT_STREQ(gSaveComment, "Old title");
        if (slot == 4) {
            EXPECT_EQ(FileText(Saved("qvsv004.dat")), oldGame);
        }
        for (const auto& e : std::filesystem::directory_iterator(kit->root + "/saved games"))
            EXPECT_NE(e.path().filename().string()[0], '.') << "a temporary file is left";
    }
    EXPECT_TRUE(std::filesystem::is_directory(Saved("qvsv003.dat")));
}

// The automatic saves say why they failed, and keep the files they would have replaced.
TEST_F(PhaseMenuTest, AnAutomaticSaveThatFailsSaysWhy) {
    AutoSaveGame(0);
    gPbemSlot = 2;
    ASSERT_TRUE(AutoSavePbemGame(0, true));
    const std::string game = FileText(Saved("qvsv000.dat"));
    const std::string pbem = FileText(kit->root + "/pbem games/qveml002.dat");
    ASSERT_FALSE(game.empty());
    ASSERT_FALSE(pbem.empty());
    const size_t boxes = headless::MessageBoxLog().size();
    paths::InjectWriteFault(paths::WRITE_STEP_SYNC, ENOSPC);
    AutoSaveGame(0);
    EXPECT_FALSE(AutoSavePbemGame(0, true));
    paths::InjectWriteFault(paths::WRITE_STEP_NONE, 0);
    gPbemSlot = -1;
    const auto& log = headless::MessageBoxLog();
    ASSERT_EQ(log.size(), boxes + 2);
    EXPECT_NE(log[boxes].find("saved games/QvSv000.dat: the disk is full"), std::string::npos)
        << log[boxes];
    EXPECT_NE(log[boxes + 1].find("PBEM Games/QvEml002.dat: the disk is full"), std::string::npos)
        << log[boxes + 1];
    EXPECT_EQ(FileText(Saved("qvsv000.dat")), game);
    EXPECT_EQ(FileText(kit->root + "/pbem games/qveml002.dat"), pbem);
}

TEST_F(PhaseMenuTest, LeavingTheMapListGeneratesTheMap) {
    gUseLoadedMap = 1;
    gControlMode = CONTROL_BOTH_COMPUTER;
    gCompBuy[0] = gCompDeploy[0] = 1;
    // One point a side: the computers buy nothing, and the battle after the map is short.
    gPref[PREF_POINT0] = gPref[PREF_POINT1] = 1;
    headless::ClickButton(MENU_ESCAPE);
    headless::SetPumpCap(2000000); // the computer plays both sides before the report
    LeaveBattleReport();
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    RunBattle();
    headless::SetPumpCap(20000);
    gUseLoadedMap = 0;
    std::vector<std::string> names;
    for (const BattleCallRec& c : gBattleCalls) names.push_back(c.call);
    const auto list = std::find(names.begin(), names.end(), "RunLoadMapListScreen");
    ASSERT_NE(list, names.end());
    EXPECT_EQ(*(list + 1), "GenerateRandomMap");
}

TEST_F(PhaseMenuTest, TwoPlayersHandOverThroughTheSavedGameListAndBothDigIn) {
    gControlMode = CONTROL_BOTH_HUMAN;
    gCompBuy[1] = gCompDeploy[1] = 0;
    // One point a side buys not even the force HQ, so the battle ends after its first turn.
    gPref[PREF_POINT0] = gPref[PREF_POINT1] = 1;
    struct Leg {
        int phase;
        int phaseAfter;
        const char* lastCall;
    };
    // Side 0's purchase; side 1's purchase and deployment; side 0's deployment and the battle.
    const Leg legs[] = {
        {BATTLE_PHASE_SETUP, BATTLE_PHASE_BUY_P2, "RunSaveGameListScreen(0)"},
        {BATTLE_PHASE_BUY_P2, BATTLE_PHASE_DEPLOY_START, "RunSaveGameListScreen(0)"},
        {BATTLE_PHASE_DEPLOY_START, BATTLE_PHASE_OVER, "FinishBattle"}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.phase);
        if (leg.phase != BATTLE_PHASE_DEPLOY_START) {
            headless::ClickButton(999); // purchase DONE
        }
        if (leg.phase == BATTLE_PHASE_SETUP) {
            // Side 0's security menu: no password.
            headless::WaitForButton(SECURITY_PASSWORD);
            headless::ClickButton(SECURITY_CONTINUE);
        }
        if (leg.phase == BATTLE_PHASE_BUY_P2) {
            headless::WaitForButton(DEPLOY_MISSION);
            headless::ClickButton(DEPLOY_QUIT);
        }
        if (leg.phase != BATTLE_PHASE_DEPLOY_START) {
            headless::WaitForButton(26); // the list's last row
            headless::ClickButton(MENU_ESCAPE);
        } else {
            headless::WaitForButton(DEPLOY_MISSION);
            headless::ClickButton(DEPLOY_QUIT);
            headless::WaitForButton(ORDERS_QUIT);
            headless::ClickButton(ORDERS_START_TURN);
            EndOrdersTurns(1);
            LeaveBattleReport();
        }
        gScenario.battlePhase = static_cast<int8_t>(leg.phase);
        gBattleCalls.clear();
        RunBattle();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(+gScenario.battlePhase, leg.phaseAfter);
        ASSERT_FALSE(gBattleCalls.empty());
        EXPECT_EQ(gBattleCalls.back().call, leg.lastCall);
    }
    EXPECT_EQ(CallsNamed("DigInSideUnits").size(), 2u);
}

TEST_F(PhaseMenuTest, ThreeWrongPasswordsLeaveTheBattleUnsaved) {
    gAnswerCalls.clear();
    gBattleAnswerHook = AnswerForTest;
    gEmail.password[0][0] = 'k';
    struct Case {
        const char* name;
        int phase, turn;
        const char* menu;
    };
    const Case cases[] = {
        {"side 0's orders", BATTLE_PHASE_TURN_P1, 1, "RunOrdersPhaseMenu(0)"},
        {"side 0's deployment", BATTLE_PHASE_DEPLOY_B, 0, "RunDeployPhaseMenu(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gPasswordAnswers = {false, false, false, true};
        gAnswerCalls.clear();
        gBattleCalls.clear();
        gScenario.battlePhase = static_cast<int8_t>(c.phase);
        gScenario.turn = static_cast<int8_t>(c.turn);
        RunBattle();
        EXPECT_EQ(gAnswerCalls, std::vector<std::string>(3, "CheckPlayerPassword(0)"));
        ASSERT_FALSE(gBattleCalls.empty());
        EXPECT_EQ(gBattleCalls.back().call, c.menu) << "nothing runs after the menu";
        EXPECT_EQ(+gScenario.battlePhase, c.phase);
        EXPECT_EQ(+gScenario.turn, c.turn);
        EXPECT_FALSE(std::filesystem::exists(Saved("qvsv000.dat")));
        EXPECT_FALSE(std::filesystem::exists(kit->root + "/pbem games/qveml000.dat"));
    }
    // The third try right opens the menu.
    gPasswordAnswers = {false, false, true};
    gAnswerCalls.clear();
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_B;
    gScenario.turn = 0;
    headless::ClickButton(DEPLOY_QUIT);
    EXPECT_TRUE(RunDeployPhaseMenu(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gAnswerCalls.size(), 3u);
}
