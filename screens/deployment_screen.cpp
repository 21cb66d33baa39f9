// The deployment screen (see deployment_screen.h), driven by the map screens' shared loop
// (map_screen_loop.h): the rebuild of the column and the map when an action asked for it, the
// buttons, the keys without buttons, the scrolling and the map clicks, in that order.
#include "screens/deployment_screen.h"
#include "screens/hq_menu.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "ai/computer_player.h"
#include "ai/hex_path.h"
#include "battle/battle_driver.h"
#include "battle/dig_in.h"
#include "battle/hex_utilities.h"
#include "battle/reinforcements.h"
#include "battle/unit_queries.h"
#include "combat/formation_hqs.h"
#include "combat/spotting.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/change_unit_screen.h"
#include "frontend/player_control_screen.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/save_lists.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/assign_hq_screen.h"
#include "screens/build_screen.h"
#include "screens/clear_hex_highlights.h"
#include "screens/deployment_buttons.h"
#include "screens/deployment_prompts.h"
#include "screens/deployment_zone.h"
#include "screens/formation_placement.h"
#include "screens/load_screen.h"
#include "screens/map_screen_loop.h"
#include "screens/map_screen_state.h"
#include "screens/map_view_column.h"
#include "screens/message_bar.h"
#include "screens/objectives_editor.h"
#include "screens/rally_point_screen.h"
#include "screens/show_move_range.h"
#include "screens/support_mission_screen.h"
#include "screens/turn_header.h"
#include "screens/unit_editor.h"
#include "screens/unit_flag_markers.h"
#include "screens/unit_info_screen.h"
#include "screens/unit_order.h"
#include "screens/unit_roster_screen.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Lets a side arrange its units before the battle, and also serves the scenario editor and the map
// view. RunDeploymentScreen prepares a DeployStateRec, and SetUpLoop hangs this code's handlers on
// it for the shared loop to call. Buttons go to Command, spare keys to KeyTable and map clicks to
// MapClick, all working on the current unit in s.map.unit, which is -1 when there is none.
// SetCurrent keeps the formation globals in line with that unit. Handlers change the state and the
// loop calls Rebuild when a redraw is due.
int16_t gCurrentFormation = 0;

void ResetCurrentFormation() {
    gCurrentFormation = 0;
}

namespace {

constexpr int16_t NO_CLICK = 222;

// In the order they are added: of two buttons with one key the first added answers it.
constexpr MapButtonRec kDeployButtons[] = {
    {CMD_DEPLOY_FORMATION, 4, 20, 615, 'a', "Deploy Entire Formation\n"},
    {CMD_NEXT_FORMATION, 36, 20, 205, 'g', "Go to the Next Formation\n"},
    {CMD_ROSTER_MENU, 68, 20, 275, 'h', "Go to the Roster\n"},
    {CMD_NEXT, 4, 51, 200, 'n', "Go to the Next Unit\n"},
    {CMD_PREVIOUS, 36, 51, 210, 'p', "Go to the Previous Unit\n"},
    {CMD_FIND, 68, 51, 455, 'f', "Find the Current Unit on the Map\n"},
    {CMD_SUPPORT, 4, 80, 230, 'b', "Pre-plan a Bombardment, Airborne or AOP spotter Mission\n"},
    {CMD_LOAD, 36, 80, 220, 'l', "Load Unit onto Vehicle\n"},
    {CMD_NEW_HQ, 68, 80, 280, 'w', "Assign Current Unit to a New HQ\n"},
};
// Added ahead of the hex sides and load-all buttons, which use '.' and 'd' too. In the editor
// those keys therefore mean game length and unit editor, and the later buttons are left to the
// mouse.
constexpr MapButtonRec kEditorButtons[] = {
    {CMD_OBJECTIVES, 4, 110, 460, 'z', "Edit Victory Objectives\n"},
    {CMD_CHANGE_UNIT, 36, 110, 465, 'r', "Change the Current Unit to a Different Type\n"},
    {CMD_UNIT_EDITOR, 68, 110, 470, 'd', "Modify the Current Unit's Data\n"},
    {CMD_REINFORCEMENT, 4, 140, 540, '#', "Set reinforcement data for this unit [# key]"},
    {CMD_AUX_STATUS, 36, 140, 680, '9',
     "Set Auxiliary Status for this unit (User Campaign) [9 key]"},
    {CMD_GAME_LENGTH, 68, 140, 545, '.', "Change Game Length ( 90 turns max )"},
    {CMD_PLAYER_CONTROL, 68, 290, 1076, '1', "Select human or computer side [1 key]"},
};
// The column is split into several tables because AddDeployColumn puts buttons between them that
// depend on the mode or on a preference. Moving an entry to another table can change which button
// answers a shared key.
constexpr MapButtonRec kDeployButtons2[] = {
    {CMD_VICTORY_FLAGS, 4, 170, 285, 'o', "Make V hexes visible/invisible\n"},
    {CMD_ENTRENCH, 36, 170, 295, 'e', "Entrench All Units\n"},
    {CMD_BUILD, 68, 170, 450, 'x', "Build Minefields, Trenches, Barbed Wire and Dragon's Teeth\n"},
    {CMD_ARC_VIEW, 4, 200, 290, 'v', "Show Area Visable to Current Unit\n"},
    {CMD_ZOOM_IN, 36, 200, 300, '+', "Zoom the Map\n"},
    {CMD_ZOOM_OUT, 68, 200, 305, '-', "Unzoom the Map\n"},
    {CMD_CLEAR_DARK, 4, 230, 310, 'c', "Clear Dark Hexes\n"},
};
constexpr MapButtonRec kDeployButtons3[] = {
    {CMD_ENCYCLOPAEDIA, 68, 230, 635, 0, "Go to the Weapons Encyclopaedia"},
};
constexpr MapButtonRec kDeployButtons4[] = {
    {CMD_QUIT, 68, 260, 440, 'q', "Quit the Deployment Menu\n"},
};
constexpr MapButtonRec kDeployButtons5[] = {
    {CMD_FIRE_RANGE, 36, 290, 245, 'y', "Set the Firing Range for the Current Unit\n"},
    {CMD_HELP, 4, 290, 700, '?', "Goto the Help Screen"},
    {CMD_ROSTER, 36, 230, 825, 'j', "Go to the unit roster "},
};
// The commands the orders screen has too.
constexpr MapCommandRec kSharedCommands[] = {
    {CMD_NEXT, 0, MapNextUnit},
    {CMD_PREVIOUS, 0, MapPreviousUnit},
    {CMD_HELP, 0, MapHelp},
    {CMD_MAP_HELP, 0, MapHelp},
    {CMD_FIRE_RANGE, 0, MapFireRange},
    {CMD_ZOOM_IN, 0, MapZoomIn},
    {CMD_ZOOM_OUT, 0, MapZoomOut},
    {CMD_ENCYCLOPAEDIA, 0, MapEncyclopaedia},
    {CMD_PREFERENCES, 0, MapPreferences},
    {CMD_UNIT_VIEW, 0, MapUnitView},
    {0, '\\', MapVictoryHexNote},
    {0, 'm', MapTextNote},
    {0, '0', MapOpFireFilter},
    {0, '5', MapUnitLabels},
};

// The state of one run of the screen. The loop knows only the map member, whose screen pointer
// leads back to this record.
struct DeployStateRec {
    MapScreenRec map;     // the side (changed by a click in the editor) and the current unit
    int16_t lastX, lastY; // last handled map click, NO_CLICK none since the last reset
    bool landing;         // the side comes from the sea: its units may stand on water
    bool mapView;
    int own; // the side whose view the map shows and whose clicks pick: 0 in the map view
};

// Valid only because SetUpLoop stores the address of the DeployStateRec in m.screen. That record
// lives in RunDeploymentScreen's frame, which lasts as long as the loop runs.
DeployStateRec& Deploy(MapScreenRec& m) {
    return *static_cast<DeployStateRec*>(m.screen);
}

bool Editor() {
    return gMapFlags[MAPFLAG_SCENARIO] != 0;
}

// True for a unit with fixed status while the turn is still 0. The editor is exempt, and a
// negative unit gives false without touching gUnit.
bool FixedBeforeBattle(int16_t u) {
    return u >= 0 && gUnit[u].auxStatus == AUX_FIXED && gScenario.turn == 0 && !Editor();
}

// The way to change the current unit when the formation globals must follow. A unit of -1 is
// accepted and means none; the formation globals then keep their last values.
void SetCurrent(DeployStateRec& s, int16_t unit) {
    s.map.unit = unit;
    if (unit >= 0 && unit < MAX_UNITS)
        gCurrentFormation = gSelectedFormation = gUnit[unit].formation;
}

// The current unit at opening: the side's first usable unit, a carried one by its carrier.
int16_t OpeningUnit(int side) {
    int16_t u = FindFirstUnitOfSide(side);
    // If the first unit found is missing or in a state beyond retreating, the next one in the
    // side's order is tried.
    if (u < 0 || gUnit[u].status > UNIT_STATUS_RETREATING) u = NextUnitInOrder(u, side, 0);
    // The search may end on an unused record or one of the other side, so the result is checked
    // again; -1 then opens the screen with no current unit.
    if (u >= 0 && u < MAX_UNITS && (!gUnit[u].inUse || gUnit[u].side != side)) return -1;
    if (u >= 0 && gUnit[u].carrier >= 0) u = FollowCarrierChain(u);
    return u;
}

void AddDeployColumn(DeployStateRec& s) {
    AddMapButtons(&gDeployMenu, std::begin(kDeployButtons), std::end(kDeployButtons));
    if (Editor()) AddMapButtons(&gDeployMenu, std::begin(kEditorButtons), std::end(kEditorButtons));
    AddMapButtons(&gDeployMenu, std::begin(kDeployButtons2), std::end(kDeployButtons2));
    // The save button is left out in the editor, where the player control button takes its place
    // at 68, 290.
    if (!Editor()) {
        AddPictureButtonHotkey(&gDeployMenu, CMD_SAVE, 68, 290, gScreenShapes, 435, 's', "%s", "");
        SetButtonHelp(CMD_SAVE, "Go to the Save Game Menu\n");
    }
    AddMapButtons(&gDeployMenu, std::begin(kDeployButtons3), std::end(kDeployButtons3));
    // This button and its help show the present setting, so they are made in code; the redraw
    // after the command brings them up to date.
    AddPictureButtonHotkey(&gDeployMenu, CMD_HEX_SIDES, 4, 260, gScreenShapes,
                           gPref[PREF_HEX_SIDE] == 1 ? 550 : 555, '.', "%s", "");
    SetButtonHelp(CMD_HEX_SIDES, "%s",
                  gPref[PREF_HEX_SIDE] ? "Visible Hex Sides are ON - Press to Change"
                                       : "Visible Hex Sides are OFF - Press to Change");
    AddPictureButtonHotkey(&gDeployMenu, CMD_LOAD_ALL, 36, 260, gScreenShapes, 470, 'd', "%s", "");
    SetButtonHelp(CMD_LOAD_ALL, "%s",
                  Editor() ? "Load (or Unload) all units to/from closest vehicle(s)"
                           : "Load all units into closest vehicle(s)");
    AddMapButtons(&gDeployMenu, std::begin(kDeployButtons4), std::end(kDeployButtons4));
    AddMapCaptionButton(&gDeployMenu, CMD_PREFERENCES, 2, 340, "Preferences", 'p',
                        "Go to the preferences menu");
    AddMapCaptionButton(&gDeployMenu, CMD_UNIT_VIEW, 2, 355, "Unit View", '}',
                        "Show all hexes visible to unit (in all directions) [}]");
    AddMapCaptionButton(&gDeployMenu, CMD_RALLY_HEX, 2, 370, "Rally Hex", '^',
                        "Set Formation Rally Point hex [^]");
    AddMapButtons(&gDeployMenu, std::begin(kDeployButtons5), std::end(kDeployButtons5));
    const int side = s.map.side;
    // The build points are shown only to a side that delays or defends and still has some left.
    // This governs the caption alone, not the build button.
    const bool builder =
        gScenario.mission[side] == MISSION_DELAY || gScenario.mission[side] == MISSION_DEFEND;
    if (gMineBuy2[side] > 0 && builder)
        PrintTextAt(28, 325, "Build %u", static_cast<unsigned>(gMineBuy2[side]));
}

// Draws the whole screen again and opens the menu afresh. The old help texts are cleared before
// the buttons are added, since adding them sets new ones, and the redraw flag is cleared near the
// end. The map view is drawn as side 0, because its own side number is not a playable side.
void Rebuild(DeployStateRec& s) {
    if (!s.mapView && !Editor()) MarkDeploymentLine(s.map.side);
    ComputeScreenLayout(1);
    ClearActiveMenus();
    ActivateMenu(&gDeployMenu);
    ClearMouseClicks();
    LoadButtonShapes("newbut.shp");
    if (gScreenWidth == 640) DrawActionIcon(PANE_SLOT_FULL, 12, 0);
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    RedrawMapView(0, s.mapView ? 0 : s.map.side);
    DrawUnitStatusLine(s.map.unit, 0);
    DrawTurnHeader();
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    ClearButtonHelp();
    OpenMenu(&gDeployMenu, 4, 7, -1, "");
    PrintTextAt(25, 3, "DEPLOY");
    if (s.mapView)
        AddMapViewColumn();
    else
        AddDeployColumn(s);
    RestoreTextState(saved);
    DrawOverviewMap(s.mapView ? 0 : s.map.side, 1);
    // Forgets the last picked hex, as the view may have moved since.
    gLastPickX = gLastPickY = -1;
    s.map.redraw = false;
    PumpAndPresentPane(PANE_SLOT_FULL);
}

void LoadOrUnloadAll(DeployStateRec& s) {
    VfxPane pane = gPanes[PANE_SLOT_TEXT_WINDOW];
    const TextStateRec saved = SaveTextState();
    if (pane) VfxWipePane(pane, PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    PrintTextAt(2, 2, "[L]oad all or [U]nload all? L/U      Press Esc to cancel");
    PumpAndPresent();
    // Clears a key left from before, so that only a key pressed after the question can answer it.
    // Any answer but L or U changes no loads.
    gLastKey = 0;
    WaitForKeyOrClick();
    const int key = std::tolower(gLastKey);
    gLastKey = 0;
    if (key == 'u') {
        PrintTextAt(2, 2, "Unloading all transports, please wait...");
        PumpAndPresent();
        UnloadSideCarriers(s.map.side);
    } else if (key == 'l') {
        LoadSideIntoTransports(static_cast<int16_t>(s.map.side), 0, 0);
        // After loading, the current unit may sit inside a vehicle, so the selection climbs to the
        // outermost carrier: a squad in a truck on a barge takes two steps. The limit of 10 stops
        // the climb even if the links form a circle.
        for (int step = 0; step < 10 && s.map.unit >= 0 && gUnit[s.map.unit].carrier >= 0; ++step)
            s.map.unit = gUnit[s.map.unit].carrier;
        SetCurrent(s, s.map.unit);
        // Landing craft are offered only for a beach battle in which this side assaults, and only
        // after the loading is done.
        if (gBeach && gScenario.mission[s.map.side] == MISSION_ASSAULT)
            OfferLandingCraft(s.map.side);
    }
    PlaceUnitFlagMarkers();
    if (pane) VfxWipePane(pane, PALETTE_BLACK);
    RestoreTextState(saved);
    PresentScreen();
}

// A game by mail is written straight to its own slot with a message before and after; any other
// game opens the save list.
void Save(DeployStateRec& s) {
    if (IsPbemGameInProgress()) {
        char text[60];
        std::snprintf(text, sizeof text, "Saving PBEM Game to slot %d ...\n",
                      static_cast<int>(gPbemSlot));
        ShowBarMessage(text, 5, 5, 0);
        // A failed write has said why in its own box.
        if (!AutoSavePbemGame(s.map.side, false)) return;
        std::snprintf(text, sizeof text, "PBEM Game saved to slot %d\n",
                      static_cast<int>(gPbemSlot));
        ShowBarMessage(text, 5, 5, 2000);
    } else {
        RunSaveGameListScreen(0);
    }
}

void ChangeUnit(DeployStateRec& s) {
    const int16_t u = s.map.unit;
    // The change screen may rewrite the unit's record, so experience and morale are kept here and
    // put back afterwards. The new type thus keeps the old unit's quality.
    const uint8_t experience = gUnit[u].experience, morale = gUnit[u].morale;
    const int side = gLoc[u].side;
    RunChangeUnitScreen(u);
    SetUnitIconFrames(side, u);
    UpdateUnitFigureIcon(u);
    gUnit[u].experience = experience;
    gUnit[u].morale = morale;
}

// The HQ menu of the current unit's formation; the unit it chose becomes current.
void HqMenu(DeployStateRec& s) {
    // Reset first, so that a unit chosen on an earlier visit is not taken for a choice made now.
    // If it is still -1 afterwards, the current unit stays.
    gHqMenuUnit = -1;
    gCurrentFormation = RunHqMenu(gUnit[s.map.unit].formation);
    ComputeScreenLayout(1);
    int16_t u = gHqMenuUnit >= 0 && gHqMenuUnit < MAX_UNITS ? gHqMenuUnit : s.map.unit;
    // A carried unit is replaced by its carrier, since the carrier is what gets centred and
    // selected on the map.
    u = FollowCarrierChain(u);
    if (u < 0) return;
    s.map.unit = u;
    SelectUnitRecord(u);
    ShowMoveRange(u);
    CentreOnUnit(u);
    s.lastX = NO_CLICK;
}

// The roster: a unit picked there becomes current; one off the map shows its information.
void Roster(DeployStateRec& s) {
    int16_t u = RunUnitRosterScreen(s.map.side, 1);
    if (u < 0 || u >= MAX_UNITS) return;
    u = FollowCarrierChain(u);
    // Units in a state worse than routed cannot become current, and the old selection stays.
    if (u < 0 || gUnit[u].status > UNIT_STATUS_ROUTED) return;
    SetCurrent(s, u);
    SelectUnitRecord(u);
    if (gLoc[u].x >= 0 && gLoc[u].x < gMaxX) {
        ShowMoveRange(u);
        CentreOnUnit(u);
        return;
    }
    // The unit has no hex to centre on, so the map is simply drawn again and the unit's
    // information is shown instead.
    RedrawMapView(0, s.map.side);
    PresentScreen();
    RunUnitInfoScreen(u);
}

// The screen's own buttons; the loop has asked for the redraw.
void Command(DeployStateRec& s, int16_t id) {
    // Taken once at the start. Some cases below replace s.map.unit, and u then still names the
    // unit the command was given for.
    const int16_t u = s.map.unit;
    switch (id) {
    case CMD_DEPLOY_FORMATION:
        if (u < 0) break;
        // Outside the editor the cursor's column must lie in the side's deployment zone, or the
        // command does nothing.
        if (!Editor() && !IsInDeploymentZone(s.map.side, gCursorX, false)) break;
        gCurrentFormation = gUnit[u].formation;
        DeployFormationAtCursor(gCurrentFormation);
        PlaceUnitFlagMarkers();
        s.lastX = NO_CLICK;
        break;
    case CMD_NEXT_FORMATION:
        if (u < 0) break;
        SetCurrent(s, NextFormationHq(u));
        ClearHexHighlights();
        break;
    case CMD_FIND:
        // With no current unit, the button looks for one the same way the screen does on opening.
        if (u < 0) {
            SetCurrent(s, OpeningUnit(s.map.side));
            break;
        }
        CentreOnUnit(u);
        SetCurrent(s, u);
        ClearHexHighlights();
        break;
    case CMD_LOAD:
        if (u < 0) break;
        if (FixedBeforeBattle(u)) {
            ShowAuxiliaryRestriction(1);
            break;
        }
        // The load screen returns a unit, and the top of its carrier chain becomes current. If
        // that gives no unit, the next line goes back to the one the command started with.
        SetCurrent(s, FindTopCarrier(RunLoadScreen(u)));
        if (s.map.unit < 0) SetCurrent(s, u);
        PlaceUnitFlagMarkers();
        break;
    case CMD_NEW_HQ:
        if (u < 0) break;
        // Any auxiliary status blocks a new HQ, not only the fixed one that stops loading, placing
        // and turning.
        if (gUnit[u].auxStatus != 0) {
            ShowAuxiliaryRestriction(2);
            break;
        }
        RunAssignHqScreen(u);
        // Run after the screen closes, because a unit may have changed formation there. SetCurrent
        // follows so that the formation globals pick up the new number.
        ReassignFormationHqs();
        SetCurrent(s, u);
        s.lastX = NO_CLICK;
        break;
    case CMD_VICTORY_FLAGS:
        gPref[PREF_OBJ_FLAGS] = gPref[PREF_OBJ_FLAGS] ? 0 : 1;
        break;
    case CMD_ENTRENCH:
        // Outside the map view gCurrentSide equals the screen's side, as beginPass sets it on each
        // pass.
        DigInSideUnits(gCurrentSide);
        break;
    case CMD_BUILD:
        RunBuildScreen();
        s.lastX = NO_CLICK;
        break;
    case CMD_ARC_VIEW:
        if (u >= 0) MarkArcVisibleHexes(u);
        break;
    case CMD_CLEAR_DARK:
        ClearHexHighlights();
        break;
    case CMD_SAVE:
        Save(s);
        break;
    case CMD_HEX_SIDES:
        // Flips between 0 and 1, and relies on the preference holding one of these two values.
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        break;
    case CMD_LOAD_ALL:
        LoadOrUnloadAll(s);
        break;
    case CMD_QUIT:
        s.map.done = true;
        gCurrentTextPane = PANE_SLOT_SIDEBAR;
        break;
    case CMD_CHANGE_UNIT:
        if (u >= 0 && Editor()) ChangeUnit(s);
        break;
    case CMD_GAME_LENGTH:
        PromptGameLength();
        break;
    case CMD_PLAYER_CONTROL:
        RunPlayerControlScreen(-1);
        break;
    case CMD_ROSTER_MENU:
        if (u < 0) break;
        HqMenu(s);
        break;
    case CMD_SUPPORT:
        if (u >= 0) RunSupportMissionScreen(u, 1);
        break;
    case CMD_RALLY_HEX:
        if (u < 0) break;
        {
            // The rally screen gets a copy that it may change, and whatever unit it leaves there
            // becomes current.
            int16_t picked = u;
            RunRallyPointScreen(&picked);
            SetCurrent(s, picked);
        }
        break;
    case CMD_ROSTER:
        Roster(s);
        break;
    case CMD_OBJECTIVES:
        if (Editor() || s.mapView) RunObjectivesEditor();
        ComputeScreenLayout(1);
        break;
    case CMD_UNIT_EDITOR:
        if (u >= 0 && Editor()) RunUnitEditor(u);
        break;
    case CMD_REINFORCEMENT:
        if (u >= 0 && Editor()) SetUnitReinforcement(u);
        break;
    case CMD_AUX_STATUS:
        if (u >= 0 && Editor()) ToggleAuxiliaryStatus(u);
        break;
    default:
        // The map view has commands of its own, which are tried only for ids not listed above.
        if (s.mapView) MapViewCommand(id);
        break;
    }
}

// The screen's own keys; false for a key that is none of them.
bool KeyTable(DeployStateRec& s, int key) {
    // A key listed here counts as handled even when its action is skipped, for instance the space
    // bar with no current unit. The loop is told false only for other keys.
    const int16_t u = s.map.unit;
    switch (key) {
    case ' ':
        if (u >= 0) RunUnitInfoScreen(u);
        break;
    case '=':
        // Lets the computer place the units of the current unit's side, which in the editor may be
        // either side.
        if (u >= 0) DeployComputerSide(gLoc[u].side);
        PlaceUnitFlagMarkers();
        break;
    case '!':
        if (Editor()) PromptDeployLine(0);
        break;
    case '`':
        if (Editor()) RemoveAllBridges();
        break;
    default:
        return false;
    }
    return true;
}

// Turns the unit towards the clicked hex and darkens what it cannot see within its new facing. A
// fixed unit gets the restriction message and keeps its facing.
void TurnUnit(DeployStateRec& s) {
    const int16_t u = s.map.unit;
    if (FixedBeforeBattle(u)) {
        ShowAuxiliaryRestriction(4);
        s.lastX = gCursorX;
        s.lastY = gCursorY;
        return;
    }
    FaceHex(u, gCursorX, gCursorY);
    MarkArcVisibleHexes(u);
}

// Open water refuses a unit unless the side is landing, the hex has a bridge, or the unit can
// float, fly or swim. Being a boat, barge, amphibian or air class is enough, and so is any water
// speed other than 0.
bool RefusedByWater(const DeployStateRec& s) {
    const int16_t u = s.map.unit;
    const int x = gCursorX, y = gCursorY;
    if (GetHexPlane(gTerId, x, y) != GROUND_OPEN_WATER || s.landing) return false;
    if (HexAt(x, y)->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) return false;
    const int m = gUnitClassMoveType[gUnit[u].unitClass];
    if (m == MOVE_BARGE || m == MOVE_BOAT || m == MOVE_AMPHIB || m == MOVE_AIR) return false;
    if (gUnit[u].waterSpeed != 0) return false;
    // Only water inside the border is refused. On a map 40 columns wide, water in column 0 or 39
    // passes this test.
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

// Puts the current unit on the clicked hex. Shift does two things: it allows a hex that already
// holds units, and it keeps the same unit current. Without Shift an occupied hex is ignored, and
// after a placement the next unit in order becomes current, so a row of clicks places one unit
// after another.
void Place(DeployStateRec& s, bool occupied) {
    const int16_t u = s.map.unit;
    const bool shift = IsShiftHeld();
    if (occupied && !shift) return;
    if (FixedBeforeBattle(u)) {
        ShowAuxiliaryRestriction(3);
        return;
    }
    if (!CanPlaceUnitAt(u, gCursorX, gCursorY)) return;
    PlaceDeployedUnit(u, gCursorX, gCursorY);
    PlaceUnitFlagMarkers();
    if (shift) return;
    int16_t next = NextUnitInOrder(u, s.map.side, 0);
    if (next >= 0 && gUnit[next].carrier >= 0) next = FollowCarrierChain(next);
    SetCurrent(s, next);
}

// Sorts a click into turning, selecting, showing information or placing, in that order. A right
// click away from the unit turns it and a right click on its own hex opens its information. A left
// click selects a unit standing there, and otherwise tries to place the current one.
void MapClick(DeployStateRec& s, bool right) {
    s.map.redraw = true;
    const int16_t u = s.map.unit;
    if (s.mapView || u < 0) return;
    if (right && (gCursorX != gLoc[u].x || gCursorY != gLoc[u].y)) {
        TurnUnit(s);
        return;
    }
    // The occupancy map is built anew before the count, because units may have been moved or
    // loaded since the last click.
    BuildHexOccupancyMap(static_cast<int16_t>(s.map.side));
    const int16_t count = CountUnitsAtHex(gCursorX, gCursorY);
    // An empty hex or a right click must not select, so a unit left over from an earlier pick is
    // dropped here.
    if (count == 0 || right) gSelectedUnit = -1;
    const int16_t p = gSelectedUnit;
    s.lastX = gCursorX;
    s.lastY = gCursorY;
    // A click on the current unit itself selects nothing and falls through to the placing step.
    // Units of the other side can be selected only in the editor.
    if (!right && p >= 0 && p != u && p < MAX_UNITS && (gUnit[p].side == s.map.side || Editor())) {
        SetCurrent(s, p);
        SelectUnitRecord(p);
        if (Editor()) {
            // In the editor the whole screen changes over to the side of the unit picked, so the
            // other side's units can be set up without leaving.
            s.map.side = gLoc[p].side;
            gCurrentSide = static_cast<int16_t>(s.map.side);
        }
        return;
    }
    if (right) {
        RunUnitInfoScreen(u); // a right click on the unit's own hex
        return;
    }
    if (RefusedByWater(s)) return;
    Place(s, count > 0);
}

// A click on the overview panel recentres the view on the hex it picked.
void Polled(DeployStateRec& s, int16_t id) {
    if (id != MENU_NONE || !HandleOverviewClick(s.own, 1)) return;
    // The click is used up here, so it cannot be taken again as a click on the map.
    gLeftClick = 0;
    CentreViewOnHex(gCursorX, gCursorY, 0, s.own);
    s.map.redraw = true;
}

// The map clicks, when nothing else asked for the redraw: the left one, else the right one.
void MapInput(DeployStateRec& s) {
    // Clicks wait while a redraw is due, since the map on the screen may no longer match the view
    // they would be measured against.
    if (s.map.redraw) return;
    if (PickHexUnderMouse())
        MapClick(s, false);
    else if (SelectHexByRightClick(static_cast<int16_t>(s.own)))
        MapClick(s, true);
}

// The screen as the shared loop drives it.
void SetUpLoop(DeployStateRec& s, int side) {
    MapScreenRec& m = s.map;
    m.side = side;
    m.unit = -1;
    m.redraw = true;
    m.screen = &s;
    m.helpPage = 3;
    m.preferencesCaller = 1;
    m.ignoredCommand = 9999; // Esc
    m.commandClearsClicks = true;
    m.rows = kSharedCommands;
    m.rowCount = static_cast<int>(std::size(kSharedCommands));
    m.beginPass = [](MapScreenRec& r) {
        // Set again on each pass, because a screen opened by a command may have changed
        // gCurrentSide. The map view leaves it alone.
        if (!Deploy(r).mapView) gCurrentSide = static_cast<int16_t>(r.side);
        gMapInfoLine = 1;
    };
    m.draw = [](MapScreenRec& r) { Rebuild(Deploy(r)); };
    m.polled = [](MapScreenRec& r, int16_t id) { Polled(Deploy(r), id); };
    m.command = [](MapScreenRec& r, int16_t id) { Command(Deploy(r), id); };
    m.key = [](MapScreenRec& r, int key) { return KeyTable(Deploy(r), key); };
    m.scrolled = [](MapScreenRec& r) {
        r.redraw = true;
        Deploy(r).lastX = NO_CLICK;
    };
    m.mapInput = [](MapScreenRec& r) { MapInput(Deploy(r)); };
    m.stepTo = [](MapScreenRec& r, int16_t unit) { SetCurrent(Deploy(r), unit); };
    // A side other than 0 or 1 asks for the map view, which then looks and picks as side 0.
    s.mapView = side >= 2 || side < 0;
    s.own = s.mapView ? 0 : side;
    s.lastX = s.lastY = NO_CLICK;
}

} // namespace

// Prepares the state, runs the loop until Quit and then puts the shared state back. In the map
// view the given side is outside the side arrays, so after this point it may be used as an index
// only where mapView is false.
void RunDeploymentScreen(int side) {
    DeployStateRec s{};
    SetUpLoop(s, side);
    gDeploymentActive = 1;
    ComputeScreenLayout(1);
    const int own = s.own;
    BuildHexOccupancyMap(static_cast<int16_t>(own));
    PlaceUnitFlagMarkers();
    ClearActiveMenus();
    ClearButtonHelp();
    // The order matters: the mapView test comes first and keeps an out-of-range side from indexing
    // the mission array.
    s.landing =
        !s.mapView && gBeach == 1 &&
        (gScenario.mission[side] == MISSION_ASSAULT || gScenario.mission[side] == MISSION_ADVANCE);
    // The map view starts with the mine layer empty on every hex. A normal deployment keeps the
    // mines already laid.
    if (s.mapView) std::memset(gMine, 0, sizeof gMine);
    gCurrentSide = static_cast<int16_t>(own);
    gViewSide = static_cast<uint8_t>(own);
    if (!s.mapView) SetCurrent(s, OpeningUnit(side));
    if (s.map.unit >= 0) {
        gCursorX = gLoc[s.map.unit].x;
        gCursorY = gLoc[s.map.unit].y;
    }
    // The opening unit may be off the map, or there may be none and the old cursor may not fit
    // this map. The middle hex is then used, for example 20, 15 on a map of 40 by 30.
    if (!HexOnMap(gCursorX, gCursorY)) {
        gCursorX = static_cast<int16_t>(gMaxX / 2);
        gCursorY = static_cast<int16_t>(gMaxY / 2);
    }
    CentreViewOnHex(gCursorX, gCursorY, 0, own);
    ClearMouseClicks();
    RunMapScreenLoop(s.map);
    ClearMouseClicks();
    // Arc and view commands leave dark hexes behind, and these marks belong to the shared map, so
    // they are cleared before another screen draws it.
    ClearHexHighlights();
    CloseMenu(&gDeployMenu);
    ClearActiveMenus();
    gMapInfoLine = 0;
    gDeploymentActive = 0;
}
