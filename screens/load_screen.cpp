// The load screen (see load_screen.h): a map screen whose left click names the other unit of the
// load, the carrier being the one with the larger capacity.
#include "screens/load_screen.h"
#include "screens/map_side_screen.h"

#include "ai/hex_path.h"
#include "battle/unit_queries.h"
#include "combat/spotting_range.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Loads or unloads one unit and returns the unit the caller should make current. RunLoadScreen
// first deals with a unit that already has a load link: it unloads at once and no screen opens.
// Otherwise it loops over redraw, menu, overview, scroll keys and map clicks, and a click on
// another unit goes to TryLoadWith. The two mount-up commands end the screen by themselves. The
// result starts as the unit itself and changes only when a carrier is found or boarded.
enum : int16_t {
    LOAD_CMD_ZOOM_IN = 2,
    LOAD_CMD_ZOOM_OUT = 3,
    LOAD_CMD_CENTRE = 4,
    LOAD_CMD_CANCEL = 5,
    LOAD_CMD_HEX = 6,
    LOAD_CMD_PLATOON = 7,
};

// One sidebar button: frame indexes gScreenShapes, key is the hotkey and help the text shown for
// it.
struct LoadButtonRec {
    int16_t id, x, y, frame;
    int key;
    const char* help;
};

constexpr LoadButtonRec kLoadButtons[] = {
    {LOAD_CMD_ZOOM_IN, 8, 30, 810, '+', "Zoom the Map\n"},
    {LOAD_CMD_ZOOM_OUT, 43, 30, 815, '-', "Unzoom the Map\n"},
    {LOAD_CMD_HEX, 8, 60, 770, 'l',
     "Mount up all units into platoon transport(s) - ONLY for this hex"},
    {LOAD_CMD_PLATOON, 43, 60, 470, 'd',
     "Mount up ALL units into platoon transport(s) - ENTIRE platoon"},
    {LOAD_CMD_CENTRE, 8, 90, 455, 'f', "Centre on the unit"},
    {LOAD_CMD_CANCEL, 43, 90, 835, 'q', "Cancel Load Order\n"},
};

ButtonMenuRec gLoadMenu;

// Depends on the order of the status values: everything from UNIT_STATUS_RETREATING upwards counts
// as fleeing.
bool Fleeing(int16_t u) {
    return gUnit[u].status >= UNIT_STATUS_RETREATING;
}

// When true, TryLoadWith skips the distance test and the platoon command loads the whole formation
// directly.
bool EditorOrDeployment() {
    return gScenario.turn == 0 || gMapFlags[MAPFLAG_SCENARIO] != 0;
}

// Either of these two classes may load across one hex, as TryLoadWith allows.
bool Boat(int16_t u) {
    return gUnit[u].unitClass == UNIT_CLASS_LANDING_BARGE || gUnit[u].unitClass == 42;
}

// The map side screen is set up first, since the menu, its buttons and the overview are drawn on
// top of it.
void Redraw(int16_t unit) {
    BeginMapSideScreen(&gLoadMenu, unit, gCurrentSide);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    LoadButtonShapes("newbut.shp");
    OpenMenu(&gLoadMenu, 4, 7, -1, "Load Unit");
    for (const LoadButtonRec& b : kLoadButtons) {
        AddPictureButtonHotkey(&gLoadMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s", "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    RestoreTextState(saved);
    DrawOverviewMap(gCurrentSide, 1);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The click on p: true when the load was made, *result the carrier.
bool TryLoadWith(int16_t unit, int16_t p, int16_t* result) {
    if (p == unit) {
        ShowUnitError(unit, "<<<CAN'T LOAD SELF>>>");
        return false;
    }
    // The side is held in both the location and the unit record, and a mismatch in either refuses
    // the load.
    if (gLoc[p].side != gLoc[unit].side || gUnit[p].side != gUnit[unit].side) {
        ShowUnitError(unit, "<<<WRONG PLAYER>>>");
        return false;
    }
    // Holds on turn 0 only, and not when MAPFLAG_SCENARIO is set.
    if (gUnit[p].auxStatus == AUX_FIXED && gScenario.turn == 0 && !gMapFlags[MAPFLAG_SCENARIO]) {
        ShowUnitError(unit, "Loading/unloading is not available for 'Fixed Auxiliary' units in "
                            "deployment");
        return false;
    }
    if (!EditorOrDeployment()) {
        const uint16_t d = UnitDistance(unit, p);
        // Normally both units must share a hex. A landing barge one hex from its passengers
        // passes, while a truck one hex away is refused.
        const bool near = d == 0 || (d == 1 && (Boat(unit) || Boat(p)));
        if (!near) {
            ShowUnitError(unit, "<<< %.15s IS TOO FAR AWAY>>>", gUnit[p].name);
            return false;
        }
    }
    if (Fleeing(p)) {
        ShowUnitError(unit, "<<< %.15s IS FLEEING>>>", gUnit[p].name);
        return false;
    }
    // The comparison is strict, so on equal capacities the clicked unit p is the carrier. With 12
    // for unit and 0 for p, unit carries p.
    const bool unitCarries = gUnit[unit].carryCapacity > gUnit[p].carryCapacity;
    const int16_t carrier = unitCarries ? unit : p;
    const int16_t passenger = unitCarries ? p : unit;
    const int16_t r = TryLoadIntoCarrier(carrier, passenger);
    // Negative values are the refusal codes handled below. The caller's result is written on
    // success only, so a refused click leaves it unchanged.
    if (r >= 0) {
        *result = carrier;
        return true;
    }
    // These messages name the passenger, which may be the screen's own unit and not the one
    // clicked.
    if (r == LOAD_REFUSED_CAPACITY)
        ShowUnitError(unit, "<<< %.15s IS TOO HEAVY>>>", gUnit[passenger].name);
    else if (r == LOAD_REFUSED_NO_LANDING)
        ShowUnitError(unit, "<<<YOU CANNOT LOAD TROOPS HERE>>>");
    else if (r == LOAD_REFUSED_VEHICLE)
        ShowUnitError(unit, "<<<ONE VEHICLE ALREADY LOADED>>>");
    else
        ShowUnitError(unit, "<<< %.15s NOT LOADED>>>", gUnit[passenger].name);
    return false;
}

} // namespace

int16_t RunLoadScreen(int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return unit;
    if (Fleeing(unit)) {
        ShowUnitError(unit, "<<< %.15s IS FLEEING>>>", gUnit[unit].name);
        return unit;
    }
    // Zero is a valid link, so the test is for not negative. UnloadUnit's result becomes the
    // current unit, or the unit itself when it is negative.
    if (gUnit[unit].loadLink >= 0) {
        const int16_t r = UnloadUnit(unit, 1, 0, 0, 0);
        if (r == UNLOAD_REFUSED_WATER)
            ShowUnitError(unit, "<<< %.15s CAN'T UNLOAD HERE>>>", gUnit[unit].name);
        else if (r == UNLOAD_REFUSED_NO_LANDING)
            ShowUnitError(unit, "<<<YOU CANNOT UNLOAD HERE>>>");
        return r >= 0 ? r : unit;
    }
    int16_t result = unit;
    bool done = false, redraw = true;
    ClearMouseClicks();
    while (!done) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) {
            Redraw(unit);
            redraw = false;
        }
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        const int16_t formation = gUnit[unit].formation;
        const int16_t side = gCurrentSide;
        switch (id) {
        case LOAD_CMD_ZOOM_IN:
        case LOAD_CMD_ZOOM_OUT:
            StepMapZoom(id == LOAD_CMD_ZOOM_IN ? 1 : -1, side);
            redraw = true;
            break;
        case LOAD_CMD_HEX: {
            // The screen closes whether or not a transport turns up; without one the unit itself
            // stays current.
            const int16_t t = FindTransportInHex(side, formation, gLoc[unit].x, gLoc[unit].y);
            result = t >= 0 ? t : unit;
            done = true;
            break;
        }
        case LOAD_CMD_PLATOON: {
            int16_t t;
            // After the whole formation has been loaded, the unit's top carrier is looked up to
            // become current. In play the transport search gets -1, -1 where the hex command
            // passes the unit's own hex.
            if (EditorOrDeployment()) {
                LoadFormationIntoTransports(side, formation, 0);
                t = FindTopCarrier(unit);
            } else {
                t = FindTransportInHex(side, formation, -1, -1);
            }
            result = t >= 0 ? t : unit;
            done = true;
            break;
        }
        case LOAD_CMD_CENTRE:
            CentreOnUnit(unit);
            redraw = true;
            break;
        case LOAD_CMD_CANCEL:
        case 9999:
            CentreViewOnHex(gCursorX, gCursorY, 0, side);
            done = true;
            break;
        default:
            break;
        }
        // Leaves before the click handling below, so that the input which ended the screen is not
        // tried on the map as well.
        if (done) break;
        // Esc may also arrive as a plain key with no menu id. It is used up here so that the
        // calling screen does not see it too.
        if (id == MENU_NONE && gLastKey == VK_ESCAPE) {
            gLastKey = 0;
            break;
        }
        // The redraw tests from here on let one action through per pass, so a click on the
        // overview is not also taken as a click on the map.
        if (!redraw && id == MENU_NONE && HandleOverviewClick(side, 1)) {
            CentreViewOnHex(gCursorX, gCursorY, 0, side);
            redraw = true;
        }
        if (!redraw && ApplyScrollKeys()) {
            ClearMouseClicks();
            redraw = true;
        }
        if (!redraw && PickHexUnderMouse()) {
            BuildHexOccupancyMap(side);
            const int16_t p = gSelectedUnit;
            // The hex must hold a live unit, but the load is tried with gSelectedUnit. A
            // successful load leaves the loop with result set to the carrier; a refused one
            // redraws and lets the player try again.
            if (FindLiveUnitAtHex(gCursorX, gCursorY) >= 0 && p >= 0 && p < gUnitCount &&
                TryLoadWith(unit, p, &result))
                break;
            redraw = true;
        }
        PresentScreen();
    }
    // Every way out of the loop passes through here; the early returns above need none of it
    // because they never open the menu.
    ClearMouseClicks();
    CloseMenu(&gLoadMenu);
    ClearActiveMenus();
    return result;
}
