// The player control screen (see player_control_screen.h). Its portraits are the rows of the
// phase menus' picture table.
#include "frontend/player_control_screen.h"

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "battle/security_menu.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_lists.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr int ID_PLAYER1 = 180, ID_PLAYER2 = 182, ID_CONTINUE = 199;

ButtonMenuRec gControlMenu;

void BuildControlScreen(int index) {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    gControlMode = static_cast<uint16_t>(ControlModeOfIndex(index));
    ActivateMenu(&gControlMenu);
    ClearButtonHelp();
    DrawBackgroundShape("BIGLCD2.Shp");
    LoadButtonShapes("BATTLE.SHP");
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gControlMenu, 230, 90, -1, "");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE + 2;
    PrintTextAt(67, 110, "SET PLAYER CONTROL");
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_SPARKLE_BLUE;
    PrintTextAt(115, 170, "PLAYER 1");
    PrintTextAt(115, 270, "PLAYER 2");
    for (int side = 0; side < 2; ++side) {
        const int y = 186 + 100 * side;
        const bool computer = (index >> side) & 1;
        const int nation = gScenario.nation[side];
        if (gScreenShapes) {
            DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, computer ? 7 : 6, 130, y);
            DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes,
                           GetNationFlagIcon(nation, FLAG_KIND_CHOICE), 75, y);
        }
        PrintTextCentred(30, y + 30, 130, y + 40, "%s", NationName(nation));
        const int id = side ? ID_PLAYER2 : ID_PLAYER1;
        AddMenuHotZone(&gControlMenu, id, 130, y, 200, y + 28);
        if (side == 1 && computer && gCamp)
            SetButtonHelp(id, "%s", "This Option is NOT AVAILABLE in Campaign Games");
        else
            SetButtonHelp(id, computer ? "Computer %s" : "Human %s", NationName(nation));
    }
    const int first = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    const int second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    for (int k = 0; k < 3; ++k) {
        ShowPicturePanel(gPhaseMenuPictures[first][2 - k], 265 + dx, 95 + 100 * k + dy);
        ShowPicturePanel(gPhaseMenuPictures[second][k], 430 + dx, 95 + 100 * k + dy);
    }
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    AddPictureButton(&gControlMenu, ID_CONTINUE, 447, 396, gScreenShapes, 253, "%s", "Continue");
    SetButtonHelp(ID_CONTINUE, "%s", "Continue with this Set Up");
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

void FinishPlayerControl(int mode) {
    const bool bothHuman = gComputerSide[0] == 0 && gComputerSide[1] == 0;
    if (bothHuman && gScenario.turn == 0 && mode == PLAYER_CONTROL_SCENARIO) {
        gPbemCounters[7] = 1;
        gScenario.battlePhase = BATTLE_PHASE_PBEM_SAVE;
        RunSecurityMenu(0);
        if (gBattleQuit) return; // left with Esc: nothing is saved
        if (SideHasPassword(0)) {
            UpdatePbemLedger(gPbemSlot, 0, 0, 0, -1);
            RunSaveGameListScreen(1);
        } else {
            gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
        }
    } else if (bothHuman && gScenario.turn == 0) {
        gScenario.battlePhase = BATTLE_PHASE_BUY_P2;
        gPbemCounters[7] = 0;
    } else {
        gPbemCounters[7] = 0;
    }
}

void RunPlayerControlScreen(int mode) {
    ReseedRandomFromClock();
    ClearButtonHelp();
    ClearActiveMenus();
    ClearMouseClicks();
    DrawBackground(PALETTE_BLACK);
    int index = 2;
    if (gEmail.controlsStored == 1) {
        gControlMode = gEmail.controlMode;
        index = ControlIndexOfMode(gControlMode);
        gComputerSide[0] = gEmail.computerSide[0];
        gComputerSide[1] = gEmail.computerSide[1];
    } else {
        gComputerSide[0] = 0;
        gComputerSide[1] = 1;
    }
    bool build = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        if (build) BuildControlScreen(index);
        build = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == ID_CONTINUE) break;
        if (id == ID_PLAYER1 || (id == ID_PLAYER2 && !gCamp)) {
            const int side = id == ID_PLAYER2;
            index ^= 1 << side;
            gComputerSide[side] = static_cast<uint8_t>((index >> side) & 1);
        }
        if (id == ID_PLAYER1 || id == ID_PLAYER2) build = true;
        PresentScreen();
    }
    gControlMode = static_cast<uint16_t>(ControlModeOfIndex(index));
    FinishPlayerControl(mode);
    SetTextFont(gTextFont);
    ClearMouseClicks();
    CloseMenu(&gControlMenu);
    StoreControlCopies();
    DrawBackground(PALETTE_BLACK);
}

void StoreControlCopies() {
    gEmail.controlMode = gControlMode;
    gEmail.computerSide[0] = gComputerSide[0];
    gEmail.computerSide[1] = gComputerSide[1];
    gEmail.controlsStored = 1;
}

void SetSideTwoComputer() {
    gComputerSide[0] = gCompBuy[0] = gCompDeploy[0] = 0;
    gComputerSide[1] = gCompBuy[1] = gCompDeploy[1] = 1;
}
