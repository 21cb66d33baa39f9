// The preferences file "game data\Game Preferences.ini": 42 of the 100 words of gPref, each
// stored under its key (the PREF_ constant is both the key's name and the word's index).
#pragma once

#include <cstdint>

constexpr int PREF_MUSIC = 0;
constexpr int PREF_OBJ_FLAGS = 1;
constexpr int PREF_SOUND = 2;
constexpr int PREF_ID_TAG = 3;
constexpr int PREF_HEX_SIDE = 4;
constexpr int PREF_AUTO_RALLY = 5;
constexpr int PREF_ANIMATION = 6;
constexpr int PREF_MOVE_RADIUS = 7;
constexpr int PREF_USER_PREF = 8;
constexpr int PREF_BREAK = 9;
constexpr int PREF_AMMO = 10;
constexpr int PREF_COMMAND = 11;
constexpr int PREF_MORALE = 12;
constexpr int PREF_SPOTTER = 13;
constexpr int PREF_MOVE_SHOOT = 14;
constexpr int PREF_MINES = 15;
constexpr int PREF_COUNTRY_EXP = 16;
constexpr int PREF_SOUND_VOL = 17;
constexpr int PREF_ANIM_LEVEL = 18;
constexpr int PREF_DELAY = 19;
constexpr int PREF_SPOT0 = 20;
constexpr int PREF_SPOT1 = 21;
constexpr int PREF_HIT0 = 22;
constexpr int PREF_HIT1 = 23;
constexpr int PREF_ROUT0 = 24;
constexpr int PREF_ROUT1 = 25;
constexpr int PREF_TROOP_QUAL0 = 26;
constexpr int PREF_TROOP_QUAL1 = 27;
constexpr int PREF_TANK_TOUGH0 = 28;
constexpr int PREF_TANK_TOUGH1 = 29;
constexpr int PREF_INF_TOUGH0 = 30;
constexpr int PREF_INF_TOUGH1 = 31;
constexpr int PREF_ARTY_EFFECT = 32;
constexpr int PREF_MAP_WIDTH = 33;
constexpr int PREF_FAST_ART = 34;
constexpr int PREF_HIDDEN_FIRE = 35;
constexpr int PREF_AIR0 = 38;
constexpr int PREF_AIR1 = 39;
constexpr int PREF_AITKHVY = 40;
constexpr int PREF_MAP_HEIGHT = 41;
constexpr int PREF_POINT0 = 80;
constexpr int PREF_POINT1 = 81;

constexpr const char* PREFERENCES_FILE = "\\game data\\Game Preferences.ini";
constexpr const char* PREFERENCES_SECTION = "PREFERENCES";

// How a stored word is taken from the file.
enum class PrefRule : uint8_t {
    OnOff,       // 1 only when the file holds exactly 1
    NotNegative, // negative -> 0
    Percentage,  // 0 or less -> 1
    Range,       // clamped to low..high (16-bit signed)
    Points,      // unsigned 16-bit, above high -> high
};

struct PrefKeyRec {
    const char* key;
    int16_t word;
    int32_t defaultValue;
    PrefRule rule;
    int32_t low, high;
};

// The 42 stored words in the order the writer puts them in the file.
constexpr int PREF_STORED_COUNT = 42;
extern const PrefKeyRec kPrefKeys[PREF_STORED_COUNT];

// The value a word takes when the file holds raw (the rule of the key applied).
int16_t ApplyPrefRule(const PrefKeyRec& key, int32_t raw);
// Reads the file into gPref; does nothing while a PBEM or tournament game is in progress.
void LoadPreferences();
// Same with the battle points bounded at pointsLimit (the map editor keeps 50000).
void LoadPreferencesBounded(int32_t pointsLimit);
void SavePreferences();
