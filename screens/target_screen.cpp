// The target screen (see target_screen.h).
#include "screens/target_screen.h"

#include "combat/best_hit_chance.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/target_list.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Steps a player through the enemies in gTargetList and sets, or sets and fires at, the one shown.
// RunTargetScreen builds the list once, then loops: Redraw centres the map on the shown target and
// opens the menu afresh, PollMenus returns a command, and the command moves the index or ends the
// loop. SelectUnitTarget is the one place here where the unit's target is stored, and firing goes
// through it first. The index stays valid because the list is not rebuilt while the screen is
// open.
static ButtonMenuRec gTargetMenu;

void SelectUnitTarget(int16_t unit, int16_t target) {
    UnitRec& u = gUnit[unit];
    const uint16_t r = UnitDistance(target, unit);
    // A target at 12 hexes with a fire range of 10 raises the range to 13; at exactly 10 nothing
    // changes.
    if (r > u.fireRange) u.fireRange = static_cast<uint8_t>(r + 1);
    // Picking the same target again keeps the ranging shots already made.
    if (u.target != target) {
        u.rangingShots = 0;
        u.target = target;
    }
}

struct TargetButtonRec {
    int16_t id;
    int key;
    int frame, x, y;
    const char* help;
};

static constexpr TargetButtonRec kButtons[] = {
    {TARGET_SCREEN_NEXT, 'n', 200, 4, 30, "Go to the Next Target on List\n"},
    {TARGET_SCREEN_PREV, 'p', 210, 36, 30, "Go to the Previous Target on List\n"},
    {TARGET_SCREEN_SELECT, 't', 235, 68, 30, "Select this Unit as a Target\n"},
    {TARGET_SCREEN_ZOOM_IN, '+', 300, 4, 60, "Zoom the Map\n"},
    {TARGET_SCREEN_ZOOM_OUT, '-', 305, 36, 60, "Unzoom the Map\n"},
    {TARGET_SCREEN_FIRE, 'f', 240, 68, 60, "Select this Unit as a Target and Fire\n"},
    {TARGET_SCREEN_QUIT, 'q', 440, 36, 90, "Exit without Setting Target\n"},
};

static void Redraw(int16_t unit, int16_t target) {
    ClearActiveMenus();
    ActivateMenu(&gTargetMenu);
    LoadButtonShapes("newbut.shp");
    // The map cursor moves to the target, so the view, the status line and later clicks all start
    // from that hex.
    gCursorX = gLoc[target].x;
    gCursorY = gLoc[target].y;
    CentreViewOnHex(gCursorX, gCursorY, 0, gCurrentSide);
    DrawHexLine(gLoc[unit].x, gLoc[unit].y, gLoc[target].x, gLoc[target].y);
    DrawUnitStatusLine(target, 0);
    const uint16_t r = UnitDistance(target, unit);
    int16_t accuracy = GetShownHitChance(unit, target);
    // A negative chance is shown as 0%.
    if (accuracy < 0) accuracy = 0;
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(320, 4, "Range to Target ");
    // Distances are in hexes of 50 yards or metres, so 12 hexes print as 600; any other range code
    // prints the plain hex count.
    if (QvrRangeCode == 0)
        PrintTextAt(320, 14, "%u yards", r * 50u);
    else if (QvrRangeCode == 1)
        PrintTextAt(320, 14, "%u metres", r * 50u);
    else
        PrintTextAt(320, 14, "%u hexes", r);
    PrintTextAt(320, 24, "Accuracy %d%%", accuracy);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    OpenMenu(&gTargetMenu, 4, 5, -1, "   TARGET   \n");
    // Old help texts go before the loop attaches one to each button by its id.
    ClearButtonHelp();
    for (const TargetButtonRec& b : kButtons) {
        AddPictureButtonHotkey(&gTargetMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    RestoreTextState(saved);
    DrawOverviewMap(gCurrentSide, 1);
    PumpAndPresent();
}

static int16_t ListIndexOf(int16_t target, int16_t count) {
    for (int16_t i = 0; i < count; ++i)
        if (gTargetList[i] == target) return i;
    return -1;
}

bool RunTargetScreen(int16_t unit, int16_t target) {
    if (unit < 0 || unit >= gUnitCount) return true;
    const int16_t count = BuildTargetList(unit);
    if (count == 0) {
        if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
        const TextStateRec saved = SaveTextState();
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        PrintTextAt(16, 12, "NO TARGETS ");
        RestoreTextState(saved);
        CentreOnUnit(unit);
        PumpAndPresent();
        DelayMs(1000);
        return true;
    }
    int16_t shown = ListIndexOf(target, count);
    // A target that is not on the list, such as a unit's old one now out of sight, starts the
    // screen at the nearest enemy.
    if (shown < 0) shown = 0;
    CloseMenu(&gTargetMenu);
    WipeScreenPage(PALETTE_BLACK);
    ClearButtonHelp();
    bool redraw = true, done = false;
    while (!done) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) {
            RedrawMapView(0, gCurrentSide);
            Redraw(unit, gTargetList[shown]);
        }
        // Every command redraws by default; the default case turns this off so that idle passes
        // leave the menu and its waiting input alone.
        redraw = true;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        const int16_t t = gTargetList[shown];
        switch (id) {
        case TARGET_SCREEN_NEXT:
            shown = static_cast<int16_t>((shown + 1) % count);
            break;
        case TARGET_SCREEN_PREV:
            // Adding count first keeps the remainder from going negative: with 5 targets, stepping
            // back from 0 gives 4.
            shown = static_cast<int16_t>((shown + count - 1) % count);
            break;
        case TARGET_SCREEN_SELECT:
            SelectUnitTarget(unit, t);
            done = true;
            break;
        case TARGET_SCREEN_ZOOM_IN:
            if (gZoomLevel < 5) SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
            break;
        case TARGET_SCREEN_ZOOM_OUT:
            if (gZoomLevel > 0) SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
            break;
        case TARGET_SCREEN_FIRE: {
            const UnitRec& u = gUnit[unit];
            // With no shots left or a status beyond pinned the command does nothing, and the
            // screen stays open with the target unset.
            if (StatusShotsLeft(unit, 0) > 0 && u.status <= UNIT_STATUS_PINNED) {
                SelectUnitTarget(unit, t);
                // The target must be stored before this call, which is given only the firing unit
                // and -1.
                FireUnitAtTarget(unit, -1);
                if (gFireDone) UpdateUnitSpotting(unit, 2, 0);
                ScrollViewToCursor();
                done = true;
            }
            break;
        }
        case TARGET_SCREEN_QUIT:
        case MENU_ESCAPE:
            done = true;
            break;
        default:
            redraw = false;
            if (gLeftClick && PickHexUnderMouse()) {
                // The first match wins, so a click on a hex with several targets shows the one
                // earliest in the list; Next and Previous reach the others.
                for (int16_t i = 0; i < count; ++i)
                    if (gLoc[gTargetList[i]].x == gCursorX && gLoc[gTargetList[i]].y == gCursorY) {
                        shown = i;
                        redraw = true;
                        break;
                    }
            }
            break;
        }
        PresentScreen();
    }
    CloseMenu(&gTargetMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    // The view was following the targets, so it is brought back to the unit on every way out of
    // the loop.
    CentreOnUnit(unit);
    return true;
}
