// The pane slots on the 640 x 480 screen and on a wider one: the layout's rectangles and clip
// records, the centred full-screen panes, lending and giving back slots, the message bar and the
// mission panel.
#include <gtest/gtest.h>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/map_view.h"
#include "shell/screen_layout.h"
#include "shell/text_output.h"
#include "tests/shell/map_fixture.h"
#include "tests/shell/pane_fixture.h"

namespace {

// Compares the slot tables with expected rectangles and reads page pixels to see where drawing
// through a slot lands. The parameterised tests run for both screen sizes, so their expected
// numbers are sums of a case's offset and growth. OpenScreen must come first, as it sets up the
// battle layout; DefineScreenPanes then moves panes to the centred layout, and ShowMissionScreen
// brings the battle layout back. The mission panel and hex grid tests choose their own screen.
struct ScreenCase {
    int width, height;
    int dx, dy; // centring offsets
};

// Adds just the screen size to PaneTest. A test reads it with GetParam() and has to call
// OpenScreen itself before it uses a slot.
class PaneSlotsTest : public PaneTest, public ::testing::WithParamInterface<ScreenCase> {};

// Checks the two records kept for a slot against one rectangle. The rectangle ends one past its
// last pixel and the clip record on that pixel, so x1 = 534 goes with a clip right of 533. The
// slot must also be open and belong to the current draw window.
void ExpectSlot(int slot, int x0, int y0, int x1, int y1) {
    const PaneRectRec& r = gPaneRects[slot];
    EXPECT_EQ(r.x0, x0) << "slot " << slot;
    EXPECT_EQ(r.y0, y0) << "slot " << slot;
    EXPECT_EQ(r.x1, x1) << "slot " << slot;
    EXPECT_EQ(r.y1, y1) << "slot " << slot;
    const VfxPaneRec& c = gPaneClips[slot];
    EXPECT_EQ(c.window, gDrawWindow);
    EXPECT_EQ(c.left, x0);
    EXPECT_EQ(c.top, y0);
    EXPECT_EQ(c.right, x1 - 1) << "clip corners are inclusive";
    EXPECT_EQ(c.bottom, y1 - 1);
    EXPECT_NE(gPanes[slot], nullptr) << "slot " << slot;
}

TEST_P(PaneSlotsTest, TheLayoutGrowsTheMapAndCentresTheFullScreenPanes) {
    const ScreenCase s = GetParam();
    OpenScreen(s.width, s.height);
    // On 1024 x 768 this is 384 and 288, twice the centring offsets, so slot 0 ends at 918, 726.
    const int X = s.width - 640, Y = s.height - 480; // the map view's growth
    ExpectSlot(0, 0, 18, X + 534, Y + 438);
    ExpectSlot(1, X + 534, 0, X + 640, Y + 480);
    ExpectSlot(3, 0, Y + 438, X + 534, Y + 480);
    ExpectSlot(5, 0, 0, s.width, s.height);
    ExpectSlot(7, X + 538, Y + 399, X + 638, Y + 479);

    // On the smaller screen the right answer is 0, so starting from -1 shows that both values are
    // really written.
    int dx = -1, dy = -1;
    DefineScreenPanes(&dx, &dy);
    EXPECT_EQ(dx, s.dx);
    EXPECT_EQ(dy, s.dy);
    // The full-screen pane is moved, not shrunk: on 1024 x 768 it runs from 192 to 192 + 384 + 640
    // = 1216, beyond the page's right edge.
    ExpectSlot(5, s.dx, s.dy, s.dx + X + 640, s.dy + Y + 480);
    ExpectSlot(4, s.dx + 1, s.dy + 2, s.dx + X + 534, s.dy + 16);
    ExpectSlot(7, s.dx + X + 538, s.dy + Y + 399, s.dx + X + 638, s.dy + Y + 479);
    // Slot 5's origin is the centring offset: 640 x 480 coordinates land in the middle.
    VfxWritePixel(gPanes[PANE_SLOT_FULL], 0, 0, 33);
    EXPECT_EQ(PagePixel(s.dx, s.dy), 33);

    ShowMissionScreen(0, MISSION_DEFEND);
    ExpectSlot(5, 0, 0, s.width, s.height);
    ExpectSlot(2, X + 300, 18, X + 532, Y + 438);
    ExpectSlot(1, X + 534, 0, X + 640, Y + 480);
}

TEST_P(PaneSlotsTest, LentSlotsAreTakenInOrderGivenBackAndRunOut) {
    const ScreenCase s = GetParam();
    OpenScreen(s.width, s.height);
    for (int i = 0; i < 20; i++) {
        const int x = s.dx + i;
        EXPECT_EQ(AllocPaneSlot(x, 10, x + 50, 60), PANE_SLOT_FIRST_LENT + i);
    }
    // Lending starts at slot 10, so slot 19 was the tenth one lent (i = 9) and begins at dx + 9.
    ExpectSlot(19, s.dx + 9, 10, s.dx + 59, 60);
    EXPECT_EQ(AllocPaneSlot(0, 0, 10, 10), -1) << "all twenty are lent";
    EXPECT_EQ(FindPaneSlot(gPanes[12]), -1) << "only the layout's slots are named";
    EXPECT_EQ(FindPaneSlot(gPanes[PANE_SLOT_MESSAGE]), PANE_SLOT_MESSAGE);
    EXPECT_EQ(FindPaneSlot(nullptr), -1);

    FreePaneSlot(12);
    EXPECT_EQ(gPanes[12], nullptr);
    // The hole left by slot 12 is the one free place, so the next request has to find it again.
    EXPECT_EQ(AllocPaneSlot(100, 100, 140, 120), 12);
    ExpectSlot(12, 100, 100, 140, 120);

    VfxPane full = gPanes[PANE_SLOT_FULL];
    // Slots 5, 0 and 9 belong to the layout, while 30 and -1 are outside the table of 0 to 29;
    // giving back any of them must change nothing.
    for (int slot : {5, 0, 9, 30, -1}) FreePaneSlot(slot);
    EXPECT_EQ(gPanes[PANE_SLOT_FULL], full) << "a layout slot is not given back";
    EXPECT_NE(gPanes[0], nullptr);
    for (int slot = PANE_SLOT_FIRST_LENT; slot < PANE_SLOT_COUNT; slot++) FreePaneSlot(slot);
    EXPECT_EQ(AllocPaneSlot(0, 0, 8, 8), PANE_SLOT_FIRST_LENT);
    FreePaneSlot(PANE_SLOT_FIRST_LENT);
}

TEST_P(PaneSlotsTest, ASlotDrawsOnlyInsideItsRectangle) {
    OpenScreen(GetParam().width, GetParam().height);
    VfxWipePane(gDrawPane, 5);
    const int slot = AllocPaneSlot(100, 50, 140, 70);
    ASSERT_GE(slot, 0);
    VfxWipePane(gPanes[slot], 9);
    EXPECT_EQ(PagePixel(100, 50), 9);
    EXPECT_EQ(PagePixel(139, 69), 9);
    EXPECT_EQ(PagePixel(140, 60), 5) << "x1 is exclusive";
    EXPECT_EQ(PagePixel(120, 70), 5) << "y1 is exclusive";
    EXPECT_EQ(PagePixel(99, 60), 5);
    FreePaneSlot(slot);
}

TEST_P(PaneSlotsTest, ClearingTheMessageBarWipesItAndMakesItTheTextPane) {
    OpenScreen(GetParam().width, GetParam().height);
    const PaneRectRec bar = gPaneRects[PANE_SLOT_MESSAGE];
    VfxWipePane(gDrawPane, 5);
    // Both globals start with values that differ from the expected ones, so a call that left them
    // alone would fail.
    gTextBackColour = 12;
    gCurrentTextPane = PANE_SLOT_FULL;
    ClearMessagePane();
    EXPECT_EQ(gTextBackColour, -1);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_MESSAGE);
    EXPECT_EQ(PagePixel(bar.x0, bar.y0), 0);
    EXPECT_EQ(PagePixel(bar.x1 - 1, bar.y1 - 1), 0);
    EXPECT_EQ(PagePixel(bar.x0, bar.y0 - 1), 5);
    EXPECT_EQ(PagePixel(bar.x1, bar.y0), 5);
}

TEST_P(PaneSlotsTest, AnActionIconIsDrawnAtTheSlotsCornerWhenTheFileHasIt) {
    OpenScreen(GetParam().width, GetParam().height);
    const PaneRectRec bar = gPaneRects[PANE_SLOT_MESSAGE];
    VfxWipePane(gDrawPane, 5);
    DrawActionIcon(PANE_SLOT_MESSAGE, 0, 1);
    EXPECT_EQ(PagePixel(bar.x0, bar.y0), 7) << "frame 0 of the start-up's action-menu shapes";
    EXPECT_EQ(PagePixel(bar.x0 + 3, bar.y0 + 3), 7);
    // The icon is 4 pixels wide: offsets 0 and 3 are painted, offset 4 keeps the wipe colour.
    EXPECT_EQ(PagePixel(bar.x0 + 4, bar.y0), 5);
    VfxWipePane(gDrawPane, 5);
    // The count used as a frame number is one past the last frame, just as PANE_SLOT_COUNT below
    // is one past the last slot.
    DrawActionIcon(PANE_SLOT_MESSAGE, ButtonSheetFramesUsed("actmenu.shp"), 0);
    DrawActionIcon(PANE_SLOT_COUNT, 0, 1);
    EXPECT_EQ(PagePixel(bar.x0, bar.y0), 5) << "a frame the file lacks draws nothing";
}

// Case names from the screen size: CTest finds each case again by its name.
INSTANTIATE_TEST_SUITE_P(Screens, PaneSlotsTest,
                         ::testing::Values(ScreenCase{640, 480, 0, 0},
                                           ScreenCase{1024, 768, 192, 144}),
                         [](const auto& info) {
                             // GoogleTest wants plain letters and digits in these names, hence
                             // "Screen1024x768" with no blanks or punctuation.
                             return "Screen" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(PaneTest, TheMissionPanelShowsMissionTurnAndTheSidesEmblemInTheSideBar) {
    WriteTestFile(root + "/game data/graphics/icon0095.shp", BlockShapes({40, 41, 42}, 6, 4));
    OpenScreen(1024, 768);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    gScenario.turn = 7;
    // The two sides get different nations, and side 1 is the one shown, so using the wrong side's
    // nation would not lead to the expected emblem.
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44; // Germany's emblem is frame 0 of the sheet
    struct Drawn {
        int x, y, colour;
        std::string text;
    };
    // Static, so that the hook can be a lambda without captures; it therefore has to be emptied
    // before use.
    static std::vector<Drawn> drawn;
    drawn.clear();
    SetTextDrawHook([](VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
        if (pane == gPanes[PANE_SLOT_SIDEBAR]) drawn.push_back({x, y, colours[9], text});
    });
    VfxWipePane(gDrawPane, 0);
    ShowMissionScreen(1, MISSION_DELAY);
    // The hook goes before the checks because ASSERT_EQ leaves the test at once on failure and
    // would otherwise leave it installed.
    SetTextDrawHook(nullptr);

    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "MISSION\n");
    EXPECT_EQ(drawn[0].x, 25);
    EXPECT_EQ(drawn[0].y, 58);
    EXPECT_EQ(drawn[1].text, "Delay");
    EXPECT_EQ(drawn[1].y, 70);
    EXPECT_EQ(drawn[2].text, "Turn  7");
    EXPECT_EQ(drawn[2].y, 90);
    EXPECT_EQ(drawn[2].colour, 10);
    EXPECT_EQ(gCurrentFont, gTextFont) << "the text font is current again";
    const PaneRectRec& bar = gPaneRects[PANE_SLOT_SIDEBAR];
    EXPECT_EQ(bar.x0, 534 + 384) << "the side bar is back on the battle layout";
    EXPECT_EQ(PagePixel(bar.x0 + 38, 25), 40) << "the emblem sheet's flag at (38, 25)";
    // The flag block is 6 x 4, so its last pixel is 38 + 5, 25 + 3.
    EXPECT_EQ(PagePixel(bar.x0 + 43, 28), 40);
    EXPECT_NE(PagePixel(bar.x0 + 25, 59), 0) << "text is drawn";
}

// Outline pixels (colour 0) the hex grid leaves on the map view wiped to 5.
int HexGridPixels() {
    const PaneRectRec& map = gPaneRects[PANE_SLOT_MAP];
    // The wipe to 5 removes the outlines of an earlier call, so each count stands for one drawing.
    VfxWipePane(gPanes[PANE_SLOT_MAP], 5);
    DrawHexGrid();
    int outline = 0;
    for (int y = map.y0; y < map.y1; y++)
        for (int x = map.x0; x < map.x1; x++) outline += VfxReadPixel(gDrawPane, x, y) == 0;
    return outline;
}

TEST_F(PaneTest, TheHexGridIsDrawnOnTheMapWhenAskedForAndZoomedIn) {
    OpenScreen(640, 480);
    MakeTestMap(6, 5);
    gViewX = gViewY = 0;
    SetZoomLevel(4);
    // The preference table is global, so the old value is kept and put back at the end.
    const int16_t savedPref = gPref[PREF_HEX_SIDE];
    gPref[PREF_HEX_SIDE] = 0;
    EXPECT_EQ(HexGridPixels(), 0) << "the preference is off";
    gPref[PREF_HEX_SIDE] = 1;
    const int outlined = HexGridPixels();
    // The bound is 600 pixels, an average of 20 for each of the 30 hexes.
    EXPECT_GT(outlined, 6 * 5 * 20) << "every hex of the small map is outlined";
    MakeTestMap(12, 10);
    EXPECT_GT(HexGridPixels(), outlined) << "a larger map shows more hexes";
    // The preference is still on here, so the zoom alone accounts for the empty grid.
    SetZoomLevel(0);
    EXPECT_EQ(HexGridPixels(), 0) << "not at the smallest zoom";
    SetZoomLevel(4);
    gPref[PREF_HEX_SIDE] = savedPref;
}

} // namespace
