// The PBEM campaign's screens driven by button id: the set-up screen to CONTINUE and EXIT, the
// message page's three texts, the summary and the final summary with both players' scores, the
// interlude's password, and PBEM CAMPAIGN on the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "campaign/campaign_setup_screen.h"
#include "campaign/pbem_campaign_screens.h"
#include "campaign/pbem_campaign_setup.h"
#include "frontend/main_menu.h"
#include "platform/backend/headless.h"
#include "shell/text_output.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace {

// Holds the texts the draw hook has received since the last clear, in drawing order. A test that
// shows two pages must clear it between them, or a text from the first page would satisfy a check
// meant for the second.
std::vector<std::string> gDrawn;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}
// Matches any part of a drawn text, so "May 1974" is found even inside a longer line.
bool Drew(const std::string& text) {
    for (const std::string& t : gDrawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

int gPasswordAsks = 0;
// Only the password question gets a real answer: wrong for side 0, right for side 1. The picture
// is taken here because the hook runs while the interlude is still on the screen.
bool AnswerPassword(const char* call, int side) {
    if (std::string(call) != "CheckPlayerPassword") return true;
    ++gPasswordAsks;
    headless::Shot(TestShotPath("pbem-campaign-interlude.png").c_str());
    return side == 1;
}

class PbemCampaignScreensTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        gDrawn.clear();
        SetTextDrawHook(RecordText);
    }
    // Both hooks are cleared for every test, though only the interlude's test sets
    // gBattleAnswerHook, so that a test that stops early leaves no hook behind for the next one.
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gBattleAnswerHook = nullptr;
        MenuScreenTest::TearDown();
    }
};

} // namespace

TEST_F(PbemCampaignScreensTest, TheSetUpStoresItsValuesOnContinueAndNothingOnExit) {
    // The steps are queued first and played while RunPbemCampaignSetup runs. The call blocks until
    // a button ends the screen, so nothing could be clicked after it.
    headless::WaitForButton(SETUP_CONTINUE);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("pbem-campaign-setup.png").c_str());
    headless::ClickButton(SETUP_BATTLES_UP);
    headless::WaitPresents(3);
    headless::ClickButton(PBEM_SETUP_PLAYER_FIRST + 1);
    headless::WaitPresents(3);
    headless::ClickButton(SETUP_CONTINUE);
    EXPECT_TRUE(RunPbemCampaignSetup());
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("PBEM CAMPAIGN SET UP"));
    EXPECT_TRUE(Drew("May 1974"));
    EXPECT_TRUE(Drew("June 1974"));
    // The screen opens with 3 battles and one press of the up button makes 4. May to June is one
    // month, 100 hundredths over 4 battles, so the date step is 25.
    EXPECT_EQ(+gScenario.campaignBattles, 4);
    EXPECT_EQ(+gScenario.dateStep, 25);
    EXPECT_EQ(+gScenario.battleKind, CAMPAIGN_PBEM);
    EXPECT_EQ(gEmail.controlMode, CONTROL_BOTH_HUMAN);

    // The tables are emptied so that the zeros checked below show that EXIT stored nothing, rather
    // than values left by the CONTINUE above.
    ResetGameTables();
    headless::WaitForButton(SETUP_EXIT);
    headless::ClickButton(SETUP_EXIT);
    EXPECT_FALSE(RunPbemCampaignSetup());
    EXPECT_EQ(+gScenario.campaignBattles, 0);
    EXPECT_EQ(+gScenario.battleKind, 0);
}

TEST_F(PbemCampaignScreensTest, TheMessagePageNamesTheSlotOrAsksForOne) {
    struct Case {
        int id;
        const char* text;
        const char* shot;
    };
    const Case cases[] = {
        {PBEM_MESSAGE_SENT, "SAVED IN SLOT 0 >> now SEND TO OPPONENT!", "pbem-campaign-sent.png"},
        {PBEM_MESSAGE_CHOOSE_SLOT, "CHOOSE A PBEM SAVE SLOT FOR THIS GAME", ""},
        {7, "UNHANDLED MSG ID 7", ""},
    };
    // The slot number is part of the first text, "SAVED IN SLOT 0", so it must be set before the
    // page is shown.
    gPbemSlot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        gDrawn.clear();
        headless::WaitForButton(1);
        headless::WaitPresents(2);
        if (c.shot[0]) headless::Shot(TestShotPath(c.shot).c_str());
        headless::ClickButton(1);
        ShowPbemCampaignMessage(c.id);
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_TRUE(Drew("PBEM CAMPAIGN MESSAGE"));
        EXPECT_TRUE(Drew(c.text));
    }
    gPbemSlot = -1;
}

TEST_F(PbemCampaignScreensTest, TheSummaryScoresBothPlayersAndTheFinalOneNamesTheWinner) {
    // The first index is the result, the second the player. A count in row r is worth r + 1
    // points, so row 3 gives player 1 his 4 points and row 1 gives player 2 his 2.
    gScenario.resultCount[3][0] = 1; // player 1's marginal victory
    gScenario.resultCount[1][1] = 1; // player 2's marginal defeat
    gScenario.battlesFought = 1;
    gScenario.battleResult[0] = 1;
    gScenario.battleResult[1] = -1;
    gScenario.month = 6;
    gScenario.year = 74;
    headless::WaitForButton(1);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("pbem-campaign-summary.png").c_str());
    headless::ClickButton(1);
    // With 0 the page is the running summary, which must not yet show a campaign result. With 1,
    // further down, it is the final one and names the winner.
    ShowPbemCampaignFinished(0);
    EXPECT_TRUE(Drew("PBEM CAMPAIGN SUMMARY"));
    EXPECT_TRUE(Drew("Date: 6/1974"));
    EXPECT_TRUE(Drew("1 / 0"));
    EXPECT_TRUE(Drew("Campaign Score  [Player 1] :"));
    EXPECT_TRUE(Drew("marginal victory"));
    EXPECT_TRUE(Drew("marginal defeat"));
    EXPECT_FALSE(Drew("Campaign Result"));
    EXPECT_EQ(PbemCampaignScore(0), 4);
    EXPECT_EQ(PbemCampaignScore(1), 2);

    gDrawn.clear();
    headless::WaitForButton(1);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("pbem-campaign-final.png").c_str());
    headless::ClickButton(1);
    ShowPbemCampaignFinished(1);
    EXPECT_TRUE(Drew("THE PBEM CAMPAIGN IS FINISHED !!"));
    EXPECT_TRUE(Drew("- Player 1 Wins!"));
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(PbemCampaignScreensTest, TheInterludeAnswersWhetherThePasswordWasRight) {
    gBattleAnswerHook = AnswerPassword;
    gPasswordAsks = 0;
    // Each call asks once and passes the answer on: two calls make two asks, so a wrong password
    // is not asked again inside the interlude. Repeating it is left to the caller.
    EXPECT_FALSE(ShowPbemCampaignInterlude(0));
    EXPECT_TRUE(ShowPbemCampaignInterlude(1));
    EXPECT_EQ(gPasswordAsks, 2);
}

TEST_F(PbemCampaignScreensTest, PbemCampaignOnTheMainMenuOpensTheSetUpAndExitStartsNothing) {
    // The whole walk through the menus is queued before RunMainMenu, the set-up screen's EXIT
    // included, since that screen runs inside the menu's own loop. The last click has to end the
    // menu, or the checks below are never reached.
    headless::WaitPresents(2);
    headless::ClickButton(202); // campaign mode
    headless::WaitPresents(5);
    headless::ClickButton(802); // PBEM CAMPAIGN
    headless::WaitForButton(SETUP_EXIT);
    headless::WaitPresents(3);
    headless::ClickButton(SETUP_EXIT);
    headless::WaitPresents(5);
    headless::ClickButton(205); // out of campaign mode
    headless::WaitPresents(5);
    headless::ClickButton(999);
    RunMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("PBEM CAMPAIGN SET UP"));
    EXPECT_FALSE(Drew("is not built yet"));
    EXPECT_EQ(+gScenario.battleKind, 0);
}
