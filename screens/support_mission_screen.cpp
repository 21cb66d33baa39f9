// The support mission screen (see support_mission_screen.h). The screen keeps the map view
// beside its buttons; the rows of the lists answer in id bands: 1000..7999 select a unit (2000,
// 3000 and 7000 also order a bombard, smoke or cluster mission on the current hex), 4000 cancel,
// 8000 and 8001 page.
#include "screens/support_mission_screen.h"

#include "combat/artillery_delay.h"
#include "combat/spotting_range.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/air_mission_pages.h"
#include "screens/clear_hex_highlights.h"
#include "screens/fire_mission_list.h"
#include "screens/map_screen_state.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Runs one modal loop in two modes: a bombard menu that orders missions from lists of units, and a
// hex pick that ends by returning a range. The loop's state record carries the calling unit, the
// list page and the current hex, which map clicks and list rows both move and which a mission
// order then copies into the chosen unit. Mission hexes are remembered on opening, before any
// order, because the response delay depends on whether a unit keeps its old hex. The bombard menu
// also borrows width from the map pane, which must be given back on closing.
uint8_t gShowBlastCircles = 0;

namespace {

// The values index the title, caption and help arrays and are stepped modulo 3, so a new page
// needs an entry in each array and a new modulus.
enum SupportPage { PAGE_ARTILLERY, PAGE_SPOTTERS, PAGE_AIRBORNE };

constexpr uint8_t CLASS_LIGHT_AIRCRAFT = 50;
// Spotting and fire ranges below this count as seen or reached.
constexpr int16_t RANGE_UNSEEN = 99;
constexpr int SUPPORT_COLUMN_WIDENING = 200; // the bombard menu's lists need the room

ButtonMenuRec gSupportMenu;

struct SupportStateRec {
    int16_t unit;
    bool bombard;
    SupportPage page;
    int16_t selected;
    int16_t scroll;
    // The hex the next mission order goes to. It starts on the calling unit's hex, or on that
    // unit's mission hex when it has one in the bombard menu.
    int16_t currentX, currentY;
};

// The mission hexes as they stood when the screen opened, and the units cancelled since.
// ListCommand compares against these, not the live records, which orders and map clicks overwrite.
uint8_t gRememberedX[MAX_UNITS], gRememberedY[MAX_UNITS], gCancelled[MAX_UNITS];

void Remember() {
    for (int u = 0; u < MAX_UNITS; ++u) {
        gRememberedX[u] = gUnit[u].missionX;
        gRememberedY[u] = gUnit[u].missionY;
        gCancelled[u] = 0;
        // This writes to the unit record itself, so the rate of fire stays at 9 after the screen
        // closes.
        if (gUnit[u].unitClass == CLASS_LIGHT_AIRCRAFT && gUnit[u].rateOfFire == 0)
            gUnit[u].rateOfFire = 9;
    }
}

// Adds the page's rows to the open menu as well as counting them, so it must follow OpenMenu. A
// count of 0 makes Draw print the empty list text.
int16_t ListRows(const SupportStateRec& s) {
    switch (s.page) {
    case PAGE_SPOTTERS:
        return ChooseObservationArea(&gSupportMenu, s.unit, true, -1, s.scroll);
    case PAGE_AIRBORNE:
        return ChooseLandingZone(&gSupportMenu, s.unit, true, -1, s.scroll);
    default:
        return RunFireMissionList(&gSupportMenu, s.unit, true, -1, s.scroll);
    }
}

const char* EmptyListText(SupportPage page) {
    switch (page) {
    case PAGE_SPOTTERS:
        return "NO SPOTTER PLANES AVAILABLE!";
    case PAGE_AIRBORNE:
        return "NO AIR TRANSPORT UNITS AVAILABLE!";
    default:
        return "NO ARTILLERY UNITS AVAILABLE!";
    }
}

const char* PageTitle(SupportPage page) {
    static const char* const kTitles[] = {"BOMBARD", "SPOTTERS", "AIRBORNE"};
    return kTitles[page];
}

// The caption and help name the page the button leads to, not the one shown: on the artillery page
// the button reads Spotters.
const char* SwitchCaption(SupportPage page) {
    static const char* const kCaptions[] = {"Spotters", "Airborne", "Artillery"};
    return kCaptions[page];
}

const char* SwitchHelp(SupportPage page) {
    static const char* const kHelps[] = {"Display observation plane missions",
                                         "Display air transportation missions",
                                         "Display air strike and artillery missions"};
    return kHelps[page];
}

// Decides only whether Draw prints the notice. On turn 1 it is true whatever the missions are,
// unless the scenario flag is set; on turn 5 it takes equal missions for both sides, or a delay or
// defend mission for this side.
bool PlottingDisabled(int side) {
    if (gMapFlags[MAPFLAG_SCENARIO]) return false;
    const int mission = gScenario.mission[side];
    return gScenario.turn <= 1 || gScenario.mission[0] == gScenario.mission[1] ||
           mission == MISSION_DELAY || mission == MISSION_DEFEND;
}

void AddPicture(int16_t id, int x, int y, int frame, int key, const char* help) {
    AddPictureButtonHotkey(&gSupportMenu, id, x, y, gScreenShapes, frame, key, "%s", "");
    SetButtonHelp(id, "%s", help);
}

void Draw(const SupportStateRec& s) {
    const UnitRec& u = gUnit[s.unit];
    const int side = gLoc[s.unit].side == 1 ? 1 : 0;
    LoadButtonShapes("newbut.shp");
    RedrawMapView(0, side);
    ClearActiveMenus();
    ClearButtonHelp();
    ActivateMenu(&gSupportMenu);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    OpenMenu(&gSupportMenu, 14, 395, -1, "");
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
    // In the bombard menu the unit and the mode head the column, above the list's first row
    // (y 30); in hex picking the unit's line goes under the buttons.
    PrintTextAt(6, s.bombard ? 16 : 24,
                s.bombard ? "Spotting unit is %s%d> %.15s" : "Firing unit is %s%d> %.15s",
                GetFormationLetter(u.formation), u.formSlot, u.name);
    if (s.bombard) {
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(228, 2, "%s", PageTitle(s.page));
        if (ListRows(s) == 0) PrintTextAt(60, 50, "%s", EmptyListText(s.page));
        if (PlottingDisabled(side)) PrintTextAt(24, 70, "(PLOTTING DISABLED DUE TO MISSION TYPE)");
        ResetTextColours();
        AddPicture(SUPPORT_ID_ZOOM_IN, 14, 401, 300, '+', "Zoom the Map\n");
        AddPicture(SUPPORT_ID_ZOOM_OUT, 46, 401, 305, '-', "Unzoom the Map\n");
        AddPicture(SUPPORT_ID_FIND, 78, 401, 455, 'f', "Go to the Current/Spotter Unit\n");
        AddPicture(SUPPORT_ID_EXIT, 110, 401, 485, 'x',
                   "Exit Bombard Menu - Return to Orders Menu\n");
        PrintTextAt(6, 330, "Switch to:");
        AddMenuTextAt(SUPPORT_ID_SWITCH, 6, 342, &gSupportMenu, "%s", SwitchCaption(s.page));
        SetButtonHelp(SUPPORT_ID_SWITCH, "%s", SwitchHelp(s.page));
        PrintTextAt(122, 330, "Clear dark hexes");
        AddMenuTextAt(SUPPORT_ID_CLEAR, 122, 342, &gSupportMenu, "Clear");
    } else {
        ResetTextColours();
        AddPicture(SUPPORT_ID_ZOOM_IN, 6, 4, 300, '+', "Zoom the Map\n");
        AddPicture(SUPPORT_ID_ZOOM_OUT, 38, 4, 305, '-', "Unzoom the Map\n");
        AddPicture(SUPPORT_ID_EXIT, 70, 4, 485, 'x', "Exit - Return to Orders Menu");
    }
    if (gScenario.turn > 0) {
        AddMenuTextAt(SUPPORT_ID_BLAST, 122, 370, &gSupportMenu, "Blast Radius");
        SetButtonHelp(SUPPORT_ID_BLAST, "%s",
                      "Blast Radius displayed on Map during game-- ON or OFF ");
    }
    DrawUnitStatusLine(s.unit, 0);
    PumpAndPresentFullPane();
}

// The flag flips even when there is no message pane; only the text and the one second wait are
// skipped.
void ToggleBlastCircles() {
    gShowBlastCircles = gShowBlastCircles ? 0 : 1;
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(16, 8,
                gShowBlastCircles ? "Blast Circle Display is ON" : "Blast Circle Display is OFF");
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(1000);
}

// A list row: select its unit, order it and assign the mission, cancel it, or page.
void ListCommand(SupportStateRec& s, int16_t id) {
    if (id == 8000) {
        s.scroll = 0;
        return;
    }
    if (id == 8001) {
        s.scroll = static_cast<int16_t>(s.scroll + SUPPORT_LIST_PAGE);
        return;
    }
    // The zone ids are tested before the unit bands, so they are never read as unit rows.
    if (id >= MISSION_CMD_ENTRY_ZONE && id < MISSION_CMD_ENTRY_ZONE + 599) {
        gAirEntryDir = static_cast<uint8_t>((id - MISSION_CMD_ENTRY_ZONE) % 8);
        // Entry and exit must lie at least two of the eight directions apart, otherwise the exit
        // moves opposite the entry. Both differences are taken because directions wrap: with entry
        // 7 and exit 0 the first gives (0 - 7 + 8) % 8 = 1, so the exit becomes (7 + 4) % 8 = 3.
        if ((gAirExitDir - gAirEntryDir + 8) % 8 <= 1 || (gAirEntryDir - gAirExitDir + 8) % 8 <= 1)
            gAirExitDir = static_cast<uint8_t>((gAirEntryDir + 4) % 8);
        return;
    }
    if (id >= MISSION_CMD_EXIT_ZONE && id < MISSION_CMD_EXIT_ZONE + 99) {
        gAirExitDir = static_cast<uint8_t>((id - MISSION_CMD_EXIT_ZONE) % 8);
        // The same rule the other way round: the zone just chosen stands and the entry gives way.
        // Choosing exit 3 with entry 3 moves the entry to 7.
        if ((gAirExitDir - gAirEntryDir + 8) % 8 <= 1 || (gAirEntryDir - gAirExitDir + 8) % 8 <= 1)
            gAirEntryDir = static_cast<uint8_t>((gAirExitDir + 4) % 8);
        return;
    }
    if (id < 1000 || id > 7999) return;
    // The thousands give the command and the rest the unit: 3042 is band 3, a smoke mission, for
    // unit 42.
    const int16_t u = static_cast<int16_t>(id % 1000);
    if (u >= MAX_UNITS) return;
    UnitRec& unit = gUnit[u];
    const int band = id / 1000;
    if (band == 4) {
        unit.target = -1;
        // A cancelled unit loses its claim to the old hex, so ordering it there again counts as a
        // new mission when the delay is worked out.
        if (gScenario.turn > 0) gCancelled[u] = 1;
        // Once ranging shots have been fired the mission hex is kept; only the target is dropped.
        if (unit.rangingShots == 0)
            unit.missionX = unit.missionY = gRememberedX[u] = gRememberedY[u] = 0;
        return;
    }
    // Selecting a unit that has a mission moves the current hex to that mission's hex, so the next
    // order goes there.
    if (band == 1 && unit.missionX > 0) {
        s.currentX = unit.missionX;
        s.currentY = unit.missionY;
    }
    s.selected = u;
    // The unit is selected in any case, but a mission is assigned only if the unit's flag for that
    // band is set.
    const bool offered = (band == 2 && gCanBombard[u]) || (band == 3 && gCanSmoke[u]) ||
                         (band == 7 && gCanCluster[u]);
    if (offered) {
        if (band == 2) {
            unit.airEntry = gAirEntryDir;
            unit.airExit = gAirExitDir;
        }
        unit.target =
            band == 2 ? TARGET_BOMBARD : (band == 3 ? TARGET_SMOKE : TARGET_CLUSTER_BOMBARD);
        // If the unit's mission was on 20,14 at opening, ordering 20,14 again passes 1 to the
        // delay calculation, while 21,14 passes 0.
        const bool same =
            s.currentX == gRememberedX[u] && s.currentY == gRememberedY[u] && !gCancelled[u];
        // On turn 0 the delay is 0 without asking for a response time.
        unit.missionDelay = static_cast<uint8_t>(
            gScenario.turn == 0 ? 0 : GetArtilleryResponseDelay(u, s.unit, same ? 1 : 0));
        unit.missionX = static_cast<uint8_t>(s.currentX);
        unit.missionY = static_cast<uint8_t>(s.currentY);
        unit.missionCaller = s.unit;
        unit.rangingShots = 0;
    }
}

// A click on the map: the unit's mission hex; in hex picking, the range when it sees or reaches
// the hex; -2 when the screen stays open, -1 without a click on the map.
int16_t MapClick(SupportStateRec& s) {
    if (!PickHexUnderMouse()) return -1;
    const int16_t x = gCursorX, y = gCursorY;
    if (IsHexOnMapBorder(x, y)) return -1;
    UnitRec& unit = gUnit[s.unit];
    // The hex is stored in the calling unit before the mode or range is looked at, so it stays
    // even if the hex turns out to be neither seen nor reached.
    unit.missionX = static_cast<uint8_t>(x);
    unit.missionY = static_cast<uint8_t>(y);
    if (s.selected >= 0 && s.selected < MAX_UNITS) gUnit[s.selected].missionCaller = s.unit;
    if (s.bombard) {
        s.currentX = x;
        s.currentY = y;
        return -2;
    }
    // The spotting and fire range calls take the column negated, while GetHexRange below takes it
    // as it is.
    const int16_t negX = static_cast<int16_t>(-x);
    // Either kind of range is enough to accept the hex. The value returned is the plain hex
    // distance, not the range that passed the test.
    if (GetSpottingRange(s.unit, negX, y) < RANGE_UNSEEN ||
        GetFireRange(s.unit, negX, y) < RANGE_UNSEEN)
        return static_cast<int16_t>(GetHexRange(gLoc[s.unit].x, gLoc[s.unit].y, x, y));
    return -2;
}

// The bombard menu takes 200 pixels of the map pane for its column.
void WidenSideColumn() {
    // Both rectangles are copied before either slot changes. Taking 200 from the map's right edge
    // and from the column's left edge keeps the two side by side: if both were at 600, both end at
    // 400.
    const PaneRectRec map = gPaneRects[PANE_SLOT_MAP];
    const PaneRectRec side = gPaneRects[PANE_SLOT_SIDEBAR];
    SetPaneSlotRect(PANE_SLOT_MAP, map.x0, map.y0, map.x1 - SUPPORT_COLUMN_WIDENING, map.y1);
    SetPaneSlotRect(PANE_SLOT_SIDEBAR, side.x0 - SUPPORT_COLUMN_WIDENING, side.y0, side.x1,
                    side.y1);
}

} // namespace

int16_t RunSupportMissionScreen(int16_t unit, int mode) {
    // Turned away here, before any pane, cursor or targeting flag has been changed, so there is
    // nothing to restore.
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return SUPPORT_MISSION_LEFT;
    SupportStateRec s{
        unit, mode != SUPPORT_MODE_HEX_PICK, PAGE_ARTILLERY, -1, 0, gLoc[unit].x, gLoc[unit].y};
    Remember();
    ClearActiveMenus();
    SetCursorKind(CURSOR_GUNSIGHT);
    s.selected = s.bombard ? 0 : unit;
    if (!s.bombard) gTargetRangeCheck = 1;
    gHexTargeting = 1;
    // Widened before the view is centred, so that centring works with the narrowed map. The
    // closing steps test the same condition to undo it.
    if (s.bombard && gPanes[PANE_SLOT_SIDEBAR]) WidenSideColumn();
    const UnitRec& u = gUnit[unit];
    if (s.bombard && u.missionX > 0 && !IsHexOnMapBorder(u.missionX, u.missionY)) {
        s.currentX = u.missionX;
        s.currentY = u.missionY;
        gCursorX = s.currentX;
        gCursorY = s.currentY;
        CentreViewOnHex(s.currentX, s.currentY, 0, gLoc[unit].side);
    } else {
        CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 0, gLoc[unit].side);
    }
    int16_t result = SUPPORT_MISSION_LEFT;
    // Without a sidebar pane the loop never runs, and the closing steps lead straight to
    // SUPPORT_MISSION_LEFT.
    bool redraw = gPanes[PANE_SLOT_SIDEBAR] != nullptr;
    for (bool done = !redraw; !done;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) Draw(s);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == SUPPORT_ID_EXIT) break;
        if (id > 0) {
            redraw = true;
            switch (id) {
            case SUPPORT_ID_ZOOM_IN:
            case SUPPORT_ID_ZOOM_OUT:
                if (id == SUPPORT_ID_ZOOM_IN && gZoomLevel < 5)
                    SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
                if (id == SUPPORT_ID_ZOOM_OUT && gZoomLevel > 0)
                    SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
                CentreViewOnHex(gCursorX, gCursorY, 0, gLoc[unit].side);
                break;
            case SUPPORT_ID_FIND:
                gCursorX = gLoc[unit].x;
                gCursorY = gLoc[unit].y;
                ScrollViewToCursor();
                break;
            case SUPPORT_ID_SWITCH:
                s.page = static_cast<SupportPage>((s.page + 1) % 3);
                // The new page has its own list, so paging starts again from its first row.
                s.scroll = 0;
                break;
            case SUPPORT_ID_BLAST:
                ToggleBlastCircles();
                break;
            case SUPPORT_ID_CLEAR:
                gSmokeLayerOn = 1 - gSmokeLayerOn;
                ClearHexHighlights();
                break;
            default:
                ListCommand(s, id);
                break;
            }
        } else if (gLastKey == 'r') {
            // The key is used up here, otherwise the next pass would toggle the circles again.
            gLastKey = 0;
            ToggleBlastCircles();
            redraw = true;
        } else {
            // 0 or more ends the screen with that range, -2 redraws, and -1 lets the scroll keys
            // have their turn.
            const int16_t range = MapClick(s);
            if (range >= 0) {
                result = range;
                break;
            }
            if (range == -2 || ApplyScrollKeys()) redraw = true;
        }
        PresentScreen();
    }
    ClearMouseClicks();
    ClearHexHighlights();
    gHexTargeting = 0;
    SetCursorKind(CURSOR_ARROW);
    CloseMenu(&gSupportMenu);
    gTargetRangeCheck = 1;
    if (s.bombard && gPanes[PANE_SLOT_SIDEBAR]) {
        // The layout resets the side column but not the map's slot, which the menu narrowed.
        ComputeScreenLayout(0);
        const LayoutRectRec& map = gLayoutRects[0];
        SetPaneSlotRect(PANE_SLOT_MAP, map.x0, map.y0, map.x1, map.y1);
        SetZoomLevel(gZoomLevel); // a zoom in the menu sized the view to the narrowed map
    }
    // Done after the map pane has its full width back. The hex pick leaves the view where the
    // player scrolled it.
    if (s.bombard) CentreViewOnHex(s.currentX, s.currentY, 0, gLoc[unit].side);
    return result;
}
