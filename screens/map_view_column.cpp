// The deployment screen's map view (see map_view_column.h).
#include "screens/map_view_column.h"

#include <cstdio>
#include <iterator>

#include "ai/computer_player.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/save_lists.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_edit_screen.h"
#include "maps/map_generator.h"
#include "maps/map_generator_screen.h"
#include "screens/deployment_buttons.h"
#include "screens/deployment_prompts.h"
#include "screens/map_screen_loop.h"
#include "screens/message_bar.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/waits.h"

namespace {

// The '=' button has no help here because its line carries the current location id. AddMapButtons
// skips a null help, and AddMapViewColumn sets the line itself once the buttons are in.
constexpr MapButtonRec kMapViewButtons[] = {
    {CMD_MAP_GENERATOR, 36, 350, 1026, ')', "Go to the Random Map Generator [)]"},
    {CMD_REDRAW_DEFAULT, 4, 20, 260, '/', "Redraw a new Default Map for the current opponents [/]"},
    {CMD_REDRAW_SAME, 36, 20, 725, '=', nullptr},
    {CMD_CHANGE_MAP_ID, 68, 20, 720, ',', "Change Map ID [,]"},
    {CMD_REDRAW_VHEXES, 4, 55, 730, '_', "Redraw V-Hexes ONLY [_]"},
    {CMD_MAP_HELP, 36, 55, 700, '?', "Goto the HELP screen [?]"},
    {CMD_GAME_LENGTH, 68, 55, 545, '.', "Change Game Length ( 90 turns max ) [.]"},
    {CMD_VISIBILITY, 68, 125, 290, '^', "Change Visibility for this game [^]"},
    {CMD_LOAD_MAP, 68, 350, 1031, 'c', "Load a Custom Map [c]"},
    {CMD_SAVE_MAP, 4, 350, 445, 'e', "Save the Map [e]"},
    {CMD_OBJECTIVES, 4, 125, 460, 'z', "Edit Victory Objectives\n"},
    {CMD_VICTORY_FLAGS, 36, 125, 285, 'o', "Make V hexes visible/invisible\n"},
};
// A table of its own because the Edit Map caption button is added between the two.
constexpr MapButtonRec kMapViewButtons2[] = {
    {CMD_ZOOM_IN, 4, 90, 300, '+', "Zoom In [+]"},
    {CMD_ZOOM_OUT, 36, 90, 305, '-', "Zoom Out [-]"},
    {CMD_QUIT, 68, 90, 440, 'q', "exit viewing/changing the map"},
};
// The same three commands as kMapViewButtons2 at other positions, for a view that is not editable.
constexpr MapButtonRec kMapViewPlainButtons[] = {
    {CMD_ZOOM_IN, 36, 235, 300, '+', "Zoom In [+]"},
    {CMD_ZOOM_OUT, 68, 235, 305, '-', "Zoom Out [-]"},
    {CMD_QUIT, 68, 305, 440, 'q', "exit viewing the map"},
};

// Asks for a region, stores its id and rebuilds the map from it. A cancelled prompt returns before
// anything in gScenario changes and only wipes the message pane.
void ChangeMapId() {
    char prompt[60];
    std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) : ", MAP_ID_MAX);
    const int16_t n = PromptNumber(PANE_SLOT_MESSAGE, prompt);
    if (n == PROMPT_CANCELLED) {
        ClearMessagePane();
        return;
    }
    // The id indexes gRegionNames on the next line, so it has to be one that table holds. A region
    // with a null name is shown and stored as an empty string.
    gScenario.locationId = static_cast<uint16_t>(MapIdFromAnswer(n, 0));
    const char* name = gRegionNames[gScenario.locationId];
    char text[120];
    std::snprintf(text, sizeof text, "using Qv Vantor map location ID %d -> %s \n",
                  gScenario.locationId, name ? name : "");
    // Shown with no hold, so the note stays on the bar while the map is generated. The delay after
    // the generation keeps it there two seconds more.
    ShowBarMessage(text, 5, 5, 0);
    GenerateMapForRegion(1);
    std::snprintf(gScenario.locationName, sizeof gScenario.locationName, "%s", name ? name : "");
    DelayMs(2000);
    ClearMessagePane();
}

// Generates again for the location id already in gScenario, which it leaves alone, unlike
// ChangeMapId.
void RedrawSameLocation() {
    char text[120];
    std::snprintf(text, sizeof text, "Rebuild location ID %d -> %.30s\n", gScenario.locationId,
                  gScenario.locationName);
    ShowBarMessage(text, 5, 5, 0);
    // The request goes back to -1 first, so a width answered for an earlier map does not carry
    // over when the river question is not asked.
    gRiverWidthRequest = -1;
    if (gWideRiver == 1) {
        // The river question uses the same message pane, so the pause lets the rebuild note be
        // read before the prompt takes its place.
        DelayMs(1000);
        gRiverWidthRequest = RiverWidthFromAnswer(
            PromptNumber(PANE_SLOT_MESSAGE, " How wide should the river be? (0-9 (x2)) "));
    }
    GenerateMapForRegion(1);
    ClearMessagePane();
}

// The map view's generator: the one-shot requests and the generation record of the map on screen
// come back afterwards, as the location name stays.
void RunGeneratorKeepingRequests() {
    // The live requests are first copied into gEditRequestCopy, and the local copy is taken from
    // that. Without this call the local would hold whatever an earlier use left there.
    EditCopyFromRequests();
    const EditRequestCopyRec requests = gEditRequestCopy;
    const MapGenRecordRec record = gMapGenRecord;
    const uint8_t savannah = gMapGenSavannah;
    RunMapGeneratorScreen();
    // The way back runs in reverse: the shared copy is refilled first, since RequestsFromEditCopy
    // reads it to set the live requests.
    gEditRequestCopy = requests;
    RequestsFromEditCopy();
    gMapGenRecord = record;
    gMapGenSavannah = savannah;
}

} // namespace

// Which column is built depends on gMapViewEditable. The plain one adds its three buttons and
// returns without opening the menu or setting a location help line.
void AddMapViewColumn() {
    if (!gMapViewEditable) {
        AddMapButtons(&gDeployMenu, std::begin(kMapViewPlainButtons),
                      std::end(kMapViewPlainButtons));
        return;
    }
    OpenMenu(&gDeployMenu, 4, 1, -1, "    VIEW MAP");
    AddMapButtons(&gDeployMenu, std::begin(kMapViewButtons), std::end(kMapViewButtons));
    AddMapCaptionButton(&gDeployMenu, CMD_EDIT_MAP, 21, 380, "Edit Map", '2',
                        "Go to the Map Editor [2]");
    AddMapButtons(&gDeployMenu, std::begin(kMapViewButtons2), std::end(kMapViewButtons2));
    // The id is formatted into the text now, so after a change of location the line shows the new
    // number only when the column is built again.
    SetButtonHelp(CMD_REDRAW_SAME, "Redraw Map for the current Battle Location ( %d ) [=]",
                  gScenario.locationId);
}

// True means the id has a case here, not that something changed: a cancelled map id prompt also
// returns true. Help, game length, objectives, victory flags, zoom and quit have buttons in the
// tables but no case, so they return false and are left to the caller.
bool MapViewCommand(int16_t id) {
    switch (id) {
    case CMD_VISIBILITY:
        PromptVisibility();
        break;
    case CMD_CHANGE_MAP_ID:
        ChangeMapId();
        break;
    case CMD_REDRAW_SAME:
        RedrawSameLocation();
        break;
    case CMD_REDRAW_DEFAULT:
        // The location is set up before generating, where CMD_REDRAW_SAME keeps the one in
        // gScenario.
        SetUpBattleLocation();
        GenerateMapForRegion(1);
        break;
    case CMD_REDRAW_VHEXES:
        PlaceVictoryHexes();
        break;
    case CMD_LOAD_MAP:
        if (RunLoadMapListScreen()) RequestFullRedraw();
        PlaceVictoryHexes();
        break;
    case CMD_SAVE_MAP:
        RunSaveMapListScreen();
        ScrollViewToCursorTight();
        break;
    case CMD_MAP_GENERATOR:
        RunGeneratorKeepingRequests();
        break;
    case CMD_EDIT_MAP:
        RunMapEditScreen();
        break;
    default:
        return false;
    }
    return true;
}
