// The main menu screen. RunGame calls it once, after the game state and the timers exist.
#include "frontend/main_menu.h"

#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/input.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

uint8_t gBattleMusicOn = 0;

static void DrawStandInMenu() {
    WipeScreenPage(0);
    gCurrentTextPane = PANE_SLOT_FULL;
    SetTextFont(gQvFont9 ? gQvFont9 : gTextFont);
    gColourTables[0][9] = 14;
    PrintTextCentred(0, 160, 640 + gLayoutOffsetX, 220 + gLayoutOffsetY, "%s",
                     "The Vantor WorkShop's Korvan");
    SetTextFont(gTextFont);
    gColourTables[0][9] = 10;
    PrintTextCentred(0, 260, 640 + gLayoutOffsetX, 290 + gLayoutOffsetY, "%s",
                     "Press Esc or click to leave");
}

// Not built yet. A screen that shows the program's name and returns on Esc or a left click.
void RunMainMenu() {
    StopPaletteCycling();
    SetCursorKind(CURSOR_ARROW);
    gLastKey = 0;
    gLeftClick = 0;
    gPendingClick = 0;
    DrawStandInMenu();
    while (gLastKey != 27 && !gLeftClick) {
        SalPumpMessages();
        PresentScreen();
        Sleep(5);
    }
    gLastKey = 0;
    ClearMouseClicks();
    gPendingClick = 0;
}
