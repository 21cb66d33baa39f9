// The scenario editor set-up screen (see scenario_editor_setup.h). Its ids are its own (they differ
// from the quick battle's); the flag grid, the battle types, the date steps and the timed step are
// the quick battle's functions. The purchase, deployment, map, preferences and list screens run
// inside it and return to it, after which the whole screen is built again.
#include "frontend/scenario_editor_setup.h"

#include <cstdio>
#include <cstring>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/start_lines.h"
#include "combat/message_pause.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/battle_date_rules.h"
#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/battle_types.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/player_control_screen.h"
#include "frontend/preferences_screen.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "frontend/side_styles.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_edit_screen.h"
#include "maps/map_generator.h"
#include "maps/map_reset.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/deployment_screen.h"
#include "screens/op_fire_filter.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Lets the player set up a scenario in a loop: Build draws the screen from the current settings,
// PollMenus yields an id, and ActOnScenarioEditorId changes a setting or runs another screen and
// asks for a rebuild. The settings themselves live in gScenario and other globals; gEd holds what
// the screen needs for itself. A new nation or date just marks the battle location as pending, and
// the next Build picks it. ResetScenarioEditorSetup must run first, and leaving writes a backup
// before LeaveSetup clears the editor's flags.
constexpr int ID_NATION_P1 = 1000, ID_NATION_P2 = 1001;
// The player number 0 or 1 is added to these, so AUTO takes 1300 and 1301 and DEPLOY 1302 and
// 1303. AUTO must stay below DEPLOY, because the handler tells them apart by that.
constexpr int ID_BUY = 1200, ID_AUTO = 1300, ID_DEPLOY = 1302;
constexpr int ID_RANDOM = 1400, ID_CUSTOM = 1401, ID_EDIT = 1402, ID_TIMED = 1404;
constexpr int ID_LOAD = 1500, ID_SAVE = 1501, ID_SEASON = 1600;
constexpr int ID_VIS_UP = 1900, ID_VIS_DOWN = 1901, ID_LOCK = 1902, ID_SWAP = 1903,
              ID_TOURNEY = 1906;
// The battle types take 170 to 174 for five types. Ids here must stay above 1, as the main loop
// ignores 1 and below.
constexpr int ID_TYPE_FIRST = 170, ID_PREFERENCES = 197, ID_EXIT = 198, ID_NAME = 199,
              ID_MAP_SIZE = 209;
constexpr int VISIBILITY_MAX = 90, PURCHASE_ALLOWANCE = 65000, MONEY_AFTER_PURCHASE = 100;
// Choosing one of these two nations does not ask for a new battle location.
constexpr int NATION_ISRAEL = 4, NATION_FRANCE = 6;
// Characters of a location name; the buffer has one more for the terminator.
constexpr int NAME_INPUT = 30;

// The hot zones of the battle-type picture, in type order.
constexpr int16_t kTypeZoneX[BATTLE_TYPES][2] = {
    {228, 262}, {263, 296}, {297, 330}, {331, 366}, {367, 398}};

const char* const kMonthName[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

// One entry per season value, in the order of SEASON_*: the caption names the season in force and
// next the one a press brings.
struct SeasonButtonRec {
    const char* caption;
    const char* help;
    uint8_t next; // the season the button sets
};
// By the season shown: pressing it steps desert, winter, summer, desert.
constexpr SeasonButtonRec kSeasonButtons[3] = {
    {"Desert", "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for Summer",
     SEASON_WINTER},
    {"Summer", "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter",
     SEASON_DESERT},
    {"Winter", "Use Winter Terrain for map Builds- Press once for Summer, Press twice for Desert",
     SEASON_SUMMER},
};

ButtonMenuRec gEditorSetupMenu;

// The screen's own state, set back to these defaults by ResetScenarioEditorSetup.
struct EditorSetupRec {
    int player = 0; // whose nation the flag buttons set
    // Asks the main loop for a Build, which clears it; true at first so that the screen is drawn
    // at once.
    bool redraw = true;
    // Set by a change of nation or date and used up by the next Build.
    bool pickLocation = false;
    bool exit = false;
    // Keeps the last known type for when the two missions match none.
    int battleType = 2;
    uint8_t season = SEASON_SUMMER;
    // Slot of the scenario last loaded; -1 hides the lines about it.
    int loadedSlot = -1;
};
EditorSetupRec gEd;

void DrawFrame(int frame, int x, int y) {
    // Without the shapes or the full pane the picture is left out and the screen goes on.
    if (gScreenShapes && gPanes[PANE_SLOT_FULL])
        DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

void TextButton(int id, int x, int y, const char* caption, const char* help) {
    // The style is switched on for this one button and off again after it, so flags, arrows and
    // later buttons do not inherit it. SmallButton and BigButton do the same with another picture
    // or colour scheme.
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme1};
    AddPictureButton(&gEditorSetupMenu, id, x, y, gScreenShapes, 258, "%s", caption);
    gButtonStyle.on = 0;
    SetButtonHelp(id, "%s", help);
}

void SmallButton(int id, int x, int y, const char* caption, const char* help) {
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme1};
    AddPictureButton(&gEditorSetupMenu, id, x, y, gMenuButtonShapes, 40, "%s", caption);
    gButtonStyle.on = 0;
    SetButtonHelp(id, "%s", help);
}

void BigButton(int id, int x, int y, const char* caption, const char* help) {
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    AddPictureButton(&gEditorSetupMenu, id, x, y, gScreenShapes, 8, "%s", caption);
    gButtonStyle.on = 0;
    SetButtonHelp(id, "%s", help);
}

void Arrow(int id, int x, int y, bool up, const char* help) {
    // Drawn with an empty caption and without setting a style, so it relies on the other helpers
    // having switched theirs off.
    AddPictureButton(&gEditorSetupMenu, id, x, y, gScreenShapes, up ? 275 : 280, "%s", "");
    SetButtonHelp(id, "%s", help);
}

// The first three of the location's generator overrides: season, urbanisation and arid.
void ClearLocationOverrides() {
    gSeasonRequest = 0;
    gUrbanisationRequest = 0;
    gArid = 0;
}

void PickLocation() {
    SetUpBattleLocation();
    PickSideMapEdges();
}

void DrawLabels() {
    SetTextInk(PALETTE_FIRE);
    PrintTextAt(55, 330, "TERRAIN TYPE");
    PrintTextAt(119, 270, "MAP");
    PrintTextAt(152, 330, "MAP SIZE");
    PrintTextAt(145, 375, "SCENARIO");
    PrintTextAt(473, 288, "BATTLE DATE");
    PrintTextAt(64, 375, "MAP SIDES");
    // Both labels come from player 1's edge alone, so they cannot name the same side twice.
    const bool left = gScenario.homeEdge[0] == 0;
    PrintTextAt(230, 340, "%s", left ? "PLAYER 1 (LEFT)" : "PLAYER 1 (RIGHT)");
    PrintTextAt(326, 340, "%s", left ? "PLAYER 2 (RIGHT)" : "PLAYER 2 (LEFT)");
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(292, 300, "VISIBILITY");
}

void DrawDateAndVisibility() {
    DrawFrame(292, 443, 300);
    SetTextInk(PALETTE_HEADING_2);
    // Months count from 1: January gives 12 % 12 = 0 and December 23 % 12 = 11. A month of 0 would
    // show as December instead of reading outside the table.
    const char* month = kMonthName[(gScenario.month + 11) % 12];
    // Years count from 1900: 44 is shown as 1944, and 105 becomes 2005 with the two digits padded.
    if (gScenario.year < 100)
        PrintTextCentred(443, 305, 545, 323, "%s 19%d", month, gScenario.year);
    else
        PrintTextCentred(443, 305, 548, 323, "%s 20%.2d", month, gScenario.year - 100);
    DrawFrame(274, 293, 310);
    PrintTextCentred(292, 319, 322, 328, "%d", gScenario.visibility);
}

void AddFlagButtons() {
    AddNationFlagGrid(&gEditorSetupMenu);
    for (int p = 0; p < 2; ++p) {
        const int id = ID_NATION_P1 + p;
        AddPictureButton(&gEditorSetupMenu, id, p == 0 ? 233 : 360, 310, gScreenShapes,
                         GetNationFlagIcon(gScenario.nation[p], FLAG_KIND_CHOICE), "%s", "");
        SetButtonHelp(id, "Set player %d nationality (%s)", p + 1, NationName(gScenario.nation[p]));
    }
    // Marks the player whose nation the flag grid sets. The state changes after the button was
    // added, so it is drawn once more.
    SetButtonState(&gEditorSetupMenu, ID_NATION_P1 + gEd.player, BUTTON_PRESSED);
    RedrawButton(&gEditorSetupMenu, ID_NATION_P1 + gEd.player, 0);
}

void AddCommandButtons() {
    for (int p = 0; p < 2; ++p) {
        const int x = p == 0 ? 233 : 332;
        char help[40];
        std::snprintf(help, sizeof help, "Buy Units for Player %d", p + 1);
        TextButton(ID_BUY + p, x, 350, "BUY", help);
        std::snprintf(help, sizeof help, "Deploy Units for Player %d", p + 1);
        TextButton(ID_DEPLOY + p, x, 385, "DEPLOY", help);
        std::snprintf(help, sizeof help, "Auto-Deploy Units for Player %d", p + 1);
        TextButton(ID_AUTO + p, x, 420, "AUTO", help);
    }
    // An unexpected season is shown as summer. The id carries the season shown, which is how the
    // press finds its table entry again.
    const int season = gEd.season <= SEASON_WINTER ? gEd.season : SEASON_SUMMER;
    TextButton(ID_SEASON + season, 52, 340, kSeasonButtons[season].caption,
               kSeasonButtons[season].help);
    SmallButton(ID_CUSTOM, 50, 280, "CUSTOM", "Load a saved Map");
    SmallButton(ID_RANDOM, 50, 295, "RANDOM", "Let the Computer Generate a Random Map");
    SmallButton(ID_EDIT, 50, 310, "EDIT", "Go to the Map Editor and Build a Map");
    char text[100];
    if (gTimedSetting > 0) {
        std::snprintf(text, sizeof text, "Timed Objectives - %d", gTimedSetting);
        SmallButton(ID_TIMED, 422, 270, text, "");
        SetButtonHelp(ID_TIMED, "Timed Objectives are worth %d points.  Press to change settings.",
                      gTimedSetting);
    } else {
        SmallButton(ID_TIMED, 422, 270, "Timed Objectives OFF",
                    "Timed Objectives are OFF.  Press to change settings.");
    }
    // Height comes first, then width, as the help line says.
    std::snprintf(text, sizeof text, "%dx%d", gMaxY, gMaxX);
    TextButton(ID_MAP_SIZE, 132, 340, text, "");
    SetButtonHelp(ID_MAP_SIZE,
                  "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.",
                  gMaxY, gMaxX);
    TextButton(ID_LOAD, 132, 385, "Load", "Load a Scenario File");
    TextButton(ID_SAVE, 132, 420, "Save", "Save a Scenario File");
    // The lower button depends on the lock: locked sides offer the tournament save, free sides
    // offer the swap, both in the same place.
    if (gFixedHomeEdges) {
        TextButton(ID_LOCK, 52, 385, "Locked",
                   "Scenario Map Sides are LOCKED - press to allow exchange");
        TextButton(ID_TOURNEY, 52, 420, "Tourney",
                   "Save this scenario as a Tournament Game Scenario");
    } else {
        TextButton(ID_LOCK, 52, 385, "Free",
                   "Scenario Map Sides are UNLOCKED - press to LOCK map sides");
        TextButton(ID_SWAP, 52, 420, "Swap", "Exchange player map sides for the scenario");
    }
    // The larger buttons use another font when it is loaded and the text font otherwise; the font
    // is set back for what follows.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    BigButton(ID_NAME, 440, 350, "NAME", "");
    SetButtonHelp(ID_NAME, "Name battle location (= %.30s)\n", gScenario.locationName);
    BigButton(ID_PREFERENCES, 440, 385, "PREFERENCES", "Go to the Preference Menu");
    BigButton(ID_EXIT, 440, 420, "EXIT", "Cancel this battle");
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    AddSetupDateArrows(&gEditorSetupMenu);
    Arrow(ID_VIS_UP, 324, 312, true, "");
    Arrow(ID_VIS_DOWN, 324, 324, false, "");
    SetButtonHelp(ID_VIS_UP, "visibility is %d, press to increase", gScenario.visibility);
    SetButtonHelp(ID_VIS_DOWN, "visibility is %d, press to decrease", gScenario.visibility);
    for (int t = 0; t < BATTLE_TYPES; ++t) {
        AddMenuHotZone(&gEditorSetupMenu, ID_TYPE_FIRST + t, kTypeZoneX[t][0], 280,
                       kTypeZoneX[t][1], 310);
        SetButtonHelp(ID_TYPE_FIRST + t, "%s", BattleTypeHelp(t));
    }
}

void Build() {
    int dx, dy;
    ReseedRandomFromClock();
    DefineScreenPanes(&dx, &dy);
    // The missions decide the type shown, so a loaded scenario brings its own. A negative answer,
    // no matching type, keeps the former one.
    const int type = BattleTypeOfMissions();
    if (type >= 0) gEd.battleType = type;
    StopPaletteCycling();
    gControlMode = static_cast<uint16_t>(ControlModeOfIndex(2));
    ActivateMenu(&gEditorSetupMenu);
    LoadButtonShapes("battle.shp");
    // Done before anything is drawn, because the side labels show the home edges and the NAME
    // button's help shows the location name.
    if (gEd.pickLocation) {
        gLocationState = 0;
        ClearLocationOverrides();
        PickLocation();
    }
    OpenSetupScreenMenu(&gEditorSetupMenu, dx, dy);
    UpdateStatusLine(0, 0);
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    AddFlagButtons();
    AddCommandButtons();
    DrawLabels();
    DrawDateAndVisibility();
    SetTextInk(PALETTE_HEADING);
    PrintTextCentred(225, 251, 411, 261, "%s", kBattleTypes[gEd.battleType].caption);
    // The pictures start at frame 1 for type 0.
    DrawFrame(gEd.battleType + 1, 233, 268);
    if (gEd.loadedSlot >= 0) {
        SetTextInk(PALETTE_FIRE);
        PrintTextAt(440, 330, "Scenario Loaded: %3.3d", gEd.loadedSlot);
        // Read again for each build because gScenarioComment is shared; the backup, for one,
        // writes its own text there.
        ReadScenarioComment(gEd.loadedSlot);
        PrintTextAt(440, 340, "%.30s", gScenarioComment);
    }
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    // Cleared at the end, together with gFullRedraw below. The loop builds for either of them, so
    // one left set would rebuild on every pass.
    gEd.redraw = false;
    gEd.pickLocation = false;
    gFullRedraw = 0;
}

// A short message on the top text line for a second.
void SayOnTopLine(const char* text) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    if (gPanes[PANE_SLOT_TEXT_WINDOW]) VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_FRAME);
    PrintTextAt(8, 4, "%s", text);
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(1000);
}

// Covers units and foxholes, both ranges with their last entry. Saving sets 1; buying, loading and
// the tournament save set 0.
void SetObjectsHidden(uint8_t hidden) {
    for (int n = LOC_UNIT_FIRST; n <= LOC_UNIT_LAST; ++n) gLoc[n].hidden = hidden;
    for (int n = LOC_FOXHOLE_FIRST; n <= LOC_FOXHOLE_LAST; ++n) gLoc[n].hidden = hidden;
}

void Buy(int side) {
    // Each visit starts with nothing spent and the full allowance, so units bought earlier do not
    // count against it.
    gSpent = 0;
    gMineBuy = 0;
    gAllowed = PURCHASE_ALLOWANCE;
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    // The side's headquarters must exist before the purchase: DeleteLastFormation protects the
    // formation of the side's first unit.
    if (CountSideUnits(side) == 0) BuyHqFormation(side);
    gOwnNation[side] = gScenario.nation[side];
    gCapturedMode = 0;
    // Takes EXIT and Esc away from the purchase screen, so DONE is the way out. It must be cleared
    // again below, or the next battle's purchase would lack its EXIT.
    gPurchaseNoExit = 1;
    if (RunPurchaseScreen(side)) {
        PlaceSidesAtStart(side);
        SetObjectsHidden(0);
        gMoney = MONEY_AFTER_PURCHASE;
    }
    // Adds this visit to the player's total, which works because gMineBuy started at 0: visits
    // with 5 and 10 leave 15.
    gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] + gMineBuy);
    DrawBackground(PALETTE_BLACK);
    gPurchaseNoExit = 0;
}

void Deploy(int side, bool computer) {
    // An empty side is turned away with a message before any other state is touched.
    if (CountSideUnits(side) < 1) {
        SayOnTopLine("You cannot deploy this player until you buy him some troops!");
        return;
    }
    // The side styles are derived before the icons are renewed, since nation or season may have
    // changed after the units were bought.
    DeriveSideStyles();
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        SetUnitIconFrames(gUnit[i].side, i);
        UpdateUnitFigureIcon(i);
    }
    // AUTO lets the computer place the side first; then both buttons open the deployment screen,
    // where the result can be changed by hand.
    if (computer) DeployComputerSide(side);
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    RunDeploymentScreen(side);
    DrawBackground(PALETTE_BLACK);
}

void RandomMap() {
    gLocationState = 0;
    ClearLocationOverrides();
    PickLocation();
    gWideRiver = 0;
    gBeach = 0;
    // Winter drops the season, urbanisation and arid requests once more after the location was
    // picked, so the generator runs without them.
    if (gEd.season == SEASON_WINTER) ClearLocationOverrides();
    GenerateMapForRegion(0);
    // Objectives of the former map mean nothing on the new one, so they lose their place and
    // value; owner 2 is neither of the players 0 and 1.
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        gScenario.vhX[i] = gScenario.vhY[i] = 222;
        gScenario.vhValue[i] = 0;
        gScenario.vhOwner[i] = 2;
        // Off the map, where nothing draws or reads them.
        SetObjectLocation(static_cast<int16_t>(LOC_VICTORY_FLAG_FIRST + i), -1, -1);
    }
}

void LoadScenarioSlot() {
    int slot = -1;
    // Without a loaded scenario nothing changes and the settings stand.
    if (RunScenarioListScreen(&slot)) {
        gEd.loadedSlot = slot;
        PrepareUnitsForBattle();
        RequestFullRedraw();
        // Scenarios are saved with units and foxholes hidden, so they are shown again here.
        SetObjectsHidden(0);
        gShowMapText = 1;
        // A loaded scenario comes with its map sides locked; the LOCK button frees them.
        gFixedHomeEdges = 1;
        ResetMapBorder();
        // The button and its help read the working setting, not the scenario's value, so the
        // loaded one is copied over.
        gTimedSetting = gScenario.timedValue;
        gScenario.scenarioFlag = 1;
    }
    DrawBackground(PALETTE_BLACK);
}

void NameLocation() {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    if (gPanes[PANE_SLOT_TEXT_WINDOW])
        VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_PROMPT_BACK);
    char typed[NAME_INPUT + 1] = {};
    gLastKey = 0;
    const bool entered = InputTextWithPrompt(PANE_SLOT_TEXT_WINDOW, typed, "Location Name >", 1,
                                             NAME_INPUT + 1, 8, 4);
    RestoreTextState(saved);
    // An empty or cancelled line keeps the name.
    if (!entered || typed[0] == 0) return;
    // The name is copied without its terminator, which the zero fill provides. The field must
    // therefore hold more than the 30 characters that can be typed.
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    std::memcpy(gScenario.locationName, typed, std::strlen(typed));
}

void Preferences() {
    // Remembered because the preferences can change the map size; objects beyond the new edges are
    // then taken off, while an unchanged size leaves them alone.
    const int32_t width = gMaxX, height = gMaxY;
    CloseMenu(&gEditorSetupMenu);
    RunPreferencesScreen(1, 1);
    if (gMaxX != width || gMaxY != height) TakeOffObjectsBeyondMap();
    DrawBackground(PALETTE_BLACK);
}

// The slot 999 backup of EXIT, with its notice; a failed write says so and the screen closes.
void BackUp() {
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    // Shows a framed box of 300 by 14 pixels and waits. The loops repeat the size given to
    // AllocPaneSlot, so the two must change together. With no free slot the notice is skipped and
    // the backup goes on.
    auto notice = [&](const char* text) {
        const int slot = AllocPaneSlot(170 + dx, 5 + dy, 470 + dx, 19 + dy);
        if (slot < 0) return;
        const TextStateRec saved = SaveTextState();
        VfxPane pane = gPanes[slot];
        VfxWipePane(pane, PALETTE_PROMPT_BACK);
        for (int x = 0; x < 300; ++x) {
            VfxWritePixel(pane, x, 0, PALETTE_ALERT);
            VfxWritePixel(pane, x, 13, PALETTE_ALERT);
        }
        for (int y = 0; y < 14; ++y) {
            VfxWritePixel(pane, 0, y, PALETTE_ALERT);
            VfxWritePixel(pane, 299, y, PALETTE_ALERT);
        }
        gCurrentTextPane = slot;
        gTextBackColour = -1;
        SetTextInk(PALETTE_HEADING);
        PrintTextCentred(1, 1, 260, 12, "%s", text);
        PumpAndPresentPane(slot);
        PresentScreen();
        PauseForMessage();
        gLastKey = 0;
        RestoreTextState(saved);
        FreePaneSlot(slot);
    };
    notice("Backing up Scenario to Auto-Save Slot no. 999");
    // Has to come before the write, as it sets the turn, phase and hidden flags that go into the
    // file.
    PrepareScenarioForSave();
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", "AUTOSAVED SCENARIO");
    // The comment is written just after a successful save, so a failed one leaves the slot's
    // comment alone and shows the reason instead.
    if (WriteCheckedSaveFile(SAVE_KIND_SCENARIO, SCENARIO_BACKUP_SLOT, 0, nullptr))
        WriteScenarioComment(SCENARIO_BACKUP_SLOT);
    else
        notice(gSaveFault);
    DrawBackground(PALETTE_BLACK);
}

void LeaveSetup() {
    CloseMenu(&gEditorSetupMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    StoreControlCopies();
    // The lock, scenario flag and timed setting would otherwise carry over into the next battle;
    // the map height goes back to its maximum for the same reason.
    gFixedHomeEdges = 0;
    gScenario.scenarioFlag = 0;
    gTimedSetting = 0;
    DrawBackground(PALETTE_BLACK);
    gMaxY = MAP_MAX_Y;
}

} // namespace

// Changes the live scenario, not a copy: units and foxholes stay hidden until something calls
// SetObjectsHidden(0), and a battle begins at turn 0 with player 1.
void PrepareScenarioForSave() {
    SetObjectsHidden(1);
    gScenario.turn = 0;
    gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
    gScenario.scenarioFlag = 1;
}

void ResetScenarioEditorSetup() {
    gEd = EditorSetupRec{};
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    // The map size comes from the preferences, so a size left by an earlier map or battle does not
    // stay.
    gMaxX = gPref[PREF_MAP_WIDTH];
    gMaxY = gPref[PREF_MAP_HEIGHT];
    ClearActiveMenus();
    gFixedHomeEdges = 0;
    gShowMapText = 1;
    // Nations and date are read before PickLocation below, since the choice of location follows
    // them; a later change of either asks for a new one.
    ReadSetupNationsAndDate();
    gScenario.wind = static_cast<uint8_t>(RandomBelow(6));
    // Both sides advance at first; Build turns the pair into the battle type it shows.
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gScenario.visibility = 70;
    gUseLoadedMap = 0;
    gControlMode = CONTROL_BOTH_COMPUTER;
    SetSideTwoComputer();
    gCorePurchase = 0;
    gPurchaseMode = 1;
    gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
    gWaterCondition = WATER_NONE;
    // Forces and mine totals of both sides are emptied, so Buy starts each with a new
    // headquarters.
    RemoveFormationsOfSide(0);
    RemoveUnitsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(1);
    gMineBuy2[0] = gMineBuy2[1] = 0;
    gScenario.scenarioFlag = 1;
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) gScenario.vhX[i] = gScenario.vhY[i] = 0;
    ClearMouseClicks();
    gGroundType = 1;
    gSeason = SEASON_SUMMER;
    gScenario.turnLimit = 27;
    gLocationState = 0;
    ClearLocationOverrides();
    gSavannah = 0;
    gTimedSetting = 0;
    gScenario.timedValue = 0;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
    PickLocation();
    // Copied after the location was picked, as that may have changed the season set above.
    gEd.season = gSeason;
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    ResetWholeMap();
    RequestFullRedraw();
    gOwnNation[0] = gScenario.nation[0];
    gOwnNation[1] = gScenario.nation[1];
    gCapturedMode = 0;
    DrawBackground(PALETTE_BLACK);
    ClampYearToNations(0);
    ResetAllOpFireFilters();
}

bool ScenarioEditorExitRequested() {
    return gEd.exit;
}

// True from a change of nation or date until the next Build has picked the location.
bool ScenarioEditorLocationPending() {
    return gEd.pickLocation;
}

// Returns true for an id it knows, which makes the main loop rebuild the screen. Flags, date
// arrows and battle types are ranges and are tried before the single ids in the switch.
bool ActOnScenarioEditorId(int id) {
    const int nation = FlagGridNationOfId(id);
    if (nation >= 0) {
        gScenario.nation[gEd.player] = static_cast<uint8_t>(nation);
        if (nation != NATION_ISRAEL && nation != NATION_FRANCE) gEd.pickLocation = true;
        return true;
    }
    if (StepSetupDate(id, true)) {
        gEd.pickLocation = true;
        return true;
    }
    if (id >= ID_TYPE_FIRST && id < ID_TYPE_FIRST + BATTLE_TYPES) {
        gEd.battleType = id - ID_TYPE_FIRST;
        // Sets the missions, from which Build reads the type back; the copy in gEd serves when
        // they match none.
        SetBattleType(gEd.battleType);
        return true;
    }
    switch (id) {
    case ID_NATION_P1:
    case ID_NATION_P2:
        gEd.player = id - ID_NATION_P1;
        return true;
    case ID_VIS_UP:
        // Moves by one and stops at 90 above and 1 below.
        if (gScenario.visibility < VISIBILITY_MAX) ++gScenario.visibility;
        return true;
    case ID_VIS_DOWN:
        if (gScenario.visibility > 1) --gScenario.visibility;
        return true;
    case ID_TIMED:
        StepTimedObjectives();
        return true;
    case ID_SEASON:
    case ID_SEASON + 1:
    case ID_SEASON + 2:
        // Stored twice: gSeason for the rest of the program and gEd.season for the button and the
        // winter tests here. The side styles are derived again afterwards.
        gSeason = kSeasonButtons[id - ID_SEASON].next;
        gEd.season = gSeason;
        DeriveSideStyles();
        return true;
    case ID_LOCK:
        gFixedHomeEdges = gFixedHomeEdges ? 0 : 1;
        return true;
    case ID_SWAP: {
        const uint8_t edge = gScenario.homeEdge[0];
        gScenario.homeEdge[0] = gScenario.homeEdge[1];
        gScenario.homeEdge[1] = edge;
        // A swap also locks the sides, so the next build shows Tourney in place of Swap; another
        // swap needs the lock taken off first.
        gFixedHomeEdges = 1;
        return true;
    }
    case ID_PREFERENCES:
    case ID_MAP_SIZE:
        Preferences();
        return true;
    case ID_NAME:
        NameLocation();
        return true;
    case ID_BUY:
    case ID_BUY + 1:
        // Closed before another screen opens, here and in the cases below; the rebuild that
        // follows a true answer opens it again.
        CloseMenu(&gEditorSetupMenu);
        Buy(id - ID_BUY);
        return true;
    case ID_AUTO:
    case ID_AUTO + 1:
    case ID_DEPLOY:
    case ID_DEPLOY + 1: {
        const bool computer = id < ID_DEPLOY;
        CloseMenu(&gEditorSetupMenu);
        // Takes the player number out of the id: 1301 is player 1 by computer, 1303 player 1 by
        // hand.
        Deploy(id - (computer ? ID_AUTO : ID_DEPLOY), computer);
        return true;
    }
    case ID_RANDOM:
        RandomMap();
        return true;
    case ID_CUSTOM:
        CloseMenu(&gEditorSetupMenu);
        gShowMapText = 1;
        gLocationState = 0;
        RunLoadMapListScreen();
        RequestFullRedraw();
        DrawBackground(PALETTE_BLACK);
        return true;
    case ID_EDIT:
        CloseMenu(&gEditorSetupMenu);
        if (gEd.season == SEASON_WINTER) ClearLocationOverrides();
        RunMapEditScreen();
        return true;
    case ID_LOAD:
        CloseMenu(&gEditorSetupMenu);
        LoadScenarioSlot();
        return true;
    case ID_SAVE:
        CloseMenu(&gEditorSetupMenu);
        PrepareScenarioForSave();
        RunScenarioSaveListScreen();
        DrawBackground(PALETTE_BLACK);
        return true;
    case ID_TOURNEY:
        CloseMenu(&gEditorSetupMenu);
        PrepareScenarioForSave();
        RunTournamentSaveListScreen();
        // Shows again what the preparation for saving hid.
        SetObjectsHidden(0);
        DrawBackground(PALETTE_BLACK);
        return true;
    case ID_EXIT:
        // Set before the backup runs, so the editor closes even when the write fails.
        gEd.exit = true;
        BackUp();
        return true;
    default:
        return false;
    }
}

void RunScenarioEditorSetup() {
    ResetScenarioEditorSetup();
    while (!gEd.exit) {
        SalPumpMessages();
        Sleep(5);
        // Other screens can ask for a rebuild through gFullRedraw, without going through this
        // file's flag.
        if (gEd.redraw || gFullRedraw) Build();
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // Esc is ignored, so leaving goes through the EXIT button and its backup.
        if (id > 1 && id != MENU_ESCAPE && ActOnScenarioEditorId(id)) gEd.redraw = true;
        PresentScreen();
    }
    LeaveSetup();
}
