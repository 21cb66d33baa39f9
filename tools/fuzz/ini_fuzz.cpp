// libFuzzer target for INI files: each input is the settings file, the preferences file and the
// sound list at once, read as the start-up reads them (settings, then preferences, which it
// writes back), looked up as the sound effects are, and parsed and written out as a file the
// programs edit.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "gamedata/preferences.h"
#include "platform/ini/ini.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    if (!fuzz::PutGameFile("game data/vantorgame.ini", data, size)) return 0;
    if (!fuzz::PutGameFile("game data/game preferences.ini", data, size)) return 0;
    if (!fuzz::PutGameFile("game data/sounds/sounds.ini", data, size)) return 0;
    ReadDisplaySettings();
    LoadPreferences();
    SavePreferences();
    for (int16_t n : {0, 1, 17, 255}) SoundEffectExists(n);

    ini::IniFile file;
    ini::LoadIni("game data/vantorgame.ini", &file);
    ini::IniFile again;
    ini::ParseIni(ini::FormatIni(file), &again);
    for (const std::string& section : ini::IniSectionNames(again))
        for (const std::string& key : ini::IniSectionKeys(again, section.c_str()))
            ini::ReadIntWhole(again, section.c_str(), key.c_str(), 0);
    return 0;
}
