// One choice from the active menus (see menu_choice.h); the screens between campaign battles
// end this way.
#include "shell/menu_choice.h"

#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

int16_t WaitForMenuChoice(ButtonMenuRec* menu) {
    int16_t id = MENU_NONE;
    while (id == MENU_NONE) {
        SalPumpMessages();
        Sleep(5);
        id = PollMenus(1);
        UpdateStatusLine(0, 0);
        PresentScreen();
    }
    CloseMenu(menu);
    ClearMouseClicks();
    return id;
}
