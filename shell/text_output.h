// The screen toolkit's text output and presentation: strings drawn glyph by glyph from the game's
// fonts through 256-byte colour tables at a kept text cursor, the eight colour schemes buttons
// draw with, the hooks the battle recorder watches through, the display mode, the routine that
// puts the drawing page on the screen, and the page wipe, tiled background and shape frame.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "platform/vfx/font_format.h"
#include "platform/vfx/vfx.h"
#include "shell/palette_indices.h"

constexpr int COLOUR_TABLE_COUNT = 6;
constexpr int BUTTON_STATE_COUNT = 5;
constexpr int TEXT_BUFFER_SIZE = 622;

using TextDrawHook = void (*)(VfxPane pane, int x, int y, const uint8_t* colours, const char* text);
using PresentHook = void (*)(int slot);

extern int32_t gCurrentTextPane;
extern int16_t gTextCursorX, gTextCursorY;
extern int16_t gTextLeftMargin;
extern uint8_t gFixedWidthText;
extern int16_t gTextBackColour; // -1 draws no background
extern const uint8_t* gCurrentFont;
extern char gTextBuffer[TEXT_BUFFER_SIZE];
extern uint8_t gColourTables[COLOUR_TABLE_COUNT][256];
extern uint8_t* gButtonColourTables[BUTTON_STATE_COUNT];
extern TextDrawHook gTextDrawHook;
extern PresentHook gPresentHook;
extern uint8_t gWaitsEnabled; // initially 1

// The inks (byte FONT_PIXEL_INK) of the six colour tables at start-up and after
// ResetTextColours.
constexpr uint8_t DEFAULT_TEXT_INKS[COLOUR_TABLE_COUNT] = {PALETTE_TEXT,      PALETTE_HEADING,
                                                           PALETTE_ALERT,     PALETTE_FRAME,
                                                           PALETTE_HEADING_2, PALETTE_SPARKLE_BLUE};

// The text globals a routine changes to draw its texts: taken before, put back after. Routines
// that keep only some of them by rule put back just those parts.
struct TextStateRec {
    int32_t pane; // gCurrentTextPane
    int16_t cursorX, cursorY;
    int16_t leftMargin;
    uint8_t fixedWidth;
    int16_t back;
    const uint8_t* font;
    uint8_t ink; // byte FONT_PIXEL_INK of colour table 0
};
constexpr unsigned TEXT_STATE_PANE = 1u << 0;
constexpr unsigned TEXT_STATE_CURSOR = 1u << 1;
constexpr unsigned TEXT_STATE_MARGIN = 1u << 2;
constexpr unsigned TEXT_STATE_FIXED_WIDTH = 1u << 3;
constexpr unsigned TEXT_STATE_BACK = 1u << 4;
constexpr unsigned TEXT_STATE_FONT = 1u << 5;
constexpr unsigned TEXT_STATE_INK = 1u << 6;
constexpr unsigned TEXT_STATE_ALL = (1u << 7) - 1;

TextStateRec SaveTextState();
void RestoreTextState(const TextStateRec& saved, unsigned parts = TEXT_STATE_ALL);

// Formats into gTextBuffer, cut at TEXT_BUFFER_SIZE - 1 characters. The arguments may point into
// gTextBuffer itself (text formatted earlier): the text is made in a buffer of its own first.
void FormatTextBuffer(const char* format, va_list args);

void DrawGlyphText(VfxPane pane, int x, int y, const uint8_t* colours, const char* text);
void DrawTextInCurrentPane(int x, int y, const uint8_t* colours, const char* text);
void PrintStringAt(int x, int y, const char* text);
void PrintTextAt(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintTextWithColours(int x, int y, const uint8_t* colours, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintTextAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints at (x, y) with every "\n" drawn as a space, for panels that keep their own line; returns
// y moved down lineHeight for each "\n".
int PrintTextLinesAt(int x, int y, int lineHeight, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintTextCentred(int x0, int y0, int x1, int y1, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void SetTextCursor(int x, int y);
void SetTextFont(const uint8_t* font);
int16_t TextPixelWidth(const char* text);
int32_t FontHeight(const uint8_t* font);

void SetTextDrawHook(TextDrawHook hook);
void SetPresentHook(PresentHook hook);
void PumpAndPresent();
void PumpAndPresentPane(int slot);
void PresentScreen();
int SetDisplayMode(int fullScreen);
void WipeScreenPage(int colour);
// Wipes the drawing page and tiles shape 0 of "Background.shp" over it; only wipes when the file
// is missing or its first shape has no size.
void DrawBackground(int colour);
// Frame n of the shape table at (x, y) when the table has it; nothing otherwise.
void DrawShapeFrame(VfxPane pane, const void* shapes, int n, int x, int y);
int32_t AbsValue(int32_t n);

// The ink of colour table 0, the colour the next text is printed in.
inline void SetTextInk(int colour) {
    gColourTables[0][FONT_PIXEL_INK] = static_cast<uint8_t>(colour);
}

// The ink (byte FONT_PIXEL_INK) of the six colour tables; ResetTextColours puts the defaults back.
void ApplyColourScheme1();
void ApplyColourScheme2();
void ApplyColourScheme3();
void ApplyColourScheme4();
void ApplyColourScheme5();
void ApplyColourScheme6();
void ApplyColourScheme7();
void ApplyColourScheme8();
