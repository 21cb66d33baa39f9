// The rally point screen (see rally_point_screen.h). The rally marker is map object 3221, which
// unit 0's mission marker uses too: the screen takes it off the map when it closes.
#include "screens/rally_point_screen.h"

#include "battle/formation_moves.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/formation_roster.h"
#include "screens/hq_menu_company.h"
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

// Edits the rally hex of one formation at a time in a modal loop: draw, poll the menu, act on the
// button or map click, present. The formation index and its HQ unit travel as a pair and must
// change together, which stepping to another formation takes care of. The hex lives in the
// formation record, with 0,0 standing for none, so each change takes effect at once and leaving
// the screen undoes nothing. The two spreading functions work on the formation records alone and
// need no open screen.
ButtonMenuRec gRallyMenu;

struct RallyButtonRec {
    int16_t id;
    int x, y, frame, key;
    const char* help;
};

// The buttons form a grid of three columns and four rows, 32 pixels apart. The ids do not follow
// the order on screen, so the switch in RunRallyPointScreen must go by id, not by position in this
// table.
constexpr RallyButtonRec kButtons[] = {
    {RALLY_ID_ZOOM_IN, 4, 32, 300, '+', "Zoom Map IN [+]"},
    {RALLY_ID_ZOOM_OUT, 36, 32, 305, '-', "Zoom Map OUT [-]"},
    {RALLY_ID_FIND_RALLY, 68, 32, 290, 'r', "Find the Current Formation Rally Hex [R]"},
    {RALLY_ID_FIND_HQ, 4, 64, 455, 'f', "Find the Current Formation HQ Unit [F]"},
    {RALLY_ID_PREVIOUS, 36, 64, 210, 'p', "Find the Previous Formation HQ Unit [P]"},
    {RALLY_ID_NEXT, 68, 64, 765, 'g', "Find the Next Formation HQ Unit [G]"},
    {RALLY_ID_CLEAR, 4, 96, 830, '.', "CLEAR this formation's Rally Point [.]"},
    {RALLY_ID_COMPANY, 36, 96, 280, 'c', "Apply this rally hex to the entire company [C]"},
    {RALLY_ID_FORCE, 68, 96, 825, 'a', "Apply this rally hex to the entire force [A]"},
    {RALLY_ID_CLEAR_DARK, 4, 128, 875, 'd', "Clear dark hexes [D]"},
    {RALLY_ID_SHOW_VISIBLE, 36, 128, 795, '}',
     "Show all hexes visible to unit (in all directions) [}]"},
    {RALLY_ID_EXIT, 68, 128, 485, 27, "Exit To Main Menu [ESC]"},
};

// Rebuilds the whole screen from the map up. The menu has to be opened before its buttons are
// added, and the alert colour is reset after the title so that it does not spread to the rally hex
// text.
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
    // One coordinate above 0 is enough to count as a hex; only 0,0 prints nothing.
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

// The format must take exactly one int. The text state is saved because printing switches the
// current pane, and the one second wait keeps the message readable before the loop draws again.
void ShowCount(const char* format, int n) {
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(16, 8, format, n);
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(1000);
}

// The HQ unit a formation is shown by: its HQ unit, or the unit itself when the formation has none.
int16_t ShownHq(int16_t f, int16_t unit) {
    const int16_t hq = gForm[f].hqUnit;
    return hq >= 0 && hq < MAX_UNITS ? hq : unit;
}

// The view on the HQ unit, or on its carrier while it rides.
void CentreOnHq(int16_t hq) {
    const int16_t carrier = gUnit[hq].carrier;
    CentreOnUnit(carrier >= 0 && carrier < MAX_UNITS ? carrier : hq);
}

// Previous or next: the formation of the HQ found becomes the one shown, labelled on the map, its
// rally hex marked and its HQ in the view's centre.
void StepToFormation(int16_t found, int16_t* f, int16_t* hq) {
    // A search that found nothing leaves the formation, the HQ and the marker as they were.
    if (found < 0 || found >= MAX_UNITS) return;
    const int16_t g = gUnit[found].formation;
    if (g < 0 || g >= MAX_FORMATIONS) return;
    RemoveObjectFromMap(LOC_RALLY_MARKER);
    *f = g;
    *hq = ShownHq(g, found);
    // The selection is set before the loop's next redraw, so the map is drawn with the new
    // formation selected.
    gSelectedFormation = g;
    PlaceRallyMarker(*hq, gForm[g].rallyX, gForm[g].rallyY);
    CentreOnHq(*hq);
}

} // namespace

// The company is looked up once, then each formation is matched against it. If formation 7 belongs
// to company 5 and 6 and 8 also have their higher HQ there, all in use on one side, then 5, 6, 7
// and 8 get the hex and the result is 4. Without a company only the formation itself can match.
int SpreadRallyHexToCompany(int16_t formation) {
    if (formation < 0 || formation >= MAX_FORMATIONS) return 0;
    const FormationRec& from = gForm[formation];
    const int16_t company = CompanyOfFormation(formation);
    int n = 0;
    for (int16_t g = 0; g < MAX_FORMATIONS; ++g) {
        FormationRec& to = gForm[g];
        // This test comes first, so even the source formation is left out of the count when it is
        // not in use.
        if (!to.inUse || to.side != from.side) continue;
        const int16_t higher = to.higherHq;
        const bool under =
            company >= 0 && higher >= 0 && higher < MAX_UNITS && gUnit[higher].formation == company;
        if (g != formation && g != company && !under) continue;
        to.rallyX = from.rallyX;
        to.rallyY = from.rallyY;
        ++n;
    }
    return n;
}

// The source is one of the records written, but it receives its own values, so the hex being
// copied stays the same throughout. A cleared hex is copied like any other: spreading 0,0 removes
// the rally hex of the whole side.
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
    int16_t f = gUnit[*unit].formation;
    if (f < 0 || f >= MAX_FORMATIONS) return;
    int16_t hq = ShownHq(f, *unit);
    PlaceRallyMarker(hq, gForm[f].rallyX, gForm[f].rallyY);
    CentreOnUnit(*unit);
    // Without a sidebar pane the loop is skipped, yet the closing steps still run and the caller
    // still gets the HQ unit.
    bool redraw = gPanes[PANE_SLOT_SIDEBAR] != nullptr;
    for (bool done = !redraw; !done;) {
        // Drawn before the input is served. A redraw opens the menu again, which drops the
        // key and the click waiting: those that came in meanwhile (while the view scrolled at
        // the screen's edge, say) are kept for the poll below.
        if (redraw) {
            const PendingInputRec kept = KeepPendingInput();
            Draw(hq, f);
            PutBackPendingInput(kept);
        }
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // A button press always redraws; the default case asks for a redraw itself when a click or
        // scroll key changed something.
        redraw = id > 0;
        switch (id) {
        case RALLY_ID_EXIT:
            done = true;
            break;
        case RALLY_ID_ZOOM_IN:
        case RALLY_ID_ZOOM_OUT:
            // Zoom levels run from 0 to 5; at either end the button only centres the view again.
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
            CentreOnHq(hq);
            break;
        case RALLY_ID_PREVIOUS:
            StepToFormation(FindFormationHq(hq), &f, &hq);
            break;
        case RALLY_ID_NEXT:
            StepToFormation(NextFormationHq(hq), &f, &hq);
            break;
        case RALLY_ID_CLEAR:
            gForm[f].rallyX = gForm[f].rallyY = 0;
            PlaceRallyMarker(hq, 0, 0);
            break;
        case RALLY_ID_COMPANY:
            // The copy is made while the argument is evaluated, so it happens even when there is
            // no message pane to show the count.
            ShowCount("%d Formations changed in this Company", SpreadRallyHexToCompany(f));
            break;
        case RALLY_ID_FORCE:
            ShowCount("%d Formations changed in this force", SpreadRallyHexToForce(f));
            break;
        case RALLY_ID_CLEAR_DARK:
            ClearHexHighlights();
            break;
        case RALLY_ID_SHOW_VISIBLE:
            MarkVisibleHexes(hq);
            break;
        default:
            // A successful pick leaves the hex in gCursorX and gCursorY. Border hexes are refused
            // as rally points, and such a click falls through to the scroll keys.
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
    // The cursor and view end on the HQ last shown, matching the unit handed back to the caller.
    gCursorX = gLoc[hq].x;
    gCursorY = gLoc[hq].y;
    CentreViewOnHex(gCursorX, gCursorY, 0, gLoc[hq].side);
    *unit = hq;
}
