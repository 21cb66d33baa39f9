// The op-fire filter screen (see op_fire_filter_screen.h). Nothing reaches the unit's record until
// an apply, clear or platoon command stores the working copy.
#include "screens/op_fire_filter_screen.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/op_fire_filter.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Lets the player edit a working copy of one unit's op-fire filter through a sidebar of buttons
// and clicks on the map. RunOpFireFilterScreen loops: it redraws if something changed, polls the
// menu, and applies the button's id to the copy. Redraw rebuilds the whole menu and prints the
// copy's values beside the buttons. The copy reaches gExtraBlock only through the clear, apply and
// platoon commands, so leaving by escape drops other edits.
static ButtonMenuRec gOpFireMenu;

// Marks the working copy active and stores it for the unit first, so the unit has it even if the
// tests in the loop pass it over. Then every unit in use with the same side and formation gets the
// same copy, overwatch hex and radius included. Returns how many units the loop changed, 0 for a
// bad index.
int16_t ApplyOpFireFilterToPlatoon(int16_t unit, OpFireFilterRec* work) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    work->active = 1;
    OpFireFilterOf(unit) = *work;
    int16_t count = 0;
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != gLoc[unit].side || u.formation != gUnit[unit].formation) continue;
        OpFireFilterOf(i) = *work;
        ++count;
    }
    return count;
}

struct OpFireButtonRec {
    // The value PollMenus reports; the main loop switches on it and does arithmetic with the load
    // and save ids, so those must stay consecutive.
    int16_t id;
    // 0 for a button without a hotkey.
    int key;
    int x, y;
    const char* caption;
    const char* help;
};

// Circle toggles come before the range buttons that share their keys, so the keys reach them.
static constexpr OpFireButtonRec kButtons[] = {
    {22, '1', 14, 330, "Std 1", "Load Standard Filter 1 [1]"},
    {23, '2', 64, 330, "Std 2", "Load Standard Filter 2 [2]"},
    {24, '3', 114, 330, "Std 3", "Load Standard Filter 3 [3]"},
    {26, '5', 164, 330, "Save 1", "SAVE current scheme as Standard Filter 1 [5]"},
    {27, '6', 214, 330, "Save 2", "SAVE current scheme as Standard Filter 2 [6]"},
    {28, '7', 264, 330, "Save 3", "SAVE current scheme as Standard Filter 3 [7]"},
    {18, '.', 14, 400, "Clear", "CLEAR this unit's Op-Fire filtering [.]"},
    {19, '/', 64, 400, "Apply", "APPLY this op-fire filtering scheme to the unit [/]"},
    {8, 'm', 114, 400, "Platoon", "Apply this unit's Op-Fire filtering to the entire Platoon [M]"},
    {9999, 0, 184, 400, "Exit", "Exit To Main Menu [ESC]"},
    {9, 'r', 240, 100, "Radius", "Change Overwatch Hex Radius [R]"},
    {10, 'a', 10, 120, "AFV?", "Engage AFV if in Overwatch Radius? [A]"},
    {11, 's', 75, 120, "Soft Veh?", "Engage Soft vehicles if in Overwatch Radius? [S]"},
    {12, 'i', 140, 120, "Infantry?", "Engage Infantry if in Overwatch Radius [I]"},
    {17, 'v', 205, 120, "ATG/M?", "Engage ATG/ATGM if in Overwatch Radius? [V]"},
    {14, 'x', 9, 180, "Steel Armour Front MAX",
     "Engage Armoured targets if STEEL FRONT is <= This Maximum value [X]"},
    {13, 'z', 9, 195, "Steel Armour Front MIN",
     "Engage Armoured targets if STEEL FRONT is >= This minimum value [Z]"},
    {15, 'c', 9, 210, "Armour Engagement Range",
     "Engage Armoured targets at this range or less [C]"},
    {16, 0, 9, 225, "Infantry Engagement Range",
     "Engage Infantry targets at this range or less [I]"},
    {20, 0, 9, 240, "Soft Vehicle Engagement Range",
     "Engage soft vehicles at this range or less [S]"},
    {21, 'u', 9, 255, "ATG/ATGM Engagement Range",
     "Engage AT-Guns or ATGM targets at this range or less [U]"},
    {32, ';', 9, 270, "AAA Weapons Hold", "Engage Aircraft targets (or not) [;]"},
};

// Clamped before narrowing, so that -5 becomes 0 and 300 becomes 255 instead of wrapping round.
static uint8_t AskByte(const char* prompt) {
    const int16_t answer = PromptNumber(PANE_SLOT_MESSAGE, prompt);
    return static_cast<uint8_t>(std::clamp<int>(answer, 0, 255));
}

// Presents at once, because the callers may pause or wait for a key before the loop next draws.
// Without a message pane it does nothing.
static void Message(const char* text) {
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(2, 10, "%s", text);
    PumpAndPresent();
}

// Shows the working copy, not the stored record. The old menu and help are cleared before the
// buttons are added again, so repeated redraws do not pile them up.
static void Redraw(int16_t unit, const OpFireFilterRec& w) {
    ClearActiveMenus();
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    ActivateMenu(&gOpFireMenu);
    OpenMenu(&gOpFireMenu, 0, 0, -1, "");
    for (const OpFireButtonRec& b : kButtons) {
        AddTextButton(&gOpFireMenu, b.x, b.y, b.id, b.caption);
        // The hotkey is set on the button after it has been added, hence the lookup by id.
        if (ButtonRec* r = FindButton(&gOpFireMenu, b.id)) r->hotkey = static_cast<int16_t>(b.key);
        SetButtonHelp(b.id, "%s", b.help);
    }
    const UnitRec& u = gUnit[unit];
    // The text ink is set through entry FONT_PIXEL_INK of colour table 0 and stays until the next
    // assignment.
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    PrintTextAt(210, 2, "OP FIRE FILTER");
    gColourTables[0][FONT_PIXEL_INK] = w.active ? PALETTE_HEADING_2 : PALETTE_ALERT;
    PrintTextAt(2, 16,
                w.active ? "Unit %s%d - %.15s (FILTERED)" : "Unit %s%d - %.15s (NOT Filtered)",
                GetFormationLetter(u.formation), u.formSlot, u.name);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
    PrintTextAt(2, 80, HasOverwatchHex(w) ? "OVERWATCH HEX (ACTIVE)" : "OVERWATCH HEX");
    // Each kind engaged inside the circle shows its letter, otherwise a dash: armour and infantry
    // alone print "A:-:I:-".
    PrintTextAt(2, 100, "Overwatch Hex %3.3d:%3.3d Radius %2.2d %c:%c:%c:%c", w.overwatchX,
                w.overwatchY, w.circleRadius, w.circleAfv ? 'A' : '-', w.circleSoft ? 'S' : '-',
                w.circleInf ? 'I' : '-', w.circleAtg ? 'G' : '-');
    PrintTextAt(2, 160, "RANGES FROM CURRENT UNIT HEX");
    // The order must follow the buttons from y 180 to 255, 15 apart: the maximum stands at 180,
    // the minimum at 195, the ATG range at 255.
    const int values[] = {w.afvArmourMax, w.afvArmourMin, w.afvRange,
                          w.infRange,     w.softRange,    w.atgRange};
    for (int i = 0; i < 6; ++i) PrintTextAt(200, 180 + 15 * i, "%3.3d", values[i]);
    PrintTextAt(200, 270, "%s", w.aaaHold ? "Yes" : "No");
    DrawUnitStatusLine(unit, 1);
}

bool RunOpFireFilterScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return true;
    ClearActiveMenus();
    ClearHexHighlights();
    // A copy, not a reference, so edits stay private until stored.
    OpFireFilterRec work = OpFireFilterOf(unit);
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) Redraw(unit, work);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        if (id == MENU_ESCAPE) break;
        // Any button may have changed the copy or covered the sidebar, so the next pass draws it
        // afresh.
        if (id > 0) redraw = true;
        // The ids turn into filter numbers 1 to 3: the Std 2 button has id 23, and 23 - 21 = 2.
        // The loaded copy is inactive and has no overwatch hex until the player sets them again.
        if (id >= OPFIRE_LOAD_1 && id < OPFIRE_LOAD_1 + 3) ReadOpFirePreset(id - 21, &work);
        // Saving works on the copy as it stands, applied or not; Save 2 has id 27, and 27 - 25 =
        // 2.
        if (id >= OPFIRE_SAVE_1 && id < OPFIRE_SAVE_1 + 3 && !WriteOpFirePreset(id - 25, work))
            Message("The standard filter could not be saved.");
        switch (id) {
        case OPFIRE_CLEAR:
            // Only the active flag is dropped; the limits and ranges on screen are stored with it,
            // so a later apply brings them back into force.
            work.active = 0;
            OpFireFilterOf(unit) = work;
            break;
        case OPFIRE_APPLY:
            work.active = 1;
            OpFireFilterOf(unit) = work;
            break;
        case OPFIRE_PLATOON: {
            char text[80];
            const int16_t n = ApplyOpFireFilterToPlatoon(unit, &work);
            std::snprintf(text, sizeof text, "%d Units Changed in formation %s", n,
                          GetFormationLetter(gUnit[unit].formation));
            Message(text);
            // Holds the loop for a second so that the count can be read.
            DelayMs(1000);
            break;
        }
        case OPFIRE_RADIUS: {
            const int16_t r = PromptNumber(
                PANE_SLOT_MESSAGE, "Overwatch Radius in Hexes (0=this hex ONLY, -1 CLEAR) : ");
            // A negative answer removes the hex along with the radius. Coordinates of 0 count as
            // no hex, since HasOverwatchHex needs both to be 1 or more. A radius of 0 keeps the
            // hex and covers that hex alone.
            if (r < 0) {
                work.circleRadius = 0;
                work.overwatchX = work.overwatchY = 0;
            } else {
                work.circleRadius = r;
            }
            break;
        }
        case OPFIRE_CIRCLE_AFV:
            work.circleAfv = !work.circleAfv;
            break;
        case OPFIRE_CIRCLE_SOFT:
            work.circleSoft = !work.circleSoft;
            break;
        case OPFIRE_CIRCLE_INF:
            work.circleInf = !work.circleInf;
            break;
        case OPFIRE_CIRCLE_ATG:
            work.circleAtg = !work.circleAtg;
            break;
        case OPFIRE_ARMOUR_MAX:
            // Keeps the maximum from falling below the minimum: with a minimum of 50, an answer of
            // 30 gives 50.
            work.afvArmourMax =
                std::max(AskByte("Maximum Armour thickness to engage ? : "), work.afvArmourMin);
            break;
        case OPFIRE_ARMOUR_MIN:
            // The mirror case: with a maximum of 100, an answer of 150 gives 100.
            work.afvArmourMin =
                std::min(AskByte("Minimum Armour thickness to engage ? : "), work.afvArmourMax);
            break;
        case OPFIRE_AFV_RANGE:
            work.afvRange = AskByte("Max range to engage AFV? (hexes): ");
            break;
        case OPFIRE_INF_RANGE:
            work.infRange = AskByte("Max range to engage Infantry? (hexes): ");
            break;
        case OPFIRE_SOFT_RANGE:
            work.softRange = AskByte("Max range to engage Soft Vehicles? (hexes): ");
            break;
        case OPFIRE_ATG_RANGE:
            work.atgRange = AskByte("Max range to engage AT-Guns and ATGMs? (hexes): ");
            break;
        case OPFIRE_AAA:
            Message("Hold AAA Fire [Y/N] : ");
            // Cleared before the wait so that an earlier key is not taken for the answer. Another
            // key or a click leaves the setting as it was.
            gLastKey = 0;
            WaitForKeyOrClick();
            if (gLastKey == 'y' || gLastKey == 'Y') work.aaaHold = 1;
            if (gLastKey == 'n' || gLastKey == 'N') work.aaaHold = 0;
            // The answer is used up here, so it is not left behind as a key press.
            gLastKey = 0;
            break;
        default:
            break;
        }
        // A click counts for the map only when the menu reported nothing in this pass, so pressing
        // a button does not also move the overwatch hex.
        if (id == MENU_NONE && gLeftClick && PickHexUnderMouse()) {
            // The outermost ring of hexes is refused: on a map 100 wide, columns 1 to 98 are
            // accepted. This also keeps both coordinates at 1 or more, as an overwatch hex
            // requires.
            if (gCursorX >= 1 && gCursorX <= MapWidth() - 2 && gCursorY >= 1 &&
                gCursorY <= MapHeight() - 2) {
                work.overwatchX = gCursorX;
                work.overwatchY = gCursorY;
                redraw = true;
            }
        }
        PresentScreen();
    }
    // Drops clicks still waiting, so they do not carry over to whatever runs next.
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gOpFireMenu);
    ClearActiveMenus();
    return true;
}
