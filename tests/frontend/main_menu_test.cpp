// The main menu driven through the headless backend by button id: the first display, Esc,
// paging, the selection, DELETE, the closing screens and the way into the quick battle set-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/preferences_screen.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "tests/fixtures/test_files.h"
#include "tests/fixtures/text_fit.h"
#include "tests/frontend/menu_fixture.h"

namespace fs = std::filesystem;

namespace {

// Lines the closing screens printed, caught at the text seam.
std::vector<std::string> gPrinted;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gPrinted.push_back(text);
}

class MainMenuTest : public MenuScreenTest {
protected:
    void TearDown() override {
        SetTextDrawHook(nullptr);
        MenuScreenTest::TearDown();
    }
    void WriteSavedGame(int slot) {
        char name[64];
        std::snprintf(name, sizeof name, "saved games/qvsv%3.3d.dat", slot);
        std::ofstream(File(name)) << "QVRTS_SAVE_V100 damaged";
        std::snprintf(name, sizeof name, "saved games/qvsv%3.3d.cmt", slot);
        std::ofstream(File(name)) << "title";
    }
    bool SavedGameExists(int slot, const char* ext) {
        char name[64];
        std::snprintf(name, sizeof name, "saved games/qvsv%3.3d.%s", slot, ext);
        return fs::exists(File(name));
    }
};

} // namespace

TEST_F(MainMenuTest, OpensOnTheScenarioListWithRowZeroSelectedEscRedrawsExitCloses) {
    static MainMenuStateRec seen;
    static bool pressed;
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("main-menu-640.png").c_str());
    gPresentHook = [](int) {
        if (!gActiveMenus) return; // the closing screens
        seen = gMainMenuState;
        const ButtonRec* row = FindButton(gActiveMenus, 500);
        pressed = row && (row->state & BUTTON_PRESSED);
    };
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(2);
    headless::ClickButton(999);
    gPrinted.clear();
    SetTextDrawHook(RecordText);
    RunMainMenu();
    gPresentHook = nullptr;
    EXPECT_EQ(headless::PendingSteps(), 0) << "Esc did not leave: EXIT was found afterwards";
    EXPECT_EQ(seen.listKind, LIST_SCENARIOS);
    EXPECT_EQ(seen.selectedRow, 500);
    EXPECT_TRUE(pressed) << "slot 0 is drawn selected, also after Esc";
    EXPECT_EQ(gActiveMenus, nullptr);
    int closing = 0;
    for (const std::string& line : gPrinted)
        if (line.rfind("Closing Down ", 0) == 0) {
            EXPECT_EQ(line, std::string("Closing Down ") + std::string(closing, '.'));
            ++closing;
        }
    EXPECT_EQ(closing, 5) << "the quote is shown with 0 to 4 dots";
}

TEST_F(MainMenuTest, PagingStopsAtTheLastPageOfEachList) {
    struct Case {
        int leftPresses; // presses of the left list button: none (scenarios), two (PBEM games)
        int lastBase;
    };
    for (const Case c : {Case{0, 975}, Case{2, 225}}) {
        SCOPED_TRACE(c.lastBase);
        headless::WaitPresents(2);
        // Each press rebuilds the screen: the next waits for the new one.
        for (int i = 0; i < c.leftPresses; ++i) {
            headless::ClickButton(i == 0 ? 200 : 8);
            headless::WaitPresents(3);
        }
        for (int i = 0; i < c.lastBase / 25; ++i) {
            headless::ClickButton(601);
            headless::WaitPresents(3);
        }
        static int16_t base;
        static bool nextShown;
        headless::WaitPresents(2);
        headless::ClickButton(999);
        gPresentHook = [](int) {
            base = gMainMenuState.pageBase;
            nextShown = gActiveMenus && FindButton(gActiveMenus, 601);
        };
        RunMainMenu();
        gPresentHook = nullptr;
        EXPECT_EQ(base, c.lastBase);
        EXPECT_FALSE(nextShown);
    }
}

TEST_F(MainMenuTest, DeleteAsksAndOnlyYDeletesBothFilesNeverSlotZero) {
    struct Case {
        int slot;
        int key;
        bool deleted;
    };
    const Case cases[] = {
        {3, 'y', true}, {4, 'Y', true}, {5, 'n', false}, {6, 27, false}, {0, 'y', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        WriteSavedGame(c.slot);
        if (c.slot > 0) {
            headless::WaitPresents(2); // the question is up
            headless::Key(c.key, c.key);
        }
        DeleteSavedGameFile(c.slot, 1);
        EXPECT_EQ(!SavedGameExists(c.slot, "dat"), c.deleted);
        EXPECT_EQ(!SavedGameExists(c.slot, "cmt"), c.deleted);
    }
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(MainMenuTest, BattleLeadsToTheSetUpAndItsExitBackToACleanMenu) {
    gScenario.turn = 7;
    gCamp = 1;
    headless::ClickButton(4);
    headless::WaitForButton(199);
    headless::Shot(TestShotPath("quick-battle-setup.png").c_str());
    headless::ClickButton(198);
    headless::ClickButton(999);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gScenario.turn, 0) << "the menu's clean start";
    EXPECT_EQ(gCamp, 0);
    EXPECT_EQ(gBattleMusicOn, 0);
}

TEST_F(MainMenuTest, ADamagedSavedGameGivesTheLoadersMessageAndTheMenuStays) {
    WriteSavedGame(2);
    headless::WaitPresents(3);
    headless::ClickButton(200);
    headless::WaitPresents(3);
    headless::ClickButton(502);
    headless::WaitPresents(3);
    headless::ClickButton(101);
    headless::WaitPresents(3);
    headless::ClickButton(999);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_NE(std::string(gSaveFault).find("QvSv002.dat"), std::string::npos)
        << gSaveFault << " list " << gMainMenuState.listKind;
}

// START on a scenario that holds only its header: the failure box names the first missing block,
// and the menu stays, with no set-up begun from the tables as they were.
TEST_F(MainMenuTest, StartOnACutShortScenarioShowsTheFailureBoxAndTheMenuStays) {
    fs::remove(File("scenarios/qvscn000.dat"));
    std::ofstream(File("scenarios/qvscn000.dat"), std::ios::binary)
        << std::string("QVRTS_SAVE_V100\0\0\0\0\0", 20);
    gScenario.turnLimit = 9;
    headless::WaitPresents(3);
    headless::ClickButton(101); // START on the scenario list's row 0
    headless::WaitPresents(2);  // the box, shot while it waits
    headless::Shot(TestShotPath("main-menu-cut-short.png").c_str());
    headless::WaitPresents(3);
    headless::ClickButton(999);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0) << "the menu came back";
    EXPECT_NE(std::string(gSaveFault)
                  .find("qvscn000.dat: the file is cut short: block 1 (gUnit) is missing"),
              std::string::npos)
        << gSaveFault;
}

// On a wider screen the whole 640 x 480 menu is centred: its panes, its help line and its buttons.
TEST_F(MainMenuTest, OnAWiderScreenTheMenuIsCentred) {
    OpenScreen(1024, 768);
    const int dx = 192, dy = 144;
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("main-menu-1024.png").c_str());
    headless::Click(dx + 454 + 20, dy + 413 + 8);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0) << "EXIT is where the centred screen puts it";
    EXPECT_EQ(gPaneRects[PANE_SLOT_FULL].x0, dx);
    EXPECT_EQ(gPaneRects[PANE_SLOT_FULL].y0, dy);
    EXPECT_EQ(gPaneRects[PANE_SLOT_TEXT_WINDOW].x0, dx + 66);
    EXPECT_EQ(gPaneRects[PANE_SLOT_TEXT_WINDOW].y0, dy + 4);
}

// A quick battle of the U.S. Army assaulting Russia in May 1985, player 1 human with the computer
// buying and deploying for both: the header names the nations, the date and a place, and the
// first orders screen's automatic save holds the set-up.
TEST_F(MainMenuTest, AQuickBattleFromTheMenuIsSavedWithItsSetUp) {
    LoadPreferences(); // as the start-up does: the map size among them
    gPref[PREF_MAP_WIDTH] = 50;
    gPref[PREF_MAP_HEIGHT] = 30;
    SavePreferences();
    const auto press = [](int id) {
        headless::ClickButton(id);
        headless::WaitPresents(3);
    };
    // Player 1 ends the game from the orders screen (219, "y"), then EXIT leaves the menu.
    const auto endGameAndLeave = [] {
        headless::WaitForButton(219);
        headless::WaitPresents(3);
        headless::ClickButton(219);
        headless::WaitPresents(3);
        headless::Key('Y', 'y');
        headless::WaitForButton(999);
        headless::WaitPresents(3);
        headless::ClickButton(999);
    };
    headless::WaitPresents(2);
    press(4);
    headless::WaitForButton(199);
    headless::WaitPresents(3);
    for (int id : {14, 1001, 13, 238, 240, 240, 240, 240, 240, 174, 380, 480}) press(id);
    headless::ClickButton(199);
    headless::WaitForButton(2); // the orders phase menu of player 1
    headless::WaitPresents(3);
    headless::ClickButton(2);
    // The orders screen: END TURN saves the game.
    headless::WaitForButton(26);
    headless::WaitPresents(3);
    headless::ClickButton(26);
    headless::WaitPresents(3);
    headless::Key('Y', 'y');
    // The computer plays side 1's half; on turn 2 player 1 ends the game from the orders screen.
    endGameAndLeave();
    gPrinted.clear();
    SetTextDrawHook(RecordText);
    RunMainMenu();
    SetTextDrawHook(nullptr);
    ASSERT_EQ(headless::PendingSteps(), 0);
    const auto printed = [](const std::string& text) {
        for (const std::string& line : gPrinted)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(printed("U.S.Army vs Russia"));
    EXPECT_TRUE(printed("Date: 5/1985"));

    ResetGameTables();
    ASSERT_TRUE(LoadSavedGame(0, 0)) << gSaveFault;
    EXPECT_EQ(+gScenario.nation[0], 12);
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(+gScenario.month, 5);
    EXPECT_EQ(+gScenario.year, 85);
    EXPECT_EQ(+gScenario.mission[0], MISSION_ASSAULT);
    EXPECT_EQ(+gScenario.mission[1], MISSION_DEFEND);
    // Who plays travels in the e-mail copies; the resume takes it from there.
    EXPECT_EQ(gEmail.controlMode, CONTROL_P2_COMPUTER);
    EXPECT_EQ(+gEmail.computerSide[0], 0);
    EXPECT_EQ(+gEmail.computerSide[1], 1);
    EXPECT_EQ(+gCompBuy[0], 1);
    EXPECT_EQ(+gCompDeploy[0], 1);
    EXPECT_GE(+gScenario.visibility, 1);
    EXPECT_LE(+gScenario.visibility, 99);
    EXPECT_GE(gScenario.locationId, 0);
    EXPECT_NE(gScenario.locationName[0], 0) << "a place in Germany";
    EXPECT_EQ(gMaxX, 50) << "the preferences' map size";
    EXPECT_EQ(gMaxY, 30);

    // START on that save: the battle against the computer goes on through the player control
    // screen, player 2 still the computer, and player 1 ends it from the orders screen.
    ResetGameTables();
    ResetMainMenuState();
    headless::WaitPresents(2);
    press(200); // the saved games
    press(500); // slot 0
    headless::ClickButton(101);
    headless::WaitForButton(182);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("player-control-resume.png").c_str());
    headless::ClickButton(199);
    endGameAndLeave();
    RunMainMenu();
    ASSERT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gControlMode, CONTROL_P2_COMPUTER);
    EXPECT_EQ(+gComputerSide[0], 0);
    EXPECT_EQ(+gComputerSide[1], 1);
}

TEST_F(MainMenuTest, TheSetUpsFlagsFollowTheDate) {
    // From the settings' 5/1970 by the date arrows: 6/1991 (Croatia there, the Ukraine not yet)
    // and 10/1990 (the DDR gone).
    constexpr int MONTH_UP = 202, DECADE_UP = 238, YEAR_UP = 240;
    struct Case {
        std::vector<int> steps;
        const char* shot;
    };
    const Case cases[] = {
        {{DECADE_UP, DECADE_UP, YEAR_UP, MONTH_UP}, "quick-battle-setup-6-91.png"},
        {{DECADE_UP, DECADE_UP, MONTH_UP, MONTH_UP, MONTH_UP, MONTH_UP, MONTH_UP},
         "quick-battle-setup-10-90.png"},
    };
    for (const Case& c : cases) {
        headless::ClickButton(4);
        headless::WaitForButton(199);
        headless::WaitPresents(3);
        for (int id : c.steps) {
            headless::ClickButton(id);
            headless::WaitPresents(3);
        }
        headless::Shot(TestShotPath(c.shot).c_str());
        headless::ClickButton(198);
        headless::ClickButton(999);
        RunMainMenu();
        EXPECT_EQ(headless::PendingSteps(), 0);
    }
}

TEST_F(MainMenuTest, ThePreferencesScreenSetsTheMapSizeAndKeepsItInTheFile) {
    LoadPreferences();
    gPref[PREF_MAP_WIDTH] = 50;
    gPref[PREF_MAP_HEIGHT] = 30;
    SavePreferences();
    // Map width up twice, height down once, then EXIT.
    headless::WaitForButton(234);
    headless::WaitPresents(3);
    for (int id : {234, 234, 142}) {
        headless::ClickButton(id);
        headless::WaitPresents(3);
    }
    headless::Shot(TestShotPath("preferences-map-size.png").c_str());
    headless::ClickButton(PREF_SCREEN_EXIT);
    TextFitCheck fit;
    RunPreferencesScreen(1, 1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    fit.Expect("the preferences screen");
    const int width = gPref[PREF_MAP_WIDTH], height = gPref[PREF_MAP_HEIGHT];
    EXPECT_GT(width, 50);
    EXPECT_LT(height, 30);
    EXPECT_EQ(gMaxX, width) << "the next battle's map";
    EXPECT_EQ(gMaxY, height);
    gPref[PREF_MAP_WIDTH] = 0;
    LoadPreferences();
    EXPECT_EQ(gPref[PREF_MAP_WIDTH], width) << "kept in the preferences file";
    EXPECT_EQ(gPref[PREF_MAP_HEIGHT], height);
}

namespace {

// Where the waiting unit stood when the battle driver made its first call; the call then ends the
// battle (and the menu) at once.
struct HeldBackRec {
    bool seen = false;
    int16_t x = 0;
    uint8_t offMap = 0;
};
HeldBackRec gHeldBack;
struct StopBattle {};
void NoteHeldBack(int, int, const char*) {
    gHeldBack = {true, gLoc[0].x, gUnit[0].offMap};
    throw StopBattle{};
}

} // namespace

// START on a scenario holds its reinforcements back before the battle begins: a unit due on
// turn 2 waits off the map.
TEST_F(MainMenuTest, AScenariosStartHoldsItsReinforcementsBack) {
    MakeSmallBattle(0);
    PlaceTestUnit(0, 10, 10, 0, 1);
    gUnit[0].reinfTurn = 2;
    gUnit[0].men = 8;
    PlaceTestUnit(1, 30, 10, 1, 1);
    gUnit[1].men = 8;
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_A;
    gScenario.scenarioFlag = 1;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_SCENARIO, 0, 0, nullptr), 1) << gSaveFault;
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", "Reserves");
    WriteScenarioComment(0);
    ResetGameTables();
    headless::WaitPresents(2);
    headless::ClickButton(500); // slot 0 of the scenario list the menu opens on
    headless::WaitPresents(3);
    headless::ClickButton(101);
    headless::WaitForButton(199); // the player control screen
    headless::WaitPresents(3);
    headless::ClickButton(199);
    gHeldBack = {};
    gBattleTraceHook = NoteHeldBack;
    try {
        RunMainMenu();
    } catch (const StopBattle&) {
    }
    gBattleTraceHook = nullptr;
    ASSERT_TRUE(gHeldBack.seen) << "the battle began";
    EXPECT_EQ(gHeldBack.x, -1) << "off the map";
    EXPECT_EQ(+gHeldBack.offMap, 1);
}
