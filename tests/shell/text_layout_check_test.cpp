// The text fit check over a small window in a block font (glyphs 4 ink columns and a blank one,
// 8 rows): texts that crowd each other or leave their pane are faults, texts drawn over, redrawn
// in place, continued at the cursor or wiped by their own background are not.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/text_layout_check.h"
#include "shell/text_output.h"
#include "tests/fixtures/start_up_files.h"
#include "tests/fixtures/text_fit.h"

namespace {

class TextLayoutCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = SaveTextState();
        window = VfxCreateWindow(120, 60);
        pane = VfxCreatePane(window, 0, 0, 119, 59);
        narrow = VfxCreatePane(window, 60, 0, 89, 59);
        font = start_up_files::BlockFont(8, 1);
        for (int i = 0; i < 256; ++i) colours[i] = (uint8_t)i;
        colours[1] = 255;
        gCurrentFont = font.data();
        gFixedWidthText = 0;
        gTextBackColour = -1;
        gTextLeftMargin = 0;
        SetTextCursor(-1, -1);
    }
    void TearDown() override {
        VfxDestroyPane(narrow);
        VfxDestroyPane(pane);
        VfxDestroyWindow(window);
        RestoreTextState(saved);
    }
    void Draw(VfxPane p, int x, int y, const char* text) { DrawGlyphText(p, x, y, colours, text); }
    void Draw(int x, int y, const char* text) { Draw(pane, x, y, text); }

    TextStateRec saved;
    VfxWindow window = 0;
    VfxPane pane = nullptr, narrow = nullptr;
    std::vector<uint8_t> font;
    uint8_t colours[256];
};

TEST_F(TextLayoutCheckTest, CrowdedTextsAreFaultsAndSpacedOnesAreNot) {
    // "AB" inks columns 10..18 of rows 10..17.
    const struct {
        int x, y;
        bool fault;
        const char* what;
    } cases[] = {
        {19, 10, true, "touching on one line"},  {20, 10, true, "one column apart"},
        {21, 10, false, "two columns apart"},    {10, 15, true, "three rows shared"},
        {10, 16, false, "two rows shared"},      {14, 6, true, "across the first"},
        {10, 10, true, "another text in place"},
    };
    for (const auto& c : cases) {
        TextFitCheck check;
        VfxWipePane(pane, 0);
        Draw(10, 10, "AB");
        SetTextCursor(-1, -1);
        Draw(c.x, c.y, "CD");
        EXPECT_EQ(TextLayoutFaults().size(), c.fault ? 1u : 0u) << c.what;
    }
}

TEST_F(TextLayoutCheckTest, ATextPastItsPaneIsAFault) {
    TextFitCheck check;
    Draw(narrow, 2, 2, "ABCDE"); // ink to column 25 of a pane 30 wide
    EXPECT_TRUE(TextLayoutFaults().empty());
    Draw(narrow, 2, 20, "ABCDEF"); // column 30: one past
    ASSERT_EQ(TextLayoutFaults().size(), 1u);
    EXPECT_EQ(TextLayoutFaults()[0],
              "\"ABCDEF\" at 62,20 runs past the edge of its pane 60,0-89,59");
    Draw(narrow, -1, 40, "A");
    Draw(pane, 10, 55, "A"); // below the window
    EXPECT_EQ(TextLayoutFaults().size(), 3u);
}

TEST_F(TextLayoutCheckTest, ReplacedOrCoveredTextsLetANewOneStand) {
    TextFitCheck check;
    Draw(10, 10, "WEAPONS");
    Draw(10, 10, "WEAPONS");        // the same again
    Draw(10, 10, "WEAPONS   AMMO"); // goes on from what stood there
    Draw(10, 30, "12");
    VfxWipePane(pane, 0); // wiped: both gone
    Draw(12, 30, "34");
    Draw(10, 10, "AB");
    Draw(gTextCursorX, gTextCursorY, "CD"); // printed on at the cursor
    gTextBackColour = 3;
    Draw(60, 40, "XY");
    Draw(60, 40, "ZZZ"); // its background covers what stood there
    gTextBackColour = -1;
    EXPECT_TRUE(TextLayoutFaults().empty()) << TextLayoutFaults()[0];
    Draw(10, 10, "A"); // another text over one still whole
    EXPECT_EQ(TextLayoutFaults().size(), 1u);
}

// Something other than a text drawn over part of one in the frame it was drawn in: a fault when
// it covers some of the text's ink columns or rows and leaves a band of others showing; not when
// it covers all of it, its shadow column only, only the background between its glyphs, or when
// it comes in a later frame.
TEST_F(TextLayoutCheckTest, ATextPartlyUnderALaterDrawingIsAFault) {
    // "ABCD" inks columns 10..28 of rows 10..17 (each glyph 4 columns and a blank one).
    const struct {
        int x0, y0, x1, y1; // a filled block, inclusive
        bool fault;
        const char* what;
    } cases[] = {
        {20, 8, 40, 20, true, "a picture over its right half"},
        {0, 13, 14, 13, true, "a line across its first glyph"},
        {0, 0, 60, 13, true, "a button over its upper rows"},
        {0, 16, 60, 30, false, "its lowest two rows only"},
        {0, 0, 60, 30, false, "a panel over all of it"},
        {28, 10, 30, 17, false, "its last column only"},
        {14, 10, 14, 17, false, "the gap between two glyphs"},
        {40, 10, 60, 17, false, "beside it"},
    };
    for (const auto& c : cases) {
        TextFitCheck check;
        VfxWipePane(pane, 0);
        Draw(10, 10, "ABCD");
        for (int y = c.y0; y <= c.y1; ++y) VfxDrawLine(pane, c.x0, y, c.x1, y, 0, 7);
        CheckTextsStillShow();
        ASSERT_EQ(TextLayoutFaults().size(), c.fault ? 1u : 0u) << c.what;
        if (c.fault) {
            EXPECT_EQ(TextLayoutFaults()[0],
                      "\"ABCD\" at 10,10 lies partly under something drawn after it");
        }
    }
    // A text drawn again over itself keeps where its glyphs are.
    TextFitCheck check;
    VfxWipePane(pane, 0);
    Draw(10, 10, "ABCD");
    Draw(10, 10, "ABCD");
    VfxDrawLine(pane, 20, 12, 40, 12, 0, 7);
    CheckTextsStillShow();
    EXPECT_EQ(TextLayoutFaults().size(), 1u) << "redrawn, then covered";

    // A text on the next line may share two rows of ink with it, as the rule lets it.
    TextFitCheck close;
    VfxWipePane(pane, 0);
    Draw(10, 10, "ABCD");
    Draw(10, 16, "A");
    CheckTextsStillShow();
    EXPECT_TRUE(TextLayoutFaults().empty()) << TextLayoutFaults()[0];
}

TEST_F(TextLayoutCheckTest, ATextDrawnOverInALaterFrameOrByARedrawIsNoFault) {
    TextFitCheck check;
    VfxWipePane(pane, 0);
    Draw(10, 10, "ABCD");
    CheckTextsStillShow(); // presented whole
    for (int y = 8; y <= 20; ++y) VfxDrawLine(pane, 20, y, 40, y, 0, 7);
    CheckTextsStillShow();
    EXPECT_TRUE(TextLayoutFaults().empty()) << "a pop-up over it in the next frame";

    // A redraw of the whole screen that happens to leave single columns of the text as they
    // were (a glyph's edge in a colour the new picture has there too).
    Draw(10, 30, "ABCD");
    std::vector<uint8_t> kept[4];
    int w = 0, h = 0, pitch = 0;
    uint8_t* pixels = const_cast<uint8_t*>(VfxWindowPixels(window, &w, &h, &pitch));
    for (int k = 0; k < 4; ++k)
        for (int y = 28; y < 42; ++y) kept[k].push_back(pixels[y * pitch + 10 + 5 * k]);
    VfxWipePane(pane, 9);
    for (int k = 0; k < 4; ++k)
        for (int y = 28; y < 42; ++y) pixels[y * pitch + 10 + 5 * k] = kept[k][size_t(y - 28)];
    CheckTextsStillShow();
    EXPECT_TRUE(TextLayoutFaults().empty()) << TextLayoutFaults()[0];
}

// A line input redraws its text where it stands as letters are typed; a letter with a taller stem
// moves the ink's top up a row ('A' here inks from the glyph's second row, 'f' from its first).
TEST_F(TextLayoutCheckTest, ATextTypedOnInPlaceReplacesWhatStoodThere) {
    FontHeaderRec header;
    std::memcpy(&header, font.data(), sizeof header);
    std::vector<uint8_t> typed = font;
    for (int k = 0; k < 5; ++k) typed[header.glyphs['A'].offset + k] = 1;
    gCurrentFont = typed.data();
    TextFitCheck check;
    VfxWipePane(pane, 0);
    Draw(10, 10, "A");
    Draw(10, 10, "Af");
    EXPECT_TRUE(TextLayoutFaults().empty()) << TextLayoutFaults()[0];
    Draw(10, 13, "Afx"); // three rows lower: another line over it
    EXPECT_EQ(TextLayoutFaults().size(), 1u);
}

TEST_F(TextLayoutCheckTest, AFaultIsNamedOnceAndNothingIsCheckedWhileOff) {
    {
        TextFitCheck check;
        for (int k = 0; k < 3; ++k) {
            VfxWipePane(pane, 0);
            Draw(10, 10, "AB");
            Draw(19, 10, "CD");
        }
        EXPECT_EQ(TextLayoutFaults().size(), 1u);
    }
    EXPECT_FALSE(TextLayoutCheckOn());
    StartTextLayoutCheck(false);
    StopTextLayoutCheck();
    Draw(10, 10, "AB");
    Draw(19, 10, "CD");
    EXPECT_TRUE(TextLayoutFaults().empty());
}

} // namespace
