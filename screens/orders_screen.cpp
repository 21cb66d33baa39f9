// The orders screen (see orders_screen.h), driven by the map screens' shared loop
// (map_screen_loop.h): its commands and keys, then, in a pass where none acted, the right click,
// the overview panel and the left click, in that order; the first handler that acts asks for the
// redraw and the later ones wait for the next pass.
#include "screens/orders_screen.h"

#include <cctype>
#include <cstdio>
#include <iterator>

#include "ai/hex_path.h"
#include "battle/battle_driver.h"
#include "battle/formation_moves.h"
#include "battle/hex_utilities.h"
#include "battle/movement.h"
#include "battle/recrew_vehicle.h"
#include "battle/reinforcements.h"
#include "battle/security_menu.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/best_hit_chance.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "combat/spotting_runs.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/nation_flags.h"
#include "gamedata/oob_layout.h"
#include "gamedata/preferences.h"
#include "gamedata/save_lists.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/deployment_screen.h"
#include "screens/hq_menu.h"
#include "screens/load_screen.h"
#include "screens/map_screen_loop.h"
#include "screens/map_screen_state.h"
#include "screens/message_bar.h"
#include "screens/orders_commands.h"
#include "screens/rally_point_screen.h"
#include "screens/support_mission_screen.h"
#include "screens/target_screen.h"
#include "screens/turn_header.h"
#include "screens/unit_data_panel.h"
#include "screens/unit_flag_markers.h"
#include "screens/unit_info_screen.h"
#include "screens/unit_order.h"
#include "screens/unit_roster_screen.h"
#include "screens/unit_status_line.h"
#include "screens/unit_summary_panel.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/play_unit_move_sound.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Cleared when RunOrdersScreen starts; ending the turn, leaving the game and the result cheats set
// it, and the end of the run sets it in any case.
uint8_t gOrdersPhaseDone = 0;
// Becomes 1 when ExitGame puts an e-mail turn aside to be finished later. Each run of the screen
// starts by clearing it.
int16_t gPbemTurnSaved = 0;

namespace {

// Lives as long as the program, but its buttons are rebuilt by every full redraw, and
// RunOrdersScreen closes it on the way out.
ButtonMenuRec gOrdersMenu;

// The two columns of picture buttons, rows 30 pixels apart.
constexpr int16_t LEFT = 18, RIGHT = 53;
// Row(0) is 26 and Row(10), the last one used, is 326.
constexpr int16_t Row(int row) {
    return static_cast<int16_t>(26 + 30 * row);
}

// In the table's order: of two buttons with one key the first added wins ("p" is 5, "x" 21).
constexpr MapButtonRec kButtons[] = {
    {ORDER_CMD_NEXT, LEFT, Row(0), 755, 'n', "Find the Next Unit\n"},
    {ORDER_CMD_PREVIOUS, RIGHT, Row(0), 750, 'p', "Find the Last Unit\n"},
    {ORDER_CMD_HELP, LEFT, Row(1), 700, '?', "Go to Help Screen"},
    {ORDER_CMD_NEXT_HQ, RIGHT, Row(1), 765, 'g', "Find the Next Formation HQ Unit\n"},
    {ORDER_CMD_LOAD, LEFT, Row(2), 770, 'l',
     "Load Unit onto a Vehicle OR Load Vehicle with a Unit\n"},
    {ORDER_CMD_FIRE_RANGE, RIGHT, Row(2), 775, 'y', "Set the Firing Range for the Current Unit\n"},
    {ORDER_CMD_SUPPORT, LEFT, Row(3), 780, 'b',
     "Plan a Bombardment, Airborne or AOP spotter Mission\n"},
    {ORDER_CMD_RALLY, RIGHT, Row(3), 785, 'r', "Reduce Suppression of Current Unit\n"},
    {ORDER_CMD_FIRE, LEFT, Row(4), 790, 'f', "Fire Weapons at Target of Current Unit\n"},
    {ORDER_CMD_TARGET, RIGHT, Row(4), 795, 't', "Set Direct Fire Target for Current Unit\n"},
    {ORDER_CMD_AREA_FIRE, LEFT, Row(5), 800, 'z', "Attack a Hex with Area Fire\n"},
    {ORDER_CMD_SMOKE, RIGHT, Row(5), 805, 'x', "Create Smoke in a Hex with Direct Fire\n"},
    {ORDER_CMD_ZOOM_IN, LEFT, Row(6), 810, '+', "Zoom the Map\n"},
    {ORDER_CMD_ZOOM_OUT, RIGHT, Row(6), 815, '-', "Unzoom the Map\n"},
    {ORDER_CMD_CLEAR_VIEW, LEFT, Row(7), 875, 'u', "Clear Dark and Smoke Hexes\n"},
    {ORDER_CMD_ROSTER, RIGHT, Row(7), 825, 'j', "Go to the unit menu"},
    {ORDER_CMD_UNDO, LEFT, Row(8), 830, 0, "Undo the last Move\n"},
    {ORDER_CMD_HQ_MENU, RIGHT, Row(8), 840, 'h', "Go to the Headquarters menu\n"},
    {ORDER_CMD_ENCYCLOPAEDIA, LEFT, Row(9), 860, 'e', "Go to the Weapons Encyclopaedia"},
    {ORDER_CMD_EXIT, RIGHT, Row(9), 835, 'x', "End the Game and EXIT"},
    {ORDER_CMD_SAVE, LEFT, Row(10), 845, 's', "Go to the Save Game Menu\n"},
    {ORDER_CMD_END_TURN, RIGHT, Row(10), 850, 'q', "Quit the Orders Phase\n"},
};

// The commands the deployment screen has too.
constexpr MapCommandRec kSharedCommands[] = {
    {ORDER_CMD_NEXT, 0, MapNextUnit},
    {ORDER_CMD_PREVIOUS, 0, MapPreviousUnit},
    {ORDER_CMD_HELP, 0, MapHelp},
    {ORDER_CMD_FIRE_RANGE, 0, MapFireRange},
    {ORDER_CMD_ZOOM_IN, 0, MapZoomIn},
    {ORDER_CMD_ZOOM_OUT, 0, MapZoomOut},
    {ORDER_CMD_ENCYCLOPAEDIA, 0, MapEncyclopaedia},
    {ORDER_CMD_PREFERENCES, 0, MapPreferences},
    {ORDER_CMD_UNIT_VIEW, 0, MapUnitView},
    {0, '\\', MapVictoryHexNote},
    {0, 'm', MapTextNote},
    {0, '0', MapOpFireFilter},
    {0, '5', MapUnitLabels},
};

// The loop knows only the map part, whose screen pointer leads back to the whole record. The
// record must therefore stay at one address while the loop runs; it is a local of RunOrdersScreen.
struct OrdersStateRec {
    MapScreenRec map;
    // firstRedraw holds back the work that is done once, after the screen has first been drawn.
    // scrolled is raised by the loop's callback and settled in EndOfPass.
    bool firstRedraw, scrolled;
};

// The cast is valid only because SetUpLoop stored an OrdersStateRec in this pointer; the compiler
// cannot check it.
OrdersStateRec& Orders(MapScreenRec& m) {
    return *static_cast<OrdersStateRec*>(m.screen);
}

// No current unit (negative) counts as not off the map, so this may be called without a test.
bool OffMap(int16_t unit) {
    return unit >= 0 && gUnit[unit].offMap == 1;
}

bool ReadyOrPinned(int16_t unit) {
    return gUnit[unit].status <= UNIT_STATUS_PINNED;
}

void ShowMessage(const char* text, bool hold) {
    ShowOrdersMessage(text, hold);
}

// Only "y" accepts.
bool Ask(const char* question) {
    return AskOrdersQuestion(question) == 'y';
}

// Needs a unit no worse than pinned, a target that is not one of the listed codes, and at least
// one filled slot with shots left. A unit with no target at all is not refused here. FullRedraw
// keeps the answer in gActingUnitCanFire, which the fire commands read, so an order that could
// change it has to ask for a redraw.
bool ActingUnitCanFire(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !ReadyOrPinned(unit)) return false;
    const int16_t t = gUnit[unit].target;
    if (t == TARGET_BOMBARD || t == TARGET_SMOKE || t == TARGET_CLUSTER_BOMBARD ||
        t == TARGET_RESERVED_1005 || t == TARGET_RESERVED_1100)
        return false;
    for (int slot = 0; slot < 4; ++slot)
        if (gUnit[unit].weapon[slot] >= 0 && StatusShotsLeft(unit, slot) > 0) return true;
    return false;
}

// Changes of the current unit after the set-up go through here, so that the formation, the unit
// record and the marked move range follow. -1 is allowed and means no unit: the formation and the
// record then keep their old values.
void Select(OrdersStateRec& s, int16_t unit) {
    s.map.unit = unit;
    if (unit < 0) return;
    // The map labels the troops of the current unit's formation and company.
    if (unit < MAX_UNITS) gSelectedFormation = gUnit[unit].formation;
    SelectUnitRecord(unit);
    ShowMoveRange(unit);
}

// The bail-out key, the rally hex and the playback button, after the command table's buttons.
void AddFurtherButtons(const OrdersStateRec& s) {
    AddPictureButtonHotkey(&gOrdersMenu, ORDER_CMD_BAIL_OUT, 777, 777, gScreenShapes, 275, '@',
                           "%s", "");
    AddMapCaptionButton(&gOrdersMenu, ORDER_CMD_RALLY_HEX, 2, 385, "Rally Hex", '^',
                        "Set Formation Rally Point hex [^]");
    // Worked out anew at each redraw from the other side's channel; the help text is attached only
    // when there is a turn to play.
    const int frame = ReplayButtonFrame(s.map.side);
    AddPictureButtonHotkey(&gOrdersMenu, ORDER_CMD_REPLAY, 69, 6, gScreenShapes, frame, 'v', "%s",
                           "");
    if (frame == 905) SetButtonHelp(ORDER_CMD_REPLAY, "%s", "Playback last player's turn.");
}

// The unit screen of the current unit; an altitude change is seen again and redrawn.
void ShowUnitInfo(OrdersStateRec& s) {
    const int16_t u = s.map.unit;
    if (u < 0) return;
    // Set before the branches, so the map screen is drawn again whichever way this returns.
    s.map.redraw = true;
    // An aircraft has no unit screen: its data panel stands for it.
    if (IsAirClass(gUnit[u].unitClass) && !IsHelicopterClass(gUnit[u].unitClass)) {
        DrawUnitDataPanel(u);
        return;
    }
    if (!RunUnitInfoScreen(u)) return;
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    RedrawMapView(0, s.map.side);
    PumpAndPresentPane(PANE_SLOT_FULL);
    UpdateUnitSpotting(u, 1, 0);
}

void FullRedraw(OrdersStateRec& s) {
    ClearMouseClicks();
    ComputeScreenLayout(1);
    // An index past the end of the unit list is replaced by the side's first unit. -1 is below the
    // count, so a screen without units stays that way.
    if (s.map.unit >= gUnitCount) Select(s, FirstOrdersUnit(s.map.side));
    ClearActiveMenus();
    ActivateMenu(&gOrdersMenu);
    gMapInfoLine = 1;
    gChosenWeaponSlot = 0;
    // Spotting is brought up to date before the map is drawn, so the map below shows its result.
    if (s.map.unit >= 0) UpdateUnitSpotting(s.map.unit, 3, 1);
    ClearButtonHelp();
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    RedrawMapView(0, s.map.side);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    // A broken force takes the line first; "NO UNITS!" appears only when the force is not broken.
    // The flag is found by adding the side to the one for side 0.
    if (gMapFlags[MAPFLAG_SIDE0_BROKEN + s.map.side])
        PrintTextAt(15, 420, "FORCE BROKEN!");
    else if (s.map.unit < 0)
        PrintTextAt(15, 420, "NO UNITS!");
    // The flag has to be drawn before the button file is loaded: both files go through
    // LoadButtonShapes, and both the flag and the buttons take their frames from gScreenShapes.
    if (LoadButtonShapes("Icon0095.shp"))
        DrawShapeFrame(gPanes[PANE_SLOT_SIDEBAR], gScreenShapes,
                       GetNationFlagIcon(FlagNationOfSide(s.map.side), 3), 37, 13);
    LoadButtonShapes("newbut.shp");
    OpenMenu(&gOrdersMenu, 4, 7, -1, "");
    // The table goes in before the further buttons and the cheat keys because the first button
    // added wins a shared key.
    AddMapButtons(&gOrdersMenu, std::begin(kButtons), std::end(kButtons));
    // Preferences answers only to a click.
    AddMapCaptionButton(&gOrdersMenu, ORDER_CMD_PREFERENCES, 2, 355, "Preferences", 0,
                        "Go to the preferences menu");
    AddMapCaptionButton(&gOrdersMenu, ORDER_CMD_UNIT_VIEW, 2, 370, "Unit View", '}',
                        "Show all hexes visible to unit (in all directions) [}]");
    AddFurtherButtons(s);
    // The eight commands take the keys "1" to "8" in order: i = 0 gives "1" and i = 7 gives "8".
    // Command tests the cheat mode again before acting on them.
    if (CheatModeActive())
        for (int i = 0; i < 8; ++i)
            AddPictureButtonHotkey(&gOrdersMenu, ORDER_CMD_CHEAT_FIRST + i, 777, 777, gScreenShapes,
                                   275, '1' + i, "%s", "");
    DrawOverviewMap(s.map.side, 1);
    DrawUnitStatusLine(s.map.unit, 0);
    DrawTurnHeader();
    PumpAndPresentPane(PANE_SLOT_FULL);
    if (s.firstRedraw) {
        // Lowered before the work below, so the report and the arrivals happen once in a run of
        // the screen.
        s.firstRedraw = false;
        RunPbemSecurityReport(0);
        ArriveReinforcements(s.map.side);
        // The status line, header and overview were drawn before the reinforcements arrived, so
        // they are drawn again here.
        DrawUnitStatusLine(s.map.unit, 0);
        DrawTurnHeader();
        DrawOverviewMap(s.map.side, 0);
        if (s.map.unit >= 0) CentreViewOnHex(gLoc[s.map.unit].x, gLoc[s.map.unit].y, 1, s.map.side);
        PumpAndPresentPane(PANE_SLOT_FULL);
    }
    gActingUnitCanFire = ActingUnitCanFire(s.map.unit) ? 1 : 0;
    // Lowered last, so a request raised while the screen is being drawn does not cause a second
    // redraw.
    s.map.redraw = false;
}

// Fires at the target already stored in the unit. The tests repeat those made in Command, and the
// off-map refusal is the one that speaks.
void Fire(OrdersStateRec& s) {
    const int16_t u = s.map.unit;
    if (u < 0 || !gActingUnitCanFire || !ReadyOrPinned(u)) return;
    if (OffMap(u)) {
        ShowMessage("Not available if off map! ..", true);
        return;
    }
    gUnit[u].missionDelay = 0;
    // A stored hex target makes this an area-fire order. The flag stays up through the shot and
    // the spotting update and is then cleared, so that it does not colour later fire.
    gAreaFireOrder = gUnit[u].target == TARGET_HEX ? 1 : 0;
    FireUnitAtTarget(u, -1);
    const bool fired = gFireDone != 0;
    if (fired) UpdateUnitSpotting(u, 2, 0);
    gAreaFireOrder = 0;
    gUnit[u].missionDelay = 222;
    ShowMoveRange(u);
    // The chance depends on the target: a code from 1001 up draws an answer at 15, a unit such as
    // number 40 at 10. Nothing is answered when no weapon fired.
    if (fired) AnswerFireFromComputer(u, gUnit[u].target >= 1001 ? 15 : 10, s.map.side);
}

void EndTurn(OrdersStateRec& s) {
    DrawActionIcon(PANE_SLOT_MESSAGE, 0, 0);
    if (!Ask("Do you want to end your turn now? Y/N")) return;
    // The game is saved before the flags change, so the save holds the state in which the player
    // gave up the turn. gOrdersConfirmed is 1 here and 0 after ExitGame, which tells the two
    // endings apart.
    AutoSaveGame(s.map.side);
    gOrdersConfirmed = 1;
    gOrdersPhaseDone = 1;
    s.map.done = true;
}

// In an e-mail or tournament game the turn is saved to be finished later, in this player's own
// phase; in any other game EXIT ends the battle.
void ExitGame(OrdersStateRec& s) {
    // Asked once and kept, so the question, the warning and the final state all follow the same
    // kind of game.
    const bool email = IsPbemGameInProgress();
    SetTextInk(PALETTE_HEADING);
    if (!Ask(email ? "SAVE this turn now and finish it later? Y/N "
                   : "Do you really want to end the game  Y/N "))
        return;
    if (email) {
        // Without a message pane the warning is skipped, but the turn is still put aside below.
        if (VfxPane pane = gPanes[PANE_SLOT_MESSAGE]) {
            const TextStateRec saved = SaveTextState();
            VfxWipePane(pane, PALETTE_BLACK);
            gCurrentTextPane = PANE_SLOT_MESSAGE;
            SetTextInk(PALETTE_ALERT);
            PrintTextAt(
                16, 8,
                "REMEMBER! - this is NOT YET a finished PBEM turn so DO NOT send it to your "
                "PBEM Opponent");
            PrintTextAt(
                16, 17,
                "UNTIL you have come back and COMPLETED it with the end turn button (BLUE > "
                "triangle)");
            PresentScreen();
            DelayMs(2000);
            SetTextInk(PALETTE_HEADING);
            PrintTextAt(16, 27, "(press any key to continue..)");
            PresentScreen();
            // A key struck during the two seconds of the warning is thrown away, so it does not
            // pass for the answer to the prompt.
            gLastKey = 0;
            WaitForKeyOrClick();
            gLastKey = 0;
            RestoreTextState(saved);
        }
        // The phase is set back to this player's own turn: side 0 gets the first player's phase,
        // any other side the second's.
        gScenario.battlePhase =
            static_cast<int8_t>(s.map.side == 0 ? BATTLE_PHASE_TURN_P1 : BATTLE_PHASE_TURN_P2);
        gPbemTurnSaved = 1;
    }
    SetTextInk(PALETTE_HEADING);
    if (!email) {
        // The result cheats in Command store the same turn number; gBattleQuit is set only here.
        gScenario.turn = 99;
        gBattleQuit = 1;
    }
    gOrdersConfirmed = 0;
    gOrdersPhaseDone = 1;
    s.map.done = true;
}

void FurtherCommand(OrdersStateRec& s, int16_t id);

// "Next", "previous" and "next HQ" make the unit current and bring it into view.
void StepTo(OrdersStateRec& s, int16_t unit) {
    // Select comes first because the two lines after it read the new current unit from the state,
    // not from the parameter.
    Select(s, unit);
    CentreOnUnit(s.map.unit);
    ShowMoveRange(s.map.unit);
}

// The screen's own buttons; the loop has asked for the redraw.
void Command(OrdersStateRec& s, int16_t id) {
    const int16_t u = s.map.unit;
    switch (id) {
    case ORDER_CMD_NEXT_HQ:
        ClearHexHighlights();
        // A headquarters riding in another unit is followed up to its carrier, so the unit made
        // current is the one on the map.
        if (u >= 0) StepTo(s, FollowCarrierChain(NextFormationHq(u)));
        break;
    case ORDER_CMD_LOAD: {
        if (u < 0) break;
        if (OffMap(u)) {
            ShowMessage("Not available if off map! ..", true);
            break;
        }
        ClearHexHighlights();
        const int16_t r = RunLoadScreen(u);
        // The load screen's result becomes current only if it is a valid index and differs from
        // the unit that opened the screen.
        if (r != u && r >= 0 && r < gUnitCount) Select(s, r);
        PlaceUnitFlagMarkers();
        break;
    }
    case ORDER_CMD_FIRE:
        // Fire would refuse these cases too. They are caught here so that the redraw the loop has
        // asked for can be withdrawn.
        if (u < 0 || !gActingUnitCanFire || !ReadyOrPinned(u)) {
            s.map.redraw = false; // refused without a word
            break;
        }
        Fire(s);
        break;
    case ORDER_CMD_TARGET:
        if (u < 0) break;
        if (OffMap(u)) {
            ShowMessage("Not available if off map! ..", true);
            break;
        }
        UpdateUnitSpotting(u, 3, 1);
        RunTargetScreen(u, gUnit[u].target);
        break;
    case ORDER_CMD_CLEAR_VIEW:
        // Swaps 0 and 1, so the switch must never hold another value.
        gSmokeLayerOn = 1 - gSmokeLayerOn;
        ClearHexHighlights();
        break;
    case ORDER_CMD_UNDO:
        // Ask serves only to show the text and wait for a key or click; its answer is not used,
        // here or in the save command below.
        if (IsPbemGameInProgress())
            Ask("Undo may not be used in email games.  Press a key to continue...");
        else
            StoreUnitRecord();
        break;
    case ORDER_CMD_SAVE:
        if (IsPbemGameInProgress())
            Ask("Email Games are auto-saved.  Press any key to continue game...");
        else
            RunSaveGameListScreen(0);
        break;
    case ORDER_CMD_END_TURN:
        EndTurn(s);
        break;
    case ORDER_CMD_EXIT:
        ExitGame(s);
        break;
    default:
        // No debug command in a PBEM or tournament game.
        if (id >= ORDER_CMD_CHEAT_FIRST && id < ORDER_CMD_CHEAT_FIRST + 8 && !CheatModeActive()) {
            s.map.redraw = false;
        } else if (id >= ORDER_CMD_CHEAT_FIRST && id < ORDER_CMD_CHEAT_FIRST + 5) {
            // The first five cheats give the results 1 to 5: the first id gives 0 + 1 = 1 and the
            // fifth 4 + 1 = 5. They then end the phase at once, without a question.
            gCheatResult = static_cast<int8_t>(id - ORDER_CMD_CHEAT_FIRST + 1);
            gScenario.turn = 99;
            gOrdersPhaseDone = 1;
            s.map.done = true;
        } else if (id == ORDER_CMD_CHEAT_FIRST + 5 && u >= 0) {
            DestroyUnit(u, 1, -1);
            // The destroyed unit cannot stay current, so the next one in order takes its place.
            Select(s, NextUnitInOrder(u, s.map.side, 0));
        } else if (id == ORDER_CMD_CHEAT_FIRST + 7 && u >= 0) {
            const bool crew = gUnit[u].oobIndex == OOB_TYPE_CREW;
            // The first argument takes a vehicle and the second a crew; -1 leaves the other
            // partner open. A result that is no valid index leaves the current unit as it was.
            const int16_t r = crew ? RecrewVehicle(-1, u, 0) : RecrewVehicle(u, -1, 0);
            if (r >= 0 && r < gUnitCount) Select(s, r);
        } else
            FurtherCommand(s, id);
        break;
    }
}

// The commands that open other screens or give orders beyond moving and firing.
void FurtherCommand(OrdersStateRec& s, int16_t id) {
    // Not const, unlike in Command: the support order reads it again after a new selection, and
    // the rally screen changes it through a pointer.
    int16_t u = s.map.unit;
    switch (id) {
    case ORDER_CMD_SUPPORT:
        // Falls back to the side's first unit when there is no current unit, when gHqMenuUnit is
        // empty, or when the unit belongs to the other side. u has to be read again afterwards.
        if (u < 0 || gHqMenuUnit < 0 || gUnit[u].side != s.map.side)
            Select(s, FirstOrdersUnit(s.map.side));
        u = s.map.unit;
        if (u < 0) break;
        if (CanCallSupportFire(u)) {
            RunSupportMissionScreen(u, 1);
            CentreViewOnHex(gLoc[u].x, gLoc[u].y, 0, s.map.side);
        } else {
            char text[48];
            // The name is cut to 15 characters and the rest takes 23, so with the closing zero at
            // most 39 of the 48 bytes are used.
            std::snprintf(text, sizeof text, "%.15s can't assign artillery", gUnit[u].name);
            ShowMessage(text, true);
        }
        break;
    case ORDER_CMD_RALLY:
        if (u >= 0) TryRally(u, 1);
        break;
    case ORDER_CMD_AREA_FIRE:
        OrderAreaFire(u, s.map.side);
        break;
    case ORDER_CMD_SMOKE:
        OrderDirectSmoke(u, s.map.side);
        break;
    case ORDER_CMD_ROSTER: {
        const int16_t r = RunUnitRosterScreen(s.map.side, 1);
        const int16_t picked = r >= 0 ? FollowCarrierChain(r) : -1;
        // A cancelled roster, a bad index or a unit worse than routed leaves the current unit
        // unchanged.
        if (picked < 0 || picked >= MAX_UNITS || gUnit[picked].status > UNIT_STATUS_ROUTED) break;
        Select(s, picked);
        CentreOnUnit(picked);
        // A unit whose column is outside the map cannot be shown on it, so its unit screen opens
        // instead.
        if (gLoc[picked].x < 0 || gLoc[picked].x >= MapWidth()) ShowUnitInfo(s);
        break;
    }
    case ORDER_CMD_HQ_MENU:
        if (u < 0) break;
        // Cleared first so that a choice made in the menu can be told from none: if it is still
        // negative afterwards, the old unit is selected again.
        gHqMenuUnit = -1;
        RunHqMenu(gUnit[u].formation);
        ComputeScreenLayout(1);
        Select(s, FollowCarrierChain(gHqMenuUnit >= 0 ? gHqMenuUnit : u));
        CentreOnUnit(s.map.unit);
        break;
    case ORDER_CMD_RALLY_HEX:
        if (u >= 0) {
            // The screen is given the address of the local copy and may put another unit there;
            // that one is selected only if it is a valid index.
            RunRallyPointScreen(&u);
            if (u != s.map.unit && u >= 0 && u < gUnitCount) Select(s, u);
        }
        break;
    case ORDER_CMD_BAIL_OUT:
        // A refused order hands back the same unit, so it is simply selected again.
        if (u >= 0) Select(s, OrderBailOut(u));
        break;
    case ORDER_CMD_REPLAY:
        OrderReplay(s.map.side);
        break;
    default:
        break;
    }
}

// Keys of the unit screen, the chosen weapon, reversing and cover.
void FurtherKey(OrdersStateRec& s, int key) {
    const int16_t u = s.map.unit;
    if (u < 0) return;
    switch (key) {
    case ' ':
        ShowUnitInfo(s);
        break;
    case 'w':
        OrderFireSelectedWeapon(u, gActingUnitCanFire != 0);
        break;
    case '8':
        ReverseUnit(u, static_cast<int16_t>(s.map.side), 1);
        ShowMoveRange(u);
        break;
    case 'c':
        OrderTakeCover(u, 0);
        break;
    case 'd':
    case '`':
        OrderSmokeDischargers(u);
        break;
    default:
        break;
    }
}

// A display switch and its note.
void Toggle(uint8_t* flag, const char* on, const char* off) {
    *flag = *flag ? 0 : 1;
    ShowBarMessage(*flag ? on : off, 5, 5, 1000);
}

// The screen's own keys; false for a key that is none of them.
bool KeyTable(OrdersStateRec& s, int key) {
    switch (key) {
    case '\r':
        // Enter stands in for a left click. The redraw must be down as well, because MapInput
        // passes over the click while a redraw is waiting.
        gLeftClick = 1;
        s.map.redraw = false;
        break;
    case '.':
        gPref[PREF_HEX_SIDE] = gPref[PREF_HEX_SIDE] ? 0 : 1;
        break;
    case '1':
        RunPbemSecurityReport(1);
        break;
    case 'a':
        // Read by MoveTo: while it is on, a click on an empty hex moves the whole formation
        // instead of the current unit.
        gFormationOrderMode = gFormationOrderMode ? 0 : 1;
        break;
    case ' ':
    case 'w':
    case '8':
    case 'c':
    case 'd':
    case '`':
        FurtherKey(s, key);
        break;
    case '|':
        Toggle(&gHideWrecks, "DISABLED wrecks display", "ENABLED wrecks display");
        break;
    default:
        return false;
    }
    return true;
}

// The unit picked at the cursor: the pick's own, else the first one on the hex that the side
// may see.
int16_t PickedUnit(int side) {
    // The pick's own unit wins over the scan, provided it still stands on the cursor's hex, which
    // matters where several units share a hex.
    if (gSelectedUnit >= 0 && gSelectedUnit < gUnitCount && gLoc[gSelectedUnit].x == gCursorX &&
        gLoc[gSelectedUnit].y == gCursorY)
        return gSelectedUnit;
    // The lowest index wins. Carried units are passed over, and a hidden enemy is not given away:
    // its hex counts as empty and gives -1.
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (gUnit[i].inUse && gUnit[i].carrier < 0 && gLoc[i].x == gCursorX &&
            gLoc[i].y == gCursorY && (gLoc[i].side == side || !gLoc[i].hidden))
            return i;
    return -1;
}

// Range and hit chance of the enemy under the cursor in the message bar.
void ShowRangeAndHitChance(int16_t u, int16_t picked) {
    const uint16_t range = UnitDistance(u, picked);
    int16_t chance = GetShownHitChance(u, picked);
    // A negative chance is shown as 0%.
    if (chance < 0) chance = 0;
    DrawUnitStatusLine(picked, 0);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(200, 2, "RANGE: %u", range);
    PrintTextAt(200, 12, "HIT CHANCE: %d%%", chance);
    RestoreTextState(saved);
    PumpAndPresent();
}

void RightClick(OrdersStateRec& s) {
    if (!SelectHexByRightClick(static_cast<int16_t>(s.map.side))) return;
    // From here on the click has been used, so the later handlers of the pass are skipped even
    // when there is no current unit.
    s.map.redraw = true;
    const int16_t u = s.map.unit;
    if (u < 0) return;
    BuildHexOccupancyMap(static_cast<int16_t>(s.map.side));
    const int16_t picked = PickedUnit(s.map.side);
    // A click on the unit's own hex opens its screen and returns before FaceHex, so it neither
    // turns the unit nor takes away the undo.
    if (gCursorX == gLoc[u].x && gCursorY == gLoc[u].y) {
        ShowUnitInfo(s);
        return;
    }
    const bool enemy = picked >= 0 && gLoc[picked].side != s.map.side;
    FaceHex(u, gCursorX, gCursorY, enemy ? FACE_SEEN_ENEMY : FACE_AS_KIND_ALLOWS);
    // Done after the turn, because what the unit sees depends on its facing; the line-of-sight
    // test below reads the list afterwards.
    UpdateUnitSpotting(u, 3, 1);
    MarkArcVisibleHexes(u); // what the unit sees the way it now faces
    gUndoUnit = -1;         // a facing change cannot be undone
    if (!enemy) return;
    // Range and hit chance need a line of sight from the current unit; the summary panel is drawn
    // for the picked enemy without one.
    if (gLosList[u][picked]) ShowRangeAndHitChance(u, picked);
    DrawUnitSummaryPanel(picked);
}

// Each step of a move is shown, and recorded so for the other side's replay.
void ShowMoveStep(int side) {
    // With no channel recording, the extra redraw for each step is left out altogether.
    if (!IsAnyChannelRecording()) return;
    RedrawMapView(1, side);
    // The frame is recorded here only when no present hook is installed.
    if (!gPresentHook) RecordShownFrame();
}

// Moves along a path worked out once, before the first step, and not corrected on the way. A hex
// next to the unit is entered directly, without the path. Each step may end in boarding, loss, an
// interruption or a refusal, and the tests after the step sort these out before the next one.
void MoveTo(OrdersStateRec& s, int16_t x, int16_t y) {
    int16_t u = s.map.unit;
    UnitRec& unit = gUnit[u];
    // Tested before the formation order, so a clicked unit with 200 or more points used also keeps
    // its formation from being sent.
    if (unit.movePointsUsed > 199) return;
    if (gFormationOrderMode) {
        // The whole formation heads for the hex, each unit to its place in the formation's shape.
        gCurrentFormation = gSelectedFormation = unit.formation;
        PlayUnitMoveSound(u);
        MoveFormationToHex(unit.formation, x, y);
        return;
    }
    // Reset only before the unit has spent any points, so a move continued later keeps its last
    // direction.
    if (ReadyOrPinned(u) && unit.movePointsUsed == 0) unit.lastMoveDir = 9;
    ClearMessagePane();
    DrawUnitStatusLine(u, 1);
    DrawTurnHeader();
    gMoveInterrupted = 0;
    BuildHexOccupancyMap(static_cast<int16_t>(s.map.side));
    int16_t k = FindHexPath(u, 32000, gLoc[u].x, gLoc[u].y, x, y);
    const int16_t d = HexDistance(gLoc[u].x, gLoc[u].y, x, y);
    // No path to a hex two or more away ends the order. At distance 1 the step is tried even
    // without one.
    if (k < 1 && d >= 2) return;
    SelectUnitRecord(u);
    int steps = 0;
    for (;;) {
        int16_t sx = x, sy = y;
        if (d > 1) {
            if (k < 1) break;
            // The path is stored backwards and k counts down: with k = 3 the steps are read from
            // entries 2, 1 and 0.
            sx = gPathSteps[k - 1].x;
            sy = gPathSteps[k - 1].y;
        }
        const uint8_t stepped = MoveUnitOneHex(sx, sy, u, 2, 1, 0, 0);
        --k;
        // The second test runs only after a successful step, so the sound is played once, at the
        // first hex really entered.
        if (stepped == 1 && ++steps == 1) PlayUnitMoveSound(u);
        if (gUnit[u].carrier >= 0) {
            // The carrier becomes current, but u still names the unit that moved; the code after
            // the loop relies on that.
            Select(s, gUnit[u].carrier);
            break;
        }
        if (!gUnit[u].inUse) {
            // The mover was lost on the way, so another unit of the side takes over, and nothing
            // more is done for the lost one after the loop.
            Select(s, FindNextUnitOfSide(s.map.side, u, 0));
            break;
        }
        if (gUnit[u].status < UNIT_STATUS_DESTROYED) ScrollViewToHex(gLoc[u].x, gLoc[u].y);
        ShowMoveStep(s.map.side);
        // Any result other than 1 means the unit did not enter the hex as ordered, and trying the
        // rest of the path would start from the wrong place.
        if (gMoveInterrupted || stepped != 1) break;
        if (gLoc[u].x == x && gLoc[u].y == y) break;
        if (d <= 1 || k < 1) break;
    }
    if (!gUnit[u].inUse) return;
    if (gUnit[u].carrier >= 0) {
        // A soldier or an assault boat that boarded is heard getting on.
        const uint8_t category = gUnitClassCategory[gUnit[u].unitClass];
        if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT ||
            gUnit[u].unitClass == UNIT_CLASS_ASSAULT_BOAT)
            PlaySoundEffect(1);
        return;
    }
    const int16_t col = gLoc[u].x;
    // Only a unit worse than pinned leaves by the side edges. On a map 100 columns wide these are
    // columns 0, 1 and 99 up.
    if ((col <= 1 || col >= MapWidth() - 1) && !ReadyOrPinned(u)) {
        RemoveObjectFromMap(u);
        // Set after the unit has been taken off the map; the orders test this mark to refuse it
        // from now on.
        gUnit[u].offMap = 1;
        char text[40];
        std::snprintf(text, sizeof text, "%.15s EXITS MAP", gUnit[u].name);
        ShowMessage(text, true);
    }
    if (gPref[PREF_MOVE_RADIUS] == 1) ShowMoveRange(u);
}

void FireAtClicked(OrdersStateRec& s, int16_t t) {
    const int16_t u = s.map.unit;
    UnitRec& unit = gUnit[u];
    const int16_t old = unit.target;
    // The unit turns first, then spotting is updated, because the sight test below depends on the
    // new facing.
    FaceHex(u, gLoc[t].x, gLoc[t].y, FACE_FIRING_AT);
    UpdateUnitSpotting(u, 3, 1);
    int16_t shots = 0;
    // shots stays 0 when there is no chance of a hit, so one test covers both that case and empty
    // weapons. Otherwise it is the largest count among the four slots, and one loaded weapon is
    // enough.
    if (GetBestHitChance(u, t) > 0)
        for (int slot = 0; slot < 4; ++slot) shots = std::max(shots, StatusShotsLeft(u, slot));
    const bool seen = gLosList[u][t] == 1;
    if (shots > 0 && seen) {
        // The target is stored only when it changes, and before the shot, which is not told the
        // target directly.
        if (t != old) SelectUnitTarget(u, t);
        FireUnitAtTarget(u, -1);
        if (gFireDone) UpdateUnitSpotting(u, 2, 0);
    }
    ShowMoveRange(u);
}

void LeftClick(OrdersStateRec& s) {
    if (!PickHexUnderMouse()) return;
    s.map.redraw = true;
    BuildHexOccupancyMap(static_cast<int16_t>(s.map.side));
    const int16_t picked = PickedUnit(s.map.side);
    const int16_t u = s.map.unit;
    // The cases are tried in order: the unit itself, a friend to select, an empty hex to move to,
    // an enemy to fire at. A friend worse than routed matches none of them, so the click does
    // nothing more.
    if (picked >= 0 && picked == u) {
        if (ReadyOrPinned(u) && gPref[PREF_MOVE_RADIUS] == 1) ShowMoveRange(u);
    } else if (picked >= 0 && gLoc[picked].side == s.map.side &&
               gUnit[picked].status <= UNIT_STATUS_ROUTED) {
        Select(s, picked);
        gHqMenuUnit = picked;
    } else if (picked < 0 && u >= 0 &&
               (gUnit[u].status == UNIT_STATUS_READY ||
                (gUnit[u].status == UNIT_STATUS_PINNED &&
                 gUnitClassMoveType[gUnit[u].unitClass] != MOVE_FOOT))) {
        // A ready unit may move; a pinned one only if its class does not move on foot.
        MoveTo(s, gCursorX, gCursorY);
    } else if (picked >= 0 && u >= 0 && gLoc[picked].side != s.map.side) {
        FireAtClicked(s, picked);
    }
}

void EndOfPass(OrdersStateRec& s) {
    const int16_t u = s.map.unit;
    // A current unit worse than routed is replaced, so that no order goes to a wreck. A carried
    // one is left alone.
    if (u >= 0 && gUnit[u].status > UNIT_STATUS_ROUTED && gUnit[u].carrier < 0) {
        const int16_t next = NextUnitInOrder(u, s.map.side, 0);
        // If the search gives the same unit back there is nothing to change to, and asking for a
        // redraw would repeat in every pass.
        if (next != u) {
            ClearHexHighlights();
            Select(s, next);
            CentreOnUnit(next);
            s.map.redraw = true;
        }
    }
    if (s.scrolled) {
        s.scrolled = false;
        // After scrolling only the overview and the map are drawn again, in place of the full
        // redraw with its buttons and texts.
        s.map.redraw = false;
        DrawOverviewMap(s.map.side, 1);
        RedrawMapView(1, s.map.side);
    }
}

// The map's own input of a pass: the right click, the overview panel and the left click, the
// first that acts skipping the later ones, then the checks at the end of the pass.
void MapInput(OrdersStateRec& s) {
    // The redraw request doubles as the sign that a handler has acted, so a handler that uses up a
    // click must raise it.
    if (!s.map.redraw) RightClick(s);
    if (!s.map.redraw && HandleOverviewClick(s.map.side, 1)) s.map.redraw = true;
    if (!s.map.redraw && s.map.unit >= 0) LeftClick(s);
    EndOfPass(s);
}

// The screen as the shared loop drives it.
void SetUpLoop(OrdersStateRec& s, int side) {
    MapScreenRec& m = s.map;
    m.side = side;
    // No unit yet: RunOrdersScreen selects one after the set-up and before the loop starts.
    m.unit = -1;
    m.redraw = true;
    // Must be set before any callback runs. The lambdas below capture nothing and find the
    // screen's state through this pointer.
    m.screen = &s;
    m.helpPage = 2;
    m.preferencesCaller = 0;
    m.overviewAfterZoom = true;
    m.rows = kSharedCommands;
    m.rowCount = static_cast<int>(std::size(kSharedCommands));
    m.draw = [](MapScreenRec& r) { FullRedraw(Orders(r)); };
    // The status line keeps its own unit, the one under the mouse.
    m.polled = [](MapScreenRec& r, int16_t) { gActingUnit = r.unit; };
    m.command = [](MapScreenRec& r, int16_t id) { Command(Orders(r), id); };
    m.key = [](MapScreenRec& r, int key) { return KeyTable(Orders(r), key); };
    m.scrolled = [](MapScreenRec& r) { Orders(r).scrolled = true; };
    m.mapInput = [](MapScreenRec& r) { MapInput(Orders(r)); };
    m.stepTo = [](MapScreenRec& r, int16_t unit) { StepTo(Orders(r), unit); };
    // Makes the first full redraw run the security report and bring in the reinforcements.
    s.firstRedraw = true;
}

} // namespace

// Gives the lowest-numbered unit of the side that is in use and no worse than routed, or -1 if
// there is none. If that unit is carried, its carrier is returned: with unit 3 riding in unit 12
// the result is 12.
int16_t FirstOrdersUnit(int side) {
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.status > UNIT_STATUS_ROUTED) continue;
        return u.carrier >= 0 ? FollowCarrierChain(i) : i;
    }
    return -1;
}

void RunOrdersScreen(int side) {
    OrdersStateRec s{};
    SetUpLoop(s, side);
    ComputeScreenLayout(1);
    ClearActiveMenus();
    // The results of an earlier run are cleared before the loop, so what the caller finds
    // afterwards comes from this turn.
    gBattleQuit = 0;
    gOrdersPhaseDone = 0;
    gPbemTurnSaved = 0;
    // The other side's channel keeps its turn for the replay: this turn goes onto this side's.
    DisableChannelRecording(1 - side);
    StartRecordingChannel(static_cast<int16_t>(side));
    AutoSaveGame(side);
    gFormationOrderMode = 0;
    gCurrentSide = static_cast<int16_t>(side);
    gViewSide = static_cast<uint8_t>(side);
    BuildHexOccupancyMap(static_cast<int16_t>(side));
    // Units still waiting to arrive are kept off the map, out of cover and hidden, whatever they
    // were set to before.
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (gUnit[i].reinfTurn > 0) {
            gUnit[i].offMap = 1;
            gUnit[i].dugIn = 0;
            gLoc[i].hidden = 1;
        }
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.isVehicle && u.status > UNIT_STATUS_ROUTED && !u.airborne && !u.offMapSupport &&
            gLoc[i].hidden)
            gLoc[i].hidden = 0; // its wreck shows
    }
    Select(s, FirstOrdersUnit(side));
    if (s.map.unit >= 0) {
        gCursorX = gLoc[s.map.unit].x;
        gCursorY = gLoc[s.map.unit].y;
    } else {
        gCursorX = gCursorY = -1;
    }
    // The cursor must lie at least one hex inside the map: for a width of 100, columns 1 to 98
    // pass. A unit on the edge or off the map, or no unit at all, puts it on the scenario's first
    // vhX and vhY entry instead.
    if (gCursorX < 1 || gCursorX > MapWidth() - 2 || gCursorY < 1 || gCursorY > MapHeight() - 2) {
        gCursorX = gScenario.vhX[0];
        gCursorY = gScenario.vhY[0];
    }
    WipeScreenPage(PALETTE_BLACK);
    CentreViewOnHex(MapWidth() / 2, MapHeight() / 2, 0, side);
    RunSpottingRuns(side);
    PlaceUnitFlagMarkers();
    // Clicks made while the screen was being prepared are dropped, so they do not become orders in
    // the first pass.
    ClearMouseClicks();
    gHqMenuUnit = gSelectedUnit = s.map.unit;
    RunMapScreenLoop(s.map);
    ClearMouseClicks();
    ClearHexHighlights();
    // The last current unit is left here for later use, since the state record ends with this
    // function.
    gHqMenuUnit = s.map.unit;
    CloseMenu(&gOrdersMenu);
    ClearActiveMenus();
    gActingUnit = -1;
    gMapInfoLine = 0;
    // Set however the loop came to an end, so the phase counts as done once this returns.
    gOrdersPhaseDone = 1;
}
