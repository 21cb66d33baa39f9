// The result and campaign text screens driven by button id: the way out and what it returns, a
// missing file, paging up to the 30th page and back, the campaign text's file name.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/text_screens.h"
#include "shell/button_menus.h"
#include "tests/gamedata/list_screens_fixture.h"

namespace {

// Drives the text screens from a script: the waits, clicks and keys are queued first, then the
// screen function runs and consumes them until it returns. The return value tells how the player
// left, no pending steps means the whole script was used, and the recorded pages and texts show
// what was drawn. Queuing has to come first because the screen call does not return until it is
// left.
constexpr int ID_PREVIOUS = 1, ID_NEXT = 2, ID_GO_ON = 3;

// "line0001*line0002*...": count lines, far more than 30 pages.
std::string ManyLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        // A line of nine characters and its zero fit easily. The padding to four digits makes text
        // order equal number order, which the paging test relies on when it compares lines.
        char line[16];
        std::snprintf(line, sizeof line, "line%04d*", i);
        text += line;
    }
    return text;
}

using TextScreenTest = ListScreenTest;

} // namespace

TEST_F(TextScreenTest, TheResultTextGoesOnWithTrueAndLeavesWithEscFalse) {
    headless::WaitForButton(ID_GO_ON);
    headless::Shot(TestShotPath("result_text.png").c_str());
    headless::ClickButton(ID_GO_ON);
    EXPECT_TRUE(ShowBriefingText(1003));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_GT(PagesDrawn(), 0);

    // A second script for a second screen: Esc leaves with false where the button gave true.
    headless::WaitForButton(ID_GO_ON);
    headless::Key(VK_ESCAPE, 27);
    EXPECT_FALSE(ShowBriefingText(1005));
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(TextScreenTest, AMissingOrUnknownResultTextReturnsTrueAtOnce) {
    // 1002 names this file, now gone, while 1000 and 1006 lie just outside the known texts 1001 to
    // 1005. No steps are queued, since none of these calls may wait for input.
    std::filesystem::remove(Path("scenarios/scenmd.txt"));
    EXPECT_TRUE(ShowBriefingText(1002));
    EXPECT_TRUE(ShowBriefingText(1000));
    EXPECT_TRUE(ShowBriefingText(1006));
    EXPECT_EQ(PagesDrawn(), 0);
}

TEST_F(TextScreenTest, PagesGoOnUpToTheThirtiethAndBack) {
    WriteFile("scenarios/scendd.txt", ManyLines(3000));
    // From the first page, 29 turns lead to the 30th.
    for (int i = 0; i < 29; ++i) headless::ClickButton(ID_NEXT);
    headless::WaitPresents(1);
    // Clicks by position because there is no button left to name. If this still turned a page, 32
    // pages would be drawn below instead of 31.
    headless::Click(598, 458); // where NEXT stood: the 30th page has none
    headless::WaitPresents(1);
    headless::ClickButton(ID_PREVIOUS);
    headless::WaitPresents(1);
    headless::ClickButton(ID_GO_ON);
    EXPECT_TRUE(ShowBriefingText(1001));
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The first page, 29 more, the 29th again.
    EXPECT_EQ(PagesDrawn(), 31);
    std::string last, beforeLast;
    // The text at the top of the picture pane marks the start of a page. After the loop beforeLast
    // holds the top line of page 30 and last that of page 29, drawn again.
    for (const DrawnTextRec& t : gDrawnTexts)
        if (t.picturePane && t.y == 0) {
            beforeLast = last;
            last = t.text;
        }
    EXPECT_LT(last, beforeLast) << "PREVIOUS went back a page";
}

TEST_F(TextScreenTest, TheCampaignTextsWayOutFollowsItsExitFlag) {
    WriteFile("campaigns/campBClo.txt", "The bridge at dawn.*");
    struct Case {
        const char* name;
        int withExit;
        int press; // a button id, or 0 for Esc
        bool result;
    };
    const Case cases[] = {
        {"button without exit", 0, ID_GO_ON, true},
        {"esc without exit", 0, 0, true},
        {"button with exit", 1, ID_GO_ON, true},
        {"exit button", 1, MENU_ESCAPE, false},
        {"esc with exit", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::WaitForButton(ID_GO_ON);
        if (c.press)
            headless::ClickButton(c.press);
        else
            headless::Key(VK_ESCAPE, 27);
        // Kind 2 and battle 3 become the letters B and C, and part 1 becomes "lo", which names
        // campBClo.txt. Without the exit flag even Esc returns true.
        EXPECT_EQ(ShowCampaignText(2, 3, 1, "CONTINUE", c.withExit), c.result);
        EXPECT_EQ(headless::PendingSteps(), 0);
    }
    EXPECT_TRUE(Drew("CONTINUE"));
    EXPECT_TRUE(Drew("The bridge at dawn."));
    headless::WaitForButton(ID_GO_ON);
    headless::Shot(TestShotPath("campaign_text.png").c_str());
    headless::ClickButton(ID_GO_ON);
    EXPECT_TRUE(ShowCampaignText(2, 3, 1, "CONTINUE", 1));
}

TEST_F(TextScreenTest, ACampaignTextThatIsMissingOrNamesNoLetterReturnsAsEsc) {
    WriteFile("campaigns/campAAdv.txt", "");
    struct Case {
        int kind, battle, part;
        const char* name; // "" when no file can be named
    };
    // Letters count from 1 for A to 26 for Z, so 0 and 27 fall just outside on either side. Parts
    // run from 0 to 3.
    const Case cases[] = {
        {1, 1, 3, "campaigns/campAAdv.txt"}, // empty
        {1, 2, 0, "campaigns/campABin.txt"}, // missing
        {0, 1, 0, ""},                       // '@' is no letter
        {27, 1, 0, ""},                      // '[' neither
        {1, 0, 0, ""},
        {1, 27, 0, ""},
        {1, 1, 4, ""}, // no fifth part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.battle << " " << c.part);
        char name[64];
        // The buffer is not initialised, so a refused name must still be written as an empty
        // string for the next check to hold.
        EXPECT_EQ(MakeCampaignTextName(name, c.kind, c.battle, c.part), c.name[0] != '\0');
        EXPECT_STREQ(name, c.name);
        // With nothing to show, the result follows the exit flag exactly as Esc does: true without
        // it, false with it.
        EXPECT_TRUE(ShowCampaignText(c.kind, c.battle, c.part, "GO", 0));
        EXPECT_FALSE(ShowCampaignText(c.kind, c.battle, c.part, "GO", 1));
    }
    EXPECT_EQ(PagesDrawn(), 0);
}
