// The launcher's one way to the shared table of the settings file: its keys, sections, defaults,
// ranges and factory values, under the name launcher_table, and the screen widths the launcher
// offers in its chooser's order. Every file of the launcher reaches the table through here.
#pragma once

#include "platform/support/support.h"
#include "settings/settings_keys.h"

namespace launcher_table = settings;

// The widths of the resolution chooser, the desktop's last.
constexpr int LAUNCHER_SCREEN_WIDTH_COUNT = int(sizeof SCREEN_SIZES / sizeof SCREEN_SIZES[0]) + 1;
constexpr int LauncherScreenWidth(int index) {
    return index < LAUNCHER_SCREEN_WIDTH_COUNT - 1 ? SCREEN_SIZES[index].width
                                                   : settings::SCREEN_WIDTH_DESKTOP;
}
