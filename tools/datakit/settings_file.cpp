// "game data/vantorgame.ini": the settings file as the launcher leaves it after its first start
// (every key it shows, with its default), so a fresh game folder runs with the launcher's
// values. The date keys are left out: the launcher writes them only when the player picks a
// date, and until then the game keeps its own. A folder that already has the file keeps it: from
// then on it is the player's (the launcher writes it), and every build writes the folder again.
#include <filesystem>

#include "settings/settings_keys.h"
#include "tools/datakit/products.h"

void WriteSettingsFile(const KitOutput& out) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(out.root) / "game data/vantorgame.ini",
                                error))
        return;
    ini::IniFile file;
    for (int i = 0; i < settings::SETTING_KEY_COUNT; ++i) {
        const settings::SettingKeyRec& row = settings::SETTING_KEYS[i];
        if (row.launcherChoice == settings::LAUNCHER_NOT_SHOWN || !row.launcherWritesAtStart)
            continue;
        ini::SetIniValue(&file, row.section, row.key, std::to_string(row.launcherDefault));
    }
    WriteKitText(out, "game data/vantorgame.ini", ini::FormatIni(file));
}
