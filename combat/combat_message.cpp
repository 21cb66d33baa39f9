// Combat messages (see combat_message.h).
#include "combat/combat_message.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

// Wipes the line from x to the pane's right edge to the pane's black, so that nothing of a longer
// line printed there before shows past the end of the next one.
static void ClearRestOfLine(int x, int y) {
    VfxPane pane = gPanes[PANE_SLOT_MESSAGE];
    const PaneRectRec& r = gPaneRects[PANE_SLOT_MESSAGE];
    const int right = r.x1 - r.x0 - 1;
    if (!pane || x > right) return;
    for (int row = y; row < y + FontHeight(gCurrentFont); ++row)
        VfxDrawLine(pane, x, row, right, row, 0, PALETTE_BLACK);
}

// On the pane's own black: a line printed where an earlier one stands (a second casualty of one
// volley) covers it to the end of the line, instead of being drawn through it.
static void PrintIn(int ink, int x, int y, const char* format, va_list args) {
    char line[160];
    std::vsnprintf(line, sizeof line, format, args);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = PALETTE_BLACK;
    gColourTables[0][FONT_PIXEL_INK] = static_cast<uint8_t>(ink);
    // A line too long for its place ends at the bar's right edge instead of running past it.
    const PaneRectRec& r = gPaneRects[PANE_SLOT_MESSAGE];
    const int room = r.x1 - r.x0 - 1 - x;
    const int width = TextPixelWidth(line);
    if (width > room) x = std::max(0, r.x1 - r.x0 - 1 - width);
    ClearRestOfLine(x, y);
    PrintStringAt(x, y, line);
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
    gTextBackColour = -1; // as the callers found it after a message before
}

void ShowCombatMessage(int x, int y, const char* format, ...) {
    ClearMessagePane();
    va_list args;
    va_start(args, format);
    PrintIn(PALETTE_ALERT, x, y, format, args);
    va_end(args);
}

void AddCombatLine(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintIn(PALETTE_ALERT, x, y, format, args);
    va_end(args);
}

void AddCombatLineInk(int ink, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintIn(ink, x, y, format, args);
    va_end(args);
}

void AppendCombatText(const char* format, ...) {
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAtCursor("%s", line);
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
}
