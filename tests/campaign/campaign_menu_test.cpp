// The main menu's campaign branches: EDIT CAMPAIGN only with a row, GENERATE's set-up left with
// EXIT, the kit's campaign 0 listed with its text and started to its briefing; the long
// campaign's list; and the load check of a campaign game's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign_setup_screen.h"
#include "campaign/long_campaign.h"
#include "campaign/user_campaign.h"
#include "frontend/main_menu.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/button_menus.h"
#include "shell/text_output.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/pbem_passwords.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace fs = std::filesystem;

namespace {

// Holds each text the hook receives from SetUp on, across frames and screens. A test can therefore
// check a line after the screen that drew it has closed.
std::vector<std::string> gDrawn;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}
// Matches any part of a drawn text, so a caller gives just the words that matter. Text repeated in
// later frames changes nothing.
bool Drew(const std::string& text) {
    for (const std::string& t : gDrawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

constexpr int MENU_CAMPAIGNS = 202, MENU_GENERATE = 801, MENU_EDIT = 203, MENU_START = 101,
              MENU_CANCEL = 205, MENU_EXIT = 999, LONG_LIST_EXIT = 198;

class CampaignMenuTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the copies below would still run.
        if (HasFatalFailure()) return;
        gDrawn.clear();
        SetTextDrawHook(RecordText);
        // copy_file creates no folders, so the campaigns folder must exist by now. Overwriting
        // lets a file already there be replaced instead of raising an error.
        for (const char* name :
             {"ucamp000.dat", "ucamp000.txt", "u000i000.txt", "c000s000.dat", "c000s001.dat"})
            fs::copy_file(SharedGameFolder() + "/campaigns/" + name,
                          File(std::string("campaigns/") + name),
                          fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        MenuScreenTest::TearDown();
    }
    // Into campaign mode, then out again and EXIT after the steps between.
    static void IntoCampaignMode() {
        // These calls only queue input. The steps are played once RunMainMenu runs, so a test
        // queues its whole script first.
        headless::WaitPresents(2);
        headless::ClickButton(MENU_CAMPAIGNS);
        headless::WaitPresents(5);
    }
    // Comes last in a script: CANCEL returns to the ordinary menu and EXIT ends it, which lets
    // RunMainMenu return to the test.
    static void OutOfCampaignMode() {
        headless::WaitPresents(5);
        headless::ClickButton(MENU_CANCEL);
        headless::WaitPresents(5);
        headless::ClickButton(MENU_EXIT);
    }
};

} // namespace

TEST_F(CampaignMenuTest, EditCampaignWithoutARowDoesNothingAndWithOneOpensTheEditor) {
    IntoCampaignMode();
    headless::ClickButton(MENU_EDIT); // no row selected after the list change
    headless::WaitPresents(5);
    // The list's rows have button ids from 500, so 501 is row 1 and the editor must open with
    // #0001 in its title. The kit's campaign 0 is row 500.
    headless::ClickButton(501);
    headless::WaitPresents(5);
    headless::ClickButton(MENU_EDIT);
    headless::WaitPresents(5);
    headless::Shot(TestShotPath("campaign-editor-new.png").c_str());
    headless::ClickButton(MENU_ESCAPE); // the editor's EXIT
    OutOfCampaignMode();
    RunMainMenu();
    // Zero shows that the whole script was used up. Steps left over would mean a screen closed
    // earlier than the script expected.
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("Linked Scenario Array for Campaign #0001"));
    EXPECT_FALSE(Drew("Linked Scenario Array for Campaign #0000")) << "no editor without a row";
}

TEST_F(CampaignMenuTest, GenerateOpensTheSetUpAndExitStartsNothing) {
    IntoCampaignMode();
    headless::ClickButton(MENU_GENERATE);
    // Waits for the set-up's own button, so that the EXIT click cannot be spent on the main menu
    // while the new screen is still opening.
    headless::WaitForButton(SETUP_EXIT);
    headless::WaitPresents(3);
    headless::ClickButton(SETUP_EXIT);
    OutOfCampaignMode();
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("CAMPAIGN SET UP"));
    EXPECT_EQ(+gScenario.battleKind, 0);
    // Leaving the set-up must give side 0 no units, besides leaving the battle kind at 0.
    EXPECT_EQ(CountSideUnits(0), 0);
}

TEST_F(CampaignMenuTest, TheKitsCampaignIsListedWithItsTextAndStartsWithItsBriefing) {
    IntoCampaignMode();
    headless::ClickButton(500);
    headless::WaitPresents(5);
    headless::Shot(TestShotPath("campaign-list-kit.png").c_str());
    headless::ClickButton(MENU_START);
    // The briefing replaces the menu, so the script waits for one of its buttons before it takes
    // the picture and leaves.
    headless::WaitForButton(3);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("campaign-kit-briefing.png").c_str());
    headless::ClickButton(MENU_ESCAPE); // the briefing's Exit: the campaign does not start
    OutOfCampaignMode();
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("Kit: Red Storm, 1985-86"));
    EXPECT_TRUE(Drew("two of the kit's scenarios")) << "the campaign's text beside the list";
    EXPECT_TRUE(Drew("BRIEFING: HILL 112"));
    EXPECT_EQ(+gScenario.battleKind, 0);
}

TEST_F(CampaignMenuTest, TheLongCampaignsListOnlyChangesItsTitleAndExitLeaves) {
    headless::WaitPresents(2);
    headless::ClickButton(1);
    headless::WaitPresents(3);
    headless::ClickButton(7);
    headless::WaitForButton(LONG_LIST_EXIT);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("long-campaign-list.png").c_str());
    headless::ClickButton(LONG_LIST_EXIT);
    // Set to 0 before the run, so that the check after it shows what the long campaign's list did
    // and not what an earlier test left.
    gScenario.battleKind = 0;
    RunLongCampaign();
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The titles show at different times as rows are clicked. Both can be checked here because
    // gDrawn keeps the text of every frame.
    EXPECT_TRUE(Drew("LONG CAMPAIGN SETUP - NATO-WARPACT Central Front Campaign"));
    EXPECT_TRUE(Drew("LONG CAMPAIGN SETUP - First Persian Gulf War (Iran-Iraq)"));
    EXPECT_TRUE(Drew("Mini-Campaign (Kuwait 1991)"));
    EXPECT_EQ(gCampNum, CAMPAIGN_LONG);
    EXPECT_EQ(+gScenario.battleKind, 0) << "a new long campaign never starts";
}

// Each case is written to slot 4 as a game, the tables are reset and the file is read back. The
// write accepts the bad values too, so it is the read that must refuse them.
TEST(CampaignGameCheck, ACampaignGameWithoutADriverToGoOnIsRefused) {
    TempGameFolder folder("campaign-check");
    struct Case {
        // Doubles as the words the refusal must contain and as the trace label of the case.
        const char* fault; // "" loads
        int kind, phase, node;
        int16_t playerNation;
        uint8_t mission;
    };
    // The same field can pass or fail by its neighbours: node 999 is refused in phase 3, yet node
    // 65535 loads in phase 5. Phase 7 is refused for a generated campaign, while phase 12 loads
    // for PBEM.
    const Case cases[] = {
        {"", CAMPAIGN_GENERATED, 5, 0, 12, 0},
        {"phase 7", CAMPAIGN_GENERATED, 7, 0, 12, 0},
        {"phase -1", CAMPAIGN_LONG, -1, 0, 12, 0},
        {"kind 2", 2, 3, 0, 12, 0},
        {"node 999", CAMPAIGN_USER, 3, 999, 12, 0},
        {"", CAMPAIGN_USER, 5, 65535, 12, 0}, // after the result: the link that ends it
        {"player 2 has the nation 150", CAMPAIGN_GENERATED, 1, 0, 150, 0},
        {"mission 4", CAMPAIGN_GENERATED, 1, 0, 12, 4},
        {"", CAMPAIGN_PBEM, 12, 0, 12, 0}, // the PBEM campaign's phases are its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ResetGameTables();
        MakeTestMap();
        gScenario.battleKind = 1;
        gCampNum = static_cast<uint8_t>(c.kind);
        gScenario.battlePhase = static_cast<int8_t>(c.phase);
        gScenario.campaignNode = static_cast<uint16_t>(c.node);
        // Index 1 is the second player, which the message counts from one as "player 2".
        gScenario.playerNations[1] = c.playerNation;
        gScenario.mission[1] = c.mission;
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1) << gSaveFault;
        // Empties the tables so that nothing from the write can stand in for what the read should
        // bring back.
        ResetGameTables();
        const bool loaded = ReadSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList) == 1;
        EXPECT_EQ(loaded, c.fault[0] == 0) << gSaveFault;
        if (!loaded) {
            // A refusal must name the file as well as the reason; slot 4 gives the 004 in the
            // name.
            EXPECT_NE(std::string(gSaveFault).find("QvSv004.dat"), std::string::npos);
            EXPECT_NE(std::string(gSaveFault).find(c.fault), std::string::npos) << gSaveFault;
        }
    }
    // A campaign battle file may not carry an e-mail game's password: an e-mail game's file with
    // one in the campaign battle's place.
    ResetGameTables();
    MakeTestMap();
    GiveTestPassword(1);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, 2, 0, gPbemSaveBlockList), 1) << gSaveFault;
    char pbem[SAVE_FILE_NAME_SIZE], battle[SAVE_FILE_NAME_SIZE];
    MakeSaveFileName(pbem, SAVE_KIND_PBEM, 2, 0);
    MakeSaveFileName(battle, SAVE_KIND_CAMPAIGN_BATTLE, 2, 3);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(paths::ReadWholeFile(pbem, &bytes, paths::READ_FILE_NO_LIMIT), paths::READ_FILE_OK);
    // Written plain (player 1 has no password); without the e-mail file's seal, its last block,
    // which no campaign file has.
    ASSERT_GT(bytes.size(), static_cast<size_t>(SAVE_BLOCK_HEAD_BYTES + PBEM_SEAL_BYTES));
    // Cuts the last block, its head and its seal bytes, from the end. The size check above keeps
    // this subtraction from wrapping round to a huge length.
    bytes.resize(bytes.size() - SAVE_BLOCK_HEAD_BYTES - PBEM_SEAL_BYTES);
    ASSERT_TRUE(paths::WriteFileAtomic(battle, bytes.data(), bytes.size()));
    ResetGameTables();
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, 2, 3, nullptr), 0);
    EXPECT_NE(std::string(gSaveFault).find("password"), std::string::npos) << gSaveFault;
    // The same file passes when only the map blocks are asked for, so the refusal above comes from
    // the password block and not from damage to the file.
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_CAMPAIGN_MAP, 2, 3, gCampaignMapBlockList), 1)
        << "the map part holds no password block";
    ResetGameTables();
}
