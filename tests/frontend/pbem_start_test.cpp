// START on the main menu's PBEM and tournament lists: the security step's messages and which of
// its codes start the game, and a tournament scenario turned into a PBEM game by player 1 (or
// left with Esc on his security menu, which starts and saves nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "battle/security_menu.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "shell/text_output.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/pbem_passwords.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> gShown;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gShown.push_back(text);
}

constexpr int MENU_LIST_SAVED = 200, MENU_LIST_PBEM = 8, MENU_LIST_TOURNAMENTS = 9,
              MENU_START = 101, MENU_EXIT = 999, LIST_ROW = 500;

class PbemStartTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        if (HasFatalFailure()) return;
        gShown.clear();
        SetTextDrawHook(RecordText);
        gBattleCalls.clear();
        gBattleTraceHook = RecordBattleCall;
        gBattleAnswerHook = AnswerForTest;
        gAnswerCalls.clear();
        gPasswordAnswers.clear(); // the phase menu's password is typed wrong: back to the menu
        waits = gWaitsEnabled;
        gWaitsEnabled = 0;
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gBattleTraceHook = nullptr;
        gBattleAnswerHook = nullptr;
        gWaitsEnabled = waits;
        gPBEMMode = 0;
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
        MenuScreenTest::TearDown();
    }
    bool Shown(const std::string& text) const {
        for (const std::string& t : gShown)
            if (t == text) return true;
        return false;
    }
    // A message box's text: each of its lines drawn.
    bool ShownLines(const std::string& text) const {
        std::stringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (!Shown(line)) return false;
        return true;
    }
    // A game of two players begun in slot 4 and handed to player 2 in his first turn.
    void MakePbemGame(int mode, bool passwords = true) {
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        if (passwords) {
            GiveTestPassword(0);
            GiveTestPassword(1);
        }
        gPBEMMode = mode;
        gScenario.turn = 1;
        for (int phase : {BATTLE_PHASE_BUY_P2, BATTLE_PHASE_DEPLOY_A, BATTLE_PHASE_TURN_P2}) {
            gScenario.battlePhase = static_cast<int8_t>(phase);
            UpdatePbemLedger(4, 0, 0, 0, -1);
            ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, 4, 0, gPbemSaveBlockList), 1) << gSaveFault;
        }
        std::ofstream(File("pbem games/qveml004.cmt")) << "A game";
        ResetGameTables();
        gPBEMMode = 0;
    }
    std::string ReadFile(const std::string& rel) const {
        std::ifstream in(File(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces a kit file (never written through its link into the shared folder).
    void Replace(const std::string& rel, const std::string& bytes) {
        fs::remove(File(rel));
        std::ofstream(File(rel), std::ios::binary) << bytes;
    }
    static void Press(int id) {
        headless::WaitForButton(id);
        headless::WaitPresents(3);
        headless::ClickButton(id);
    }
    // From the scenario list to the PBEM list (or on to the tournaments) and START on a row.
    static void StartRow(int list, int row) {
        Press(MENU_LIST_SAVED);
        Press(MENU_LIST_PBEM);
        if (list == MENU_LIST_TOURNAMENTS) Press(MENU_LIST_TOURNAMENTS);
        Press(LIST_ROW + row);
        Press(MENU_START);
    }
    uint8_t waits = 1;
};

TEST_F(PbemStartTest, FullSecurityStopsOnAChangedOrderOfBattleAndBasicOnlyWarns) {
    struct Case {
        const char* what;
        int mode;
        bool passwords;
        bool changeSideOne;
        const char* message;
        bool starts;
    } cases[] = {
        {"full, all as it was", 0, true, false, nullptr, true},
        {"full, side 1's file changed", 0, true, true,
         "Security - Player 2 Obat file different or corrupt\n", false},
        {"basic, side 1's file changed", PBEM_MODE_BASIC, true, true,
         "BASIC SECURITY WARNING! - Changes have been detected in Player 2's Obat file.\n Press "
         "any key to continue\n",
         true},
        {"no passwords: no security step", 0, false, true, nullptr, true},
    };
    const std::string kitOob = ReadFile("game data/oobs/obat044.obf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replace("game data/oobs/obat044.obf", kitOob);
        MakePbemGame(c.mode, c.passwords);
        if (c.changeSideOne) Replace("game data/oobs/obat044.obf", kitOob + "x");
        gShown.clear();
        gBattleCalls.clear();
        gAnswerCalls.clear();
        ResetMainMenuState();
        StartRow(MENU_LIST_PBEM, 4);
        if (c.message) {
            headless::WaitPresents(3);
            headless::Shot(
                TestShotPath(c.mode ? "pbem-basic-warning.png" : "pbem-full-stop.png").c_str());
            headless::Key(VK_RETURN, 13);
        }
        if (!c.passwords) { // the orders menu of player 2, left with EXIT GAME
            Press(ORDERS_EXIT_GAME);
            headless::WaitPresents(3);
            headless::Key('Y', 'y');
        }
        Press(MENU_EXIT);
        RunMainMenu();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_TRUE(!c.message || ShownLines(c.message));
        EXPECT_EQ(!CallsNamed("RunOrdersPhaseMenu(1)").empty(), c.starts);
    }
    Replace("game data/oobs/obat044.obf", kitOob);
}

// The tournament file of slot 3 becomes the PBEM game of slot 6: player 1 sets his password,
// saves into the PBEM list, and the driver records the start for player 2, who buys nothing.
TEST_F(PbemStartTest, ATournamentBecomesAPbemGameSavedForPlayerTwo) {
    ResetGameTables();
    MakeTestMap(40, 30);
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    GiveTestPassword(1); // player 2's initial password, set by the scenario's maker
    gScenario.initialPasswordMark = gScenario.initialPasswordMarkB = INITIAL_PASSWORD_MARK;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_TOURNAMENT, 3, 0, nullptr), 1) << gSaveFault;
    ResetGameTables();

    StartRow(MENU_LIST_TOURNAMENTS, 3);
    Press(SECURITY_PASSWORD);
    headless::Type("Alpha");
    headless::Key(VK_RETURN, 13);
    Press(SECURITY_CONTINUE);
    Press(2 + 6); // the PBEM GAME LIST's row of slot 6
    headless::WaitPresents(3);
    headless::Key(VK_RETURN, 13); // the generated title
    Press(MENU_EXIT);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_TRUE(fs::exists(File("pbem games/qveml006.dat")));
    EXPECT_EQ(CallsNamed("AutoSavePbemGame(0)").size(), 1u);

    ResetGameTables();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_PBEM, 6, 0, gPbemSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_BUY_P2);
    EXPECT_TRUE(SideHasPassword(0));
    EXPECT_TRUE(SideHasPassword(1)) << "player 2's initial password travels";
    EXPECT_EQ(+gScenario.initialPasswordMark, INITIAL_PASSWORD_MARK);
    int32_t word = 0;
    std::memcpy(&word, gPbemBlock + 16, 4);
    EXPECT_EQ(word, 6) << "the start was recorded in the PBEM slot";
    std::memcpy(&word, gPbemBlock + 20, 4);
    EXPECT_EQ(word, 1) << "from a scenario: player 2 buys nothing";
    EXPECT_TRUE(PlayerPasswordMatches(0, "ALPHA"));
}

TEST_F(PbemStartTest, EscOnPlayerOnesSecurityMenuStartsAndSavesNothing) {
    ResetGameTables();
    MakeTestMap(40, 30);
    GiveTestPassword(1);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_TOURNAMENT, 3, 0, nullptr), 1) << gSaveFault;
    ResetGameTables();
    StartRow(MENU_LIST_TOURNAMENTS, 3);
    headless::WaitForButton(SECURITY_PASSWORD);
    headless::WaitPresents(3);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(2);
    headless::Key('Y', 'y');
    Press(MENU_EXIT);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Shown("Abort setting password ? [Y/N]"));
    EXPECT_TRUE(gBattleCalls.empty());
    EXPECT_FALSE(fs::exists(File("pbem games")) && !fs::is_empty(File("pbem games")));
}

// A game file that came without its title is listed, so that the next save does not take it.
TEST_F(PbemStartTest, APbemGameWithoutItsTitleIsListedAsUntitled) {
    MakePbemGame(0);
    fs::remove(File("pbem games/qveml004.cmt"));
    Press(MENU_LIST_SAVED);
    Press(MENU_LIST_PBEM);
    Press(MENU_EXIT);
    RunMainMenu();
    EXPECT_TRUE(Shown(UNTITLED_PBEM_TITLE));
    EXPECT_TRUE(Shown("-- Empty PBEM Game --"));
}

} // namespace
