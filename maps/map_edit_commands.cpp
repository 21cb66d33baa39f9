// The MAP EDIT screen's button commands (see map_edit_internal.h). A button that only selects a
// terrain code or a line tool is a row of the button table; the rest are here. Every question on
// the message bar takes "y" as yes, and Esc at a prompt changes nothing.
#include <cstdio>

#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/save_lists.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_edit_buttons.h"
#include "maps/map_edit_internal.h"
#include "maps/map_generator.h"
#include "maps/map_generator_screen.h"
#include "maps/map_preparation.h"
#include "maps/map_reset.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "maps/water.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/hex_edges.h"
#include "shell/input.h"
#include "shell/key_question.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Runs from 0 to 3 and is added to 31 to give the terrain code, so the kinds are codes 31 to 34:
// government building, factory, airfield building and misc. building.
int16_t gSpecialBuildingKind = 0;

namespace {

constexpr int REGION_ID_MAX = 250;
constexpr int CITY_GRID_MAX = 99;
// The levels that command 38 cycles through. Adding 32 gives codes 37 to 47, so a higher last
// level would run into code 48, the orchard.
constexpr int TOP_HILL_FIRST = 5, TOP_HILL_LAST = 15;

// One step at a time within levels 0 to 5. At either end the level stays, but the view is still
// centred on the cursor.
void Zoom(int step) {
    if (step > 0 && gZoomLevel < 5) SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
    if (step < 0 && gZoomLevel > 0) SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
    CentreViewOnHex(gCursorX, gCursorY, 1, 2);
}

// BeforeMapChange comes after the yes and before the reset, so it meets the map still whole and is
// not called for a refused question. The other commands that alter the map keep the same order.
void Erase(MapEditStateRec& s) {
    if (AskOnMessageBar("Erase the Map  Y/N ", 2, 2, PALETTE_BLACK) == 'y') {
        BeforeMapChange(s);
        ResetWholeMap();
        gWideRiver = 0;
        gBeach = 0;
        ScrollViewToCursorTight();
        gShowMapText = 1;
    }
    WipeMessageBar();
}

void BeachStrip(MapEditStateRec& s) {
    WipeMessageBar();
    const int key =
        AskOnMessageBar("Make a beach on the Left or the Right? L/R", 2, 2, PALETTE_BLACK);
    if (key == 'l' || key == 'r') {
        BeforeMapChange(s);
        MakeBeachStrip(key == 'l' ? 0 : 1);
        ScrollViewToCursorTight();
        RequestFullRedraw();
    }
    WipeMessageBar();
}

void StreamsToRivers(MapEditStateRec& s) {
    WipeMessageBar();
    if (AskOnMessageBar("Are you sure you wish to convert all streams to rivers? Y/N", 2, 2,
                        PALETTE_BLACK) != 'y') {
        WipeMessageBar();
        return;
    }
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(2, 12, "How wide do you want to make it? ( range is 0 - 9 ):   ");
    PrintTextAt(2, 22,
                "NOTE: Rivers will be twice as wide as the number entered. Entering 0 "
                "will convert the stream to swampland.");
    PumpAndPresent();
    RestoreTextState(saved);
    const int key = TakeKeyOrClick();
    if (key != 27) { // Esc leaves the streams as they are
        BeforeMapChange(s);
        // One key is the whole answer. The digits '0' to '9' become 1 to 10, and a key that is
        // neither a digit nor Esc gives 2, the same as typing '1'.
        ConvertStreamsToRivers(static_cast<int16_t>(key >= '0' && key <= '9' ? key - '0' + 1 : 2));
        BuildHexEdges();
        ScrollViewToCursorTight();
        RequestFullRedraw();
    }
    WipeMessageBar();
}

// A cancelled prompt returns before anything is touched. The size is forced into 1 to 99, so 0
// becomes 1 and 250 becomes 99, which also makes the cast to 16 bits lossless.
void CityGrid(MapEditStateRec& s) {
    int32_t size;
    if (!EditNumber(PANE_SLOT_TEXT_WINDOW,
                    "Enter how large a city grid you want to place: ", &size))
        return;
    if (size < 1) size = 1;
    if (size > CITY_GRID_MAX) size = CITY_GRID_MAX;
    const int16_t mode = gBuildingPlaceMode;
    // The grid is placed in mode 0, random size, whatever the user had chosen; the user's mode is
    // put back straight after PlaceCityGrid.
    gBuildingPlaceMode = 0;
    BeforeMapChange(s);
    PlaceCityGrid(gCursorX, gCursorY, static_cast<int16_t>(size));
    gBuildingPlaceMode = mode;
    FinishWaterHexes();
    BuildHexEdges();
    ScrollViewToCursorTight();
    RequestFullRedraw();
    s.code = 0;
}

void Quit(MapEditStateRec& s) {
    if (MapEditHooks().quitWithoutQuestion) {
        s.quit = 1;
        return;
    }
    WipeMessageBar();
    if (AskOnMessageBar("Really exit (have you saved your edits?) Y/N ", 2, 2, PALETTE_BLACK) ==
        'y')
        s.quit = 1;
    else
        WipeMessageBar();
}

// Palette cycling is stopped before the list screen takes over and restarted last, once the page
// is wiped and the redraw requested.
void SaveMap() {
    StopPaletteCycling();
    RunSaveMapListScreen();
    WipeScreenPage(PALETTE_BLACK);
    RequestFullRedraw();
    ScrollViewToCursorTight();
    StartPaletteCycling();
}

void Fill(MapEditStateRec& s) {
    if (s.code == 14 || s.code == 15 || s.code == 16 || s.code == 54) return;
    // The call depends on the code, since a code that CodePaintsHex rejects needs no preparation
    // for a map change.
    if (CodePaintsHex(s.code)) BeforeMapChange(s);
    FillAreaWithTerrain(gCursorX, gCursorY, s.code, s.fillRange);
    FinishWaterHexes();
    BuildHexEdges();
    CentreViewOnHex(gCursorX, gCursorY, 1, 2);
    RequestFullRedraw();
}

void FillRange(MapEditStateRec& s) {
    int32_t range;
    if (!EditNumber(PANE_SLOT_MESSAGE, "New Fill Range: ", &range)) return;
    // Limits the number before narrowing it: 40000 becomes 32767, where a bare cast would wrap to
    // -25536.
    s.fillRange = static_cast<int16_t>(range < INT16_MIN   ? INT16_MIN
                                       : range > INT16_MAX ? INT16_MAX
                                                           : range);
}

// Switching off brings back the climate held in s.climateAtEntry. The base ground is set last,
// after both globals have their new values. The button rules read gJungleMap too, so the buttons
// change along with it.
void JungleSwitch(MapEditStateRec& s) {
    gJungleMap = static_cast<uint8_t>(1 - gJungleMap);
    gClimate = gJungleMap == 1 ? CLIMATE_JUNGLE : s.climateAtEntry;
    SetBaseGroundBySeason();
}

void RegionCode(MapEditStateRec& s) {
    char prompt[64];
    std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) : ", REGION_ID_MAX);
    gLastKey = 0;
    int32_t id;
    // The order matters: id is looked at just when EditNumber succeeded, as it has no value of its
    // own before that. A negative number counts as cancelled, and a large one is left to
    // GenerateForRegion to limit.
    if (!EditNumber(PANE_SLOT_MESSAGE, prompt, &id) || id < 0) {
        WipeMessageBar();
        return;
    }
    GenerateForRegion(s, id);
}

void Help() {
    StopPaletteCycling();
    ShowHelpPages(4);
    WipeScreenPage(PALETTE_BLACK);
    StartPaletteCycling();
}

// The command of a row that selects a code or a line tool.
void SelectFromRow(MapEditStateRec& s, const MapEditButtonRec& row) {
    if (row.action == ACT_LINE) {
        // The frozen stream answers only while it is offered.
        if (row.id == 75 && !MapEditButtonShown(row, s.page)) return;
        s.code = row.code;
        // Clearing the started flag and the direction makes the tool begin a new line instead of
        // carrying on an unfinished one. Rows 16 and 75 share code 16, and so the same flag, index
        // 2.
        s.started[LineToolIndex(row.code)] = 0;
        s.direction = -1;
        return;
    }
    if (row.id == 74 && !MapEditButtonShown(row, s.page)) return;
    s.code = row.code;
}

} // namespace

// The request values are loaded from the editor's copy before the generator screen runs and stored
// back afterwards, so what is changed there is kept for the next visit.
void OpenGeneratorWithRequests(MapEditStateRec& s) {
    BeforeMapChange(s);
    RequestsFromEditCopy();
    RunMapGeneratorScreen(MapEditHooks().generatorTitle);
    EditCopyFromRequests();
}

// Ids above 250 are cut to 250, but a negative id must be stopped by the caller, as RegionCode
// does: the cast would turn -1 into 65535. The location is stored before the notice because
// ShowLocationNotice reads it from gScenario.
void GenerateForRegion(MapEditStateRec& s, int32_t id) {
    BeforeMapChange(s);
    gScenario.locationId = static_cast<uint16_t>(id > REGION_ID_MAX ? REGION_ID_MAX : id);
    gUrbanisationRequest = 0;
    ShowLocationNotice("using");
    GenerateMapForRegion(1);
    gShowMapText = 1;
    DelayMs(2000);
    WipeMessageBar();
}

// Rows that select a code or line tool are settled from the table, so the switch needs cases for
// ACT_COMMAND rows alone. s.rebuild is set up front and stays set even for an unknown id; zooming
// is the one command that clears it.
void RunMapEditCommand(MapEditStateRec& s, int16_t id) {
    s.rebuild = 1;
    const MapEditButtonRec* row = FindMapEditButton(id);
    if (row && row->action != ACT_COMMAND) {
        SelectFromRow(s, *row);
        return;
    }
    switch (id) {
    case MAP_EDIT_ZOOM_IN:
    case MAP_EDIT_ZOOM_OUT:
        Zoom(id == MAP_EDIT_ZOOM_IN ? 1 : -1);
        s.rebuild = 0;
        break;
    case MAP_EDIT_ERASE:
        Erase(s);
        break;
    case 37:
        s.code = static_cast<int16_t>(s.topHillLevel + 32);
        break;
    case 38:
        s.topHillLevel = static_cast<int16_t>(s.topHillLevel >= TOP_HILL_LAST ? TOP_HILL_FIRST
                                                                              : s.topHillLevel + 1);
        s.code = static_cast<int16_t>(s.topHillLevel + 32);
        break;
    case 17:
    case 18:
        s.code = id;
        // Each press flips between 2, multiple hex, and 1, single hex; from 0 it goes to 2. Both
        // building buttons share the mode, so going from wood to stone flips it as well.
        gBuildingPlaceMode = static_cast<int16_t>(gBuildingPlaceMode == 2 ? 1 : 2);
        gLockedHouseType = -1;
        break;
    case 31:
        // The kind advances before it is used: from the initial 0 the first press gives kind 1 and
        // code 32. After 3, or from a negative value, it returns to 0.
        gSpecialBuildingKind = static_cast<int16_t>(
            gSpecialBuildingKind >= 3 || gSpecialBuildingKind < 0 ? 0 : gSpecialBuildingKind + 1);
        gBuildingPlaceMode = 2;
        s.code = static_cast<int16_t>(31 + gSpecialBuildingKind);
        gLockedHouseType = -1;
        break;
    case 30:
        s.code = 30;
        gTownGroundType = 47;
        break;
    case MAP_EDIT_BEACH_STRIP:
        BeachStrip(s);
        break;
    case MAP_EDIT_STREAMS_TO_RIVERS:
        StreamsToRivers(s);
        break;
    case MAP_EDIT_CITY_GRID:
        CityGrid(s);
        break;
    case MAP_EDIT_QUIT:
        Quit(s);
        break;
    case MAP_EDIT_SAVE:
        SaveMap();
        break;
    case MAP_EDIT_FILL:
        Fill(s);
        break;
    case MAP_EDIT_FILL_RANGE:
        FillRange(s);
        break;
    case MAP_EDIT_JUNGLE:
        JungleSwitch(s);
        break;
    case MAP_EDIT_NEXT_PAGE:
        s.page = static_cast<int16_t>(1 - s.page);
        break;
    case MAP_EDIT_GENERATOR:
        OpenGeneratorWithRequests(s);
        WipeScreenPage(PALETTE_BLACK);
        break;
    case MAP_EDIT_REGION:
        RegionCode(s);
        break;
    case MAP_EDIT_HELP:
        Help();
        break;
    default:
        break;
    }
}

// Winter takes its ground type as it stands, while the other two branches pass theirs through an
// adjusting call, which must follow the assignment. A season that is neither summer nor winter is
// treated as desert.
void SetBaseGroundBySeason() {
    if (gSeason == SEASON_SUMMER) {
        gGroundType = 1;
        AdjustGroundTypeForSeason();
    } else if (gSeason == SEASON_WINTER) {
        gGroundType = 18;
    } else {
        gGroundType = 36;
        AdjustGroundTypeForLocation();
    }
}

void WipeMessageBar(int colour) {
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], colour);
}

void ShowOnMessageBar(const char* text) {
    ShowTextOnMessageBar(text, 3, 3, PALETTE_PROMPT_BACK);
}

// Text pane and colours are shared globals, so they are saved first and restored once the text is
// on the screen. The text goes through "%s" so that a percent sign in it is printed and not taken
// as a format.
void ShowTextOnMessageBar(const char* text, int x, int y, int colour) {
    const TextStateRec saved = SaveTextState();
    WipeMessageBar(colour);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    PrintTextAt(x, y, "%s", text);
    PumpAndPresent();
    RestoreTextState(saved);
}

void ShowLocationNotice(const char* lead) {
    const int id = gScenario.locationId;
    // An id beyond the name table, or a null entry in it, gives an empty name, so the notice still
    // shows the number.
    const char* name = id >= 0 && id < BATTLE_REGION_COUNT ? gRegionNames[id] : "";
    char text[128];
    std::snprintf(text, sizeof text, "%s Qv Vantor map location ID #%d -> %s \n", lead, id,
                  name ? name : "");
    ShowOnMessageBar(text);
}

// Leaves the question on the bar after the key is taken; wiping it is up to the caller.
int AskOnMessageBar(const char* text, int x, int y, int colour) {
    ShowTextOnMessageBar(text, x, y, colour);
    return WaitForAnswerKey();
}
