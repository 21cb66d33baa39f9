// The deployment and orders phase menus (see phase_menus.h): one screen design and one loop,
// with the buttons of each menu.
#include "battle/phase_menus.h"

#include <cctype>
#include <cstring>
#include <span>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/security_menu.h"
#include "frontend/battle_header.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_lists.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/deployment_screen.h"
#include "screens/orders_screen.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Draws and runs one full-screen menu in two variants, with MenuKind choosing the button table,
// the layout details and the function that acts on a click. RunPhaseMenu builds the screen, checks
// the password, then polls and passes each button id to ActOnOrders or ActOnDeploy; a true result
// ends the loop. Actions that open another screen close gPhaseMenu first, and the loop takes the
// inactive menu as its sign to draw everything again. A confirmed exit is passed on to the callers
// through gScenario.turn and gBattleQuit, not through the return value.
enum class MenuKind { Orders, Deploy };

struct PhaseButtonRec {
    int16_t id;
    const char* caption;
    int16_t x, y;
    // Tested against IsPbemGameInProgress(), so the button goes away in an e-mail game whether or
    // not this side has a password.
    bool onlyWithoutPasswords;
    const char* help;
};

constexpr PhaseButtonRec kOrdersButtons[] = {
    {ORDERS_START_TURN, "START TURN", 256, 144, false, "Go to Map - Give Orders to Units\n"},
    {ORDERS_SAVE_GAME, "SAVE GAME", 256, 186, true, "Save the Game in Progress\n"},
    {ORDERS_QUIT, "QUIT ORDERS", 256, 228, true,
     "End the Orders Phase - Go to the Execution Phase\n"},
    {ORDERS_EXIT_GAME, "EXIT GAME", 256, 336, true, "Exit the Game and go to the Start Menu\n"},
};

// The y values, not the order of the rows, decide where a button stands. Unlike in the orders
// table, EXIT GAME stays on offer here during an e-mail game.
constexpr PhaseButtonRec kDeployButtons[] = {
    {DEPLOY_AUTO, "AUTO DEPLOY", 256, 108, false, "Your units will be deployed by the computer\n"},
    {DEPLOY_HUMAN, "HUMAN DEPLOY", 256, 150, false, "Go to Map - Deploy Your Units\n"},
    {DEPLOY_QUIT, "QUIT DEPLOY", 256, 192, false, "Quit the Deploy Phase - Start the Game\n"},
    {DEPLOY_SAVE_GAME, "SAVE GAME", 256, 234, true, "Save the Game in Progress\n"},
    {DEPLOY_MISSION, "Mission", 256, 414, false, "Show Mission Data"},
    {DEPLOY_EXIT_GAME, "EXIT GAME", 256, 336, false, "Exit the Game and go to the Start Menu\n"},
};

// Shared by both menus, which works because only one of them runs at a time. Whether it is active
// also tells RunPhaseMenu if an action has left the screen.
ButtonMenuRec gPhaseMenu;
// The top row of the pictures either side of the buttons.
constexpr int PHASE_MENU_PICTURE_TOP = 95;

// The kind must be tested along with the id: DEPLOY_AUTO and ORDERS_START_TURN are both 2, so
// without it START TURN would vanish too when gCampNum is 3.
bool ButtonShown(const PhaseButtonRec& b, MenuKind kind) {
    if (b.onlyWithoutPasswords && IsPbemGameInProgress()) return false;
    return !(kind == MenuKind::Deploy && b.id == DEPLOY_AUTO && gCampNum == 3);
}

// Pictures are placed in screen coordinates: (dx, dy) puts the column on the centred panel.
void DrawSceneColumn(int row, int x, int dx, int dy) {
    static constexpr int kY[3] = {PHASE_MENU_PICTURE_TOP, 195, 295};
    for (int k = 0; k < 3; ++k) ShowPicturePanel(gPhaseMenuPictures[row][k], x + dx, kY[k] + dy);
}

// Redraws the whole screen from nothing, so it can be called again after any action; the scenes
// are drawn by lot each time and may change. The panes come first because they yield dx and dy,
// the offsets used for the text window and the pictures.
void BuildScreen(MenuKind kind, int side) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    LoadButtonShapes("battle.shp");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.Shp");
    gTextBackColour = -1;
    ClearActiveMenus();
    ClearButtonHelp();
    ActivateMenu(&gPhaseMenu);
    // The menu takes the current pane: the full screen's, so its buttons are drawn on it.
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gPhaseMenu, 240, 90, -1, "");
    const bool orders = kind == MenuKind::Orders;
    // Applies to the buttons added below and is set back to 0 at the end, so that menus built
    // later do not inherit it.
    gMinButtonWidth = static_cast<int16_t>(orders ? 120 : 160);

    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    // Centred across the box from (200, 60) 439 wide, and in its height above the pictures' top
    // row (the box reaches 35 rows into it: the title's lower rows lay under the right picture).
    PrintTextCentred(200, 60, 200 + 439, PHASE_MENU_PICTURE_TOP, "%s Player",
                     NationName(gScenario.nation[side & 1]));

    if (LoadButtonShapes("Icon0095.shp")) {
        // Here neutral means only that side 1 has the same nation as side 0. It moves the flag 3
        // columns right and, in the orders menu, 10 rows down.
        const bool neutral = side == 1 && gScenario.nation[0] == gScenario.nation[1];
        const int frame = GetNationFlagIcon(FlagNationOfSide(side), FLAG_KIND_EMBLEM);
        const int x = neutral ? 320 : 317;
        const int y = neutral && orders ? 95 : 85;
        DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x + dx, y + dy);
    }
    // The flag's file has taken the place of the button shapes in gScreenShapes, so they are
    // loaded again before the buttons are drawn from there.
    LoadButtonShapes("battle.shp");
    const std::span<const PhaseButtonRec> buttons =
        orders ? std::span<const PhaseButtonRec>(kOrdersButtons)
               : std::span<const PhaseButtonRec>(kDeployButtons);
    for (const PhaseButtonRec& b : buttons) {
        if (!ButtonShown(b, kind)) continue;
        if (b.id == DEPLOY_MISSION && !orders)
            AddPictureButton(&gPhaseMenu, b.id, b.x, b.y, gMenuButtonShapes, 0, "%s", b.caption);
        else
            AddPictureButton(&gPhaseMenu, b.id, b.x, b.y, gScreenShapes, 8, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    // The two columns must show different rows. After 100 unlucky draws the next row is taken,
    // wrapping at the end: 92 gives (92 + 1) % 93 = 0.
    const int first = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    int second = first;
    for (int tries = 0; second == first && tries < 100; ++tries)
        second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    if (second == first) second = (first + 1) % PHASE_MENU_PICTURE_ROWS;
    DrawSceneColumn(first, 50, dx, dy);
    DrawSceneColumn(second, 430, dx, dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    if (SideHasPassword(side)) {
        // Zero-filled with one place to spare, so the stars end in a terminator as long as the
        // length is at most PASSWORD_MAX_CHARS.
        char stars[PASSWORD_MAX_CHARS + 1] = {};
        std::memset(stars, '*', static_cast<size_t>(PlayerPasswordLength(side)));
        PrintTextAt(270, 400, "PASSWORD: %s", stars);
    }
    gMinButtonWidth = 0;
    SetTextFont(gTextFont);
    PresentScreen();
}

// The question on the top line; true on "y" or "Y".
bool ConfirmExit(const char* question) {
    const TextStateRec saved = SaveTextState();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE;
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    PrintTextAt(16, 2, "%s", question);
    PresentScreen();
    // Cleared so that a key pressed earlier cannot answer the question; if the wait ends with no
    // key stored, the answer counts as no.
    gLastKey = 0;
    WaitForKeyOrClick();
    const bool yes = std::tolower(static_cast<unsigned char>(gLastKey)) == 'y';
    // The answer is used up here, so the menu does not see it as a key of its own.
    gLastKey = 0;
    RestoreTextState(saved);
    return yes;
}

// EXIT GAME: on "y" the battle ends at turn 99 without its report; true closes the menu.
bool ExitGame(const char* question) {
    // Cleared before the question, so answering no leaves it at 0.
    gBattleQuit = 0;
    if (!ConfirmExit(question)) return false;
    gScenario.turn = 99;
    gBattleQuit = 1;
    gSpecialBattle = 0;
    return true;
}

void SaveFromMenu() {
    if (IsPbemGameInProgress()) {
        const TextStateRec saved = SaveTextState();
        VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        PrintTextAt(16, 2, "Email Games are auto-saved.  Press any key to continue playing...");
        PresentScreen();
        WaitForKeyOrClick();
        gLastKey = 0;
        RestoreTextState(saved);
        return;
    }
    // The list screen replaces this one; the closed menu makes RunPhaseMenu rebuild the screen on
    // return.
    CloseMenu(&gPhaseMenu);
    RunSaveGameListScreen(0);
}

// The password test of the first build: up to three tries. False after three failures.
bool PasswordPassed(int side) {
    if (!SideHasPassword(side)) return true;
    // The menu's buttons are out of action while the password is asked, so the caller has to
    // rebuild the screen afterwards.
    ClearActiveMenus();
    for (int tries = 0; tries < 3; ++tries)
        if (AskPlayerPassword(side)) return true;
    return false;
}

// Acts on one id; true when the menu closes.
bool ActOnOrders(int id, int side) {
    switch (id) {
    case ORDERS_START_TURN: {
        int dx = 0, dy = 0;
        GetLayoutOffsets(&dx, &dy);
        SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
        // In an e-mail game the counters are restored, the ledger is updated and the game is saved
        // before the orders screen opens, so the save holds the state before any new orders.
        if (IsPbemGameInProgress()) {
            RestorePbemCounters(gPbemSlot);
            UpdatePbemLedger(gPbemSlot, side, 1, 0, -1);
            AutoSavePbemGame(side, false);
        }
        CloseMenu(&gPhaseMenu);
        // Cleared first so that only this visit to the orders screen can set it. If it is still 0
        // on return, the player comes back to the menu; otherwise the phase ends without QUIT
        // ORDERS.
        gOrdersPhaseDone = 0;
        RunOrdersScreen(side);
        return gOrdersPhaseDone != 0;
    }
    case ORDERS_SAVE_GAME:
        SaveFromMenu();
        return false;
    case ORDERS_QUIT:
        return true;
    case ORDERS_EXIT_GAME:
        return ExitGame("DO YOU REALLY WANT TO END THE GAME?  Y/N ");
    default:
        return false;
    }
}

bool ActOnDeploy(int id, int side) {
    switch (id) {
    case DEPLOY_AUTO:
        // The computer places the units first, then the player gets the same deployment screen as
        // with HUMAN DEPLOY.
        DeployComputerSide(side);
        [[fallthrough]];
    case DEPLOY_HUMAN: {
        int dx = 0, dy = 0;
        GetLayoutOffsets(&dx, &dy);
        SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
        CloseMenu(&gPhaseMenu);
        RunDeploymentScreen(side);
        // Leaving the deployment screen does not end the phase: only QUIT DEPLOY or a confirmed
        // EXIT GAME closes this menu for good.
        return false;
    }
    case DEPLOY_SAVE_GAME:
        SaveFromMenu();
        return false;
    case DEPLOY_QUIT:
        return true;
    case DEPLOY_EXIT_GAME:
        return ExitGame("DO YOU REALLY WANT TO END THE GAME ? Y/N ");
    case DEPLOY_MISSION:
        CloseMenu(&gPhaseMenu);
        PrintBattleHeader(side);
        return false;
    default:
        return false;
    }
}

// The shared loop: build, check the password once, poll until an action closes the menu.
bool RunPhaseMenu(MenuKind kind, int side) {
    gViewSide = static_cast<uint8_t>(side);
    StopPaletteCycling();
    SetCursorKind(CURSOR_ARROW);
    BuildScreen(kind, side);
    if (!PasswordPassed(side)) {
        if (kind == MenuKind::Orders) DrawBackground(PALETTE_BLACK);
        ClearMouseClicks();
        gPendingClick = 0;
        ClearActiveMenus();
        CloseMenu(&gPhaseMenu);
        return false;
    }
    // Needed only when a password was asked, since PasswordPassed then cleared the active menus.
    if (SideHasPassword(side)) BuildScreen(kind, side);
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        StopPaletteCycling();
        // Font and ink are set on each pass because the screens and questions opened by an action
        // may have changed them.
        SetTextFont(gTextFont);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // The id has a meaning only together with the kind: 5 is EXIT GAME in the orders menu but
        // SAVE GAME in the deployment menu.
        const bool close = kind == MenuKind::Orders ? ActOnOrders(id, side) : ActOnDeploy(id, side);
        if (close) break;
        // An inactive menu means that an action opened another screen. The save and exit ids
        // rebuild even with the menu still active, because their messages are written over it.
        if (id > 0 && !IsMenuActive(&gPhaseMenu))
            BuildScreen(kind, side);
        else if (id == ORDERS_SAVE_GAME || id == DEPLOY_SAVE_GAME || id == ORDERS_EXIT_GAME ||
                 id == DEPLOY_EXIT_GAME)
            BuildScreen(kind, side);
        PresentScreen();
    }
    CloseMenu(&gPhaseMenu);
    ClearButtonHelp();
    ClearMouseClicks();
    gPendingClick = 0;
    ClearActiveMenus();
    // Only the orders menu leaves a black page and silence behind; after deployment the screen and
    // music stay as they are.
    if (kind == MenuKind::Orders) {
        WipeScreenPage(PALETTE_BLACK);
        StopMusic();
    }
    return true;
}

} // namespace

bool RunOrdersPhaseMenu(int side) {
    UpdateMusic();
    if ((gControlMode == CONTROL_P1_COMPUTER || gControlMode == CONTROL_P2_COMPUTER) &&
        gScenario.turn > 1) {
        // Skips RunPhaseMenu altogether, and with it the password question and the closing wipe
        // and StopMusic.
        RunOrdersScreen(side);
        return true;
    }
    return RunPhaseMenu(MenuKind::Orders, side);
}

bool RunDeployPhaseMenu(int side) {
    return RunPhaseMenu(MenuKind::Deploy, side);
}
