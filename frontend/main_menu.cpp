// The main menu screen. RunGame calls it once, after the game state and the timers exist. So far
// it is a toolkit screen with the menu's buttons and their help lines; only EXIT does its work.
#include "frontend/main_menu.h"

#include <cstdio>

#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

uint8_t gBattleMusicOn = 0;

namespace {

constexpr int16_t MENU_HELP = 998;
constexpr int16_t MENU_EXIT = 999;

struct MainMenuEntryRec {
    int16_t id;
    const char* caption;
    int16_t x, y; // in the 640 x 480 layout
    const char* help;
};

constexpr MainMenuEntryRec kEntries[] = {
    {200, "SAVED GAMES", 58, 348, "Switch to saved games"},
    {201, "SCENARIOS", 190, 348, "Switch to scenarios"},
    {202, "CAMPAIGNS", 322, 348, "Switch to campaigns"},
    {998, "HELP", 454, 348, "Go to the help screen"},
    {4, "BATTLE", 58, 381, "Build and play a battle"},
    {100, "PREFERENCES", 190, 381, "Set game preferences"},
    {204, "ENCYCLOPAEDIA", 322, 381, "Go to the Encyclopaedia"},
    {6, "EDITOR", 454, 381, "Build, Edit and Save Custom Scenarios"},
    {101, "START", 58, 413, "Start selection"},
    {MENU_EXIT, "EXIT", 454, 413, "Exit the Game and Return to your Desktop"},
};

ButtonMenuRec gMainMenu;

const char* CaptionOf(int id) {
    for (const MainMenuEntryRec& e : kEntries)
        if (e.id == id) return e.caption;
    return "";
}

// A 640 x 480 screen centred on a larger one: drawn in the centred full-screen slot, its help
// line placed with the same offsets.
void BuildMainMenu() {
    int dx, dy;
    DrawBackground(PALETTE_BLACK);
    DefineScreenPanes(&dx, &dy);
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    SetTextFont(gQvFont9 ? gQvFont9 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextCentred(0, 160, 640, 220, "%s", "The Vantor WorkShop's Korvan");
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_DARK_SAND;
    PrintTextAt(250, 442, "Korvan ");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;

    ActivateMenu(&gMainMenu);
    OpenMenu(&gMainMenu, 210, 330, -1, "");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gButtonStyle = {1, 0, 1, 1, 0, 0, ApplyColourScheme4};
    gMinButtonWidth = 126;
    for (const MainMenuEntryRec& e : kEntries) {
        AddMenuTextAt(e.id, e.x, e.y, &gMainMenu, "%s", e.caption);
        SetButtonHelp(e.id, "%s", e.help);
    }
    gButtonStyle.on = 0;
    gMinButtonWidth = 0;
    SetTextFont(gTextFont);
    ResetTextColours();
}

} // namespace

// Not built yet. The buttons of the main menu with their help lines; HELP opens the help pages,
// every other one but EXIT only says that its screen is not built yet. EXIT and Esc return.
void RunMainMenu() {
    StopPaletteCycling();
    SetCursorKind(CURSOR_ARROW);
    BuildMainMenu();
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == MENU_EXIT || id == MENU_ESCAPE) break;
        if (id == MENU_HELP) {
            CloseMenu(&gMainMenu);
            ShowHelpPages(0);
            BuildMainMenu();
        } else if (id > 0) {
            char text[80];
            std::snprintf(text, sizeof text, "%s is not built yet.", CaptionOf(id));
            MessageBoxA(gMainWindow, text, "Korvan", MB_OK | MB_ICONINFORMATION);
        }
        PresentScreen();
    }
    CloseMenu(&gMainMenu);
    ClearButtonHelp();
    gLastKey = 0;
    ClearMouseClicks();
    gPendingClick = 0;
}
