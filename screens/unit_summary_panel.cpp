// The unit summary panel (see unit_summary_panel.h).
#include "screens/unit_summary_panel.h"

#include <cctype>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/unit_info_screen.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"

namespace {

// Draws a framed text panel for one unit in the corner of the map pane and holds the program there
// until a key or click arrives. DrawUnitSummaryPanel clears old input, scrolls the view, draws the
// frame, lets DrawSummary fill it, and then pumps messages in a loop. The text flows downward
// through the shared gTextCursorY, so the order of the prints is the layout. The text state is
// saved before drawing and restored before the wait.
constexpr int LEFT = 8, VALUE_X = 90;

// Turns the non-zero pixels inside the rectangle black and leaves pixels of value 0 alone, then
// draws the border over the result.
void Frame(VfxPane pane, int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (VfxReadPixel(pane, x, y) > 0) VfxWritePixel(pane, x, y, PALETTE_BLACK);
    VfxDrawLine(pane, x0, y0, x1, y0, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x1, y0, x1, y1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x1, y1, x0, y1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x0, y1, x0, y0, 0, PALETTE_ALERT);
}

void DrawSummary(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    PrintTextAt(LEFT, 100, "%.15s \n", u.name);
    PrintTextAt(LEFT, 108, "%s \n\n", FormatUnitStatus(unit, 1));
    PrintTextAt(LEFT, gTextCursorY, "WEAPON\n\n");
    for (int slot = 0; slot < 4; ++slot) {
        const int16_t w = u.weapon[slot];
        // An empty or out-of-range slot still prints a line, so the four weapon rows keep their
        // height.
        if (w >= 0 && w < WEAPON_CACHE_SIZE)
            PrintTextAt(LEFT, gTextCursorY, "%.15s \n", gWeaponCache[w].name);
        else
            PrintTextAt(LEFT, gTextCursorY, "  -                  \n");
    }
    PrintTextAt(LEFT, gTextCursorY, "\n\n");
    const char* labels[4] = {"Speed ", "Men ", "Size ", "Cost "};
    const int values[4] = {u.speed, u.men, u.size, u.cost};
    for (int i = 0; i < 4; ++i) {
        // Label and value are both printed at this saved y, so they share a row whatever the first
        // print does to the cursor.
        const int y = gTextCursorY;
        PrintTextAt(LEFT, y, "%s", labels[i]);
        PrintTextAt(VALUE_X, y, " %3d \n", values[i]);
    }
    const int move = gUnitClassMoveType[u.unitClass];
    const int y = gTextCursorY;
    PrintTextAt(LEFT, y, "Class ");
    PrintTextAt(VALUE_X, y, " %s \n\n", move < 8 ? gMoveTypeName[static_cast<size_t>(move)] : "");
    // Foot units get no side view, except fortifications, which are let through by their class
    // even when their move type is foot.
    if (move != MOVE_FOOT || u.unitClass == UNIT_CLASS_FORTIFICATIONS) {
        PrintTextAt(LEFT, gTextCursorY, "\n");
        DrawUnitSideViewPanel(LEFT, gTextCursorY, unit, 0, 0);
    }
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(12, gTextCursorY, "\nPress I for more info\n");
    DrawUnitPicture(u.picture, 40, 30);
}

} // namespace

void DrawUnitSummaryPanel(int16_t unit) {
    // The wait begins here: the scroll below may serve the window and bring the very key the
    // panel waits for.
    gLastKey = 0;
    gLeftClick = gRightClick = 0;
    ClearHexHighlights();
    ScrollViewToCursorTight();
    VfxPane pane = gPanes[PANE_SLOT_MAP];
    if (!pane) return;
    const TextStateRec saved = SaveTextState();
    Frame(pane, 3, 3, 260, 400);
    gCurrentTextPane = PANE_SLOT_MAP;
    gTextLeftMargin = LEFT;
    // The range test comes first because it guards the index into gLoc. A unit that fails either
    // test still gets the empty frame and the wait.
    const bool shown =
        unit >= 0 && unit < MAX_UNITS && (!gLoc[unit].hidden || gMapFlags[MAPFLAG_SCENARIO] == 1);
    if (shown) DrawSummary(unit);
    RestoreTextState(saved);
    PresentScreen();
    while (gLastKey == 0 && !gLeftClick && !gRightClick) {
        SalPumpMessages();
        Sleep(5);
        PresentScreen();
    }
    // The key is copied before the input is cleared, so the "i" is acted on once and is not left
    // for the next reader.
    const int key = gLastKey;
    ClearMouseClicks();
    gLastKey = 0;
    // Tied to shown, so pressing "i" cannot reveal the type of a hidden unit.
    if (shown && std::tolower(key) == 'i') ShowUnitTypeCard(unit);
    ScrollViewToCursorTight();
}
