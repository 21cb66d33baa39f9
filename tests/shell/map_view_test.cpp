// The map view's geometry, picking and scrolling: view sizes and cell positions of every zoom
// level, a click turned into a hex and a unit of a stack at every zoom, the view's limits and the
// scroll steps by arrow keys and screen edges.
#include <gtest/gtest.h>

#include "ai/hex_path.h"
#include "gamedata/data_paths.h"
#include "platform/win32/win32.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "tests/fixtures/display.h"
#include "tests/shell/map_fixture.h"

namespace {

// These tests drive the map view through its globals: they set the origin, zoom, mouse position
// and click or arrow counters, call one view function and read the globals it changed. The fixture
// first builds a 160 x 200 map and the pane rectangles, from which SetZoomLevel derives how many
// cells fit. Clicks run from a hex to a frame point through PointInHex, then back to a hex, a band
// and a unit through the picking code. Picking remembers the last hex and band, so a test that
// wants a new search must click in another band or hex.
constexpr int PANE_X0 = 0, PANE_Y0 = 18; // the 640 x 480 map pane (0, 18)-(534, 438)

// Gives every test the same 640 x 480 layout, an empty map and no selection, since the view's
// state is global and would otherwise pass from one test to the next.
struct MapViewTest : HeadlessWindowTest {
    void SetUp() override {
        HeadlessWindowTest::SetUp();
        MakeTestMap(160, 200);
        gPaneRects[PANE_SLOT_MAP] = {PANE_X0, PANE_Y0, 534, 438};
        gPaneRects[PANE_SLOT_OVERVIEW] = {538, 399, 638, 479};
        gScreenWidth = 640;
        gScreenHeight = 480;
        gOverviewDisabled = 1;
        // Must follow the pane rectangles, because the reset also works out the view size from the
        // map pane.
        ResetMapView();
        for (auto& object : gLoc) object.x = object.y = -1;
        gCurrentSide = 0;
        gSelectedUnit = -1;
        // Forgets the last pick; otherwise a first click on the same hex and band as the previous
        // test's last one would be taken as a repeat and select nothing.
        gLastPickX = gLastPickY = gLastPickBand = -1;
        EnableShiftOption();
    }
    void TearDown() override {
        // Released here as well as in the test, because a failed ASSERT leaves the test body early
        // with the key still down.
        headless::SetKeyDown(VK_SHIFT, false);
        HeadlessWindowTest::TearDown();
    }
    // Frame coordinates of a point of hex (x, y): its column's centre at `percent` of w down.
    static void PointInHex(int x, int y, int percent, int* fx, int* fy) {
        int sx, sy;
        // The conversion takes view cells, not map hexes, so the view's origin is subtracted and
        // must be set before this is called. Depth is measured in percent of the hex width w, the
        // same unit as the pick's band: at zoom 4, 50 percent is 26 pixels down.
        ViewCellToScreen(x - gViewX, y - gViewY, &sx, &sy);
        *fx = PANE_X0 + sx + CurrentZoom().w / 2;
        *fy = PANE_Y0 + sy + CurrentZoom().w * percent / 100;
    }
    static void LeftClickAt(int x, int y) {
        gMouseX = x;
        gMouseY = y;
        gLeftClick = 1;
    }
};

TEST_F(MapViewTest, ZoomLevelsSizeTheViewFromTheMapPane) {
    // Levels outside 0..5 fall back to level 4. There the 534 pixel pane holds (534 - 26) / 52 = 9
    // columns, and its 420 pixel height holds (420 - 13) / 44 = 9 rows.
    struct Case {
        int16_t asked, level;
        int width, height, step;
        int32_t scale;
    } cases[] = {{0, 0, 48, 59, 16, 15000}, {1, 1, 22, 23, 8, 30000}, {2, 2, 14, 15, 4, 45000},
                 {3, 3, 10, 11, 2, 60000},  {4, 4, 9, 9, 2, 65536},   {5, 5, 6, 6, 2, 98304},
                 {-1, 4, 9, 9, 2, 65536},   {9, 4, 9, 9, 2, 65536}};
    for (const Case& c : cases) {
        SetZoomLevel(c.asked);
        EXPECT_EQ(gZoomLevel, c.level) << c.asked;
        EXPECT_EQ(gViewWidth, c.width) << c.asked;
        EXPECT_EQ(gViewHeight, c.height) << c.asked;
        EXPECT_EQ(gScrollStep, c.step) << c.asked;
        EXPECT_EQ(gZoomScale, c.scale) << c.asked;
    }
}

TEST_F(MapViewTest, OddRowsAreShiftedHalfAHexAndOffMapCellsShowNothing) {
    SetZoomLevel(4);
    int sx, sy, x, y;
    ViewCellToScreen(0, 1, &sx, &sy);
    EXPECT_EQ(sx, 26);
    EXPECT_EQ(sy, 44);
    ViewCellToScreen(1, 0, &sx, &sy);
    EXPECT_EQ(sx, 52);
    EXPECT_EQ(sy, 0);
    // The centre is half the width from the cell's origin in both directions, so 26 down as well
    // as 26 across.
    HexCentreToScreen(0, 0, &sx, &sy);
    EXPECT_EQ(sx, 26);
    EXPECT_EQ(sy, 26);
    // The origin on an odd row shifts the even cells instead.
    gViewY = 1;
    ViewCellToScreen(0, 0, &sx, &sy);
    EXPECT_EQ(sx, 26);
    gViewY = 0;
    EXPECT_FALSE(ViewCellInfo(-1, 0, &x, &y, &sx, &sy));
    EXPECT_EQ(x, -1);
    EXPECT_TRUE(ViewCellInfo(3, 2, &x, &y, &sx, &sy));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
}

TEST_F(MapViewTest, ResetPutsTheViewBackAndTakesEveryObjectOffTheMap) {
    gViewX = 30;
    gZoomLevel = 1;
    gCursorX = 50;
    gCursorHidden = 1;
    gLoc[7].x = 5;
    gMapFlags[8] = 1;
    ResetMapView();
    EXPECT_EQ(gViewX, 0);
    EXPECT_EQ(gZoomLevel, 4);
    EXPECT_EQ(gViewWidth, 9);
    EXPECT_EQ(gCursorX, 1);
    EXPECT_EQ(gCursorY, 1);
    EXPECT_EQ(gCursorHidden, 0);
    EXPECT_EQ(+gLoc[7].x, -1);
    EXPECT_EQ(+gLoc[31999].sprite, -1);
    EXPECT_EQ(gMapFlags[8], 0);
    EXPECT_EQ(gCursorShape, 23 * 250 + 1); // frame 1 of ground type 0's tile file
}

TEST_F(MapViewTest, AClickPicksTheHexUnderItAtEveryZoom) {
    for (int16_t z = 0; z < ZOOM_LEVELS; z++) {
        SetZoomLevel(z);
        gViewX = 10;
        // An odd origin row, so that the view's even rows are the shifted ones and picking has to
        // follow the map row, not the cell row.
        gViewY = 21;
        for (int j = 0; j < gViewHeight; j++)
            for (int i = 0; i < gViewWidth; i++)
                for (int percent : {15, 50, 85}) {
                    int fx, fy;
                    PointInHex(gViewX + i, gViewY + j, percent, &fx, &fy);
                    int16_t hx, hy, band;
                    ASSERT_TRUE(ScreenToHex(PANE_SLOT_MAP, fx, fy, &hx, &hy, &band)) << z;
                    EXPECT_EQ(hx, gViewX + i) << "zoom " << z << " cell " << i << "," << j;
                    EXPECT_EQ(hy, gViewY + j) << "zoom " << z << " cell " << i << "," << j;
                }
    }
    int16_t hx, hy, band;
    EXPECT_FALSE(ScreenToHex(PANE_SLOT_MAP, 10, 17, &hx, &hy, &band)) << "above the pane";
    EXPECT_FALSE(ScreenToHex(PANE_SLOT_MAP, 534, 100, &hx, &hy, &band)) << "x1 is outside";
}

TEST_F(MapViewTest, APointAtEqualDistanceFromTwoHexesGoesToTheFirstCellOfTheScan) {
    SetZoomLevel(4);
    // On the side shared by hexes (0, 0) and (1, 0) both centres are 26 pixels away; the scan
    // meets the lower column first.
    int16_t hx, hy, band;
    // The point is 52 across and 30 down, so it lies 26 across and 4 down from both centres, (26,
    // 26) and (78, 26).
    ASSERT_TRUE(ScreenToHex(PANE_SLOT_MAP, PANE_X0 + 52, PANE_Y0 + 30, &hx, &hy, &band));
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 0);
    // The band is the depth below the cell's top in percent of the width: 3000 / 52 gives 57.
    EXPECT_EQ(band, 30 * 100 / 52);
}

TEST_F(MapViewTest, AClickInTheUpperOrLowerHalfPicksTheUnitOfThatPartOfTheStackAtEveryZoom) {
    PlaceTestUnit(3, 12, 24);
    PlaceTestUnit(8, 12, 24);
    ASSERT_EQ(RestackHex(12, 24), 2);
    for (int16_t z = 0; z < ZOOM_LEVELS; z++) {
        SetZoomLevel(z);
        gViewX = 10;
        gViewY = 21;
        int fx, fy;
        // Depths 20 and 75 alternate through the whole loop, so no click repeats the band before
        // it and each one starts a new search.
        PointInHex(12, 24, 20, &fx, &fy);
        LeftClickAt(fx, fy);
        ASSERT_TRUE(PickHexUnderMouse()) << z;
        EXPECT_EQ(gSelectedUnit, 3) << z;
        EXPECT_EQ(gCursorX, 12);
        EXPECT_EQ(gCursorY, 24);
        EXPECT_EQ(gLeftClick, 0) << "the click is used up";
        PointInHex(12, 24, 75, &fx, &fy);
        LeftClickAt(fx, fy);
        ASSERT_TRUE(PickHexUnderMouse()) << z;
        EXPECT_EQ(gSelectedUnit, 8) << z;
    }
}

TEST_F(MapViewTest, ARepeatedClickKeepsTheSelectionAndAClickOutsideIsLeftAlone) {
    PlaceTestUnit(3, 12, 24);
    RestackHex(12, 24);
    SetZoomLevel(4);
    gViewX = 10;
    gViewY = 21;
    int fx, fy;
    PointInHex(12, 24, 40, &fx, &fy);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    ASSERT_EQ(gSelectedUnit, 3);
    // A value the pick could not produce here, as only unit 3 stands on the map; if it survives,
    // no search was made.
    gSelectedUnit = 5; // another screen chose a unit in the meantime
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gSelectedUnit, 5) << "same hex and band: no new search";

    // x = 600 is right of the pane's edge at 534, so the click flag has to stay set for whoever
    // handles that part of the screen.
    LeftClickAt(600, 100);
    EXPECT_FALSE(PickHexUnderMouse());
    EXPECT_EQ(gLeftClick, 1) << "a click beside the map is not the map's";
}

// A unit whose stack band the click missed (its hex not restacked) is still picked, but only
// where the occupancy map counts a unit.
TEST_F(MapViewTest, AClickOutsideEveryBandPicksThroughTheOccupancyMap) {
    PlaceTestUnit(3, 12, 24);
    // An empty stack count leaves the unit without a band to hit, which forces the pick onto its
    // second way of finding a unit.
    gLoc[3].stackCount = 0;
    SetZoomLevel(4);
    gViewX = 10;
    gViewY = 21;
    int fx, fy;
    PointInHex(12, 24, 40, &fx, &fy);
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gSelectedUnit, -1) << "the occupancy map counts nobody here";
    BuildHexOccupancyMap(0);
    // Moved from 40 to 60 percent, since a repeat of the same band would return without looking at
    // the rebuilt occupancy map.
    PointInHex(12, 24, 60, &fx, &fy);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gSelectedUnit, 3);
    // The array is global, so the counts are wiped again before the next test.
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
}

TEST_F(MapViewTest, ShiftMovesTheCursorButPicksNoUnitAndHiddenEnemiesAreNotPicked) {
    PlaceTestUnit(3, 12, 24);
    RestackHex(12, 24);
    PlaceTestUnit(4, 14, 24, 1);
    gLoc[4].hidden = 1;
    RestackHex(14, 24);
    SetZoomLevel(4);
    gViewX = 10;
    gViewY = 21;
    int fx, fy;
    // With Shift down the click still counts as handled and moves the cursor, but the selection
    // stays at -1 even though unit 3 lies under it.
    headless::SetKeyDown(VK_SHIFT, true);
    PointInHex(12, 24, 40, &fx, &fy);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gCursorX, 12);
    EXPECT_EQ(gSelectedUnit, -1);
    headless::SetKeyDown(VK_SHIFT, false);

    PointInHex(14, 24, 40, &fx, &fy);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gSelectedUnit, -1) << "hidden from side 0";
    gCurrentSide = 1;
    // Another depth in the same hex, because changing the side alone would not make the pick
    // search again.
    PointInHex(14, 24, 60, &fx, &fy);
    LeftClickAt(fx, fy);
    ASSERT_TRUE(PickHexUnderMouse());
    EXPECT_EQ(gSelectedUnit, 4) << "its own side sees it";

    // A right click picks for the side it is given; a negative side sees every unit.
    gCurrentSide = 0;
    gMouseX = fx;
    gMouseY = fy - 2;
    gRightClick = 1;
    ASSERT_TRUE(SelectHexByRightClick(0));
    // Unit 4 was selected just before, so this also shows that a search which finds nobody clears
    // the selection.
    EXPECT_EQ(gSelectedUnit, -1);
    gMouseY = fy - 4;
    gRightClick = 1;
    ASSERT_TRUE(SelectHexByRightClick(-1));
    EXPECT_EQ(gSelectedUnit, 4);
}

TEST_F(MapViewTest, TheViewStaysInsideTheMapAndAClampedScrollStillWaits) {
    SetZoomLevel(4);
    ScrollSpeed = 500;
    DWORD before = timeGetTime();
    EXPECT_FALSE(ScrollView(-2, 0));
    // The wait of ScrollSpeed milliseconds comes even when the view is already at the edge and the
    // call returns false.
    EXPECT_GE(timeGetTime() - before, 500u);
    EXPECT_EQ(gViewX, 0);

    EXPECT_TRUE(ScrollView(500, 500));
    // The highest origin is map size less view size less one: 150 across and 190 down.
    EXPECT_EQ(gViewX, 160 - 9 - 1);
    EXPECT_EQ(gViewY, 200 - 9 - 1);
    EXPECT_EQ(gOverviewX, 60) << "the overview follows, clamped to its own limit";
    EXPECT_EQ(gOverviewY, 120);
    EXPECT_FALSE(ScrollView(2, 2));

    // A map narrower than the view is drawn against the right of the pane.
    MakeTestMap(20, 20);
    SetZoomLevel(0);
    gViewX = gViewY = 0;
    ClampView();
    // The same limit turns negative on a small map and wins over zero: 20 - 48 - 1 = -29 and 20 -
    // 59 - 1 = -40.
    EXPECT_EQ(gViewX, -29);
    EXPECT_EQ(gViewY, -40);
}

TEST_F(MapViewTest, ArrowCountersScrollOneStepInTheFirstDirectionPressed) {
    SetZoomLevel(3);
    ScrollSpeed = 0;
    gViewX = 40;
    gViewY = 40;
    gArrowLeft = 1;
    // Up wins over left although both are pending, and its count of 3 still gives a single step;
    // all four counters are then cleared, so nothing is left for the next call.
    gArrowUp = 3;
    EXPECT_TRUE(ApplyScrollKeys());
    EXPECT_EQ(gViewY, 38) << "one step of 2 up, the first direction of the order";
    EXPECT_EQ(gViewX, 40);
    EXPECT_EQ(gArrowLeft + gArrowUp + gArrowRight + gArrowDown, 0);
    gArrowRight = 1;
    // The middle of the screen, so that only the arrow counter can cause the scroll.
    gMouseX = 300;
    gMouseY = 300;
    EXPECT_TRUE(ApplyScrollKeys());
    EXPECT_EQ(gViewX, 42);
}

TEST_F(MapViewTest, TheMouseAtAScreenEdgeScrollsButNotInsideTheOverviewPanel) {
    SetZoomLevel(4);
    ScrollSpeed = 0;
    ScrollSensitivity = 12;
    // With a sensitivity of 12, x = 12 and x = 628 (640 - 12) are just close enough to scroll. In
    // the corner at (5, 5) left wins and the view does not move diagonally.
    struct Case {
        int mx, my, dx, dy;
    } cases[] = {{12, 200, -2, 0}, {628, 200, 2, 0}, {300, 5, 0, -2},
                 {300, 470, 0, 2}, {5, 5, -2, 0},    {300, 200, 0, 0}};
    for (const Case& c : cases) {
        gViewX = gViewY = 40;
        gMouseX = c.mx;
        gMouseY = c.my;
        EXPECT_EQ(ApplyScrollKeys(), c.dx != 0 || c.dy != 0) << c.mx << "," << c.my;
        EXPECT_EQ(gViewX, 40 + c.dx) << c.mx << "," << c.my;
        EXPECT_EQ(gViewY, 40 + c.dy) << c.mx << "," << c.my;
    }
    gViewX = gViewY = 40;
    // Close enough to the right and bottom edges to scroll, but inside the overview rectangle
    // (538, 399)-(638, 479), which takes precedence.
    gMouseX = 637;
    gMouseY = 478;
    EXPECT_FALSE(ApplyScrollKeys()) << "the panel's corner of the screen";
    EXPECT_EQ(gViewX, 40);
}

TEST_F(MapViewTest, CentringAndKeepingTheCursorInView) {
    SetZoomLevel(4);
    CentreViewOnHex(80, 100, 0, 0);
    // Half the view, 9 / 2 = 4, is taken off each coordinate: 80 gives 76 and 100 gives 96.
    EXPECT_EQ(gViewX, 76);
    EXPECT_EQ(gViewY, 96);
    EXPECT_EQ(gOverviewX, 76);
    EXPECT_EQ(gOverviewY, 96);
    CentreViewOnHex(0, 199, 0, 0);
    EXPECT_EQ(gViewX, 0);
    // 199 - 4 = 195 is beyond the limit of 190, just as 0 - 4 is held at 0 across.
    EXPECT_EQ(gViewY, 190);

    gViewX = gViewY = 40;
    gCursorX = 41; // one column inside: two columns left
    gCursorY = 45;
    ScrollViewToCursor();
    EXPECT_EQ(gViewX, 38);
    EXPECT_EQ(gViewY, 40);
    gCursorX = 100; // outside: centred
    ScrollViewToCursor();
    EXPECT_EQ(gViewX, 96);
    EXPECT_EQ(gViewY, 41);
    // The tight test takes a cursor on the left column as outside.
    gViewX = gViewY = 40;
    ScrollViewToHex(40, 44);
    // Hex 40 is the view's own first column, so the view is centred, 40 - 4 = 36, and not nudged
    // by two columns as above.
    EXPECT_EQ(gViewX, 36);
    EXPECT_EQ(gViewY, 40);

    gCursorX = 1;
    gCursorY = 1;
    // Direction 3 is left and 0 is right; the last argument is the number of hexes, so five steps
    // from column 1 stop at 0 and three back end at 3.
    MoveCursorInDirection(3, 0, 0, 5);
    EXPECT_EQ(gCursorX, 0) << "clamped to the map";
    MoveCursorInDirection(0, 0, 0, 3);
    EXPECT_EQ(gCursorX, 3);
}

} // namespace

TEST_F(MapViewTest, TheLayoutOfALargerScreenGivesTheMapPaneAndTheOverviewPanel) {
    gCursorArrow = gCursorHourglass = nullptr; // no cursor files: the system's cursors
    gRequestedWidth = 800;
    gRequestedHeight = 600;
    ComputeScreenLayout(0);
    // Copied before the second layout call, which overwrites both rectangles with those of the 640
    // x 480 screen.
    const PaneRectRec map = gPaneRects[PANE_SLOT_MAP], overview = gPaneRects[PANE_SLOT_OVERVIEW];
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    ComputeScreenLayout(0);
    // The extra 160 x 120 pixels go to the map pane's right and bottom edges, while the overview
    // panel keeps its size and moves by that amount.
    EXPECT_EQ(map.x1, 160 + 534);
    EXPECT_EQ(map.y1, 120 + 438);
    EXPECT_EQ(overview.x0, 160 + 538);
    EXPECT_EQ(overview.y0, 120 + 399);
    EXPECT_NE(gCursorArrow, nullptr);
    EXPECT_NE(gCursorHourglass, nullptr);

    // Only the map pane is made large again, as the cell counts depend on it.
    gPaneRects[PANE_SLOT_MAP] = map;
    SetZoomLevel(4);
    // That makes 668 / 52 = 12 columns, the 26 being the half hex by which odd rows are shifted.
    // The 540 is the pane's height, 558 - 18, and gives 527 / 44 = 11 rows.
    EXPECT_EQ(gViewWidth, (694 - 26) / 52);
    EXPECT_EQ(gViewHeight, (540 - 13) / 44);
}
