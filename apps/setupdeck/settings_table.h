// The launcher's one way to the shared table of the settings file: its keys, sections, defaults,
// ranges and factory values, under the name launcher_table, and the screen widths the launcher
// offers in its chooser's order. Every file of the launcher reaches the table through here.
#pragma once

#include "platform/ini/settings_keys.h"

namespace launcher_table = ini;

// The widths of the resolution chooser, the desktop's last.
constexpr int LAUNCHER_SCREEN_WIDTH_COUNT =
    int(sizeof(ini::SCREEN_WIDTH_CHOICES) / sizeof(ini::SCREEN_WIDTH_CHOICES[0]));
constexpr int LauncherScreenWidth(int index) {
    return ini::SCREEN_WIDTH_CHOICES[index];
}
