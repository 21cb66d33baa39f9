// Button menu hooks and the menu poll.
#include "shell/button_menus.h"

#include "shell/input.h"

MenuHook gPressHook = nullptr;
MenuHook gAfterDrawHook = nullptr;

// Not built yet. There are no menus yet: a consuming poll hands out Esc, nothing else.
int16_t PollMenus(int consume) {
    if (consume && gLastKey == 27) {
        gLastKey = 0;
        return MENU_ESCAPE;
    }
    return MENU_NONE;
}
