// Reading the preferences file into the INI model once for all its keys, read as the profile
// reader reads each, and writing it back whole with every key in one atomic save of the model, so
// a failed write leaves the old file intact.
#include "gamedata/preferences.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"

// clang-format off
const PrefKeyRec kPrefKeys[PREF_STORED_COUNT] = {
    {"PREF_HIDDEN_FIRE",  PREF_HIDDEN_FIRE,  1,     PrefRule::OnOff,       0,  0},
    {"PREF_MUSIC",        PREF_MUSIC,        1,     PrefRule::OnOff,       0,  0},
    {"PREF_OBJ_FLAGS",    PREF_OBJ_FLAGS,    1,     PrefRule::OnOff,       0,  0},
    {"PREF_SOUND",        PREF_SOUND,        1,     PrefRule::OnOff,       0,  0},
    {"PREF_ID_TAG",       PREF_ID_TAG,       0,     PrefRule::OnOff,       0,  0},
    {"PREF_HEX_SIDE",     PREF_HEX_SIDE,     0,     PrefRule::OnOff,       0,  0},
    {"PREF_AUTO_RALLY",   PREF_AUTO_RALLY,   1,     PrefRule::OnOff,       0,  0},
    {"PREF_ANIMATION",    PREF_ANIMATION,    1,     PrefRule::OnOff,       0,  0},
    {"PREF_MOVE_RADIUS",  PREF_MOVE_RADIUS,  1,     PrefRule::OnOff,       0,  0},
    {"PREF_USER_PREF",    PREF_USER_PREF,    1,     PrefRule::OnOff,       0,  0},
    {"PREF_BREAK",        PREF_BREAK,        0,     PrefRule::OnOff,       0,  0},
    {"PREF_AMMO",         PREF_AMMO,         1,     PrefRule::OnOff,       0,  0},
    {"PREF_COMMAND",      PREF_COMMAND,      1,     PrefRule::OnOff,       0,  0},
    {"PREF_MORALE",       PREF_MORALE,       1,     PrefRule::OnOff,       0,  0},
    {"PREF_SPOTTER",      PREF_SPOTTER,      1,     PrefRule::OnOff,       0,  0},
    {"PREF_MOVE_SHOOT",   PREF_MOVE_SHOOT,   1,     PrefRule::OnOff,       0,  0},
    {"PREF_MINES",        PREF_MINES,        1,     PrefRule::OnOff,       0,  0},
    {"PREF_COUNTRY_EXP",  PREF_COUNTRY_EXP,  1,     PrefRule::OnOff,       0,  0},
    {"PREF_SOUND_VOL",    PREF_SOUND_VOL,    2,     PrefRule::NotNegative, 0,  0},
    {"PREF_ANIM_LEVEL",   PREF_ANIM_LEVEL,   4,     PrefRule::NotNegative, 0,  0},
    {"PREF_DELAY",        PREF_DELAY,        0,     PrefRule::Range,       0,  4},
    {"PREF_SPOT0",        PREF_SPOT0,        100,   PrefRule::Percentage,  0,  0},
    {"PREF_SPOT1",        PREF_SPOT1,        100,   PrefRule::Percentage,  0,  0},
    {"PREF_HIT0",         PREF_HIT0,         100,   PrefRule::Percentage,  0,  0},
    {"PREF_HIT1",         PREF_HIT1,         100,   PrefRule::Percentage,  0,  0},
    {"PREF_ROUT0",        PREF_ROUT0,        100,   PrefRule::Percentage,  0,  0},
    {"PREF_ROUT1",        PREF_ROUT1,        100,   PrefRule::Percentage,  0,  0},
    {"PREF_TROOP_QUAL0",  PREF_TROOP_QUAL0,  70,    PrefRule::Percentage,  0,  0},
    {"PREF_TROOP_QUAL1",  PREF_TROOP_QUAL1,  70,    PrefRule::Percentage,  0,  0},
    {"PREF_TANK_TOUGH0",  PREF_TANK_TOUGH0,  100,   PrefRule::Percentage,  0,  0},
    {"PREF_TANK_TOUGH1",  PREF_TANK_TOUGH1,  100,   PrefRule::Percentage,  0,  0},
    {"PREF_INF_TOUGH0",   PREF_INF_TOUGH0,   100,   PrefRule::Percentage,  0,  0},
    {"PREF_INF_TOUGH1",   PREF_INF_TOUGH1,   100,   PrefRule::Percentage,  0,  0},
    {"PREF_ARTY_EFFECT",  PREF_ARTY_EFFECT,  100,   PrefRule::Range,       10, 1000},
    {"PREF_MAP_WIDTH",    PREF_MAP_WIDTH,    100,   PrefRule::Range,       20, 160},
    {"PREF_FAST_ART",     PREF_FAST_ART,     0,     PrefRule::OnOff,       0,  0},
    {"PREF_POINT0",       PREF_POINT0,       10000, PrefRule::Points,      0,  65000},
    {"PREF_POINT1",       PREF_POINT1,       0,     PrefRule::Points,      0,  65000},
    {"PREF_AIR0",         PREF_AIR0,         -1,    PrefRule::Range,       -1, 50},
    {"PREF_AIR1",         PREF_AIR1,         -1,    PrefRule::Range,       -1, 50},
    {"PREF_AITKHVY",      PREF_AITKHVY,      0,     PrefRule::OnOff,       0,  0},
    {"PREF_MAP_HEIGHT",   PREF_MAP_HEIGHT,   80,    PrefRule::Range,       20, 200},
};
// clang-format on

int16_t ApplyPrefRule(const PrefKeyRec& key, int32_t raw) {
    const int16_t low16 = (int16_t)(uint16_t)(uint32_t)raw;
    switch (key.rule) {
    case PrefRule::OnOff:
        return raw == 1 ? 1 : 0;
    case PrefRule::NotNegative:
        return low16 < 0 ? 0 : low16;
    case PrefRule::Percentage:
        return low16 <= 0 ? 1 : low16;
    case PrefRule::Range:
        return low16 < key.low ? (int16_t)key.low : low16 > key.high ? (int16_t)key.high : low16;
    case PrefRule::Points: {
        uint16_t points = (uint16_t)(uint32_t)raw;
        return (int16_t)(points > key.high ? (uint16_t)key.high : points);
    }
    }
    return low16;
}

void LoadPreferencesBounded(int32_t pointsLimit) {
    if (IsPbemGameInProgress()) return;
    // Read once for all the keys, as GetPrivateProfileIntA reads each: a missing or unreadable
    // file gives every key its default.
    ini::IniFile file;
    ini::LoadIni(PREFERENCES_FILE, &file);
    for (const PrefKeyRec& key : kPrefKeys) {
        int32_t raw = (int32_t)(UINT)ini::ReadIntLeading(file, PREFERENCES_SECTION, key.key,
                                                         key.defaultValue);
        PrefKeyRec bounded = key;
        if (key.rule == PrefRule::Points) bounded.high = pointsLimit;
        gPref[key.word] = ApplyPrefRule(bounded, raw);
    }
}

void LoadPreferences() {
    LoadPreferencesBounded(65000);
}

void SavePreferences() {
    // Written fresh, so a damaged file is replaced by a sound one with every key.
    ini::IniFile file;
    for (const PrefKeyRec& key : kPrefKeys) {
        int value =
            key.rule == PrefRule::Points ? (int)(uint16_t)gPref[key.word] : (int)gPref[key.word];
        ini::SetIniValue(&file, PREFERENCES_SECTION, key.key, std::to_string(value));
    }
    // A file that already holds these very bytes is left as it is: every start-up saves what it
    // has just read, and a rewrite waits for the disk twice.
    const std::string text = ini::FormatIni(file);
    std::vector<uint8_t> stored;
    if (paths::ReadWholeFile(PREFERENCES_FILE, &stored, text.size()) == paths::READ_FILE_OK &&
        stored.size() == text.size() && std::memcmp(stored.data(), text.data(), text.size()) == 0)
        return;
    ini::SaveIni(PREFERENCES_FILE, file);
}
