// The quick battle set-up screen and the battle location of a new battle (see
// battle_setup_screen.h). The screen leaves its choices in the set-up globals for RunBattle;
// SetUpBattleLocation reads the region table and the location rules.
#include "frontend/battle_setup_screen.h"

#include <cstdio>
#include <cstring>

#include "battle/battle_driver.h"
#include "battle/movement.h"
#include "frontend/battle_date_rules.h"
#include "frontend/battle_header.h"
#include "frontend/battle_location.h"
#include "frontend/battle_types.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/player_control_screen.h"
#include "frontend/preferences_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "maps/battle_regions.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// Runs the quick battle set-up screen and keeps its choices in globals. RunQuickBattleSetup resets
// them, draws the screen and polls the menu in a loop; ActOnQuickBattleId applies each click and
// reports whether the whole screen must be built again. Drawing therefore holds no state of its
// own beyond the globals and gSetup. Leaving by either button passes through
// FinishQuickBattleSetup, and an exit is marked by gMoveInterrupted.
uint8_t gWaterCondition = WATER_NONE;
// A copy of gScenario.timedValue for display, refreshed on each build of the screen and zeroed on
// leaving; the scenario's value is the one that lasts.
uint8_t gTimedSetting = 0;
int16_t gBattleType = 2;
// When set, it is called in place of the whole screen, including the reset and the finishing
// steps.
QuickBattleSetupHook gQuickBattleSetupHook = nullptr;

namespace {

// The two must stay consecutive, because the side is found by subtracting the first from the
// clicked id.
constexpr int ID_NATION_P1 = 1000, ID_NATION_P2 = 1001;
constexpr int ID_PLAY_P1 = 180, ID_PLAY_P2 = 182;
constexpr int ID_BUY_P1 = 380, ID_BUY_P2 = 382;
constexpr int ID_DEPLOY_P1 = 480, ID_DEPLOY_P2 = 482;
// Random must be directly below custom: the difference from ID_MAP_RANDOM is stored in
// gUseLoadedMap, and the pressed button is found by adding it back.
constexpr int ID_MAP_RANDOM = 150, ID_MAP_CUSTOM = 151;
// The battle types use consecutive ids from here, 170 to 174 for the five types.
constexpr int ID_TYPE_FIRST = 170;
constexpr int ID_PREFERENCES = 197, ID_EXIT = 198, ID_CONTINUE = 199;
constexpr int ID_MAP_SIZE = 209;
constexpr int ID_TIMED = 1401;
constexpr int ID_VIS_UP = 1900, ID_VIS_DOWN = 1901, ID_WATER_UP = 1902, ID_WATER_DOWN = 1903;

// Indexed by two bits: bit 0 is set when the computer has player 1, bit 1 when it has player 2.
// Index 2 is thus a human against a computer player 2.
constexpr int kControlTable[4] = {CONTROL_BOTH_HUMAN, CONTROL_P1_COMPUTER, CONTROL_P2_COMPUTER,
                                  CONTROL_BOTH_COMPUTER};

// The picture's hot zones of the five battle types, in type order.
struct TypeZoneRec {
    int16_t x0, x1;
};
constexpr TypeZoneRec kTypeZones[BATTLE_TYPE_COUNT] = {
    {233, 267}, {268, 301}, {302, 335}, {336, 371}, {372, 403}};

// In the order of the gWaterCondition values, which index it directly.
const char* const kWaterName[4] = {"NO MAJOR WATER", "WIDE RIVER (N to S)", "BEACH",
                                   "WIDE RIVER (Random)"};

ButtonMenuRec gSetupMenu;

// What the screen must remember between builds. Each control index holds one bit per side, set for
// the computer and clear for a human.
struct SetupStateRec {
    int playIndex, buyIndex, deployIndex; // control indices
    int choosingSide;                     // the side a flag click sets
};
SetupStateRec gSetup;

bool SideAssaults() {
    return gScenario.mission[0] == MISSION_ASSAULT || gScenario.mission[1] == MISSION_ASSAULT;
}

// Flips one side between human and computer and copies the new bit to that side's byte. With index
// 2 and side 0 the index becomes 3 and bytes[0] becomes 1; the other side's byte is not touched.
void ToggleSideBit(int* index, uint8_t (&bytes)[2], int side) {
    *index ^= 1 << side;
    bytes[side] = static_cast<uint8_t>((*index >> side) & 1);
}

// Draws nothing when the shapes or the full-screen pane are not there.
void DrawFrame(int frame, int x, int y) {
    if (gScreenShapes && gPanes[PANE_SLOT_FULL])
        DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

// Years count from 1900: 44 prints as 1944, and 104 as 2004, where the two-digit format supplies
// the zero.
void PrintDate(int x, int y) {
    const char* month = MonthName(gScenario.month);
    if (gScenario.year < 100)
        PrintTextAt(x, y, "%s 19%d", month, gScenario.year);
    else
        PrintTextAt(x, y, "%s 20%.2d", month, gScenario.year - 100);
}

// Rebuilds the complete menu and picture from the current globals, so a changed choice needs no
// redrawing of its own. The menu has to be opened before buttons and help texts are added, since
// opening clears the old help.
void BuildSetupScreen() {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    gControlMode = static_cast<uint16_t>(ControlModeOfIndex(gSetup.playIndex));
    ActivateMenu(&gSetupMenu);
    LoadButtonShapes("Battle.shp");
    OpenSetupScreenMenu(&gSetupMenu, dx, dy);
    const char* name0 = NationName(gScenario.nation[0]);
    const char* name1 = NationName(gScenario.nation[1]);

    AddNationFlagGrid(&gSetupMenu);
    AddPictureButton(&gSetupMenu, ID_NATION_P1, 233, 310, gScreenShapes,
                     GetNationFlagIcon(gScenario.nation[0], FLAG_KIND_CHOICE), "%s", "");
    AddPictureButton(&gSetupMenu, ID_NATION_P2, 361, 310, gScreenShapes,
                     GetNationFlagIcon(gScenario.nation[1], FLAG_KIND_CHOICE), "%s", "");
    // Frame 289 marks the side that the next flag click will set, and 290 the other.
    DrawFrame(gSetup.choosingSide == 0 ? 289 : 290, 233, 300);
    DrawFrame(gSetup.choosingSide == 1 ? 289 : 290, 361, 300);
    SetButtonHelp(ID_NATION_P1, "Set player 1 nationality (%s)", name0);
    SetButtonHelp(ID_NATION_P2, "Set player 2 nationality (%s)", name1);

    SetTextFont(gFont1 ? gFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE;
    PrintTextAt(247, 341, "PLAYER 1");
    PrintTextAt(347, 341, "PLAYER 2");
    PrintTextAt(247, 380, "PURCHASE");
    PrintTextAt(346, 380, "PURCHASE");
    PrintTextAt(252, 418, "DEPLOY");
    PrintTextAt(351, 418, "DEPLOY");
    struct ZoneRec {
        int id, index, side, x0, y0, x1, y1;
        const char* help;
    };
    // Play, purchase and deployment share one layout and differ only in index, position and text,
    // so a single loop can draw all six.
    const ZoneRec zones[6] = {
        {ID_PLAY_P1, gSetup.playIndex, 0, 233, 350, 303, 377, "%s %s, press to change"},
        {ID_PLAY_P2, gSetup.playIndex, 1, 332, 350, 402, 377, "%s %s, press to change"},
        {ID_BUY_P1, gSetup.buyIndex, 0, 233, 389, 303, 416, "%s Purchase %s"},
        {ID_BUY_P2, gSetup.buyIndex, 1, 332, 389, 402, 416, "%s Purchase %s"},
        {ID_DEPLOY_P1, gSetup.deployIndex, 0, 233, 426, 303, 452, "%s Deploy %s"},
        {ID_DEPLOY_P2, gSetup.deployIndex, 1, 332, 426, 402, 453, "%s Deploy %s"},
    };
    for (const ZoneRec& z : zones) {
        // Picks out the side's bit: index 2 gives human for side 0 and computer for side 1.
        const bool computer = (z.index >> z.side) & 1;
        DrawFrame(computer ? 7 : 6, z.x0, z.y0);
        AddMenuHotZone(&gSetupMenu, z.id, z.x0, z.y0, z.x1, z.y1);
        SetButtonHelp(z.id, z.help, computer ? "Computer" : "Human", z.side ? name1 : name0);
    }

    PrintTextAt(103, 331, "MAP TYPE");
    AddPictureButton(&gSetupMenu, ID_MAP_CUSTOM, 52, 341, gScreenShapes, 258, "%s", "Custom");
    AddPictureButton(&gSetupMenu, ID_MAP_RANDOM, 132, 341, gScreenShapes, 258, "%s", "Random");
    SetButtonHelp(ID_MAP_CUSTOM, "%s", "Use a Custom Battle Map");
    SetButtonHelp(ID_MAP_RANDOM, "%s", "Use a Random Generated Battle Map");
    // Must follow the adding of both map buttons, as it looks up one of them by id.
    SetButtonState(&gSetupMenu, ID_MAP_RANDOM + gUseLoadedMap, BUTTON_PRESSED);
    RedrawButton(&gSetupMenu, ID_MAP_RANDOM + gUseLoadedMap, 0);

    PrintTextAt(473, 288, "BATTLE DATE");
    PrintTextAt(109, 280, "MAP SIZE");
    // Height comes first, here and in the help text, so gMaxY stands before gMaxX.
    AddPictureButton(&gSetupMenu, ID_MAP_SIZE, 94, 290, gScreenShapes, 258, "%dx%d", gMaxY, gMaxX);
    SetButtonHelp(ID_MAP_SIZE,
                  "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.",
                  gMaxY, gMaxX);

    gTimedSetting = gScenario.timedValue;
    if (gTimedSetting) {
        AddPictureButton(&gSetupMenu, ID_TIMED, 422, 330, gMenuButtonShapes, 40,
                         "Timed Objectives - %d", gTimedSetting);
        SetButtonHelp(ID_TIMED, "Timed Objectives are worth %d points.  Press to change settings.",
                      gTimedSetting);
    } else {
        AddPictureButton(&gSetupMenu, ID_TIMED, 422, 330, gMenuButtonShapes, 40, "%s",
                         "Timed Objectives OFF");
        SetButtonHelp(ID_TIMED, "%s", "Timed Objectives are OFF.  Press to change settings.");
    }

    // Water can be set only for an assault, so its buttons are left out for other missions and
    // their ids cannot be clicked.
    if (SideAssaults()) {
        // The mask keeps the index within the four names.
        const char* water = kWaterName[gWaterCondition & 3];
        PrintTextAt(85, 385, "WATER CONDITIONS");
        DrawFrame(292, 73, 400);
        PrintTextAt(80, 404, "%s", water);
        AddPictureButton(&gSetupMenu, ID_WATER_UP, 181, 402, gScreenShapes, 275, "%s", "");
        AddPictureButton(&gSetupMenu, ID_WATER_DOWN, 181, 414, gScreenShapes, 280, "%s", "");
        SetButtonHelp(ID_WATER_UP, "current setting is %s, press to increment", water);
        SetButtonHelp(ID_WATER_DOWN, "current setting is %s, press to decrement", water);
    }

    PrintTextAt(292, 300, "VISIBILITY");
    DrawFrame(274, 293, 310);
    PrintTextAt(300, 319, "%d", gScenario.visibility);
    AddPictureButton(&gSetupMenu, ID_VIS_UP, 324, 312, gScreenShapes, 275, "%s", "");
    AddPictureButton(&gSetupMenu, ID_VIS_DOWN, 324, 324, gScreenShapes, 280, "%s", "");
    SetButtonHelp(ID_VIS_UP, "visibility is %d, press to increase", gScenario.visibility);
    SetButtonHelp(ID_VIS_DOWN, "visibility is %d, press to decrease", gScenario.visibility);

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    // This style is meant for the three large buttons that follow; on is cleared after them so
    // that later buttons do not take it.
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    AddPictureButton(&gSetupMenu, ID_PREFERENCES, 440, 350, gScreenShapes, 8, "%s", "PREFERENCES");
    AddPictureButton(&gSetupMenu, ID_EXIT, 440, 385, gScreenShapes, 8, "%s", "EXIT");
    AddPictureButton(&gSetupMenu, ID_CONTINUE, 440, 420, gScreenShapes, 8, "%s", "CONTINUE");
    gButtonStyle.on = 0;
    SetButtonHelp(ID_PREFERENCES, "%s", "Go to the Preference Menu");
    SetButtonHelp(ID_EXIT, "%s", "Cancel this battle");
    SetButtonHelp(ID_CONTINUE, "%s", "Build this battle");
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE;

    DrawFrame(292, 443, 300);
    PrintDate(450, 304);
    AddSetupDateArrows(&gSetupMenu);

    const BattleTypeRec& type = kBattleTypes[gBattleType];
    PrintTextCentred(225, 251, 411, 261, "%s", type.caption);
    // Drops a water choice left from an assault once neither side has that mission.
    if (!SideAssaults()) gWaterCondition = WATER_NONE;
    DrawFrame(gBattleType + 1, 233, 268);
    for (int t = 0; t < BATTLE_TYPE_COUNT; ++t) {
        AddMenuHotZone(&gSetupMenu, ID_TYPE_FIRST + t, kTypeZones[t].x0, 268, kTypeZones[t].x1,
                       298);
        SetButtonHelp(ID_TYPE_FIRST + t, "%s", BattleTypeHelp(t));
    }
    // Puts back the font and colours changed during the build before the status line is drawn.
    SetTextFont(gTextFont);
    ResetTextColours();
    UpdateStatusLine(0, 0);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Clears the old help, sets the text window and opens the menu with its background frame. The
// offsets dx and dy come from DefineScreenPanes and shift the text window with the screen.
void OpenSetupScreenMenu(ButtonMenuRec* menu, int dx, int dy) {
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(menu, 110, 330, -1, "");
    DrawFrame(0, 0, 0);
}

// Adds the six date arrows to the given menu. Their ids are the ones StepSetupDate understands, so
// a screen using these arrows should pass its clicks there.
void AddSetupDateArrows(ButtonMenuRec* menu) {
    struct ArrowRec {
        int id, x, y;
        bool up;
        const char* help;
    };
    static constexpr ArrowRec kArrows[6] = {
        {SETUP_ID_MONTH_UP, 432, 302, true, "Next Month"},
        {SETUP_ID_MONTH_DOWN, 432, 314, false, "Previous Month"},
        {SETUP_ID_DECADE_UP, 551, 302, true, "Next Decade"},
        {SETUP_ID_DECADE_DOWN, 551, 314, false, "Previous Decade"},
        {SETUP_ID_YEAR_UP, 563, 302, true, "Next Year"},
        {SETUP_ID_YEAR_DOWN, 563, 314, false, "Previous Year"},
    };
    for (const ArrowRec& a : kArrows) {
        AddPictureButton(menu, a.id, a.x, a.y, gScreenShapes, a.up ? 275 : 280, "%s", "");
        SetButtonHelp(a.id, "%s", a.help);
    }
}

// Returns true when the id was a date arrow, even if the date could not move, and false so that
// the caller can try other meanings. The wrap flag affects years and decades only.
bool StepSetupDate(int id, bool wrap) {
    switch (id) {
    case SETUP_ID_MONTH_DOWN:
    case SETUP_ID_MONTH_UP:
        StepBattleMonth(id == SETUP_ID_MONTH_UP);
        return true;
    case SETUP_ID_DECADE_DOWN:
    case SETUP_ID_DECADE_UP:
    case SETUP_ID_YEAR_DOWN:
    case SETUP_ID_YEAR_UP: {
        const int step = id == SETUP_ID_DECADE_DOWN || id == SETUP_ID_DECADE_UP ? 10 : 1;
        // The step's size and sign are found separately: decade up gives +10, year down gives -1.
        StepBattleYear(id == SETUP_ID_DECADE_UP || id == SETUP_ID_YEAR_UP ? step : -step, wrap);
        return true;
    }
    default:
        return false;
    }
}

// Only the two low bits count, so any index yields a valid mode.
int ControlModeOfIndex(int index) {
    return kControlTable[index & 3];
}

// The reverse of ControlModeOfIndex. An unknown mode gives 2, a computer as player 2, the same as
// the screen's default.
int ControlIndexOfMode(int mode) {
    for (int i = 0; i < 4; ++i)
        if (kControlTable[i] == mode) return i;
    return 2;
}

// Puts every choice of the screen back to its default before the first build, with map size from
// the preferences, and nations and date from ReadSetupNationsAndDate.
void ResetQuickBattleSetup() {
    gMaxX = gPref[PREF_MAP_WIDTH];
    gMaxY = gPref[PREF_MAP_HEIGHT];
    gTimedSetting = 0;
    ClearActiveMenus();
    RandomizeVisibility();
    ReadSetupNationsAndDate();
    gBattleType = 2;
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gScenario.timedValue = 0;
    gUseLoadedMap = 0;
    // Index 2 has only player 2's bit set, so the computer plays, buys and deploys for that side.
    // The final 0 makes flag clicks set player 1 first.
    gSetup = {2, 2, 2, 0};
    SetSideTwoComputer();
    gControlMode = CONTROL_P2_COMPUTER;
    gPurchaseMode = 1;
    gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
    gWaterCondition = WATER_NONE;
    ResetLocationState();
    ClearMouseClicks();
    // Comes after the nations and date have been read, since the year is fitted to those nations.
    ClampYearToNations(0);
}

// Applies one clicked id to the set-up state. True asks the caller to rebuild the screen; false
// means the id was unknown or the player is leaving.
bool ActOnQuickBattleId(int id) {
    // Flag ids are tried first; a negative answer means the id is no flag of the grid.
    const int nation = FlagGridNationOfId(id);
    if (nation >= 0) {
        gScenario.nation[gSetup.choosingSide] = static_cast<uint8_t>(nation);
        return true;
    }
    if (StepSetupDate(id, false)) return true;
    switch (id) {
    case ID_NATION_P1:
    case ID_NATION_P2:
        gSetup.choosingSide = id - ID_NATION_P1;
        return true;
    case ID_PLAY_P1:
    case ID_PLAY_P2:
        // The comparison serves as the side number: false is side 0 and true is side 1.
        ToggleSideBit(&gSetup.playIndex, gComputerSide, id == ID_PLAY_P2);
        gControlMode = static_cast<uint16_t>(ControlModeOfIndex(gSetup.playIndex));
        return true;
    case ID_BUY_P1:
    case ID_BUY_P2:
        ToggleSideBit(&gSetup.buyIndex, gCompBuy, id == ID_BUY_P2);
        return true;
    case ID_DEPLOY_P1:
    case ID_DEPLOY_P2:
        ToggleSideBit(&gSetup.deployIndex, gCompDeploy, id == ID_DEPLOY_P2);
        return true;
    case ID_MAP_RANDOM:
    case ID_MAP_CUSTOM:
        gUseLoadedMap = static_cast<uint8_t>(id - ID_MAP_RANDOM);
        return true;
    case ID_PREFERENCES:
    case ID_MAP_SIZE:
        RunPreferencesScreen(1, 1);
        // The preferences screen has drawn over this one, so the background is cleared before the
        // rebuild.
        DrawBackground(PALETTE_BLACK);
        return true;
    case ID_TIMED:
        StepTimedObjectives();
        return true;
    case ID_VIS_UP:
        // Visibility moves between 1 and 99 and stops at either end; at 98 it can still rise once.
        if (gScenario.visibility <= 98) ++gScenario.visibility;
        return true;
    case ID_VIS_DOWN:
        if (gScenario.visibility != 1) --gScenario.visibility;
        return true;
    case ID_WATER_UP:
        // Stops at 3, and the down arrow at 0, so the setting does not wrap round.
        if (gWaterCondition < 3) ++gWaterCondition;
        return true;
    case ID_WATER_DOWN:
        if (gWaterCondition > 0) --gWaterCondition;
        return true;
    case ID_EXIT:
        // Tells the loop to stop, and stays set so that later code can tell an exit from CONTINUE.
        gMoveInterrupted = 1;
        return false;
    default:
        break;
    }
    if (id >= ID_TYPE_FIRST && id < ID_TYPE_FIRST + BATTLE_TYPE_COUNT) {
        gBattleType = static_cast<int16_t>(id - ID_TYPE_FIRST);
        SetBattleType(gBattleType);
        // Tested after SetBattleType, so that the missions of the newly chosen type decide whether
        // the water setting may stay.
        if (!SideAssaults()) gWaterCondition = WATER_NONE;
        return true;
    }
    return false;
}

// Settles the shared state on leaving, whether by CONTINUE or EXIT. The control mode is worked out
// from the play index before StoreControlCopies is called, so that the copies are made from the
// final mode.
void FinishQuickBattleSetup() {
    if (!SideAssaults()) gWaterCondition = WATER_NONE;
    gControlMode = static_cast<uint16_t>(ControlModeOfIndex(gSetup.playIndex));
    StoreControlCopies();
    gTimedSetting = 0;
}

// Shows the screen until the player continues or exits. The choices stay in the globals; nothing
// is returned.
void RunQuickBattleSetup() {
    if (gQuickBattleSetupHook) {
        gQuickBattleSetupHook();
        return;
    }
    ResetQuickBattleSetup();
    DrawBackground(PALETTE_BLACK);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    bool build = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        // The screen is built on the first pass and afterwards only when a click changed
        // something, while the loop goes on polling.
        if (build) BuildSetupScreen();
        build = false;
        // Reseeding on each pass makes the random numbers of the coming battle depend on the
        // moment at which the player leaves.
        ReseedRandomFromClock();
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // CONTINUE is caught before ActOnQuickBattleId, which has no case for it, and leaves
        // gMoveInterrupted as it is.
        if (id == ID_CONTINUE) break;
        if (id != MENU_NONE && id != MENU_ESCAPE) {
            // The preferences screen runs inside ActOnQuickBattleId, so this menu must be closed
            // before that call; the rebuild opens it again.
            if (id == ID_PREFERENCES || id == ID_MAP_SIZE) CloseMenu(&gSetupMenu);
            build = ActOnQuickBattleId(id);
            if (gMoveInterrupted) break;
        }
        PresentScreen();
    }
    FinishQuickBattleSetup();
    CloseMenu(&gSetupMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
}
