// "game data/vantorgame.ini": the settings file as the launcher leaves it on its first start,
// so a fresh game folder runs with the launcher's defaults. The date keys are left out: the
// launcher writes them only when the player picks a date, and the game keeps its own until then.
#include <string>

#include "tools/datakit/products.h"

struct SettingDefaultRec {
    const char* section;
    const char* key;
    int value;
};

// The launcher's defaults for the keys it writes at start-up, in its section names ("Screen"
// for the screen keys; the readers match sections without regard to case).
static constexpr SettingDefaultRec kLauncherDefaults[] = {
    {"Screen", "ShowIntro", 1},       {"Screen", "LaunchInFullScreen", 1},
    {"Screen", "ScreenWidth", 640},   {"Screen", "UseDXInWindows", 0},
    {"Screen", "UseLargeFont", 0},    {"Screen", "WindowsVistaOrHigher", 0},
    {"Screen", "Windows8", 0},        {"game", "QvrPlayer0", 12},
    {"game", "QvrPlayer1", 11},       {"game", "ScrollSensitivity", 12},
    {"game", "ScrollSpeed", 250},     {"game", "QvrShowIDNos", 0},
    {"game", "QvrRangeCode", 1},      {"game", "QvrShotgunpercent", 50},
    {"game", "QvrInterfaceClick", 1}, {"game", "AIAdjustPercent", 100},
    {"graphics", "Graphdelay", 40},   {"graphics", "UnitMoveDelay", 50},
};

void WriteSettingsFile(const KitOutput& out) {
    std::string text;
    const char* section = "";
    for (const SettingDefaultRec& row : kLauncherDefaults) {
        if (std::string(row.section) != section) {
            if (!text.empty()) text += "\n";
            section = row.section;
            text += "[" + std::string(section) + "]\n";
        }
        text += std::string(row.key) + "=" + std::to_string(row.value) + "\n";
    }
    WriteKitText(out, "game data/vantorgame.ini", text);
}
