// The map review (see map_review.h). The turn is lowered by one while it runs, as the map's
// drawing of the finished battle expects, and put back at the end.
#include "screens/map_review.h"

#include "ai/hex_path.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/turn_header.h"
#include "screens/unit_flag_markers.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Lets the player look over the map unit by unit with everything revealed. RunMapReview prepares
// the global state, picks a starting unit and loops: DrawReview paints the screen, and the buttons
// change the unit, the zoom or the smoke layer. Focus makes the chosen unit's side and formation
// current and centres on it. A negative unit means there is none to show, and the helpers accept
// it. The turn is put back on leaving, but the cleared hidden marks and scenario flag are not.
ButtonMenuRec gReviewMenu;

// One sidebar button: frame indexes gScreenShapes and key is its hotkey.
struct ReviewButtonRec {
    int16_t id;
    int x, y, frame, key;
    const char* help;
};

constexpr ReviewButtonRec kButtons[] = {
    {REVIEW_ID_NEXT, 4, 55, 200, 'n', "Go to the Next Unit\n"},
    {REVIEW_ID_PREVIOUS, 36, 55, 210, 'p', "Go to the Previous Unit\n"},
    {REVIEW_ID_FIND, 68, 55, 455, 'f', "Find the Current Unit on the Map\n"},
    {REVIEW_ID_ZOOM_IN, 36, 235, 300, '+', "Zoom In"},
    {REVIEW_ID_ZOOM_OUT, 68, 235, 305, '-', "Zoom Out"},
    {REVIEW_ID_CLEAR, 4, 270, 310, 'c', "Clear Dark and Smoke Hexes\n"},
    {REVIEW_ID_EXIT, 68, 305, 440, 'q', "exit viewing the map"},
};

// Clears the hidden mark on units, foxholes and mines of both sides. Each range includes its last
// index.
void RevealEverything() {
    for (int i = LOC_UNIT_FIRST; i <= LOC_UNIT_LAST; ++i) gLoc[i].hidden = 0;
    for (int i = LOC_FOXHOLE_FIRST; i <= LOC_FOXHOLE_LAST; ++i) gLoc[i].hidden = 0;
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) gLoc[i].hidden = 0;
}

// Starts from side 0's first unit and moves on along the unit order when there is none or it is
// routed or worse. May return a negative number, which callers have to test.
int16_t FirstReviewedUnit() {
    int16_t u = FindFirstUnitOfSide(0);
    if (u < 0 || gUnit[u].status >= UNIT_STATUS_ROUTED) u = NextUnitInOrder(u < 0 ? 0 : u, 0, 0);
    // A passenger is replaced by the unit that carries it.
    if (u >= 0 && gUnit[u].carrier >= 0) u = FollowCarrierChain(u);
    return u;
}

// The map is drawn before the menu is activated and filled. Without a unit the status line is left
// out and the rest is still drawn.
void DrawReview(int16_t unit) {
    gHexTargeting = 0;
    LoadButtonShapes("newbut.shp");
    StartPaletteCycling();
    RedrawMapView(0, gCurrentSide);
    ClearActiveMenus();
    ActivateMenu(&gReviewMenu);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    OpenMenu(&gReviewMenu, 4, 7, -1, "");
    // Sets the ink for the heading directly in the colour table; the reset after it keeps that
    // colour out of the button text.
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(25, 3, "REVIEW");
    ResetTextColours();
    for (const ReviewButtonRec& b : kButtons)
        AddPictureButtonHotkey(&gReviewMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
    for (const ReviewButtonRec& b : kButtons) SetButtonHelp(b.id, "%s", b.help);
    DrawOverviewMap(gCurrentSide, 0);
    if (unit >= 0) DrawUnitStatusLine(unit, 0);
    DrawTurnHeader();
    PresentScreen();
}

// The side is set before the view is centred, because the map drawing goes by gCurrentSide. Any
// side value other than 1 counts as side 0.
void Focus(int16_t unit) {
    if (unit < 0) return;
    gCurrentSide = gLoc[unit].side == 1 ? 1 : 0;
    gSelectedFormation = gUnit[unit].formation;
    ClearHexHighlights();
    CentreOnUnit(unit);
}

} // namespace

void RunMapReview() {
    // The end restores this copy instead of adding one, so nothing done in between can shift the
    // turn. A review of turn 5 runs as turn 4.
    const uint8_t turn = gScenario.turn;
    gScenario.turn = static_cast<uint8_t>(turn - 1);
    ReseedRandomFromClock();
    BuildHexOccupancyMap(0);
    PlaceUnitFlagMarkers();
    gMapFlags[MAPFLAG_SCENARIO] = 0;
    RevealEverything();
    gCurrentSide = 0;
    ComputeScreenLayout(0);
    int16_t unit = FirstReviewedUnit();
    if (unit >= 0) CentreOnUnit(unit);
    // Without a sidebar pane the loop is never entered, but the code after it still runs and
    // restores the turn. The pane is tested after ComputeScreenLayout for that layout's result.
    bool redraw = gPanes[PANE_SLOT_SIDEBAR] != nullptr;
    for (bool done = !redraw; !done;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) DrawReview(unit);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        switch (id) {
        case MENU_ESCAPE:
        case REVIEW_ID_EXIT:
            done = true;
            break;
        case REVIEW_ID_ZOOM_IN:
        case REVIEW_ID_ZOOM_OUT:
            // Keeps the zoom level within 0 to 5; at a limit the view is still centred on the
            // cursor and redrawn.
            if (id == REVIEW_ID_ZOOM_IN && gZoomLevel < 5)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
            if (id == REVIEW_ID_ZOOM_OUT && gZoomLevel > 0)
                SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
            CentreViewOnHex(gCursorX, gCursorY, 0, gCurrentSide);
            redraw = true;
            break;
        case REVIEW_ID_NEXT:
        case REVIEW_ID_PREVIOUS:
            // With no unit there is nothing to step from, so the step is skipped and Focus does
            // nothing.
            if (unit >= 0)
                unit = id == REVIEW_ID_NEXT ? NextLiveUnit(unit, 1) : PrevUnitInOrder(unit);
            Focus(unit);
            redraw = true;
            break;
        case REVIEW_ID_FIND:
            Focus(unit);
            redraw = true;
            break;
        case REVIEW_ID_CLEAR:
            // Flips between 0 and 1, so a second press brings the layer back.
            gSmokeLayerOn = 1 - gSmokeLayerOn;
            ClearHexHighlights();
            redraw = true;
            break;
        default:
            // Scroll keys are looked at only in passes where no button above was chosen.
            if (ApplyScrollKeys()) redraw = true;
            break;
        }
        PresentScreen();
    }
    CloseMenu(&gReviewMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    // Comes last, after all drawing that relies on the lowered turn.
    gScenario.turn = turn;
}
