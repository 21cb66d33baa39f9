// The rally point screen (see rally_point_screen.h). The rally marker is map object 3221, which
// unit 0's mission marker uses too: the screen takes it off the map when it closes.
#include "screens/rally_point_screen.h"

#include "battle/formation_moves.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

ButtonMenuRec gRallyMenu;

struct RallyButtonRec {
    int16_t id;
    int x, y, frame, key;
    const char* help;
};

constexpr RallyButtonRec kButtons[] = {
    {RALLY_ID_ZOOM_IN, 4, 32, 300, '+', "Zoom Map IN [+]"},
    {RALLY_ID_ZOOM_OUT, 36, 32, 305, '-', "Zoom Map OUT [-]"},
    {RALLY_ID_FIND_RALLY, 68, 32, 290, 'r', "Find the Current Formation Rally Hex [R]"},
    {RALLY_ID_FIND_HQ, 4, 64, 455, 'f', "Find the Current Formation HQ Unit [F]"},
    {RALLY_ID_CLEAR, 4, 96, 830, '.', "CLEAR this formation's Rally Point [.]"},
    {RALLY_ID_FORCE, 68, 96, 825, 'a', "Apply this rally hex to the entire force [A]"},
    {RALLY_ID_EXIT, 68, 128, 485, 27, "Exit To Main Menu [ESC]"},
};

void Draw(int16_t hq, int16_t f) {
    const int side = gLoc[hq].side == 1 ? 1 : 0;
    LoadButtonShapes("newbut.shp");
    RedrawMapView(0, side);
    ClearActiveMenus();
    ClearButtonHelp();
    ActivateMenu(&gRallyMenu);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    OpenMenu(&gRallyMenu, 14, 395, -1, "");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(3, 12, "SET RALLY POINT");
    ResetTextColours();
    if (gForm[f].rallyX > 0 || gForm[f].rallyY > 0)
        PrintTextAt(2, 168, "Rally Hex: %d,%d", gForm[f].rallyX, gForm[f].rallyY);
    for (const RallyButtonRec& b : kButtons) {
        AddPictureButtonHotkey(&gRallyMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    DrawUnitStatusLine(hq, 0);
    PumpAndPresentFullPane();
}

void ShowCount(int n) {
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(16, 8, "%d Formations changed in this force", n);
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(1000);
}

} // namespace

int SpreadRallyHexToForce(int16_t formation) {
    if (formation < 0 || formation >= MAX_FORMATIONS) return 0;
    const FormationRec& from = gForm[formation];
    int n = 0;
    for (FormationRec& f : gForm) {
        if (!f.inUse || f.side != from.side) continue;
        f.rallyX = from.rallyX;
        f.rallyY = from.rallyY;
        ++n;
    }
    return n;
}

void RunRallyPointScreen(int16_t* unit) {
    if (!unit || *unit < 0 || *unit >= MAX_UNITS) return;
    const int16_t f = gUnit[*unit].formation;
    if (f < 0 || f >= MAX_FORMATIONS) return;
    int16_t hq = gForm[f].hqUnit >= 0 && gForm[f].hqUnit < MAX_UNITS ? gForm[f].hqUnit : *unit;
    PlaceRallyMarker(hq, gForm[f].rallyX, gForm[f].rallyY);
    CentreOnUnit(*unit);
    bool redraw = gPanes[PANE_SLOT_SIDEBAR] != nullptr;
    for (bool done = !redraw; !done;) {
        SalPumpMessages();
        Sleep(5);
        if (redraw) Draw(hq, f);
        redraw = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        redraw = id > 0;
        switch (id) {
        case RALLY_ID_EXIT:
            done = true;
            break;
        case RALLY_ID_ZOOM_IN:
        case RALLY_ID_ZOOM_OUT:
            if (id == RALLY_ID_ZOOM_IN && gZoomLevel < 5)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
            if (id == RALLY_ID_ZOOM_OUT && gZoomLevel > 0)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
            CentreViewOnHex(gCursorX, gCursorY, 0, gLoc[hq].side);
            break;
        case RALLY_ID_FIND_RALLY:
            if (gForm[f].rallyX > 0 || gForm[f].rallyY > 0) {
                gCursorX = gForm[f].rallyX;
                gCursorY = gForm[f].rallyY;
                ScrollViewToCursor();
            }
            break;
        case RALLY_ID_FIND_HQ:
            CentreOnUnit(hq);
            break;
        case RALLY_ID_CLEAR:
            gForm[f].rallyX = gForm[f].rallyY = 0;
            PlaceRallyMarker(hq, 0, 0);
            break;
        case RALLY_ID_FORCE:
            ShowCount(SpreadRallyHexToForce(f));
            break;
        default:
            if (PickHexUnderMouse() && !IsHexOnMapBorder(gCursorX, gCursorY)) {
                gForm[f].rallyX = static_cast<uint8_t>(gCursorX);
                gForm[f].rallyY = static_cast<uint8_t>(gCursorY);
                PlaceRallyMarker(hq, gCursorX, gCursorY);
                redraw = true;
            } else if (ApplyScrollKeys()) {
                redraw = true;
            }
            break;
        }
        PresentScreen();
    }
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gRallyMenu);
    RemoveObjectFromMap(LOC_RALLY_MARKER);
    gCursorX = gLoc[hq].x;
    gCursorY = gLoc[hq].y;
    CentreViewOnHex(gCursorX, gCursorY, 0, gLoc[hq].side);
    *unit = hq;
}
