// The one table of the settings file "game data\VANTORGAME.INI" for all four programs: each key
// with its section, kind, the launcher's default, choices and factory reset, and each reader's
// default and rule. The game, the map editor, the scenario utility and the launcher read through
// it.
#pragma once

#include <cstdint>

#include "platform/ini/ini.h"
#include "platform/support/support.h"

namespace settings {

// The settings file as the game, the map editor and the scenario utility open it, and as the
// launcher opens it; the path resolver makes them one file.
constexpr const char* SETTINGS_FILE_NAME = "\\game data\\VANTORGAME.INI";
constexpr const char* LAUNCHER_SETTINGS_FILE_NAME = "\\game data\\Vantorgame.ini";

enum SettingsProgram : uint8_t {
    SETTINGS_GAME,     // korvan
    SETTINGS_EDITOR,   // hexforge
    SETTINGS_UTILITY,  // plotsmith: the "game" section alone, with the game's defaults and rules
    SETTINGS_LAUNCHER, // setupdeck
};

enum SettingKind : uint8_t {
    SETTING_BOOLEAN,
    SETTING_INTEGER,
    SETTING_INT_SWITCH, // held as a number, on when not 0 (QvrInterfaceClick)
};

// How the game and the map editor turn the leading integer into the value they hold.
enum SettingRule : uint8_t {
    RULE_NOT_READ,    // the program does not read the key
    RULE_NONE,        // kept as read
    RULE_SWITCH,      // 1 only when the value is exactly 1, else 0
    RULE_NONZERO,     // held as read; on when not 0
    RULE_CLAMP,       // limited to lo..hi before it is held
    RULE_MIN_U16,     // held as unsigned 16-bit, then below lo becomes lo (so -1 stays 65535)
    RULE_LOW_BYTE,    // the low byte is kept
    RULE_NEG_TO_ZERO, // held, then a negative value becomes 0
    RULE_DESKTOP,     // kept as read; above SCREEN_WIDTH_DESKTOP_ABOVE the desktop size is used
};

enum SettingWidth : uint8_t { WIDTH_BYTE, WIDTH_I16, WIDTH_U16, WIDTH_I32 };

// What the launcher lets the player set.
enum LauncherChoice : uint8_t {
    LAUNCHER_NOT_SHOWN,     // the launcher neither reads nor writes the key
    LAUNCHER_RECORD,        // written at every start from the system check, never read
    LAUNCHER_SWITCH,        // on/off, written as "1" or "0"
    LAUNCHER_RANGE,         // lo..hi
    LAUNCHER_SCREEN_WIDTHS, // a width of SCREEN_SIZES or the desktop; any other becomes 640
    LAUNCHER_NATION,        // a nation from the list; a number outside it is kept as stored
    LAUNCHER_RANGE_CODE,    // 0..2; a stored value above 2 is shown as hexes and kept
};

constexpr int SETTING_RESET_NOT_TOUCHED = INT32_MIN; // the factory reset leaves the key alone
// The launcher's choice of the desktop size, beside the widths of SCREEN_SIZES.
constexpr int SCREEN_WIDTH_DESKTOP = 9999;
static_assert(ScreenWidthAsksDesktop(SCREEN_WIDTH_DESKTOP));

struct SettingReaderRec {
    int defaultValue;
    SettingRule rule;
    int lo, hi; // RULE_CLAMP: the limits; RULE_MIN_U16: lo is the least value
};

struct SettingKeyRec {
    const char* key;
    const char* section; // as the launcher writes it ("screen" for UseLargeFont)
    SettingKind kind;
    LauncherChoice launcherChoice;
    int launcherDefault;
    int launcherLo, launcherHi; // LAUNCHER_RANGE, LAUNCHER_RANGE_CODE
    int launcherReset;          // or SETTING_RESET_NOT_TOUCHED
    bool launcherWritesAtStart; // the month and the year are written only when picked or reset
    SettingReaderRec game;      // the game; for the "game" section also the scenario utility
    SettingReaderRec editor;
    SettingWidth width; // as the game and the map editor hold it
};

// The table, in section order: "Screen", "game", "graphics", "debug".
extern const SettingKeyRec SETTING_KEYS[];
extern const int SETTING_KEY_COUNT;

// The row of a key (matched without regard to case); nullptr when the file has no such key.
const SettingKeyRec* FindSettingKey(const char* key);
// True when the program reads the key at all.
bool SettingReadBy(const SettingKeyRec& rec, SettingsProgram program);

// The value the program holds for the key: the game, the map editor and the scenario utility take
// the leading integer, their default when missing or empty, and apply their rule and the held
// width; the launcher takes the whole value or its default, a boolean as 1 when not 0. A key the
// program does not read gives its default (0 when it has none); an unknown key gives 0.
int ReadGameSetting(const ini::IniFile& file, const char* key, SettingsProgram program);
// The same rule applied to a value already read (the leading integer, or the default).
int ApplySettingRule(const SettingKeyRec& rec, SettingsProgram program, int value);
// The value the launcher shows and writes back for a value it read: a switch as 1 or 0, a range
// limited to its bounds, a screen width outside the choices as 640; nations and range codes as
// read.
int LauncherShownValue(const SettingKeyRec& rec, int value);
} // namespace settings
