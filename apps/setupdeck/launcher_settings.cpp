// Reads and writes of the settings file through platform/ini: each write loads the file afresh,
// changes one line and saves it atomically, so foreign lines and keys stay as they were.
#include "apps/setupdeck/launcher_settings.h"

#include "apps/setupdeck/launcher_folders.h"
#include "apps/setupdeck/settings_table.h"
#include "platform/paths/paths.h"

#include <sys/stat.h>

LauncherSettingsRec gLauncherSettings;
std::vector<std::pair<std::string, int>>* gLauncherWriteLog = nullptr;

void OpenLauncherSettings() {
    gLauncherSettings.open = true;
}

void CloseLauncherSettings() {
    gLauncherSettings.open = false;
}

QString LauncherSettingsPath() {
    return LauncherGamePath(launcher_table::LAUNCHER_SETTINGS_FILE_NAME);
}

int ReadLauncherSetting(const char* key) {
    ini::IniFile file;
    ini::LoadIni(launcher_table::LAUNCHER_SETTINGS_FILE_NAME, &file);
    return launcher_table::ReadGameSetting(file, key, launcher_table::SETTINGS_LAUNCHER);
}

// A file the player marked read-only stays as it is, even where the folder would allow the
// atomic replacement.
static bool SettingsFileIsReadOnly() {
    std::string real;
    struct stat info;
    if (!paths::ResolveGamePath(launcher_table::LAUNCHER_SETTINGS_FILE_NAME, &real)) return false;
    return stat(real.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

bool WriteLauncherSetting(const char* key, int value) {
    const launcher_table::SettingKeyRec* rec = launcher_table::FindSettingKey(key);
    if (!gLauncherSettings.open || rec == nullptr || SettingsFileIsReadOnly()) return false;
    ini::IniFile file;
    if (!ini::LoadIni(launcher_table::LAUNCHER_SETTINGS_FILE_NAME, &file) &&
        paths::GameFileSize(launcher_table::LAUNCHER_SETTINGS_FILE_NAME) >= 0) {
        return false;
    }
    ini::SetIniValue(&file, rec->section, rec->key, std::to_string(value));
    if (!ini::SaveIni(launcher_table::LAUNCHER_SETTINGS_FILE_NAME, file)) return false;
    if (gLauncherWriteLog != nullptr) gLauncherWriteLog->emplace_back(rec->key, value);
    return true;
}
