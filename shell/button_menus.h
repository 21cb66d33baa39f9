// Button menus and polling: so far only the two hooks that start-up installs and the poll that
// the waits call for the hover highlight.
#pragma once

#include <cstdint>

constexpr int16_t MENU_NONE = -1;
constexpr int16_t MENU_ESCAPE = 9999;

using MenuHook = void (*)();
extern MenuHook gPressHook;     // called when a button is chosen (PlayInterfaceClick)
extern MenuHook gAfterDrawHook; // called after a button whose draw callback ran (ResetTextColours)

// One input poll over the active menus: the chosen command id, MENU_NONE, or MENU_ESCAPE.
int16_t PollMenus(int consume);
