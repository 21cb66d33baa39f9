// The CAMPAIGN SET UP screen: its start values, the flags of the period, what CONTINUE stores,
// the refusal of nations that never meet and EXIT; the date rules of the period routines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/movement.h"
#include "campaign/campaign_setup_screen.h"
#include "frontend/nation_flag_grid.h"
#include "gamedata/nation_names.h"
#include "platform/backend/headless.h"
#include "shell/button_menus.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace {

// Filled by the hooks below while a screen runs and read by the tests after it has returned.
std::set<int> gFlagsShown;
std::vector<std::string> gDrawn;

// Rebuilds the set on each present with active menus, so it ends up holding the flags of the last
// frame and not the sum of all frames.
void ReadFlags(int) {
    if (!gActiveMenus) return;
    gFlagsShown.clear();
    for (int id = FLAG_GRID_FIRST_ID; id <= FLAG_GRID_LAST_ID; ++id)
        if (FindButton(gActiveMenus, id)) gFlagsShown.insert(id);
}

void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}

// Compares whole strings, unlike a search inside them: "10" must be drawn as a text of its own and
// can't be met by a longer one that contains it.
bool Drew(const std::string& text) {
    for (const std::string& t : gDrawn)
        if (t == text) return true;
    return false;
}

class CampaignSetupTest : public MenuScreenTest {
protected:
    // The hooks are globals and would go on recording in the next test.
    void TearDown() override {
        gPresentHook = nullptr;
        SetTextDrawHook(nullptr);
        MenuScreenTest::TearDown();
    }
};

} // namespace

TEST_F(CampaignSetupTest, OpensOnItsStartValuesAndContinueStoresThem) {
    gDrawn.clear();
    SetTextDrawHook(RecordText);
    // Both hooks have to be in place before RunCampaignSetup, which draws and presents until
    // CONTINUE is clicked.
    gPresentHook = ReadFlags;
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("campaign-setup-640.png").c_str());
    headless::ClickButton(SETUP_CONTINUE);
    EXPECT_EQ(RunCampaignSetup(), 1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Drew("April 1976"));
    EXPECT_TRUE(Drew("September 1976"));
    EXPECT_TRUE(Drew("10"));
    EXPECT_TRUE(Drew("Normal"));
    const int16_t nations[4] = {11, 7, 12, 30};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(+gScenario.playerNations[p], nations[p]);
    EXPECT_EQ(+gScenario.startMonth, 4);
    EXPECT_EQ(+gScenario.endMonth, 9);
    EXPECT_EQ(+gScenario.startYear, 76);
    EXPECT_EQ(+gScenario.campaignBattles, 10);
    // The step is in hundredths of a month: April to September is 5 months, and 500 / 10 battles
    // gives 50.
    EXPECT_EQ(+gScenario.dateStep, 50) << "five months over ten battles";
    EXPECT_EQ(+gScenario.campaignType, 0);
    EXPECT_EQ(+gScenario.locationChoice, 999);
    EXPECT_EQ(gEmail.controlMode, CONTROL_P2_COMPUTER);
    EXPECT_EQ(+gEmail.controlsStored, 1);
    EXPECT_TRUE(gFlagsShown.count(2)) << "Germany";
    EXPECT_FALSE(gFlagsShown.count(61)) << "no Croatia before 6/1991";
}

TEST_F(CampaignSetupTest, TheFlagsFollowThePeriod) {
    struct Case {
        int startMonth, startYear, endMonth, endYear;
        int nation;
        bool shown;
    };
    // The whole period must lie within the nation's own, edges included. Nation 44 starts in 5/49,
    // so a start in 4/49 hides it; nation 36 ends in 9/90, so an end in 10/90 hides it.
    const Case cases[] = {
        {4, 49, 9, 50, 44, false},  {5, 49, 9, 50, 44, true},   {5, 91, 9, 91, 60, false},
        {6, 91, 9, 91, 60, true},   {1, 70, 9, 90, 36, true},   {1, 70, 10, 90, 36, false},
        {1, 45, 12, 46, 12, false}, // a period outside 1/46 .. 12/120 shows nothing
        {1, 90, 1, 121, 12, false}, {1, 90, 12, 120, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nation << " " << c.startMonth << "/" << c.startYear
                                        << "-" << c.endMonth << "/" << c.endYear);
        EXPECT_EQ(
            FlagGridShowsNationInPeriod(c.nation, c.startMonth, c.startYear, c.endMonth, c.endYear),
            c.shown);
    }
}

TEST_F(CampaignSetupTest, ThePressesChangeTheValuesWithinTheirLimits) {
    ResetCampaignSetup();
    bool rebuild = false;
    // From 10 the fifth press reaches 5 and the sixth has to be held there.
    for (int i = 0; i < 6; ++i) ActOnCampaignSetupId(SETUP_BATTLES_DOWN, &rebuild);
    EXPECT_EQ(gCampaignSetup.battles, 5);
    ActOnCampaignSetupId(SETUP_BATTLES_DOWN_10, &rebuild);
    EXPECT_EQ(gCampaignSetup.battles, 5);
    // Nineteen presses lead from 5 to 195; the other six are refused, because 205 would pass the
    // limit of 200. The value is not moved up to 200 instead.
    for (int i = 0; i < 25; ++i) ActOnCampaignSetupId(SETUP_BATTLES_UP_10, &rebuild);
    EXPECT_EQ(gCampaignSetup.battles, 195);
    ActOnCampaignSetupId(SETUP_BATTLES_UP_10, &rebuild);
    EXPECT_EQ(gCampaignSetup.battles, 195) << "+10 only while 190 or less";
    // Five single presses reach 200 and the other four are held.
    for (int i = 0; i < 9; ++i) ActOnCampaignSetupId(SETUP_BATTLES_UP, &rebuild);
    EXPECT_EQ(gCampaignSetup.battles, 200);
    for (int i = 0; i < 5; ++i) ActOnCampaignSetupId(SETUP_DIFFICULTY_UP, &rebuild);
    EXPECT_EQ(gCampaignSetup.difficulty, 3);
    EXPECT_STREQ(DifficultyLabel(3), "Hardest (repair -20%)");
    EXPECT_STREQ(DifficultyLabel(-3), "Easiest (repair +20%)");
    // A value outside -3 to 3 gets the label of difficulty 0.
    EXPECT_STREQ(DifficultyLabel(9), "Normal");
    for (int i = 0; i < 11; ++i) ActOnCampaignSetupId(SETUP_TIMED, &rebuild);
    EXPECT_EQ(+gScenario.timedValue, 0) << "eleven presses from OFF are OFF again";
    // The choice starts at 999, steps through 0 to 4 and comes back to 999, so six presses make a
    // full round.
    const int choices[] = {0, 1, 2, 3, 4, 999};
    for (const int want : choices) {
        ActOnCampaignSetupId(SETUP_LOCATION, &rebuild);
        EXPECT_EQ(+gScenario.locationChoice, want);
    }
    // A decade press never leaves the nations' common period: Slovakia from 1/93.
    gCampaignSetup = {0, 1, 95, 12, 99, 10, 0};
    gCampaignNations[3] = 51;
    // Ten years down from 1/95 would be 1/85, before nation 51 exists, so the start is brought up
    // to 1/93.
    ActOnCampaignSetupId(SETUP_START_DECADE_DOWN, &rebuild);
    EXPECT_EQ(gCampaignSetup.startYear, 93);
    EXPECT_EQ(gCampaignSetup.startMonth, 1) << "the period's first month on its first year";
    // Going down from January gives December of the same year; a step into 12/92 would leave the
    // common period.
    ActOnCampaignSetupId(SETUP_START_MONTH_DOWN, &rebuild);
    EXPECT_EQ(gCampaignSetup.startMonth, 12) << "the month wraps within the year";
    EXPECT_EQ(gCampaignSetup.startYear, 93);
    // The same -1 comes back from a refused CONTINUE, while a finished set-up gives 1 and EXIT
    // gives 0.
    EXPECT_EQ(ActOnCampaignSetupId(777, &rebuild), -1);
    EXPECT_FALSE(rebuild) << "an unknown id draws nothing again";
}

TEST_F(CampaignSetupTest, NationsThatNeverMeetAreRefusedAndExitStartsNothing) {
    ResetCampaignSetup();
    // East Germany (to 9/90) and Slovakia (from 1/93): the clip leaves the start after the end.
    gCampaignSetup = {0, 1, 95, 12, 99, 10, 0};
    gCampaignNations[1] = 36;
    gCampaignNations[2] = 51;
    bool rebuild = false;
    ActOnCampaignSetupId(SETUP_START_YEAR_UP, &rebuild);
    // The start stands at Slovakia's first year and the end at East Germany's last. The clip does
    // not repair such a crossed period, so the refusal is left to CONTINUE.
    EXPECT_EQ(gCampaignSetup.startYear, 93);
    EXPECT_EQ(gCampaignSetup.endYear, 90);
    gDrawn.clear();
    SetTextDrawHook(RecordText);
    // Set to 0, which the set-up can't store since its lowest count is 5, so a store by the
    // refused CONTINUE or by EXIT would show.
    gScenario.campaignBattles = 0;
    EXPECT_EQ(ActOnCampaignSetupId(SETUP_CONTINUE, &rebuild), -1);
    EXPECT_TRUE(Drew("These nations never meet in one period"));
    EXPECT_EQ(+gScenario.campaignBattles, 0) << "nothing stored";

    // Cleared first so that the 1 after the screen can only come from EXIT, and cleared again at
    // the end because it is a global that other tests share.
    gMoveInterrupted = 0;
    headless::WaitPresents(3);
    headless::ClickButton(SETUP_EXIT);
    EXPECT_EQ(RunCampaignSetup(), 0);
    EXPECT_EQ(gMoveInterrupted, 1);
    EXPECT_EQ(+gScenario.campaignBattles, 0);
    gMoveInterrupted = 0;
}

TEST_F(CampaignSetupTest, TheScreenAt1024) {
    ReleaseScreenSurfaces();
    OpenScreen(1024, 768);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("campaign-setup-1024.png").c_str());
    headless::ClickButton(SETUP_CONTINUE);
    EXPECT_EQ(RunCampaignSetup(), 1);
    EXPECT_EQ(headless::PendingSteps(), 0);
}

// Needs no screen, so it runs without the fixture and has to put back the global nations itself.
TEST(CampaignPeriod, TheRoutinesOnTheirEdges) {
    // The first four values are the outer range and the last four the period tested. A period
    // equal to the range is within it; one month outside at either end is not.
    EXPECT_TRUE(PeriodWithin(10, 49, 9, 90, 10, 49, 9, 90));
    EXPECT_FALSE(PeriodWithin(10, 49, 9, 90, 9, 49, 9, 90));
    EXPECT_FALSE(PeriodWithin(10, 49, 9, 90, 10, 49, 10, 90));
    EXPECT_TRUE(PeriodWithin(10, 49, 9, 90, 5, 80, 5, 60)) << "start and end not compared";
    EXPECT_TRUE(NationsExistInPeriod(36, 51, 1, 1, 1, 46, 1, 46, true, true));
    EXPECT_FALSE(NationsExistInPeriod(24, 12, 12, 12, 1, 70, 1, 76, true, false));
    // Nation 24 ends in 4/75, as the clip below shows, yet an end in 12/75 passes and one in 1/76
    // does not: with these flags the last year decides, not its month.
    EXPECT_TRUE(NationsExistInPeriod(24, 12, 12, 12, 12, 70, 12, 75, true, false));
    EXPECT_FALSE(NationsExistInPeriod(51, 12, 12, 12, 1, 92, 1, 95, false, false));
    struct Case {
        int16_t nations[4];
        int16_t in[4], out[4];
    };
    // In order: a period that fits is kept; a start after the end is brought down to the end; a
    // late end is cut to 4/75; an end cut to 9/90 leaves the start at 1/95, after it; and a period
    // wholly before the nation has both ends raised to 5/49.
    const Case cases[] = {
        {{12, 12, 12, 12}, {5, 76, 9, 80}, {5, 76, 9, 80}},
        {{12, 12, 12, 12}, {3, 80, 2, 78}, {2, 78, 2, 78}},
        {{24, 12, 12, 12}, {1, 70, 6, 77}, {1, 70, 4, 75}},
        {{36, 12, 12, 12}, {1, 95, 12, 99}, {1, 95, 9, 90}},
        {{44, 12, 12, 12}, {1, 46, 3, 49}, {5, 49, 5, 49}},
    };
    // ClipPeriodToNations takes the nations from this global and not as arguments, so the test has
    // to overwrite it.
    const int16_t saved[4] = {gCampaignNations[0], gCampaignNations[1], gCampaignNations[2],
                              gCampaignNations[3]};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) gCampaignNations[i] = c.nations[i];
        // The routine changes the values through the pointers, so it works on a copy of the row.
        int16_t v[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        ClipPeriodToNations(&v[0], &v[1], &v[2], &v[3]);
        // Vectors compare by content and print all four values on a failure; plain arrays would
        // not compare that way.
        EXPECT_EQ(std::vector<int16_t>(v, v + 4), std::vector<int16_t>(c.out, c.out + 4))
            << c.nations[0] << " " << c.in[0] << "/" << c.in[1];
    }
    // Reached even after a mismatch, since EXPECT does not leave the function.
    for (int i = 0; i < 4; ++i) gCampaignNations[i] = saved[i];
}
