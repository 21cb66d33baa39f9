// The campaign's own screens driven by button id: the SPECIAL BATTLE screen, the summary and final
// screens with their score and verdict, the user campaign's text screen with its names, fallbacks
// and pages, the kit's special-battle texts on one page, and the leader and experience panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/campaign_summary.h"
#include "campaign/leader_promotion.h"
#include "campaign/report_experience_gain.h"
#include "campaign/special_battle_screen.h"
#include "campaign/user_campaign.h"
#include "campaign/user_campaign_text.h"
#include "platform/backend/headless.h"
#include "shell/button_menus.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace fs = std::filesystem;

namespace {

// Text collected by RecordText through the text draw hook, in drawing order. It builds up across
// screens, so a test clears it wherever an earlier screen's text could satisfy a later check.
std::vector<std::string> gDrawn;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}
// Finds the text anywhere inside one drawn string, with case counting: "Attack" is not found in
// "Don't attack", so the two button labels are checked apart.
bool Drew(const std::string& text) {
    for (const std::string& t : gDrawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

std::vector<int> gButtons;
// Runs as the present hook while a screen is up. Each call rebuilds the list, and a call without
// active menus leaves it alone, so the buttons of the last frame can still be read after the
// screen has closed.
void ReadButtons(int) {
    if (!gActiveMenus) return;
    gButtons.clear();
    // The ids are tried in this fixed order, which is the order the expected lists are written in.
    // An expected {1, 2} therefore also says that there is no button 3 and no Escape button.
    for (int id : {1, 2, 3, int(MENU_ESCAPE)})
        if (FindButton(gActiveMenus, id)) gButtons.push_back(id);
}

class CampaignScreensTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the rest must be
        // stopped here.
        if (HasFatalFailure()) return;
        gDrawn.clear();
        SetTextDrawHook(RecordText);
        // The private folder starts with empty writable folders: the kit's texts it does not
        // already share come along.
        for (const fs::directory_entry& e :
             fs::directory_iterator(SharedGameFolder() + "/scenarios")) {
            const std::string to = File("scenarios/" + e.path().filename().string());
            // The exists test is needed: copy_file without options fails on a target that is
            // already there.
            if (e.path().extension() == ".txt" && !fs::exists(to)) fs::copy_file(e.path(), to);
        }
    }
    // The hooks and the user campaign record are globals that outlive the test. They are cleared
    // before the base class takes down its own part, so no later test records text or scores with
    // this one's levels.
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gPresentHook = nullptr;
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        MenuScreenTest::TearDown();
    }
};

} // namespace

TEST_F(CampaignScreensTest, TheOptionalSpecialBattleOffersToDeclineAndEscFights) {
    struct Case {
        int kind;
        int press;
        std::vector<int> buttons;
        int16_t result;
    };
    const Case cases[] = {{SPECIAL_BATTLE_OPTIONAL, MENU_ESCAPE, {1, 2}, MENU_ESCAPE},
                          {SPECIAL_BATTLE_OPTIONAL, 2, {1, 2}, 2},
                          {SPECIAL_BATTLE_FORCED, 1, {1}, 1},
                          {SPECIAL_TEXT_FORCE_LOST, 1, {1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.press);
        gDrawn.clear();
        gPresentHook = ReadButtons;
        // The headless steps are queued before the call, because ShowSpecialBattle returns only
        // once the screen has been answered.
        headless::WaitPresents(2);
        // The optional screen comes up in two rows; only the one that presses 2 takes the picture.
        if (c.kind == SPECIAL_BATTLE_OPTIONAL && c.press == 2)
            headless::Shot(TestShotPath("special-battle-optional.png").c_str());
        if (c.kind == SPECIAL_BATTLE_FORCED)
            headless::Shot(TestShotPath("special-battle-forced.png").c_str());
        if (c.kind == SPECIAL_TEXT_FORCE_LOST)
            headless::Shot(TestShotPath("special-battle-force-lost.png").c_str());
        // Esc goes in as a key, not as a click, since the expected lists hold no Escape button to
        // click.
        if (c.press == MENU_ESCAPE)
            headless::Key(VK_ESCAPE, 27);
        else
            headless::ClickButton(c.press);
        EXPECT_EQ(ShowSpecialBattle(static_cast<int16_t>(c.kind)), c.result);
        EXPECT_EQ(gButtons, c.buttons);
        EXPECT_TRUE(Drew("SPECIAL BATTLE"));
        if (c.kind == SPECIAL_BATTLE_OPTIONAL) {
            EXPECT_TRUE(Drew("Attack"));
            EXPECT_TRUE(Drew("Don't attack"));
        }
    }
    // A kind without a text shows nothing and leaves no special battle pending.
    gSpecialBattle = 2;
    gSpecialBattleIntro = 1;
    // No step is queued for this call, so the 1 has to come back without a press.
    EXPECT_EQ(ShowSpecialBattle(12), 1);
    EXPECT_EQ(gSpecialBattle, 0);
    EXPECT_EQ(gSpecialBattleIntro, 0);
}

TEST_F(CampaignScreensTest, TheKitsSpecialBattleTextsEachFitOnePage) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    // The rectangle is 400 by 250, moved by the pane offset. TEXT_PAGE_END from the single call
    // means that the text ran out inside it.
    for (const char* name :
         {"scenarios/spec01.txt", "scenarios/spec02.txt", "scenarios/spec99.txt"})
        EXPECT_EQ(ShowTextFile(name, 120 + dx, 90 + dy, 520 + dx, 340 + dy, 0, 0), TEXT_PAGE_END)
            << name;
}

TEST_F(CampaignScreensTest, TheSummaryAndTheFinalScreenCountTheBattlesAndGiveTheVerdict) {
    // The first index runs from decisive defeat at 0 to decisive victory at 4, the second is the
    // side. The counts add up to the five battles fought.
    gScenario.resultCount[0][0] = 1; // a decisive defeat
    gScenario.resultCount[2][0] = 2; // two draws
    gScenario.resultCount[3][0] = 1; // a marginal victory
    gScenario.resultCount[4][0] = 1; // a decisive victory
    gScenario.battlesFought = 5;
    gScenario.battleResult[0] = 1;
    gScenario.month = 5;
    // Years count from 1900, so 101 has to be drawn as 2001.
    gScenario.year = 101;
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("campaign-summary.png").c_str());
    headless::ClickButton(1);
    ShowCampaignFinished(0);
    EXPECT_TRUE(Drew("CAMPAIGN SUMMARY"));
    EXPECT_TRUE(Drew("Date: 5/2001"));
    EXPECT_TRUE(Drew("Battles Fought"));
    EXPECT_TRUE(Drew("marginal victory"));
    // The decisive victory gives 3, the marginal one 2 and the two draws 1 each; the decisive
    // defeat adds nothing.
    EXPECT_EQ(CampaignScore(), 3 + 2 + 2);

    // A user campaign: the rebuild points left by the divisor (held to 9999), and the verdict.
    gCampNum = CAMPAIGN_USER;
    gUserCampaign.bprDivisor = 12000;
    // One short of 3 x 9999 = 29997, so the division gives 2 and shows that the remainder is
    // dropped.
    gMoney = 29996;
    const uint16_t levels[4] = {4, 8, 10, 12};
    std::memcpy(gUserCampaign.scoreLevel, levels, sizeof levels);
    EXPECT_EQ(CampaignScore(), 7 + 2);
    // The score alone can't show the limit, as 29996 / 12000 is 2 as well. Scoring writes the held
    // divisor back into the record, and that is what is checked.
    EXPECT_EQ(+gUserCampaign.bprDivisor, 9999);
    struct Case {
        int32_t score;
        const char* verdict;
    };
    // Each level is the lowest score of the next better verdict: 3 is under the first level 4, 4
    // just reaches it, 9 lies between 8 and 10, and 12 reaches the last.
    for (const Case c :
         {Case{3, "- Decisively beaten"}, Case{4, "- Marginally beaten"}, Case{9, "- A draw"},
          Case{10, "- Marginal win"}, Case{12, "- Decisive victory"}})
        EXPECT_STREQ(CampaignVerdict(c.score), c.verdict);
    // Without this the summary's text would still be in the list when the final screen is checked.
    gDrawn.clear();
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("campaign-final.png").c_str());
    headless::ClickButton(1);
    ShowCampaignFinished(1);
    EXPECT_TRUE(Drew("THE CAMPAIGN IS FINISHED !!"));
    EXPECT_TRUE(Drew("Campaign Result"));
    // The score is still 7 + 2 = 9, now with the divisor already at 9999.
    EXPECT_TRUE(Drew("- A draw"));
}

TEST_F(CampaignScreensTest, AUserCampaignTextFallsBackToTheResultTextButABriefingDoesNot) {
    char path[64];
    struct Case {
        int campaign, node, kind;
        const char* file; // "" nothing to show
    };
    // The unnamed stream is destroyed at the end of the statement, so the file is written out and
    // closed before the lookups. Its lower-case name must be found although the path comes back
    // with a capital U.
    std::ofstream(File("campaigns/u007c012.txt")) << "Campaign 7, node 12: a draw.";
    const Case cases[] = {
        {7, 12, 2, "campaigns/U007c012.txt"},
        {7, 13, 2, "scenarios/scendrw.txt"},
        {7, 12, 0, "scenarios/scendd.txt"},
        {7, 12, 4, "scenarios/scendv.txt"},
        {7, 12, 5, ""},
        {7, 12, 9, ""}, // held to 5: a briefing
        {7, 12, -3, "scenarios/scendd.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node << " kind " << c.kind);
        const bool shown = UserCampaignTextFile(path, sizeof path, c.campaign, c.node, c.kind);
        EXPECT_EQ(shown, c.file[0] != 0);
        // The path is compared only when a file was found; otherwise nothing is expected of the
        // buffer.
        if (shown) {
            EXPECT_STREQ(path, c.file);
        }
    }
    // Nothing to show: true at once, with no screen.
    EXPECT_TRUE(ShowUserCampaignText(7, 12, 5, "Start", true));
}

TEST_F(CampaignScreensTest, TheTextScreenPagesThirtyPagesAndExitIsNotGoOn) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Page " + std::to_string(i) +
                " * * * * * * * * * * * * * "
                "* * * * * * * * * * * * * * * * * * * * * * * * * * **";
    std::ofstream(File("campaigns/u001i003.txt")) << text;
    // More presses of the next page than there are reachable pages: the 30th is the last.
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("user-campaign-text.png").c_str());
    // From the first page 29 moves reach the 30th, so the last presses fall on a screen that can't
    // go further and must not close it.
    for (int i = 0; i < 35; ++i) {
        headless::ClickButton(2);
        headless::WaitPresents(2);
    }
    headless::ClickButton(MENU_ESCAPE); // Exit
    EXPECT_FALSE(ShowUserCampaignText(1, 3, 5, "Start", true));
    // Every queued step was used, so the surplus presses did not end the screen before Exit.
    EXPECT_EQ(headless::PendingSteps(), 0);
    // Page 20 proves that the presses did turn pages; without it the check on page 39 would pass
    // on a screen stuck at its start.
    EXPECT_TRUE(Drew("Page 20"));
    EXPECT_FALSE(Drew("Page 39")) << "the pages past the 30th are not reached";
    // Without Exit, Esc goes on as the go-on button does.
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    EXPECT_TRUE(ShowUserCampaignText(1, 3, 5, "Go On", false));
    headless::WaitPresents(2);
    headless::ClickButton(3);
    EXPECT_TRUE(ShowUserCampaignText(1, 3, 5, "Start", true));
}

TEST_F(CampaignScreensTest, TheLeaderAndExperiencePanelsShowButNotInAPbemGameNorForAReplacement) {
    PlaceTestTank(3, 4, 4);
    gUnit[3].experience = 80;
    // Slot 2 of formation number 0 makes the unit's name A2 and the formation's name A, which the
    // panels are checked for.
    gUnit[3].formSlot = 2;
    gForm[0].inUse = 1;
    gForm[0].number = 0;
    gUnit[3].formation = 0;
    LeaderRec& l = gLeader[3];
    std::snprintf(l.name, sizeof l.name, "%s", "Ivanov");
    l.nation = 11;
    l.rank = 4;
    l.rally = 61;
    l.kills = 7;
    l.active = 1;
    struct Case {
        const char* what;
        int16_t unit;
        int mode;
        bool pbem;
        bool shown;
    };
    const Case cases[] = {
        {"the formation line", LEADER_FORMATION_LINE, LEADER_PROMOTED, false, true},
        {"a unit's line", 3, LEADER_PROMOTED, false, true},
        {"a replacement", LEADER_FORMATION_LINE, LEADER_REPLACED, false, false},
        {"in a PBEM campaign", 3, LEADER_PROMOTED, true, false},
        {"an auxiliary unit", 3, LEADER_PROMOTED, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDrawn.clear();
        gCampNum = c.pbem ? CAMPAIGN_PBEM : CAMPAIGN_GENERATED;
        // The auxiliary row has the same values as the plain unit's row, so its name is what picks
        // the status. The status is set in every pass, or it would carry over to the next row.
        gUnit[3].auxStatus = std::string(c.what) == "an auxiliary unit" ? AUX_AUXILIARY : AUX_NONE;
        PromoteOrReplaceLeader(3, 0, c.unit, c.mode);
        EXPECT_EQ(Drew("LEADER PROMOTED"), c.shown);
        // The name and the line are looked for only where a panel is due.
        if (!c.shown) continue;
        EXPECT_TRUE(Drew("Ivanov"));
        EXPECT_TRUE(Drew(c.unit == LEADER_FORMATION_LINE ? "Formation A" : "Unit A2"));
    }
    gDrawn.clear();
    gCampNum = CAMPAIGN_GENERATED;
    // The last row left unit 3 auxiliary, so this also shows that the experience panel, unlike the
    // leader's, comes up for such a unit.
    ReportExperienceGain(3);
    EXPECT_TRUE(Drew("A2> Tank 3 improves"));
    EXPECT_TRUE(Drew("and is veteran unit"));
    EXPECT_TRUE(Drew("Experience : 80"));
}

TEST_F(CampaignScreensTest, TheSummaryAt1024) {
    // The fixture's surfaces are given up before the screen is opened again in the larger size.
    ReleaseScreenSurfaces();
    OpenScreen(1024, 768);
    gScenario.resultCount[2][0] = 1;
    gScenario.battlesFought = 1;
    gScenario.month = 5;
    gScenario.year = 76;
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("campaign-summary-1024.png").c_str());
    headless::ClickButton(1);
    ShowCampaignFinished(0);
    EXPECT_TRUE(Drew("CAMPAIGN SUMMARY"));
    EXPECT_EQ(headless::PendingSteps(), 0);
}
