// The launcher's settings file "game data\Vantorgame.ini" (its TIniFile): every read and every
// write goes to the file at once, nothing is cached. Sections, defaults and factory values come
// from the shared settings table.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

struct LauncherSettingsRec {
    bool open = false; // from the start-up sequence until Exit or the window closes
};

extern LauncherSettingsRec gLauncherSettings;

void OpenLauncherSettings();
void CloseLauncherSettings();
// The file's path as the player sees it, for error messages.
QString LauncherSettingsPath();

// The launcher's value of a key of the table: the whole value as an integer or the launcher's
// default; a boolean as 1 when not 0.
int ReadLauncherSetting(const char* key);
// Writes the key as a decimal integer under the launcher's section for it. False when the file
// is closed or the file system refused the write; a file that exists but cannot be read is never
// overwritten.
bool WriteLauncherSetting(const char* key, int value);

// Every key and value written, in order, while a test has set it.
extern std::vector<std::pair<std::string, int>>* gLauncherWriteLog;
