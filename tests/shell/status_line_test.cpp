// The status line: a button's help text (printed once per button, cleared over a button without
// help, nothing at all while the mouse holds still), the type picture and panel of a hovered
// purchase button, and on the map the unit named by the band of its stack, the hex line, hidden
// enemies and the cursor of hex targeting. Texts are read through the text draw hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "platform/backend/backend.h"
#include "screens/map_screen_state.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "tests/shell/map_fixture.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

// x tells the parts of the line apart: help text and formation are printed at 4, the unit's name
// at 35, the hex at 280, height and density at 340.
struct LineText {
    int x;
    std::string text;
};
std::vector<LineText> gLine; // texts printed in the top text line

constexpr int16_t LINE_COLOUR = 12;
constexpr int16_t ID_HELPED = 5, ID_PLAIN = 6;

// Hover moves the mouse, PollMenus finds the button under it and UpdateStatusLine prints; the draw
// hook collects the texts in gLine. The update compares the mouse, help id and unit with those it
// last handled, kept in gStatusMouseX, gStatusHelpId and gStatusUnit, so a test that wants a text
// again must first reset or change them.
class StatusLineTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(InitGameHeap(1000000));
        SetTextWindowRect(66, 4, 572, 20);
        SetPaneSlotRect(PANE_SLOT_MAP, 0, 24, 500, 400);
        SetZoomLevel(ZOOM_NORMAL);
        gViewX = gViewY = 0;
        MakeTestMap(20, 20);
        gCurrentSide = 0;
        gMapFlags[MAPFLAG_SCENARIO] = 0;
        gMapInfoLine = 1;
        gHexTargeting = gTargetRangeCheck = gMissionTargeting = gActingUnitCanFire = 0;
        gActingUnit = -1;
        gTypePanelMode = gTypePanelInfo = 0;
        gStatusOverMap = 0;
        gStatusUnit = gStatusHelpId = -1;
        // The tests never put the mouse at -1, so the first update cannot take it for one held
        // still.
        gStatusMouseX = -1;
        gLine.clear();
        // Only texts for the text window count, so button labels drawn elsewhere stay out of
        // gLine. The null check keeps a text without a pane from matching a slot that has none.
        gTextDrawHook = [](VfxPane pane, int x, int, const uint8_t*, const char* text) {
            if (pane && pane == gPanes[PANE_SLOT_TEXT_WINDOW]) gLine.push_back({x, text});
        };
    }
    void TearDown() override {
        gMapInfoLine = 0;
        gTypePanelMode = gTypePanelInfo = 0;
        gButtonTypePicture[ID_HELPED] = 0;
        ToolkitTest::TearDown();
    }

    // A menu of two buttons, the first with a help text.
    void OpenButtons() {
        ActivateMenu(&menu);
        OpenMenu(&menu, 20, 100, -1, "");
        AddMenuTextAt(ID_HELPED, 20, 100, &menu, "Helped");
        AddMenuTextAt(ID_PLAIN, 20, 140, &menu, "Plain");
        SetButtonHelp(ID_HELPED, "Does the helpful thing");
    }
    // The mouse at a frame point, the hover as PollMenus finds it, then one status update.
    static void Hover(int x, int y, uint8_t describeMap = 0) {
        gMouseX = x;
        gMouseY = y;
        PollMenus(0);
        UpdateStatusLine(LINE_COLOUR, describeMap);
    }
    // Aims 2 pixels inside the button's top left corner; dx shifts the mouse without leaving the
    // button. A failed ASSERT returns from this helper only, and the test goes on.
    static void HoverButton(int id, int dx = 0) {
        ButtonRec* b = FindButton(&menu, id);
        ASSERT_NE(b, nullptr);
        Hover(b->x0 + 2 + dx, b->y0 + 2);
    }
    // A frame point over hex (x, y) whose band of the hex lies in [low, high]; (-1, -1) none.
    static void PointInHex(int x, int y, int low, int high, int* px, int* py) {
        *px = *py = -1;
        int sx, sy;
        HexCentreToScreen(x, y, &sx, &sy);
        const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
        // Goes down the column through the hex's centre, from 40 pixels above to 40 below, and
        // stops at the first match. HexCentreToScreen gives a point relative to the map pane while
        // ScreenToHex takes a frame point, hence the added x0 and y0.
        for (int ly = sy - 40; ly <= sy + 40; ly++) {
            int16_t hx, hy, band;
            if (!ScreenToHex(PANE_SLOT_MAP, r.x0 + sx, r.y0 + ly, &hx, &hy, &band)) continue;
            if (hx == x && hy == y && band >= low && band <= high) {
                *px = r.x0 + sx;
                *py = r.y0 + ly;
                return;
            }
        }
    }
    static void HoverHex(int x, int y, int low, int high) {
        int px, py;
        PointInHex(x, y, low, high, &px, &py);
        ASSERT_GE(px, 0) << "no point of hex " << x << "," << y << " in band " << low << ".."
                         << high;
        Hover(px, py, 1);
    }
    // Gives the first text at x since gLine was last cleared, so an older text hides a newer one;
    // an empty result means that nothing, or an empty text, was printed there.
    static std::string LineAt(int x) {
        for (const LineText& t : gLine)
            if (t.x == x) return t.text;
        return "";
    }
    static void NameUnit(int unit, const char* name) {
        std::snprintf(gUnit[unit].name, sizeof gUnit[unit].name, "%s", name);
    }
    // Reads a point near the top right corner of the line, away from the texts, so its colour
    // tells whether the line was wiped.
    static int LinePixel() {
        const PaneRectRec& r = gPaneRects[PANE_SLOT_TEXT_WINDOW];
        return Pixel(r.x1 - 2, r.y0 + 1);
    }

    static inline ButtonMenuRec menu;
};

TEST_F(StatusLineTest, AButtonsHelpIsPrintedOnceAndClearedOverAButtonWithout) {
    OpenButtons();
    HoverButton(ID_HELPED);
    ASSERT_EQ(gLine.size(), 1u);
    EXPECT_EQ(gLine[0].text, "Does the helpful thing");
    EXPECT_EQ(gLine[0].x, 4);
    EXPECT_EQ(gStatusHelpId, ID_HELPED);
    EXPECT_EQ(LinePixel(), LINE_COLOUR);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_FULL) << "the text pane is restored";
    EXPECT_EQ(gTextBackColour, -1) << "the text background is restored";

    gLine.clear();
    // The 3 pixels make this a real mouse move, so it is the unchanged help id that holds back the
    // text.
    HoverButton(ID_HELPED, 3);
    EXPECT_TRUE(gLine.empty()) << "moving within the button does not reprint";

    // Colour 99 marks the line: it stays as long as the update draws nothing, and gives way to
    // LINE_COLOUR once the line is wiped.
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], 99);
    UpdateStatusLine(LINE_COLOUR, 0);
    EXPECT_EQ(LinePixel(), 99) << "a mouse held still costs nothing";

    HoverButton(ID_PLAIN);
    EXPECT_TRUE(gLine.empty());
    EXPECT_EQ(gStatusHelpId, -1);
    EXPECT_EQ(LinePixel(), LINE_COLOUR) << "the line is wiped";

    HoverButton(ID_HELPED);
    EXPECT_EQ(LineAt(4), "Does the helpful thing") << "coming back prints the help again";
}

TEST_F(StatusLineTest, APurchaseButtonShowsItsTypePictureAndPanel) {
    OpenButtons();
    gTypePanelMode = 1;
    gButtonTypePicture[ID_HELPED] = 17;
    HoverButton(ID_HELPED);
    const PaneRectRec& picture = gPaneRects[PANE_SLOT_PICTURE];
    EXPECT_EQ(picture.x0, gTypePictureX);
    EXPECT_EQ(picture.y0, gTypePictureY);
    EXPECT_EQ(picture.x1, gTypePictureX + 160);

    gTypePanelInfo = 1;
    gTypePanelAltColour = 1;
    gColourTables[0][9] = 33;
    // Going over the plain button first makes the return a change of button, for which the update
    // draws anew.
    HoverButton(ID_PLAIN);
    HoverButton(ID_HELPED);
    EXPECT_EQ(picture.x0, gTypePanelX - 15);
    EXPECT_EQ(picture.y0, gTypePanelY + 13);
    EXPECT_EQ(picture.x1, gTypePanelX + 220);
    EXPECT_EQ(picture.y1, gTypePanelY + 236);
    EXPECT_EQ(Pixel(picture.x0 + 1, picture.y0 + 1), 0) << "the panel is wiped";
    EXPECT_EQ(gColourTables[0][9], 10) << "the panel leaves the text colour at 10";
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_FULL);
    gTypePanelAltColour = 0;
}

TEST_F(StatusLineTest, StackedUnitsAreNamedByTheirSliceOfTheHex) {
    for (int u = 0; u < 3; u++) {
        PlaceTestUnit(u, 4, 4);
        gLoc[u].stackIndex = (uint8_t)u;
        gLoc[u].stackCount = 3;
        gUnit[u].side = 0;
        gUnit[u].formation = -1;
    }
    NameUnit(0, "First");
    NameUnit(1, "Second");
    NameUnit(2, "Third");
    struct BandCase {
        int low, high;
        const char* named; // nullptr: the hex line alone
    };
    // With three units the hex is cut into three slices, and stackIndex 0 has the first. Each case
    // is tested at the first point the scan finds in its range; band 100 lies past the last slice
    // and names nobody.
    const BandCase cases[] = {{0, 32, "First"},
                              {33, 65, "Second"},
                              {66, 99, "Third"},
                              {40, 40, "Second"},
                              {100, 100, nullptr}};
    for (const BandCase& c : cases) {
        // A unit already named is not printed again, so the last case's unit is forgotten here.
        gStatusUnit = -1;
        gLine.clear();
        int px, py;
        PointInHex(4, 4, c.low, c.high, &px, &py);
        if (px < 0) {
            // Only the band of 100, the hex's very bottom, may lie nearer another hex.
            EXPECT_EQ(c.named, nullptr) << "no point in band " << c.low;
            continue;
        }
        Hover(px, py, 1);
        const std::string name = LineAt(35);
        if (c.named)
            EXPECT_EQ(name.substr(0, 15), (std::string(c.named) + "               ").substr(0, 15))
                << c.low;
        else
            EXPECT_EQ(name, "") << c.low;
        EXPECT_EQ(LineAt(280), "Hex 4,4  ") << c.low;
    }
}

TEST_F(StatusLineTest, AUnitLineNamesFormationUnitHexHeightAndDensity) {
    PlaceTestUnit(0, 3, 5);
    NameUnit(0, "Panzer Eins");
    gUnit[0].side = 0;
    gUnit[0].formation = 0;
    gUnit[0].formSlot = 2;
    gForm[0].inUse = 1;
    gForm[0].number = 1;
    TestHex(3, 5).height = 12;
    TestHex(3, 5).obstacleHeight = 3;
    TestHex(3, 5).density = 40;
    HoverHex(3, 5, 0, 99);
    EXPECT_EQ(gStatusUnit, 0);
    EXPECT_EQ(LineAt(4), "B2>  ");
    EXPECT_EQ(LineAt(35).substr(0, 17), "Panzer Eins      ");
    EXPECT_EQ(LineAt(280), "Hex 3,5  ");
    // The number in brackets is the sum of height and obstacle, 12 + 3 = 15.
    EXPECT_EQ(LineAt(340), "Height 12/3/(15)  Density 40  ");
    EXPECT_EQ(LinePixel(), LINE_COLOUR);

    gLine.clear();
    HoverHex(3, 5, 0, 99);
    EXPECT_TRUE(gLine.empty()) << "the unit already named is not named again";

    // The enemy's formation is not told, except in the scenario editor.
    gUnit[0].side = 1;
    // The mouse has not moved since the last hover, so both the unit and the mouse position are
    // reset to make the direct call below print.
    gStatusUnit = -1;
    gStatusMouseX = -1;
    gLine.clear();
    UpdateStatusLine(LINE_COLOUR, 1);
    EXPECT_EQ(LineAt(4), "");
    EXPECT_NE(LineAt(35), "");
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    gStatusUnit = -1;
    gStatusMouseX = -1;
    // gLine still holds the texts of the update before, but none at 4, so the formation found
    // there must come from this one.
    UpdateStatusLine(LINE_COLOUR, 1);
    EXPECT_EQ(LineAt(4), "B2>  ");
}

TEST_F(StatusLineTest, AHiddenEnemyIsNotNamedAndTheHexIsDescribedInstead) {
    PlaceTestUnit(7, 6, 6, 1);
    NameUnit(7, "Lurker");
    gUnit[7].side = 1;
    gLoc[7].hidden = 1;
    HoverHex(6, 6, 0, 99);
    EXPECT_EQ(gStatusUnit, -1);
    EXPECT_EQ(LineAt(35), "");
    EXPECT_EQ(LineAt(280), "Hex 6,6  ");
    EXPECT_TRUE(gStatusOverMap);

    gCurrentSide = 1; // its own side sees it
    // Only the mouse needs a reset, as no unit was named: gStatusUnit is still -1.
    gStatusMouseX = -1;
    UpdateStatusLine(LINE_COLOUR, 1);
    EXPECT_EQ(gStatusUnit, 7);
}

TEST_F(StatusLineTest, WithoutTheInfoLineNothingIsPrintedAndLeavingTheMapClearsTheLine) {
    gMapInfoLine = 0;
    PlaceTestUnit(0, 2, 2);
    HoverHex(2, 2, 0, 99);
    HoverHex(5, 5, 0, 99);
    EXPECT_TRUE(gLine.empty());

    gMapInfoLine = 1;
    // HoverHex finds the same point of hex 5,5 as before, which would pass for a mouse held still.
    gStatusMouseX = -1;
    HoverHex(5, 5, 0, 99);
    EXPECT_EQ(LineAt(280), "Hex 5,5  ");
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], 99);
    Hover(600, 450, 1);
    EXPECT_FALSE(gStatusOverMap);
    EXPECT_EQ(LinePixel(), LINE_COLOUR) << "off the map the line is wiped";
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_ARROW);
}

TEST_F(StatusLineTest, HexTargetingShowsTheGunsightWhereNoRangeIsAskedFor) {
    PlaceTestUnit(0, 2, 2);
    gHexTargeting = 1;
    HoverHex(5, 5, 0, 99);
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_GUNSIGHT) << "an empty hex";
    HoverHex(2, 2, 0, 99);
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_GUNSIGHT) << "a hex with a unit";
    gTargetRangeCheck = 1; // the acting unit (none) reaches no hex
    // Coming from hex 2,2, the return to 5,5 is a real move, so the update runs and chooses the
    // cursor anew.
    HoverHex(5, 5, 0, 99);
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_ARROW);
    gHexTargeting = 0;
    HoverHex(6, 6, 0, 99);
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_ARROW);
}

} // namespace
