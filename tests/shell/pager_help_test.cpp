// The help screen and the formation information screen driven by button id through the headless
// backend: MORE and PREVIOUS through a file of three pages, BEGINNING, the section buttons, the
// buttons each page offers, the status line over them, a missing file, the page history's bound;
// and a PNG of a help page drawn with the game folder the data kit wrote, when the build has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/data_paths.h"
#include "shell/help_screens.h"
#include "shell/startup_data.h"
#include "shell/text_pager.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

// One drawing of the screen: the title, the first line of the page, the page's lines, the
// captions of the buttons drawn and the texts of the status line.
struct ScreenDraw {
    std::string title;
    std::vector<std::string> page;
    std::vector<std::string> captions;
    std::vector<std::string> statusLine;
};
std::vector<ScreenDraw> gDraws;

bool IsTitle(const char* text) {
    static const char* const titles[] = {"KORVAN HELP",     "PBEM HELP",   "GAME HELP",
                                         "DEPLOYMENT HELP", "EDITOR HELP", "MAP GENERATOR HELP"};
    for (const char* t : titles)
        if (std::string(text) == t) return true;
    return false;
}

void RecordText(VfxPane pane, int x, int y, const uint8_t*, const char* text) {
    if (!pane) return;
    const bool full = pane == gPanes[PANE_SLOT_FULL], picture = pane == gPanes[PANE_SLOT_PICTURE];
    // A drawing starts with its title, or on the formation screen with its page's first line.
    const bool title = full && IsTitle(text) && x > 400 && y == 45;
    const bool pageStart = picture && y == 0 &&
                           (gDraws.empty() || !gDraws.back().page.empty() ||
                            (gDraws.back().title.empty() && !gDraws.back().captions.empty()));
    if (title || pageStart || gDraws.empty()) gDraws.push_back({});
    ScreenDraw& d = gDraws.back();
    if (title)
        d.title = text;
    else if (picture)
        d.page.push_back(text);
    else if (pane == gPanes[PANE_SLOT_TEXT_WINDOW])
        d.statusLine.push_back(text);
    else if (full && text[0])
        d.captions.push_back(text);
}

bool Has(const std::vector<std::string>& list, const std::string& text) {
    for (const std::string& s : list)
        if (s == text) return true;
    return false;
}

// "line001*line002*..." : one line a number, count lines.
std::string NumberedLines(const char* prefix, int count) {
    std::string text;
    for (int i = 1; i <= count; i++) {
        char line[32];
        std::snprintf(line, sizeof line, "%s%03d*", prefix, i);
        text += line;
    }
    return text;
}

class PagerHelpTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(InitGameHeap(8000000));
        gQvFont1 = gQvFont9 = gTextFont = font.data();
        gFont1 = font.data();
        // Frames 8 and 253 are the screens' buttons; every frame of the test table is a plate.
        std::vector<int> colours(254, 6);
        WriteReal("game data/graphics/battle.shp", Bytes(SolidShapes(colours, 100, 20)));
        WriteReal("game data/graphics/biglcd5.shp", Bytes(SolidShapes({3}, 200, 200)));
        WriteReal("game data/graphics/biglcd2.shp", Bytes(SolidShapes({4}, 200, 200)));
        // 38 lines fit the help page (40..420 in lines of 9 + 1), 39 the formation page.
        WriteReal("game data/text/help002.txt", NumberedLines("game", 100));
        WriteReal("game data/text/help003.txt", NumberedLines("deploy", 10));
        WriteReal("game data/text/ft012003.txt", NumberedLines("form", 50));
        gDraws.clear();
        gTextDrawHook = RecordText;
    }
    void TearDown() override {
        gTextDrawHook = nullptr;
        gScreenShapes = static_cast<uint8_t*>(GameHeapFree(gScreenShapes));
        gScreenShapesName[0] = 0;
        gQvFont1 = gQvFont9 = gTextFont = gFont1 = nullptr;
        ToolkitTest::TearDown();
    }
    static std::string Bytes(const std::vector<uint8_t>& v) {
        return std::string(v.begin(), v.end());
    }
    // Clicks the buttons in order, each once the screen has redrawn after the one before: the
    // redraw opens its menu after a pump, so a click let through sooner would be dropped.
    static void QueueClicks(const std::vector<int>& ids) {
        headless::SetPumpCap(2000);
        headless::WaitPresents(1);
        for (size_t i = 0; i < ids.size(); i++) {
            headless::ClickButton(ids[i]);
            if (i + 1 < ids.size()) headless::WaitPresents(6);
        }
    }
    static std::string FirstLine(const ScreenDraw& d) { return d.page.empty() ? "" : d.page[0]; }
};

TEST_F(PagerHelpTest, MorePreviousBeginningAndSectionsPageThroughTheHelp) {
    QueueClicks({701, 701, 702, 702, 701, 700, 701, 103, 999});
    ShowHelpPages(2);
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_EQ(gDraws.size(), 9u);
    const char* firstLines[] = {"game001", "game039", "game077", "game039",  "game001",
                                "game039", "game001", "game039", "deploy001"};
    for (size_t i = 0; i < gDraws.size(); i++) EXPECT_EQ(FirstLine(gDraws[i]), firstLines[i]) << i;
    EXPECT_EQ(gDraws[0].title, "GAME HELP");
    EXPECT_EQ(gDraws[0].page.size(), 38u);
    EXPECT_EQ(gDraws[8].title, "DEPLOYMENT HELP") << "a section starts at its first page";

    // The first page offers no way back, the last no MORE; every page has the sections and EXIT.
    EXPECT_FALSE(Has(gDraws[0].captions, "PREVIOUS"));
    EXPECT_FALSE(Has(gDraws[0].captions, "BEGINNING"));
    EXPECT_TRUE(Has(gDraws[0].captions, "MORE"));
    EXPECT_TRUE(Has(gDraws[1].captions, "PREVIOUS"));
    EXPECT_TRUE(Has(gDraws[1].captions, "BEGINNING"));
    EXPECT_FALSE(Has(gDraws[2].captions, "MORE")) << "the page that ends the file";
    EXPECT_FALSE(Has(gDraws[8].captions, "MORE")) << "a section of one page";
    for (const char* caption : {"MAIN HELP", "GAME HELP", "DEPLOY HELP", "EDITOR HELP", "PBEM HELP",
                                "MAPGEN HELP", "EXIT"})
        EXPECT_TRUE(Has(gDraws[0].captions, caption)) << caption;
    // The status line follows the mouse onto the button clicked.
    EXPECT_TRUE(Has(gDraws[0].statusLine, "Show more text"));
    EXPECT_TRUE(Has(gDraws[2].statusLine, "Go back to the last page of text"));
    EXPECT_TRUE(Has(gDraws[7].statusLine, "Read help on deployment"));
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_FULL);
    EXPECT_EQ(gActiveMenus, nullptr) << "leaving clears the active menus";
}

TEST_F(PagerHelpTest, AMissingHelpFileShowsAnEmptyPageAndTheScreenStillRuns) {
    QueueClicks({104, 999});
    ShowHelpPages(1);
    ASSERT_EQ(gDraws.size(), 2u);
    EXPECT_EQ(gDraws[0].title, "PBEM HELP");
    EXPECT_TRUE(gDraws[0].page.empty());
    EXPECT_FALSE(Has(gDraws[0].captions, "MORE"));
    EXPECT_EQ(gDraws[1].title, "EDITOR HELP");
}

TEST_F(PagerHelpTest, AMissingBackgroundOrButtonSheetClearsThePageAndNamesTheFile) {
    // A damaged background (no shape in it) and no button sheet: the page must not be drawn over
    // the screen before it, and both files are named on the page and on stderr.
    WriteReal("game data/graphics/biglcd5.shp", "not a shape table");
    std::filesystem::remove(root + "/game data/graphics/battle.shp");
    VfxWipePane(gDrawPane, 77);
    headless::SetPumpCap(2000);
    headless::WaitPresents(1);
    headless::Key(VK_ESCAPE, 27);
    ::testing::internal::CaptureStderr();
    ShowHelpPages(0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_FALSE(gDraws.empty());
    EXPECT_TRUE(Has(gDraws[0].captions, "Missing or damaged file: game data/graphics/biglcd5.shp"));
    EXPECT_TRUE(Has(gDraws[0].captions, "Missing or damaged file: game data/graphics/battle.shp"));
    EXPECT_NE(Pixel(600, 5), 77) << "the screen before is cleared";
    EXPECT_NE(said.find("korvan: missing or damaged file: game data/graphics/biglcd5.shp\n"
                        "korvan: missing or damaged file: game data/graphics/battle.shp\n"),
              std::string::npos)
        << said;
}

TEST_F(PagerHelpTest, TheFormationScreenPagesItsTextWithButtonsOnTheRight) {
    QueueClicks({701, 702, 999});
    gMinButtonWidth = 7;
    ShowFormationText(12, 3);
    ASSERT_EQ(gDraws.size(), 3u);
    EXPECT_EQ(FirstLine(gDraws[0]), "form001");
    EXPECT_EQ(gDraws[0].page.size(), 39u);
    EXPECT_EQ(FirstLine(gDraws[1]), "form040");
    EXPECT_FALSE(Has(gDraws[1].captions, "MORE"));
    EXPECT_TRUE(Has(gDraws[1].captions, "BEGINNING"));
    EXPECT_EQ(FirstLine(gDraws[2]), "form001");
    EXPECT_TRUE(gDraws[0].title.empty()) << "no title";
    EXPECT_EQ(gMinButtonWidth, 7) << "the button width is given back";
}

TEST_F(PagerHelpTest, AFullPageHistoryForgetsItsOldestPagesButNotTheStart) {
    PageHistoryRec history;
    ResetPageHistory(&history);
    for (int32_t page = 1; page <= PAGE_HISTORY_SIZE + 10; page++) PushPageStart(&history, page);
    EXPECT_EQ(history.index, PAGE_HISTORY_SIZE);
    EXPECT_EQ(history.start, PAGE_HISTORY_SIZE + 10);
    PopPageStart(&history);
    EXPECT_EQ(history.start, PAGE_HISTORY_SIZE + 9) << "the page before is kept";
    for (int i = 0; i < 2 * PAGE_HISTORY_SIZE; i++) PopPageStart(&history);
    EXPECT_EQ(history.start, 0) << "going back ends at the file's start";
    EXPECT_EQ(history.index, 1);
}

// The help pages the data kit wrote, in its fonts, shapes and palette: a PNG to look at.
TEST_F(PagerHelpTest, AHelpPageOfTheKitsGameFolderAsAPicture) {
    if (!std::filesystem::exists(std::string(KORVAN_BINARY_DIR) +
                                 "/game/game data/text/help000.txt"))
        GTEST_SKIP() << "the build has not written its game folder";
    paths::SetGameRoot(SharedGameFolder());
    uint8_t* fonts[3] = {};
    const char* names[3] = {"qvfont1.dat", "qvfont9.dat", "qvfont4.dat"};
    for (int i = 0; i < 3; i++) {
        fonts[i] = static_cast<uint8_t*>(
            ReadFileToBuffer((std::string("game data/fonts/") + names[i]).c_str(), nullptr));
        ASSERT_NE(fonts[i], nullptr) << names[i];
    }
    gQvFont1 = fonts[0];
    gQvFont9 = fonts[1];
    gTextFont = fonts[2];
    ASSERT_TRUE(UseKitPalette());

    int32_t background;
    std::memcpy(&background, fonts[0] + 12, 4);
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++) {
        std::memset(gColourTables[t], 0, 256);
        if (background >= 0 && background <= 255) gColourTables[t][background] = 255;
    }
    ResetTextColours();
    const std::string png = TestShotPath("help-page.png");
    headless::WaitPresents(1);
    headless::Move(400, 432); // over MORE: its help on the top line
    headless::WaitPresents(2);
    headless::Shot(png.c_str());
    headless::ClickButton(999);
    ShowHelpPages(0);
    ASSERT_FALSE(gDraws.empty());
    EXPECT_GT(gDraws[0].page.size(), 10u) << "the main help fills the page";
    EXPECT_TRUE(std::filesystem::exists(png));
    for (uint8_t* f : fonts) GameHeapFree(f);
    paths::SetGameRoot(root);
}

} // namespace
