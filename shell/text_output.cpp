// Text output over the drawing library's glyph calls, and the presentation of the drawing page
// through the display page. printf-style calls format into the one shared gTextBuffer.
#include "shell/text_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/sal/sal.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"

int32_t gCurrentTextPane = 5;
int16_t gTextCursorX = 0, gTextCursorY = 0;
int16_t gTextLeftMargin = 0;
uint8_t gFixedWidthText = 0;
int16_t gTextBackColour = -1;
const uint8_t* gCurrentFont = nullptr;
char gTextBuffer[TEXT_BUFFER_SIZE];
uint8_t gColourTables[COLOUR_TABLE_COUNT][256];
uint8_t* gButtonColourTables[BUTTON_STATE_COUNT];
TextDrawHook gTextDrawHook = nullptr;
PresentHook gPresentHook = nullptr;
uint8_t gWaitsEnabled = 1;

int32_t FontHeight(const uint8_t* font) {
    if (!font) return 0;
    int32_t h;
    std::memcpy(&h, font + 8, 4);
    return h;
}

void DrawGlyphText(VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
    if (gTextDrawHook) gTextDrawHook(pane, x, y, colours, text);
    gTextCursorY = (int16_t)y;
    if (!text) return;
    const int wide = gFixedWidthText ? VfxGlyphWidth(gCurrentFont, 'W') : 0;
    const int height = FontHeight(gCurrentFont);
    for (const char* c = text; *c; c++) {
        const signed char b = (signed char)*c;
        if (b >= 32) {
            int g = VfxGlyphWidth(gCurrentFont, b);
            int offset = (gFixedWidthText && g < wide) ? (wide - g) / 2 : 0;
            if (gTextBackColour >= 0)
                for (int r = 0; r < height; r++)
                    VfxDrawLine(pane, x, y + r, x + g - 1, y + r, 0, gTextBackColour);
            VfxDrawGlyph(pane, x + offset, y, gCurrentFont, b, colours);
            x += gFixedWidthText ? wide : g;
        } else if (b == 10) {
            y += height;
            gTextCursorY = (int16_t)y;
            x = gTextLeftMargin;
            gTextCursorX = (int16_t)x;
        }
    }
    gTextCursorX = (int16_t)x;
}

void DrawTextInCurrentPane(int x, int y, const uint8_t* colours, const char* text) {
    VfxPane pane = (gCurrentTextPane >= 0 && gCurrentTextPane < PANE_SLOT_COUNT)
                       ? gPanes[gCurrentTextPane]
                       : nullptr;
    DrawGlyphText(pane, x, y, colours, text);
}

void PrintStringAt(int x, int y, const char* text) {
    DrawTextInCurrentPane(x, y, gColourTables[0], text);
}

void PrintTextAt(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(gTextBuffer, sizeof gTextBuffer, format, args);
    va_end(args);
    PrintStringAt(x, y, gTextBuffer);
}

void PrintTextCentred(int x0, int y0, int x1, int y1, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(gTextBuffer, sizeof gTextBuffer, format, args);
    va_end(args);
    int x = x0 >= 0 ? (x0 + x1 - TextPixelWidth(gTextBuffer)) / 2 : -x0;
    int y = y0 >= 0 ? (y0 + y1 - FontHeight(gCurrentFont)) / 2 : -y0;
    PrintStringAt(x, y, gTextBuffer);
}

void SetTextCursor(int x, int y) {
    gTextCursorX = (int16_t)x;
    gTextCursorY = (int16_t)y;
}

void SetTextFont(const uint8_t* font) {
    gCurrentFont = font;
}

int16_t TextPixelWidth(const char* text) {
    if (!text) return 0;
    const int wide = gFixedWidthText ? VfxGlyphWidth(gCurrentFont, 'W') : 0;
    int sum = 0;
    for (const char* c = text; *c; c++)
        sum += gFixedWidthText ? wide : VfxGlyphWidth(gCurrentFont, (unsigned char)*c);
    return (int16_t)sum;
}

void SetTextDrawHook(TextDrawHook hook) {
    gTextDrawHook = hook;
}

void SetPresentHook(PresentHook hook) {
    gPresentHook = hook;
}

void PumpAndPresentPane(int slot) {
    SalPumpMessages();
    if (gWaitsEnabled == 1 && gPresentHook) gPresentHook(slot);
    PresentScreen();
}

void PumpAndPresent() {
    PumpAndPresentPane(gCurrentTextPane);
}

void PresentScreen() {
    if (!gDisplayWindow || !gDrawPane || !gDisplayPane) return;
    VfxLockWindow(gDisplayWindow, 1);
    VfxCopyPane(gDrawPane, 0, 0, gDisplayPane, 0, 0, -1);
    VfxUnlockWindow(gDisplayWindow, 1);
}

int SetDisplayMode(int fullScreen) {
    LaunchInFullScreen = fullScreen ? 1 : 0;
    ComputeScreenLayout(1);
    CreateScreenSurfaces();
    return VfxSetDisplayMode(gScreenWidth, gScreenHeight, 8, fullScreen ? 0 : 1, 1);
}

void WipeScreenPage(int colour) {
    VfxWipePane(gDrawPane, colour);
}
