// The map, scenario and tournament save lists, the scenario list with its briefing and the main
// menu's list panel, driven by button id on the headless display: what each saves under which
// title, what Esc and a refused password leave, what LOAD reads, and each kind's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/battle_driver.h"
#include "campaign/user_campaign.h"
#include "frontend/list_type_panel.h"
#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/pane_slots.h"
#include "tests/gamedata/list_screens_fixture.h"

namespace {

// These tests drive whole screens without a user. A test first queues clicks, keys, waits and
// screenshots on the headless display, then calls the screen's run function, which works through
// that queue until the screen closes. A pending count of zero afterwards shows that the steps were
// all taken, and the texts collected in gDrawnTexts show what was drawn. Results are then checked
// on disk and in the globals that the load and comment functions fill. Steps must be queued before
// the run call, since that call returns only once the screen is left.
constexpr int ROW_FIRST = 2; // the save lists' first row; the scenario list's is 500
constexpr int SCENARIO_ROW = 500, SCENARIO_LOAD = 800, SCENARIO_MORE = 701;

using SaveListScreenTest = ListScreenTest;

// A missing button gives the text "(none)", so a comparison with an expected title fails with a
// readable message instead of following a null pointer.
std::string Caption(const ButtonMenuRec& menu, int id) {
    const ButtonRec* b = FindButton(&menu, id);
    return b ? b->caption : "(none)";
}

} // namespace

// Return is pressed without typing anything, so the title saved is the one the name entry offers
// by itself. Row id 2 + 12 = 14 stands for slot 12, which gives both the file number and "Map 12".
TEST_F(SaveListScreenTest, AnEmptyMapSlotIsSavedAsMapAndItsNumber) {
    headless::WaitForButton(MENU_ESCAPE);
    headless::Shot(TestShotPath("save_map_list.png").c_str());
    headless::ClickButton(ROW_FIRST + 12);
    // The two presents keep the key back until the click on the row has been drawn, so that it
    // reaches the name entry and not the list.
    headless::WaitPresents(2);
    headless::Key(VK_RETURN, 13);
    RunSaveMapListScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("maps/qvmap12.dat")));
    ReadMapComment(12);
    EXPECT_STREQ(gMapComment, "Map 12");
}

// The first Esc is a key for the name entry, the second a click on the list's own button. That
// second step can only be used up if the list is still running, so the pending count of zero
// proves that it stayed. Neither the map nor its title file may be left behind.
TEST_F(SaveListScreenTest, EscInTheNameSavesNoMapAndKeepsTheList) {
    headless::ClickButton(ROW_FIRST + 7);
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::ClickButton(MENU_ESCAPE); // still the list
    RunSaveMapListScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("maps/qvmap07.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path("maps/qvmap07.cmt")));
}

TEST_F(SaveListScreenTest, AScenarioSavedUnderItsTitleIsPickedWithItsBriefingAndLoaded) {
    // A marker value: the limit is 17 when saved and 5 before the load, so 17 at the end can only
    // have come from the file.
    gScenario.turnLimit = 17;
    headless::WaitForButton(MENU_ESCAPE);
    headless::Shot(TestShotPath("scenario_save_list.png").c_str());
    headless::ClickButton(ROW_FIRST + 3);
    headless::WaitPresents(2);
    headless::Type("Ridge");
    headless::Key(VK_RETURN, 13);
    RunScenarioSaveListScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_TRUE(std::filesystem::exists(Path("scenarios/qvscn003.dat")));
    ReadScenarioComment(3);
    EXPECT_STREQ(gScenarioComment, "Ridge");

    std::string briefing = "Hold the ridge until the relief column arrives.*";
    // Eighty repeats make the briefing long enough for the list to offer its MORE button, which
    // the steps below wait for and click.
    for (int i = 0; i < 80; ++i) briefing += "More of the briefing, line by line.*";
    WriteFile("scenarios/qvscn003.txt", briefing);
    gScenario.turnLimit = 5;
    // 99 is neither the picked slot 3 nor the -1 of a cancelled list, so both results must have
    // been written by the screen.
    int slot = 99;
    headless::ClickButton(SCENARIO_LOAD); // nothing picked: nothing happens
    headless::ClickButton(SCENARIO_ROW + 3);
    headless::WaitForButton(SCENARIO_MORE);
    headless::Shot(TestShotPath("scenario_list.png").c_str());
    headless::ClickButton(SCENARIO_MORE);
    headless::WaitPresents(1);
    headless::ClickButton(SCENARIO_LOAD);
    EXPECT_TRUE(RunScenarioListScreen(&slot));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(+gScenario.turnLimit, 17);
    EXPECT_TRUE(Drew("Ridge"));
    EXPECT_TRUE(DrewStarting("Hold the ridge until the relief"));

    // A second run that is left at once returns false and overwrites the 3 from the first run with
    // -1.
    headless::ClickButton(MENU_ESCAPE);
    EXPECT_FALSE(RunScenarioListScreen(&slot));
    EXPECT_EQ(slot, -1);
}

TEST_F(SaveListScreenTest, ADamagedScenarioShowsTheFailureBoxAndTheListStays) {
    // The file opens with the header's 15 letters, but text stands where a good header has zero
    // bytes. It is 23 bytes long, so after a 20-byte header only 3 bytes would remain, fewer than
    // the 9 of a block header.
    WriteFile("scenarios/qvscn004.dat", "QVRTS_SAVE_V100 damaged");
    gScenario.turnLimit = 9;
    EXPECT_FALSE(LoadScenario(4));
    EXPECT_NE(std::string(gSaveFault).find("qvscn004.dat"), std::string::npos) << gSaveFault;
    EXPECT_FALSE(LoadTournamentGame(4));
    // Both refused loads must leave the live scenario as it was, so the limit is still the 9 set
    // above.
    EXPECT_EQ(+gScenario.turnLimit, 9);

    int slot = 0;
    headless::ClickButton(SCENARIO_ROW + 4);
    headless::ClickButton(SCENARIO_LOAD);
    // The LOAD button can only be waited for again once the failure box has gone and the list is
    // back. The Esc after it then closes the list, not the box.
    headless::WaitForButton(SCENARIO_LOAD); // the list again
    headless::ClickButton(MENU_ESCAPE);
    EXPECT_FALSE(RunScenarioListScreen(&slot));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(slot, -1);
    EXPECT_TRUE(Drew("Save game failed to load !!!\n"));
}

// The box shows the whole reason, broken into lines where it is too long for one: the file, the
// block by its name and what is wrong with it.
TEST_F(SaveListScreenTest, TheFailureBoxShowsTheWholeReason) {
    // A recorder buffer block with size 0: the header itself is complete, and the reason must name
    // the block and say that it is empty.
    const SaveBlockHeaderRec head{SAVE_BLOCK_REC_BUFFER_0, 0, 0};
    // The length 20 is given because the header text contains zero bytes, at which a plain string
    // would end. With the 9 bytes of the block header the file is 29 bytes long.
    WriteFile("saved games/qvsv012.dat", std::string("QVRTS_SAVE_V100\0\0\0\0\0", 20) +
                                             std::string(reinterpret_cast<const char*>(&head), 9));
    gDrawnTexts.clear();
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("load_failure_whole.png").c_str());
    EXPECT_FALSE(LoadSavedGame(12, 0));
    const std::string fault = gSaveFault;
    EXPECT_NE(fault.find("block 49 (gRecChannelBuffer[0]) is empty"), std::string::npos) << fault;
    // The drawn lines, without the heading, are joined by single spaces. Equality with the reason
    // shows that no word was lost and that lines were broken only at spaces.
    std::string shown;
    for (const DrawnTextRec& t : gDrawnTexts)
        if (t.text != "Save game failed to load !!!\n")
            shown += (shown.empty() ? "" : " ") + t.text;
    EXPECT_EQ(shown, fault);
    const size_t lines = gDrawnTexts.size() - 1;
    EXPECT_GE(lines, 1u);
    // 392 pixels is the width that a line of the box may take, and the heading is held to it as
    // well.
    for (const DrawnTextRec& t : gDrawnTexts) EXPECT_LE(TextPixelWidth(t.text.c_str()), 392);

    // A reason too long for one line goes on the next.
    std::snprintf(gSaveFault, sizeof gSaveFault, "%s",
                  "scenarios/qvscn004.dat: the file is cut short: block 59 (gExtraBlock) is "
                  "missing, and more words to show that a long reason runs onto a second line");
    // Cleared again, so that the lines of the first box do not count towards the second.
    gDrawnTexts.clear();
    ShowLoadFailureBox();
    headless::WriteLastFramePng(TestShotPath("load_failure_long.png").c_str());
    shown.clear();
    for (const DrawnTextRec& t : gDrawnTexts)
        if (t.text != "Save game failed to load !!!\n")
            shown += (shown.empty() ? "" : " ") + t.text;
    EXPECT_EQ(shown, gSaveFault);
    EXPECT_GE(gDrawnTexts.size(), 3u) << "two lines of reason under the heading";
}

// Both cases use slot 1, and the aborted one must come first. If it had stored its title, the
// second run would start from "Tournament-1 (empty) Final" and end with " Final" twice.
TEST_F(SaveListScreenTest, ATournamentIsSavedOnlyOncePlayerTwoSetThePassword) {
    struct Case {
        bool password;
        const char* title; // the title file after the save
    };
    const Case cases[] = {{false, "Tournament-1 (empty)"}, {true, "Tournament-1 (empty) Final"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password ? "set" : "aborted");
        // The hook answers in place of player two: true counts as a password set, false as the
        // entry given up.
        gBattleAnswerHook = c.password ? [](const char*, int) { return true; }
                                       : [](const char*, int) { return false; };
        gDrawnTexts.clear();
        headless::WaitForButton(MENU_ESCAPE);
        if (c.password) headless::Shot(TestShotPath("tournament_save_list.png").c_str());
        headless::ClickButton(ROW_FIRST + 1);
        headless::WaitPresents(2);
        headless::Type(" Final"); // behind the title as it reads
        headless::Key(VK_RETURN, 13);
        // After an abort the list is still open and needs a step to leave it. After a save no Esc
        // is queued, so the list has to close by itself.
        if (!c.password) headless::ClickButton(MENU_ESCAPE); // the list stays
        RunTournamentSaveListScreen();
        // Taken out before the checks, so that the hook does not stay set for whatever runs next.
        gBattleAnswerHook = nullptr;
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_TRUE(Drew("Tournament-1 (empty)"));
        EXPECT_EQ(std::filesystem::exists(Path("tournaments/qvtscn001.dat")), c.password);
        EXPECT_EQ(Drew("Tourney Saved OK!"), c.password);
        ReadTournamentComment(1);
        EXPECT_STREQ(gTournamentComment, c.title);
    }
}

TEST_F(SaveListScreenTest, NextIsOfferedUpToTheLastPageOfEachList) {
    struct Case {
        int pbem;
        int pages;
        const char* lastSlot;
    };
    // With 25 slots a page, PBEM games fill 250 / 25 = 10 pages and end at slot 249; saved games
    // fill 1000 / 25 = 40 and end at 999.
    const Case cases[] = {{1, 10, "249"}, {0, 40, "999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pbem ? "PBEM games" : "saved games");
        gDrawnTexts.clear();
        // Button 101 turns to the next page. The first page is already showing, so 9 clicks reach
        // the tenth.
        for (int i = 1; i < c.pages; ++i) headless::ClickButton(101);
        headless::WaitPresents(1);
        headless::ClickButton(MENU_ESCAPE);
        RunSaveGameListScreen(c.pbem);
        EXPECT_EQ(headless::PendingSteps(), 0);
        // One drawing a page from its title on, with the button redraws that follow it.
        const std::string title = c.pbem ? "PBEM GAME LIST" : "SAVE GAME LIST";
        // Splits the texts into pages: a title opens a new page and what follows belongs to it.
        // Texts before the first title are dropped.
        std::vector<std::vector<std::string>> pages;
        for (const DrawnTextRec& t : gDrawnTexts) {
            if (t.text == title) pages.emplace_back();
            if (!pages.empty()) pages.back().push_back(t.text);
        }
        ASSERT_EQ(pages.size(), static_cast<size_t>(c.pages));
        auto has = [](const std::vector<std::string>& page, const char* text) {
            return std::find(page.begin(), page.end(), text) != page.end();
        };
        for (size_t i = 0; i < pages.size(); ++i) {
            // For the 10 PBEM pages, NEXT must be on pages 0 to 8 and PREVIOUS on pages 1 to 9.
            EXPECT_EQ(has(pages[i], "NEXT"), i + 1 < pages.size()) << "page " << i;
            EXPECT_EQ(has(pages[i], "PREVIOUS"), i > 0) << "page " << i;
        }
        EXPECT_TRUE(Drew(c.lastSlot));
    }
}

TEST_F(SaveListScreenTest, TheListPanelShowsEachKindsTitlesAndEmptyEntries) {
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, "Before the river");
    // The same title goes out twice, once with flag 0 for the saved games and once with flag 1 for
    // the PBEM games, since the panel lists them as separate kinds.
    WriteSaveComment(2, 0);
    WriteSaveComment(2, 1);
    std::strcpy(gScenarioComment, "Ridge");
    WriteScenarioComment(2);
    std::strcpy(gTournamentComment, "Final");
    WriteTournamentComment(2);
    std::filesystem::create_directories(Path("campaigns"));
    // A campaign has no separate title file here: its title lies inside the image at
    // USER_CAMPAIGN_NAME_AT and is written with it.
    std::strcpy(reinterpret_cast<char*>(gUserCampaign.image + USER_CAMPAIGN_NAME_AT),
                "Drive to the coast");
    ASSERT_TRUE(WriteUserCampaign(2));
    // Wiped, so that the campaign title in the panel must come from the file on disk.
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);

    struct Case {
        int kind, first;
        const char* named; // slot first + 2
        const char* empty; // slot first
        bool previous, next;
    };
    // The rows from 225 on check the ends of the lists: 225 + 24 = 249 is the last PBEM slot and
    // 975 + 24 = 999 the last saved game, so neither offers NEXT, while 950 + 24 = 974 still does.
    const Case cases[] = {
        {LIST_PANEL_SAVED_GAMES, 0, "Before the river", "-- Empty Save Game --", false, true},
        {LIST_PANEL_SCENARIOS, 0, "Ridge", "-- Empty Scenario --", false, true},
        {LIST_PANEL_CAMPAIGNS, 0, "Drive to the coast", " ---- Empty campaign ----", false, true},
        {LIST_PANEL_PBEM_GAMES, 0, "Before the river", "-- Empty PBEM Game --", false, true},
        {LIST_PANEL_TOURNAMENTS, 0, "Final", "Tournament-0 (empty)", false, true},
        {LIST_PANEL_PBEM_GAMES, 225, "-- Empty PBEM Game --", "-- Empty PBEM Game --", true, false},
        {LIST_PANEL_SAVED_GAMES, 950, "-- Empty Save Game --", "-- Empty Save Game --", true, true},
        {LIST_PANEL_SAVED_GAMES, 975, "-- Empty Save Game --", "-- Empty Save Game --", true,
         false},
    };
    ButtonMenuRec menu;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " from " << c.first);
        DrawBackground(0);
        gCurrentTextPane = PANE_SLOT_FULL;
        // DrawListTypePanel is not told which menu to fill, so this one has to be active and open
        // before the panel is drawn and its buttons are looked up.
        ActivateMenu(&menu);
        OpenMenu(&menu, 0, 0, -1, "");
        DrawListTypePanel(c.kind, c.first);
        EXPECT_EQ(Caption(menu, LIST_PANEL_FIRST_ENTRY + 2), c.named);
        EXPECT_EQ(Caption(menu, LIST_PANEL_FIRST_ENTRY), c.empty);
        // Entries 0 to 24 exist and entry 25 does not, which fixes a page at 25 entries.
        EXPECT_NE(FindButton(&menu, LIST_PANEL_FIRST_ENTRY + 24), nullptr);
        EXPECT_EQ(FindButton(&menu, LIST_PANEL_FIRST_ENTRY + 25), nullptr);
        EXPECT_EQ(FindButton(&menu, LIST_PANEL_PREVIOUS) != nullptr, c.previous);
        EXPECT_EQ(FindButton(&menu, LIST_PANEL_NEXT) != nullptr, c.next);
        if (c.kind == LIST_PANEL_CAMPAIGNS) {
            PresentScreen();
            headless::WriteLastFramePng(TestShotPath("list_panel_campaigns.png").c_str());
        }
        CloseMenu(&menu);
    }
    EXPECT_TRUE(Drew("CAMPAIGN LIST"));
    EXPECT_TRUE(Drew("TOURNAMENT SCENARIO LIST"));
}

TEST(UserCampaignFile, IsWrittenWholeOrNotAtAllAndReadNoLargerThanTheImage) {
    TempGameFolder root("ucamp");
    // The last byte of the image is marked, so finding the 7 again after the read proves that the
    // image was carried to its very end.
    gUserCampaign.image[USER_CAMPAIGN_SIZE - 1] = 7;
    // A folder under the file's name makes the write to slot 4 fail. It also creates the campaigns
    // folder that slot 5 is written to.
    std::filesystem::create_directories(root.root + "/campaigns/ucamp004.dat");
    EXPECT_FALSE(WriteUserCampaign(4)) << "a folder in the file's place";
    ASSERT_TRUE(WriteUserCampaign(5));
    EXPECT_EQ(std::filesystem::file_size(root.root + "/campaigns/ucamp005.dat"),
              USER_CAMPAIGN_SIZE);
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    ASSERT_TRUE(ReadUserCampaign(5));
    EXPECT_EQ(gUserCampaign.image[USER_CAMPAIGN_SIZE - 1], 7);
    std::filesystem::resize_file(root.root + "/campaigns/ucamp005.dat", USER_CAMPAIGN_SIZE + 1);
    EXPECT_FALSE(ReadUserCampaign(5)) << "a larger file is refused";
    // The byte was 7 before the refused read, so the 0 shows that a refusal does not leave the
    // earlier campaign's bytes in place here.
    EXPECT_EQ(gUserCampaign.image[USER_CAMPAIGN_SIZE - 1], 0);
}
