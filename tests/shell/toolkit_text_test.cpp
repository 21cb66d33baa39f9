// Text output of the screen toolkit on real drawing surfaces: the text cursor and line feeds,
// fixed-width text, skipped bytes, centring, the shared buffer's bound, clipping to the pane, the
// colour schemes, the present hook, the tiled background and shape frames.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;
using ToolkitTextTest = ToolkitTest;

TEST_F(ToolkitTextTest, ALineFeedReturnsToTheLeftMarginAndTheCursorFollowsTheLastLetter) {
    gTextLeftMargin = 4;
    PrintStringAt(100, 20, "ab\ncd");
    EXPECT_EQ(Pixel(100, 20), 10) << "first pair at the given point";
    EXPECT_EQ(Pixel(4, 20 + FONT_HEIGHT), 10) << "second pair at the margin, one line down";
    EXPECT_EQ(Pixel(100, 20 + FONT_HEIGHT), 0);
    EXPECT_EQ(gTextCursorX, 4 + 2 * PLAIN);
    EXPECT_EQ(gTextCursorY, 20 + FONT_HEIGHT);

    PrintTextAtCursor("%d", 7);
    EXPECT_EQ(Pixel(4 + 2 * PLAIN, 20 + FONT_HEIGHT), 10) << "the next text continues there";
    EXPECT_EQ(gTextCursorX, 4 + 3 * PLAIN);

    PrintStringAt(30, 40, "");
    EXPECT_EQ(gTextCursorX, 30);
    EXPECT_EQ(gTextCursorY, 40);
}

TEST_F(ToolkitTextTest, FixedWidthCentresNarrowGlyphsInCellsAsWideAsW) {
    gFixedWidthText = 1;
    EXPECT_EQ(TextPixelWidth("il"), 2 * WIDE);
    PrintStringAt(50, 10, "il");
    EXPECT_EQ(gTextCursorX, 50 + 2 * WIDE);
    const int offset = (WIDE - NARROW) / 2;
    for (int x = 50; x < 50 + 2 * WIDE; x++) {
        const bool ink = x == 50 + offset || x == 50 + offset + 1 || x == 50 + WIDE + offset ||
                         x == 50 + WIDE + offset + 1;
        EXPECT_EQ(Pixel(x, 12), ink ? 10 : 0) << "x " << x;
    }
    gFixedWidthText = 0;
    EXPECT_EQ(TextPixelWidth("il"), 2 * NARROW);
}

TEST_F(ToolkitTextTest, HighBytesAndControlBytesDrawNothingButAreMeasured) {
    const char text[] = {'a', '\t', (char)200, 'b', 0};
    PrintStringAt(10, 10, text);
    EXPECT_EQ(gTextCursorX, 10 + 2 * PLAIN) << "the tab and byte 200 do not move the cursor";
    EXPECT_EQ(Pixel(10 + PLAIN, 10), 10) << "b follows a directly";
    EXPECT_EQ(TextPixelWidth(text), 4 * PLAIN);
}

TEST_F(ToolkitTextTest, TheBackgroundColourFillsEachGlyphCell) {
    gTextBackColour = 3;
    PrintStringAt(10, 10, "a");
    EXPECT_EQ(Pixel(10 + PLAIN - 1, 10), 3) << "the glyph's empty column";
    EXPECT_EQ(Pixel(10 + PLAIN - 1, 10 + FONT_HEIGHT - 1), 3);
    EXPECT_EQ(Pixel(10 + PLAIN, 10), 0);
    EXPECT_EQ(Pixel(10, 10), 10);
}

TEST_F(ToolkitTextTest, CentredTextInABoxOrAtAFixedX) {
    PrintTextCentred(-4, 0, 0, 16, "%s", "a");
    EXPECT_EQ(Pixel(4, (16 - FONT_HEIGHT) / 2), 10);
    EXPECT_EQ(Pixel(4, (16 - FONT_HEIGHT) / 2 - 1), 0);
    EXPECT_EQ(gTextCursorY, (16 - FONT_HEIGHT) / 2);

    PrintTextCentred(100, 50, 200, 70, "%s", "ab");
    const int x = (100 + 200 - 2 * PLAIN) / 2, y = (50 + 70 - FONT_HEIGHT) / 2;
    EXPECT_EQ(Pixel(x, y), 10);
    EXPECT_EQ(Pixel(x - 1, y), 0);
    EXPECT_EQ(gTextCursorX, x + 2 * PLAIN) << "x1 is the box's right edge, not its width";
}

TEST_F(ToolkitTextTest, TheSharedBufferIsCutAndMayBeFormattedFromItself) {
    const std::string longText(700, 'x');
    PrintTextAt(0, 0, "%s", longText.c_str());
    EXPECT_EQ(std::string(gTextBuffer).size(), (size_t)TEXT_BUFFER_SIZE - 1);

    PrintTextAt(0, 0, "%s", "ab");
    PrintTextAt(0, 0, "%s%s", gTextBuffer, gTextBuffer);
    EXPECT_STREQ(gTextBuffer, "abab");
    PrintTextWithColours(0, 20, gColourTables[2], "%s!", gTextBuffer);
    EXPECT_STREQ(gTextBuffer, "abab!");
    EXPECT_EQ(Pixel(0, 20), gColourTables[2][9]);
}

TEST_F(ToolkitTextTest, TextRunningPastItsPaneIsCutAtThePane) {
    const int slot = AllocPaneSlot(100, 100, 140, 120);
    ASSERT_GE(slot, PANE_SLOT_FIRST_LENT);
    gCurrentTextPane = slot;
    PrintTextAt(0, 0, "%s", std::string(200, 'a').c_str());
    EXPECT_EQ(Pixel(100, 100), 10);
    for (int x = 141; x < 640; x += 7) EXPECT_EQ(Pixel(x, 100), 0) << x;
    EXPECT_EQ(Pixel(100, 99), 0);
    FreePaneSlot(slot);
}

// Every text global, read straight from the globals.
static TextStateRec ReadTextGlobals() {
    return {gCurrentTextPane, gTextCursorX,    gTextCursorY, gTextLeftMargin,
            gFixedWidthText,  gTextBackColour, gCurrentFont, gColourTables[0][FONT_PIXEL_INK]};
}

static void WriteTextGlobals(const TextStateRec& s) {
    gCurrentTextPane = s.pane;
    gTextCursorX = s.cursorX;
    gTextCursorY = s.cursorY;
    gTextLeftMargin = s.leftMargin;
    gFixedWidthText = s.fixedWidth;
    gTextBackColour = s.back;
    gCurrentFont = s.font;
    gColourTables[0][FONT_PIXEL_INK] = s.ink;
}

TEST_F(ToolkitTextTest, RestoringTheTextStatePutsBackExactlyThePartsAsked) {
    static const uint8_t otherFont[16] = {};
    const TextStateRec before = {PANE_SLOT_MAP, 12, 34, 5, 1, 7, font.data(), PALETTE_ALERT};
    const TextStateRec after = {PANE_SLOT_FULL, 56, 78, 9, 0, -1, otherFont, PALETTE_FIRE};
    struct Case {
        unsigned parts;
        bool pane, cursor, margin, fixedWidth, back, font, ink;
    } cases[] = {
        {TEXT_STATE_ALL, true, true, true, true, true, true, true},
        {TEXT_STATE_PANE, true, false, false, false, false, false, false},
        {TEXT_STATE_CURSOR, false, true, false, false, false, false, false},
        {TEXT_STATE_MARGIN, false, false, true, false, false, false, false},
        {TEXT_STATE_FIXED_WIDTH, false, false, false, true, false, false, false},
        {TEXT_STATE_BACK, false, false, false, false, true, false, false},
        {TEXT_STATE_FONT, false, false, false, false, false, true, false},
        {TEXT_STATE_INK, false, false, false, false, false, false, true},
        {TEXT_STATE_PANE | TEXT_STATE_BACK, true, false, false, false, true, false, false},
        {0, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        WriteTextGlobals(before);
        const TextStateRec saved = SaveTextState();
        WriteTextGlobals(after);
        RestoreTextState(saved, c.parts);
        const TextStateRec now = ReadTextGlobals();
        const std::string parts = "parts " + std::to_string(c.parts);
        EXPECT_EQ(now.pane, (c.pane ? before : after).pane) << parts;
        EXPECT_EQ(now.cursorX, (c.cursor ? before : after).cursorX) << parts;
        EXPECT_EQ(now.cursorY, (c.cursor ? before : after).cursorY) << parts;
        EXPECT_EQ(now.leftMargin, (c.margin ? before : after).leftMargin) << parts;
        EXPECT_EQ(now.fixedWidth, (c.fixedWidth ? before : after).fixedWidth) << parts;
        EXPECT_EQ(now.back, (c.back ? before : after).back) << parts;
        EXPECT_EQ(now.font, (c.font ? before : after).font) << parts;
        EXPECT_EQ(now.ink, (c.ink ? before : after).ink) << parts;
    }
    WriteTextGlobals({PANE_SLOT_FULL, 0, 0, 0, 0, -1, font.data(), PALETTE_TEXT});
}

TEST_F(ToolkitTextTest, EachColourSchemeSetsTheTextColourOfTheSixTables) {
    struct Case {
        void (*apply)();
        uint8_t colours[COLOUR_TABLE_COUNT];
    } cases[] = {
        {ApplyColourScheme1, {11, 10, 14, 15, 13, 118}},
        {ApplyColourScheme2, {13, 13, 14, 15, 11, 118}},
        {ApplyColourScheme3, {243, 242, 241, 0, 118, 15}},
        {ApplyColourScheme4, {11, 11, 14, 15, 13, 118}},
        {ApplyColourScheme5, {99, 99, 40, 118, 241, 14}},
        {ApplyColourScheme6, {40, 40, 99, 118, 241, 14}},
        {ApplyColourScheme7, {118, 118, 240, 125, 241, 14}},
        {ApplyColourScheme8, {240, 240, 241, 243, 118, 15}},
        {ResetTextColours, {10, 11, 14, 15, 13, 118}},
    };
    for (const Case& c : cases) {
        c.apply();
        for (int t = 0; t < COLOUR_TABLE_COUNT; t++)
            EXPECT_EQ(gColourTables[t][9], c.colours[t]) << "table " << t;
        EXPECT_EQ(gColourTables[0][FONT_BACKGROUND], 255) << "only byte 9 changes";
    }
    // Button states 0 to 4 take tables 1, 2, 4, 5 and 3.
    EXPECT_EQ(gButtonColourTables[2], gColourTables[4]);
    EXPECT_EQ(gButtonColourTables[4], gColourTables[3]);
}

TEST_F(ToolkitTextTest, ThePresentHookRunsOnlyWhileWaitsAreEnabled) {
    static int hookSlot;
    hookSlot = -1;
    SetPresentHook([](int slot) { hookSlot = slot; });
    VfxWritePixel(gDrawPane, 5, 5, 77);
    gWaitsEnabled = 0;
    PumpAndPresentPane(7);
    EXPECT_EQ(hookSlot, -1);
    int w, h;
    EXPECT_EQ(headless::LastFrame(&w, &h)[5 * w + 5], 77) << "the frame is presented anyway";
    gWaitsEnabled = 1;
    PumpAndPresentPane(7);
    EXPECT_EQ(hookSlot, 7);
    SetPresentHook(nullptr);
}

TEST_F(ToolkitTextTest, TheTextDrawHookSeesEveryString) {
    static std::string seen;
    seen.clear();
    SetTextDrawHook([](VfxPane, int x, int y, const uint8_t*, const char* text) {
        seen += std::to_string(x) + "," + std::to_string(y) + ":" + (text ? text : "(none)") + ";";
    });
    PrintTextAt(3, 4, "n=%d", 5);
    DrawTextInCurrentPane(1, 2, gColourTables[0], nullptr);
    SetTextDrawHook(nullptr);
    EXPECT_EQ(seen, "3,4:n=5;1,2:(none);");
}

class ToolkitBackgroundTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(InitGameHeap(200000));
    }
    void WriteBackground(const std::vector<uint8_t>& bytes) {
        WriteReal("game data/graphics/background.shp", std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(ToolkitBackgroundTest, TheBackgroundTilesShapeZeroOverTheWholePage) {
    WriteBackground(SolidShapes({7, 8}, 64, 50));
    const int32_t before = GameHeapFreeBytes();
    DrawBackground(3);
    EXPECT_EQ(Pixel(0, 0), 7);
    EXPECT_EQ(Pixel(639, 479), 7) << "tiles reach the last column and row";
    EXPECT_EQ(GameHeapFreeBytes(), before) << "the file's block is given back";
}

TEST_F(ToolkitBackgroundTest, AMissingOrSizelessBackgroundOnlyWipes) {
    DrawBackground(3);
    EXPECT_EQ(Pixel(320, 240), 3);
    WriteBackground(SolidShapes({7}, 0, 0));
    DrawBackground(4);
    EXPECT_EQ(Pixel(320, 240), 4);
}

TEST_F(ToolkitTextTest, AShapeFrameIsDrawnOnlyWhenTheTableHasIt) {
    const std::vector<uint8_t> shapes = SolidShapes({7, 8}, 4, 4);
    DrawShapeFrame(gDrawPane, shapes.data(), 1, 10, 10);
    EXPECT_EQ(Pixel(10, 10), 8);
    DrawShapeFrame(gDrawPane, shapes.data(), 2, 20, 20);
    DrawShapeFrame(gDrawPane, shapes.data(), -1, 20, 20);
    DrawShapeFrame(gDrawPane, nullptr, 0, 20, 20);
    EXPECT_EQ(Pixel(20, 20), 0);
}

TEST(ToolkitAbsValue, KeepsTheMostNegativeValueInsteadOfOverflowing) {
    EXPECT_EQ(AbsValue(-5), 5);
    EXPECT_EQ(AbsValue(5), 5);
    EXPECT_EQ(AbsValue(INT32_MIN), INT32_MIN);
}

} // namespace
