// Text output over the drawing library's glyph calls, the colour schemes, and the presentation of
// the drawing page through the display page. printf-style calls format into the one shared
// gTextBuffer; glyphs are clipped to their pane by the drawing library.
#include "shell/text_output.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "platform/sal/sal.h"
#include "platform/vfx/font_format.h"
#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_layout_check.h"

// The printf-style calls format into gTextBuffer, and their text passes through
// DrawTextInCurrentPane, which finds the pane, to DrawGlyphText, which draws it and leaves the
// cursor where it ended. LayOutGlyphs places the characters both for drawing and for the fit
// check, so the two agree on every position. Pane, cursor, margin, font and background are globals
// shared by these calls; SaveTextState and RestoreTextState let a routine borrow them. Drawing
// reaches only the pane it is given: PresentScreen later copies gDrawPane to gDisplayPane while
// the display window is locked.
int32_t gCurrentTextPane = 5;
int16_t gTextCursorX = 0, gTextCursorY = 0;
int16_t gTextLeftMargin = 0;
uint8_t gFixedWidthText = 0;
// Any negative value counts as no background, so colour 0 still fills.
int16_t gTextBackColour = -1;
const uint8_t* gCurrentFont = nullptr;
char gTextBuffer[TEXT_BUFFER_SIZE];
uint8_t gColourTables[COLOUR_TABLE_COUNT][256];
// States 0 to 4 (normal, mouse over, pressed, mouse over and pressed, label) take tables 1, 2, 4,
// 5 and 3; start-up sets the same again.
uint8_t* gButtonColourTables[BUTTON_STATE_COUNT] = {
    gColourTables[1], gColourTables[2], gColourTables[4], gColourTables[5], gColourTables[3]};
TextDrawHook gTextDrawHook = nullptr;
PresentHook gPresentHook = nullptr;
uint8_t gWaitsEnabled = 1;

// A height the drawing library refuses draws nothing, so it measures nothing either.
int32_t FontHeight(const uint8_t* font) {
    if (!font) return 0;
    int32_t h;
    // The height is a 32-bit value 8 bytes into the font; memcpy reads it without requiring the
    // byte pointer to be aligned.
    std::memcpy(&h, font + 8, 4);
    return h >= 0 && h <= FONT_MAX_HEIGHT ? h : 0;
}

// Lays the text out from (x, y) as DrawGlyphText draws it: glyph(cellX, glyphX, y, width, c) for
// each character drawn (a cell of the glyph's width at cellX, the glyph itself at glyphX), a line
// feed moving to the left margin one font height down. Returns where the text ends.
template <typename GlyphFn>
static void LayOutGlyphs(int* x, int* y, const char* text, GlyphFn glyph) {
    const int wide = gFixedWidthText ? VfxGlyphWidth(gCurrentFont, 'W') : 0;
    const int height = FontHeight(gCurrentFont);
    for (const char* c = text; *c; c++) {
        // Read as signed, bytes 128 to 255 turn negative and fail both tests below, so like the
        // control characters other than line feed they neither draw nor move the position.
        const signed char b = (signed char)*c;
        if (b >= 32) {
            int g = VfxGlyphWidth(gCurrentFont, b);
            // Fixed width centres a narrow glyph in a cell as wide as "W": with a 9-pixel "W", a
            // 4-pixel glyph is drawn (9 - 4) / 2 = 2 pixels in and the position moves on by 9. A
            // glyph wider than "W" starts at the cell's edge.
            int offset = (gFixedWidthText && g < wide) ? (wide - g) / 2 : 0;
            glyph(*x, *x + offset, *y, g, (int)b);
            *x += gFixedWidthText ? wide : g;
        } else if (b == 10) {
            *y += height;
            *x = gTextLeftMargin;
        }
    }
}

// Hands the text's ink and background boxes to the fit check before the text is drawn.
static void CheckTextFits(VfxPane pane, int x, int y, const uint8_t* colours, const char* text,
                          bool continued) {
    // The boxes start inside out, so the first glyph's edges replace all four sides; ink stays
    // that way when no glyph has ink.
    TextBoxRec ink = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, back = ink;
    const int height = FontHeight(gCurrentFont);
    // x and y are this function's own copies, so measuring does not move the position the text is
    // then drawn from.
    LayOutGlyphs(&x, &y, text, [&](int cellX, int glyphX, int top, int width, int c) {
        back = {std::min(back.x0, cellX), std::min(back.y0, top), std::max(back.x1, cellX + width),
                std::max(back.y1, top + height)};
        int x0, y0, x1, y1;
        // A character without an ink box leaves ink alone, but its cell has already widened back.
        if (!VfxGlyphInkBox(gCurrentFont, c, colours, &x0, &y0, &x1, &y1)) return;
        ink = {std::min(ink.x0, glyphX + x0), std::min(ink.y0, top + y0),
               std::max(ink.x1, glyphX + x1), std::max(ink.y1, top + y1)};
    });
    if (gTextBackColour < 0) back = {0, 0, 0, 0};
    CheckTextBeforeDraw(pane, ink, back, text, continued);
}

void DrawGlyphText(VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
    // The hook runs before the null test and before anything is drawn, so it can receive a null
    // text. The printf-style calls pass gTextBuffer itself, so a hook must not format into that
    // buffer or it changes the text about to be drawn.
    if (gTextDrawHook) gTextDrawHook(pane, x, y, colours, text);
    // Compared before the next line overwrites the cursor's y, which would make half of the test
    // always true.
    const bool continued = x == gTextCursorX && y == gTextCursorY;
    gTextCursorY = (int16_t)y;
    // A null text has by now moved the cursor's y but not its x; an empty string goes on and sets
    // both.
    if (!text) return;
    const bool checked = TextLayoutCheckOn();
    if (checked) CheckTextFits(pane, x, y, colours, text, continued);
    const int height = FontHeight(gCurrentFont);
    LayOutGlyphs(&x, &y, text, [&](int cellX, int glyphX, int top, int width, int c) {
        // The background goes first, or it would cover the glyph. Line ends are inclusive, hence
        // the - 1: a cell at 10 that is 6 wide fills columns 10 to 15.
        if (gTextBackColour >= 0)
            for (int r = 0; r < height; r++)
                VfxDrawLine(pane, cellX, top + r, cellX + width - 1, top + r, 0, gTextBackColour);
        VfxDrawGlyph(pane, glyphX, top, gCurrentFont, c, colours);
    });
    if (checked) NoteTextDrawn();
    // LayOutGlyphs has moved x and y to the end of the text, so after a line feed the cursor is on
    // the last line.
    gTextCursorY = (int16_t)y;
    gTextCursorX = (int16_t)x;
}

void DrawTextInCurrentPane(int x, int y, const uint8_t* colours, const char* text) {
    // A slot out of range gives a null pane, yet the call still goes on, so the hook and the
    // cursor see the text all the same.
    VfxPane pane = (gCurrentTextPane >= 0 && gCurrentTextPane < PANE_SLOT_COUNT)
                       ? gPanes[gCurrentTextPane]
                       : nullptr;
    DrawGlyphText(pane, x, y, colours, text);
}

void PrintStringAt(int x, int y, const char* text) {
    DrawTextInCurrentPane(x, y, gColourTables[0], text);
}

void FormatTextBuffer(const char* format, va_list args) {
    char text[TEXT_BUFFER_SIZE];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    std::memcpy(gTextBuffer, text, sizeof text);
}

void PrintTextAt(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    PrintStringAt(x, y, gTextBuffer);
}

void PrintTextWithColours(int x, int y, const uint8_t* colours, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    DrawTextInCurrentPane(x, y, colours, gTextBuffer);
}

void PrintTextAtCursor(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    PrintStringAt(gTextCursorX, gTextCursorY, gTextBuffer);
}

int PrintTextLinesAt(int x, int y, int lineHeight, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    int newlines = 0;
    // Line feeds must go before printing, or LayOutGlyphs would move down at each. With y 100 and
    // lineHeight 12, "a\nb\n" prints as "a b " on one line and returns 124.
    for (char* p = gTextBuffer; *p; ++p)
        if (*p == '\n') {
            ++newlines;
            *p = ' ';
        }
    PrintStringAt(x, y, gTextBuffer);
    return y + newlines * lineHeight;
}

void PrintTextCentred(int x0, int y0, int x1, int y1, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    // A negative x0 or y0 switches centring off for that axis and gives the position negated, so
    // -1 means 1; 0 still centres. Between 10 and 110 a text 40 wide starts at (120 - 40) / 2 =
    // 40, leaving 30 on each side.
    int x = x0 >= 0 ? (x0 + x1 - TextPixelWidth(gTextBuffer)) / 2 : -x0;
    int y = y0 >= 0 ? (y0 + y1 - FontHeight(gCurrentFont)) / 2 : -y0;
    PrintStringAt(x, y, gTextBuffer);
}

void SetTextCursor(int x, int y) {
    gTextCursorX = (int16_t)x;
    gTextCursorY = (int16_t)y;
}

void SetTextFont(const uint8_t* font) {
    // Only the pointer is kept, so the font must stay in memory as long as it is current.
    gCurrentFont = font;
}

// The whole string is measured as one line, a line feed counting as a character, so pass single
// lines.
int16_t TextPixelWidth(const char* text) {
    if (!text) return 0;
    const int wide = gFixedWidthText ? VfxGlyphWidth(gCurrentFont, 'W') : 0;
    int sum = 0;
    for (const char* c = text; *c; c++)
        sum += gFixedWidthText ? wide : VfxGlyphWidth(gCurrentFont, (unsigned char)*c);
    return (int16_t)sum;
}

TextStateRec SaveTextState() {
    // The order must match the fields of TextStateRec. Of the colour tables only table 0's ink is
    // saved; changes to tables 1 to 5 are not undone by a restore.
    return {gCurrentTextPane, gTextCursorX,    gTextCursorY, gTextLeftMargin,
            gFixedWidthText,  gTextBackColour, gCurrentFont, gColourTables[0][FONT_PIXEL_INK]};
}

// Parts left out keep their present values: ShowTextFile restores only the pane, so the cursor
// stays where its last line ended.
void RestoreTextState(const TextStateRec& saved, unsigned parts) {
    if (parts & TEXT_STATE_PANE) gCurrentTextPane = saved.pane;
    if (parts & TEXT_STATE_CURSOR) SetTextCursor(saved.cursorX, saved.cursorY);
    if (parts & TEXT_STATE_MARGIN) gTextLeftMargin = saved.leftMargin;
    if (parts & TEXT_STATE_FIXED_WIDTH) gFixedWidthText = saved.fixedWidth;
    if (parts & TEXT_STATE_BACK) gTextBackColour = saved.back;
    if (parts & TEXT_STATE_FONT) SetTextFont(saved.font);
    if (parts & TEXT_STATE_INK) gColourTables[0][FONT_PIXEL_INK] = saved.ink;
}

void SetTextDrawHook(TextDrawHook hook) {
    gTextDrawHook = hook;
}

void SetPresentHook(PresentHook hook) {
    gPresentHook = hook;
}

void PumpAndPresentPane(int slot) {
    SalPumpMessages();
    // The hook runs before the frame is shown, and only while gWaitsEnabled is exactly 1. The slot
    // matters to the hook alone, as PresentScreen copies the drawing page whichever slot is named.
    if (gWaitsEnabled == 1 && gPresentHook) gPresentHook(slot);
    PresentScreen();
}

void PumpAndPresent() {
    PumpAndPresentPane(gCurrentTextPane);
}

// Each step is guarded on its own: a failure abandons this frame only, the next one tries again.
void PresentScreen() {
    if (!gDisplayWindow || !gDrawPane || !gDisplayPane) return;
    // Done ahead of the lock, so a frame that then fails to lock or copy has still been checked.
    if (TextLayoutCheckOn()) CheckTextsStillShow();
    try {
        VfxLockWindow(gDisplayWindow, 1);
    } catch (...) {
        // The lock was not obtained, so there is nothing to unlock; past this point each path has
        // to unlock the window.
        return;
    }
    try {
        VfxCopyPane(gDrawPane, 0, 0, gDisplayPane, 0, 0, -1);
    } catch (...) {
        // Unlocked again without showing the half-copied page.
        try {
            VfxUnlockWindow(gDisplayWindow, 0);
        } catch (...) {
        }
        return;
    }
    try {
        VfxUnlockWindow(gDisplayWindow, 1);
    } catch (...) {
    }
}

int SetDisplayMode(int fullScreen) {
    LaunchInFullScreen = fullScreen ? 1 : 0;
    ComputeScreenLayout(1);
    CreateScreenSurfaces();
    // The windowed argument is the reverse of fullScreen, and the screen size is read only after
    // the layout and surfaces have been set up.
    return VfxSetDisplayMode(gScreenWidth, gScreenHeight, 8, fullScreen ? 0 : 1, 1);
}

void WipeScreenPage(int colour) {
    VfxWipePane(gDrawPane, colour);
}

void DrawBackground(int colour) {
    void* shapes = LoadGraphicsFile("Background.shp");
    VfxWipePane(gDrawPane, colour);
    if (!shapes) return;
    // The size packs the width in the high 16 bits and the height in the low 16: 0x00400020 is 64
    // by 32.
    const int32_t size = VfxShapeSize(shapes, 0);
    const int w = (size >> 16) & 0xFFFF, h = size & 0xFFFF;
    // A damaged or empty first shape measures 0 and would never leave the page.
    if (w > 0 && h > 0)
        for (int y = 0; y <= gScreenHeight; y += h)
            for (int x = 0; x < gScreenWidth; x += w) VfxDrawShape(gDrawPane, shapes, 0, x, y);
    // The loaded file belongs to this function and is freed after the last tile, also when nothing
    // was tiled.
    GameHeapFree(shapes);
}

void DrawShapeFrame(VfxPane pane, const void* shapes, int n, int x, int y) {
    // The null and negative tests come before the table is read; a table of 4 shapes allows n from
    // 0 to 3.
    if (shapes && n >= 0 && VfxShapeCount(shapes) > n) VfxDrawShape(pane, shapes, n, x, y);
}

int32_t AbsValue(int32_t n) {
    // The most negative value has no positive twin: it stays as it is instead of overflowing.
    return n < 0 ? (int32_t)(0u - (uint32_t)n) : n;
}

// The ink of tables 0 to 5, one row per scheme.
static constexpr uint8_t kSchemeColours[8][COLOUR_TABLE_COUNT] = {
    {PALETTE_HEADING, PALETTE_TEXT, PALETTE_ALERT, PALETTE_FRAME, PALETTE_HEADING_2,
     PALETTE_SPARKLE_BLUE},
    {PALETTE_HEADING_2, PALETTE_HEADING_2, PALETTE_ALERT, PALETTE_FRAME, PALETTE_HEADING,
     PALETTE_SPARKLE_BLUE},
    {PALETTE_FIRE + 3, PALETTE_FIRE + 2, PALETTE_FIRE + 1, PALETTE_BLACK, PALETTE_SPARKLE_BLUE,
     PALETTE_FRAME},
    {PALETTE_HEADING, PALETTE_HEADING, PALETTE_ALERT, PALETTE_FRAME, PALETTE_HEADING_2,
     PALETTE_SPARKLE_BLUE},
    {PALETTE_LIGHT_BLUE, PALETTE_LIGHT_BLUE, PALETTE_DARK_GREEN, PALETTE_SPARKLE_BLUE,
     PALETTE_FIRE + 1, PALETTE_ALERT},
    {PALETTE_DARK_GREEN, PALETTE_DARK_GREEN, PALETTE_LIGHT_BLUE, PALETTE_SPARKLE_BLUE,
     PALETTE_FIRE + 1, PALETTE_ALERT},
    {PALETTE_SPARKLE_BLUE, PALETTE_SPARKLE_BLUE, PALETTE_FIRE, PALETTE_DEEP_BLUE, PALETTE_FIRE + 1,
     PALETTE_ALERT},
    {PALETTE_FIRE, PALETTE_FIRE, PALETTE_FIRE + 1, PALETTE_FIRE + 3, PALETTE_SPARKLE_BLUE,
     PALETTE_FRAME},
};

// scheme is a row from 0 to 7 and is not checked. gButtonColourTables points into these same
// tables, so buttons take the new inks when next drawn, and an ink set by SetTextInk is replaced.
static void ApplyColourScheme(int scheme) {
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++)
        gColourTables[t][FONT_PIXEL_INK] = kSchemeColours[scheme][t];
}

// The names count from 1 and the rows from 0. This scheme is the start-up inks with those of
// tables 0 and 1 exchanged.
void ApplyColourScheme1() {
    ApplyColourScheme(0);
}
void ApplyColourScheme2() {
    ApplyColourScheme(1);
}
// The one scheme that gives table 3 black ink; that table serves the label button state and the
// turret figures of unit_panels.cpp when the turret top has no armour.
void ApplyColourScheme3() {
    ApplyColourScheme(2);
}
// Differs from the first scheme only in table 1, which takes the heading ink instead of the text
// ink.
void ApplyColourScheme4() {
    ApplyColourScheme(3);
}
void ApplyColourScheme5() {
    ApplyColourScheme(4);
}
// The fifth scheme with light blue and dark green exchanged in tables 0 to 2.
void ApplyColourScheme6() {
    ApplyColourScheme(5);
}
void ApplyColourScheme7() {
    ApplyColourScheme(6);
}
void ApplyColourScheme8() {
    ApplyColourScheme(7);
}
