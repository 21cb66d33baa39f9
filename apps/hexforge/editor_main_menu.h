// hexforge's main menu: the two nations, the season and the battle date the maps are made for,
// the preferences, a map to load or the current one to edit, and EXIT.
#pragma once

#include <cstdint>

// Button ids of the menu.
constexpr int16_t EDITOR_MENU_EDIT = 1, EDITOR_MENU_EXIT = 2, EDITOR_MENU_PREFERENCES = 3,
                  EDITOR_MENU_DESERT = 10, EDITOR_MENU_SUMMER = 11, EDITOR_MENU_WINTER = 12,
                  EDITOR_MENU_NATION_0 = 20, EDITOR_MENU_NATION_1 = 21, EDITOR_MENU_LOAD = 22,
                  EDITOR_MENU_MONTH_DOWN = 201, EDITOR_MENU_MONTH_UP = 202,
                  EDITOR_MENU_DECADE_DOWN = 237, EDITOR_MENU_DECADE_UP = 238,
                  EDITOR_MENU_YEAR_DOWN = 239, EDITOR_MENU_YEAR_UP = 240;

// The years the menu steps within (since 1900).
constexpr uint8_t EDITOR_YEAR_FIRST = 46, EDITOR_YEAR_LAST = 120;

// The menu loop; returns when the user quits. With the map changed since it was last saved, EXIT
// asks "Leave without saving? Y/N" first.
void RunEditorMainMenu();

// The year after a step of the menu's arrows: above 120 becomes 46, below 46 becomes 120.
uint8_t StepEditorYear(uint8_t year, int step);
