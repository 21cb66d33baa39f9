// The way-points screen (see hq_menu_waypoints.h). It keeps n, the formation's way-point count as
// the chain drawing gives it (at most 124, so with every way-point set the next replaces the
// last), and the guide hex, the last way-point, from which a line runs to the cursor.
#include "screens/hq_menu_waypoints.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "ai/computer_moves.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/turn_header.h"
#include "screens/unit_order.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Lets the player edit one formation's row of gWay. RunWaypointsScreen keeps the formation, the
// unit to centre on, the count and the guide hex in one WaypointStateRec, which its helpers take
// by reference. Each pass redraws if asked to, polls the menu and then serves a button, a key or a
// click. Enter and a map click both end in Pick, which stores the hex at gCursorX, gCursorY
// through StoreWaypoint and counts again. Those cursor globals are shared with the map code, so
// they must be set before a helper is called.
ButtonMenuRec gWaypointMenu;

// One sidebar button: frame indexes gScreenShapes and key is its hotkey. The Clear button is added
// by hand in Draw because its picture comes from gPzbutShapes instead.
struct WaypointButtonRec {
    int16_t id;
    int x, y, frame, key;
    const char* help;
};

constexpr WaypointButtonRec kButtons[] = {
    {WAYPOINT_ID_ZOOM_IN, 4, 20, 300, '+', "Zoom the Map\n"},
    {WAYPOINT_ID_ZOOM_OUT, 36, 20, 305, '-', "Unzoom the Map\n"},
    {WAYPOINT_ID_FIND_HQ, 4, 50, 455, 'f', "Go to the Formation HQ Unit\n"},
    {WAYPOINT_ID_RETURN, 36, 50, 440, 'q', "Return to the HQ Menu\n"},
};

struct WaypointStateRec {
    int16_t formation;
    // The unit the screen centres on: the HQ itself, or its carrier when it has one.
    int16_t anchor;
    // Also the zero-based slot the next pick is written to.
    int n;
    int16_t guideX, guideY;
};

// The outermost ring of hexes is refused as well as anything off the map: with gMaxX at 100, x may
// run from 1 to 98.
bool InsideBorder(int16_t x, int16_t y) {
    return x > 0 && y > 0 && x < gMaxX - 1 && y < gMaxY - 1;
}

// The count is the return value of the drawing call, so counting again also draws the chain for
// the present cursor hex.
void Recount(WaypointStateRec& s) {
    s.n = DrawFormationWaypoints(gCursorX, gCursorY, s.formation);
}

void GuideLine(const WaypointStateRec& s) {
    DrawHexLineColoured(s.guideX, s.guideY, gCursorX, gCursorY, PALETTE_FRAME);
    PumpAndPresentPane(PANE_SLOT_MAP);
}

// Rebuilds the whole screen. The old menus and help texts are cleared before this menu is
// activated and filled, and both changes of text pane are undone by restoring the saved text
// state.
void Draw(WaypointStateRec& s) {
    ComputeScreenLayout(1);
    LoadButtonShapes("newbut.shp");
    ClearActiveMenus();
    ClearButtonHelp();
    ActivateMenu(&gWaypointMenu);
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    OpenMenu(&gWaypointMenu, 4, 1, -1, "   WAY-POINTS");
    for (const WaypointButtonRec& b : kButtons) {
        AddPictureButtonHotkey(&gWaypointMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    AddPictureButtonHotkey(&gWaypointMenu, WAYPOINT_ID_CLEAR, 68, 20, gPzbutShapes, 40, 'c', "%s",
                           "");
    SetButtonHelp(WAYPOINT_ID_CLEAR, "%s", "Clear All Way-Points\n");
    RestoreTextState(saved);
    // Must come before the prompt below, which prints the count: with two way-points set, n is 2,
    // the prompt names way-point 3, and the pick goes into slot 2.
    Recount(s);
    DrawOverviewMap(gCurrentSide, 1);
    DrawTurnHeader();
    const TextStateRec text = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MAP;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(14, 14, "MOVE CURSOR TO WAY-POINT %d", s.n + 1);
    RestoreTextState(text);
    PumpAndPresentFullPane();
}

// Goes back to the anchor unit but keeps the guide on the last way-point, slot n - 1. With no
// way-points the guide stays where it was.
void FindHq(WaypointStateRec& s) {
    CentreOnUnit(s.anchor);
    Recount(s);
    if (s.n > 0) {
        s.guideX = gWay[s.formation][s.n - 1].x;
        s.guideY = gWay[s.formation][s.n - 1].y;
    }
}

// Keys: the number pad steps the cursor one hex (2 and 8 a row) with the guide line; i, j, k, m
// jump ten hexes without it; Enter stands for a click on the cursor hex. True when Enter.
bool Key(WaypointStateRec& s, int key) {
    // Direction numbers for MoveCursorInDirection. 2 and 8 are missing here because they change
    // the row directly through jump.
    static const struct {
        char key;
        int direction;
    } kSteps[] = {{'1', 2}, {'3', 1}, {'4', 3}, {'6', 0}, {'7', 4}, {'9', 5}};
    for (const auto& step : kSteps)
        if (key == step.key) {
            MoveCursorInDirection(step.direction, 0, 0, 1);
            Recount(s);
            GuideLine(s);
            return false;
        }
    // Clamps to the map and not to the border: from x 4, j gives -6, which becomes 0. The cursor
    // may rest on such an edge hex, but Enter there stores nothing.
    auto jump = [&](int dx, int dy, bool guide) {
        gCursorX = static_cast<int16_t>(std::clamp(gCursorX + dx, 0, gMaxX - 1));
        gCursorY = static_cast<int16_t>(std::clamp(gCursorY + dy, 0, gMaxY - 1));
        Recount(s);
        if (guide) GuideLine(s);
    };
    switch (key) {
    case '2':
        jump(0, 1, true);
        break;
    case '8':
        jump(0, -1, true);
        break;
    case 'i':
        jump(0, -10, false);
        break;
    case 'j':
        jump(-10, 0, false);
        break;
    case 'k':
        jump(10, 0, false);
        break;
    case 'm':
        jump(0, 10, false);
        break;
    case VK_RETURN:
        return true;
    default:
        break;
    }
    return false;
}

// Slot n comes from the latest Recount. The guide moves on to the new way-point only when the hex
// was accepted; a refused hex leaves the state as it was.
void Pick(WaypointStateRec& s) {
    if (StoreWaypoint(s.formation, s.n, gCursorX, gCursorY)) {
        Recount(s);
        s.guideX = gCursorX;
        s.guideY = gCursorY;
    }
}

} // namespace

// Checks both indexes before writing and leaves the caller's count alone, so the caller has to
// count again after a success.
bool StoreWaypoint(int16_t formation, int n, int16_t x, int16_t y) {
    if (formation < 0 || formation >= MAX_FORMATIONS || n < 0 || n >= WAYPOINTS_PER_FORMATION ||
        !InsideBorder(x, y))
        return false;
    gWay[formation][n] = {x, y};
    return true;
}

void RunWaypointsScreen(int16_t formation) {
    if (formation < 0 || formation >= MAX_FORMATIONS) return;
    const int16_t hq = gForm[formation].hqUnit;
    if (hq < 0 || hq >= MAX_UNITS) return;
    WaypointStateRec s{formation, hq, 0, 0, 0};
    if (gUnit[hq].carrier > 0 && gUnit[hq].carrier < MAX_UNITS) s.anchor = gUnit[hq].carrier;
    ComputeScreenLayout(1);
    if (!gPanes[PANE_SLOT_SIDEBAR]) return;
    ClearHexHighlights();
    if (gScreenWidth == 640) DrawActionIcon(PANE_SLOT_FULL, 0, 0);
    // Cursor and guide start on the anchor, and this is done before Recount, which draws from the
    // cursor.
    gCursorX = s.guideX = gLoc[s.anchor].x;
    gCursorY = s.guideY = gLoc[s.anchor].y;
    Recount(s);
    if (s.n >= 1) {
        const WaypointRec last = gWay[formation][s.n - 1];
        // A last way-point on or beyond the border is not used as the starting hex; cursor and
        // guide then stay on the anchor.
        if (InsideBorder(last.x, last.y)) {
            gCursorX = s.guideX = last.x;
            gCursorY = s.guideY = last.y;
        }
    }
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) Draw(s);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // Tested ahead of the switch, where a break would end only the switch and not the loop.
        if (id == WAYPOINT_ID_RETURN || id == MENU_ESCAPE) break;
        switch (id) {
        case WAYPOINT_ID_ZOOM_IN:
        case WAYPOINT_ID_ZOOM_OUT:
            // The zoom level stays within 0 to 5. At either limit the button still centres the
            // view on the cursor and redraws.
            if (id == WAYPOINT_ID_ZOOM_IN && gZoomLevel < 5)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
            if (id == WAYPOINT_ID_ZOOM_OUT && gZoomLevel > 0)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
            CentreViewOnHex(gCursorX, gCursorY, 1, gCurrentSide);
            redraw = true;
            break;
        case WAYPOINT_ID_CLEAR:
            // Empties this formation's slots only. The count is brought up to date by the redraw,
            // and the guide restarts from the cursor since no way-point is left to draw it from.
            std::fill(std::begin(gWay[formation]), std::end(gWay[formation]), WaypointRec{-1, -1});
            CentreOnUnit(s.anchor);
            s.guideX = gCursorX;
            s.guideY = gCursorY;
            redraw = true;
            break;
        case WAYPOINT_ID_FIND_HQ:
            FindHq(s);
            redraw = true;
            break;
        default:
            if (id == MENU_NONE && gLastKey > 0) {
                // Folded to lower case so that I, J, K and M work with Caps Lock on, and cleared
                // at once so that the next pass does not serve the same key again.
                const int key = std::tolower(gLastKey);
                gLastKey = 0;
                if (Key(s, key)) {
                    Pick(s);
                    redraw = true;
                }
            } else if (HandleOverviewClick(gCurrentSide, 0)) {
                // The overview is tried before the map, and its click is dropped here so that it
                // cannot also be taken as a way-point.
                ClearMouseClicks();
                redraw = true;
            } else if (PickHexUnderMouse()) {
                Pick(s);
                redraw = true;
            } else if (ApplyScrollKeys()) {
                redraw = true;
            }
            break;
        }
        PresentScreen();
    }
    CloseMenu(&gWaypointMenu);
    ClearMouseClicks();
    ClearHexHighlights();
}
