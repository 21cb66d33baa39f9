// The settings key table and the readers' rules over it. One row a key: section, kind, launcher
// (choice, default, range, reset), game reader, map editor reader, held width. The scenario utility
// reads the "game" section with the game's column.
#include "settings/settings_keys.h"

#include <cstring>

namespace settings {

namespace {

// clang-format off
constexpr SettingReaderRec NotRead() { return {0, RULE_NOT_READ, 0, 0}; }
// Kept as read, but still narrowed to the row's width by ApplySettingRule. A default of -600
// therefore needs a signed width: as WIDTH_BYTE it would come back as 168.
constexpr SettingReaderRec Plain(int d) { return {d, RULE_NONE, 0, 0}; }
// Stricter than the launcher's view of the same key: a stored 2 is on for the launcher, which
// tests for not 0, but 0 here.
constexpr SettingReaderRec Switch(int d) { return {d, RULE_SWITCH, 0, 0}; }
// The number itself is returned, so callers must test for not 0 rather than for 1. The test sees
// the narrowed value: 65536 in a WIDTH_I16 row is held as 0 and counts as off.
constexpr SettingReaderRec NonZero(int d) { return {d, RULE_NONZERO, 0, 0}; }
// Both limits must fit the row's width, because the limited value is narrowed afterwards.
constexpr SettingReaderRec Clamp(int d, int lo, int hi) { return {d, RULE_CLAMP, lo, hi}; }
// Belongs with WIDTH_U16, since the rule does its own 16-bit narrowing and does not consult the
// row's width. With a least value of 5, a stored 3 gives 5.
constexpr SettingReaderRec MinU16(int d, int lo) { return {d, RULE_MIN_U16, lo, 0}; }
// Takes the low byte whatever the row's width says: 300 gives 44.
constexpr SettingReaderRec LowByte(int d) { return {d, RULE_LOW_BYTE, 0, 0}; }
// The sign is judged after narrowing, so in a WIDTH_I16 row 40000 becomes -25536 and then 0.
constexpr SettingReaderRec NegToZero(int d) { return {d, RULE_NEG_TO_ZERO, 0, 0}; }
// ApplySettingRule does not look up the desktop size; 9999 comes back as 9999 and the caller has
// to act on it.
constexpr SettingReaderRec Desktop(int d) { return {d, RULE_DESKTOP, 0, 0}; }
// clang-format on

constexpr bool kStart = true;  // written back at every launcher start
constexpr bool kLater = false; // written only when picked or reset, or never
// A value apart from the real resets is needed because 0 is itself a valid one, as in the
// QvrShowIDNos row.
constexpr int kNoReset = SETTING_RESET_NOT_TOUCHED;

constexpr SettingKind B = SETTING_BOOLEAN;
constexpr SettingKind I = SETTING_INTEGER;
constexpr SettingKind S = SETTING_INT_SWITCH;

} // namespace

// clang-format off
const SettingKeyRec SETTING_KEYS[] = {
//  key                        section     kind launcher choice         default lo  hi     reset     written game                editor              width
    {"ShowIntro",               "Screen",   B,   LAUNCHER_SWITCH,        1,      0,  1,     1,        kStart, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"LaunchInFullScreen",      "Screen",   B,   LAUNCHER_SWITCH,        1,      0,  1,     1,        kStart, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"ScreenWidth",             "Screen",   I,   LAUNCHER_SCREEN_WIDTHS, 640,    0,  0,     800,      kStart, Desktop(640),       Desktop(640),       WIDTH_I32},
    {"UseDXInWindows",          "Screen",   B,   LAUNCHER_SWITCH,        0,      0,  1,     1,        kStart, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"UseLargeFont",            "screen",   B,   LAUNCHER_SWITCH,        0,      0,  1,     kNoReset, kStart, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"WindowsVistaOrHigher",    "Screen",   B,   LAUNCHER_RECORD,        0,      0,  1,     kNoReset, kStart, NotRead(),          NotRead(),          WIDTH_BYTE},
    {"Windows8",                "Screen",   B,   LAUNCHER_RECORD,        0,      0,  1,     kNoReset, kStart, NotRead(),          NotRead(),          WIDTH_BYTE},

    {"QvrPlayer0",              "game",     I,   LAUNCHER_NATION,        12,     1,  99,    12,       kStart, LowByte(7),         LowByte(7),         WIDTH_BYTE},
    {"QvrPlayer1",              "game",     I,   LAUNCHER_NATION,        11,     1,  99,    11,       kStart, LowByte(11),        LowByte(11),        WIDTH_BYTE},
    {"QvrScenarioMonth",        "game",     I,   LAUNCHER_RANGE,         6,      1,  12,    6,        kLater, Clamp(5, 1, 12),    Clamp(5, 1, 12),    WIDTH_BYTE},
    {"QvrScenarioYear",         "game",     I,   LAUNCHER_RANGE,         67,     46, 120,   67,       kLater, Clamp(70, 46, 120), Clamp(70, 49, 120), WIDTH_BYTE},
    {"ScrollSensitivity",       "game",     I,   LAUNCHER_RANGE,         12,     0,  100,   12,       kStart, Plain(12),          Plain(10),          WIDTH_I32},
    {"ScrollSpeed",             "game",     I,   LAUNCHER_RANGE,         250,    0,  32000, 250,      kStart, Plain(500),         NotRead(),          WIDTH_I32},
    {"gScrollSpeed",            "game",     I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, NotRead(),          Plain(100),         WIDTH_I32},
    {"QvrShowIDNos",            "game",     B,   LAUNCHER_SWITCH,        0,      0,  1,     0,        kStart, Switch(0),          Switch(0),          WIDTH_I16},
    {"QvrRangeCode",            "game",     I,   LAUNCHER_RANGE_CODE,    1,      0,  2,     1,        kStart, Plain(0),           Plain(0),           WIDTH_I16},
    {"QvrShotgunpercent",       "game",     I,   LAUNCHER_RANGE,         50,     0,  100,   50,       kStart, Plain(50),          Plain(50),          WIDTH_I16},
    {"QvrInterfaceClick",       "game",     S,   LAUNCHER_SWITCH,        1,      0,  1,     1,        kStart, NonZero(1),         NonZero(1),         WIDTH_I16},
    {"AIAdjustPercent",         "game",     I,   LAUNCHER_RANGE,         100,    1,  500,   100,      kStart, NegToZero(0),       NotRead(),          WIDTH_I16},
    {"ShowBlastCircles",        "game",     B,   LAUNCHER_NOT_SHOWN,     0,      0,  1,     kNoReset, kLater, Switch(0),          NotRead(),          WIDTH_BYTE},
    {"DelayAdjust",             "game",     I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(0),           NotRead(),          WIDTH_I32},

    {"Graphdelay",              "graphics", I,   LAUNCHER_RANGE,         40,     0,  32000, 40,       kStart, Plain(20),          Plain(20),          WIDTH_I32},
    {"UnitMoveDelay",           "graphics", I,   LAUNCHER_RANGE,         50,     0,  32000, 50,       kStart, MinU16(50, 5),      MinU16(50, 5),      WIDTH_U16},
    {"ShellExpDelay",           "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(25),          Plain(25),          WIDTH_I16},
    {"ShellExpDelayMulti",      "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(3),           Plain(3),           WIDTH_I16},
    {"Defaultspeed",            "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(30),          Plain(30),          WIDTH_I16},
    {"DefaultshotDelay",        "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(5),           Plain(5),           WIDTH_I16},
    {"MissilesSpeed",           "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(7),           Plain(7),           WIDTH_I16},
    {"MGspeed",                 "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(45),          Plain(45),          WIDTH_I16},
    {"MGshotDelay",             "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(2),           Plain(2),           WIDTH_I16},
    {"BattleSoundsLevel",       "graphics", I,   LAUNCHER_NOT_SHOWN,     0,      0,  0,     kNoReset, kLater, Plain(-600),        Plain(-600),        WIDTH_I32},
    {"UseWindowsCrossHairIcon", "graphics", B,   LAUNCHER_NOT_SHOWN,     0,      0,  1,     kNoReset, kLater, Switch(0),          Switch(0),          WIDTH_BYTE},

    {"FLAGBuildAllTer",         "debug",    B,   LAUNCHER_NOT_SHOWN,     0,      0,  1,     kNoReset, kLater, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"FLAGDebugFileOn",         "debug",    B,   LAUNCHER_NOT_SHOWN,     0,      0,  1,     kNoReset, kLater, Switch(0),          Switch(0),          WIDTH_BYTE},
    {"FLAGCheatOn",             "debug",    B,   LAUNCHER_NOT_SHOWN,     0,      0,  1,     kNoReset, kLater, Switch(0),          Switch(0),          WIDTH_BYTE},
};
// clang-format on

const int SETTING_KEY_COUNT = (int)(sizeof(SETTING_KEYS) / sizeof(SETTING_KEYS[0]));

namespace {

// Folds the letters A to Z by hand, so the result does not depend on the locale; other characters
// must match exactly.
bool SameNameNoCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? (char)(*a - 'A' + 'a') : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? (char)(*b - 'A' + 'a') : *b;
        if (ca != cb) return false;
    }
    // The loop stops at the end of the shorter name, so this is true only if both ended together.
    // "Graph" against "Graphdelay" compares the terminator with 'd' and fails.
    return *a == *b;
}

// Any program but the editor gets the game's column, which is how the utility shares the game's
// defaults and rules. The launcher has no reader column, so callers deal with it before coming
// here.
const SettingReaderRec& ReaderOf(const SettingKeyRec& rec, SettingsProgram program) {
    return program == SETTINGS_EDITOR ? rec.editor : rec.game;
}

// Gives the value as it would look after being stored in a variable of that width, wrapping rather
// than limiting: 300 as a byte is 44, 40000 as I16 is -25536, and -1 as U16 is 65535.
int HeldAs(SettingWidth width, int value) {
    switch (width) {
    case WIDTH_BYTE:
        return (uint8_t)value;
    case WIDTH_I16:
        return (int16_t)value;
    case WIDTH_U16:
        return (uint16_t)value;
    case WIDTH_I32:
        break;
    }
    return value;
}

// One key can have a different default in each program: ScrollSpeed gives 250 for the launcher,
// 500 for the game and 0 for the editor, which does not read it. SettingReadBy is not consulted,
// so the utility asking for Graphdelay gets the game's 20.
int DefaultFor(const SettingKeyRec& rec, SettingsProgram program) {
    if (program == SETTINGS_LAUNCHER) {
        return rec.launcherChoice == LAUNCHER_NOT_SHOWN ? 0 : rec.launcherDefault;
    }
    const SettingReaderRec& reader = ReaderOf(rec, program);
    return reader.rule == RULE_NOT_READ ? 0 : reader.defaultValue;
}

} // namespace

// Searches from the top and returns the first match, so two rows whose names differ only in case
// would hide the second. The pointer leads into the constant table and must not be freed.
const SettingKeyRec* FindSettingKey(const char* key) {
    if (key == nullptr) return nullptr;
    for (int i = 0; i < SETTING_KEY_COUNT; ++i) {
        if (SameNameNoCase(SETTING_KEYS[i].key, key)) return &SETTING_KEYS[i];
    }
    return nullptr;
}

bool SettingReadBy(const SettingKeyRec& rec, SettingsProgram program) {
    switch (program) {
    case SETTINGS_LAUNCHER:
        return rec.launcherChoice != LAUNCHER_NOT_SHOWN && rec.launcherChoice != LAUNCHER_RECORD;
    case SETTINGS_UTILITY:
        // This comparison is case-sensitive, unlike the key lookup: a row whose section were
        // spelled "Game" would be invisible to the utility.
        return std::strcmp(rec.section, "game") == 0 && rec.game.rule != RULE_NOT_READ;
    case SETTINGS_GAME:
    case SETTINGS_EDITOR:
        break;
    }
    return ReaderOf(rec, program).rule != RULE_NOT_READ;
}

// Turns a raw integer into the value the program holds. The order of limiting and narrowing
// differs from rule to rule and changes the result, so the cases cannot be merged.
int ApplySettingRule(const SettingKeyRec& rec, SettingsProgram program, int value) {
    if (program == SETTINGS_LAUNCHER) {
        return rec.kind == SETTING_INTEGER ? value : (value != 0 ? 1 : 0);
    }
    const SettingReaderRec& reader = ReaderOf(rec, program);
    switch (reader.rule) {
    case RULE_NOT_READ:
        return reader.defaultValue;
    case RULE_SWITCH:
        return value == 1 ? 1 : 0;
    case RULE_CLAMP: {
        // Limited before narrowing: a month of 260 becomes 12. Narrowed first, it would wrap to 4
        // and pass as a valid month.
        int v = value < reader.lo ? reader.lo : (value > reader.hi ? reader.hi : value);
        return HeldAs(rec.width, v);
    }
    case RULE_MIN_U16: {
        // Narrowed before the comparison, the reverse of RULE_CLAMP: 65537 wraps to 1 and is then
        // raised to the least value.
        int v = (uint16_t)value;
        return v < reader.lo ? reader.lo : v;
    }
    case RULE_NEG_TO_ZERO: {
        int v = HeldAs(rec.width, value);
        return v < 0 ? 0 : v;
    }
    case RULE_LOW_BYTE:
        return (uint8_t)value;
    case RULE_NONE:
    case RULE_NONZERO:
    case RULE_DESKTOP:
        break;
    }
    return HeldAs(rec.width, value);
}

int LauncherShownValue(const SettingKeyRec& rec, int value) {
    switch (rec.launcherChoice) {
    case LAUNCHER_SWITCH:
    case LAUNCHER_RECORD:
        return value != 0 ? 1 : 0;
    case LAUNCHER_RANGE:
        // A scenario year of 130 is shown as 120 and a year of 0 as 46. The bounds are the
        // launcher's own and may differ from a reader's, as with the editor's lower limit of 49.
        return value < rec.launcherLo ? rec.launcherLo
                                      : (value > rec.launcherHi ? rec.launcherHi : value);
    case LAUNCHER_SCREEN_WIDTHS:
        // Tested before the table because the desktop choice is not one of its widths and would
        // otherwise fall through to the default size.
        if (value == SCREEN_WIDTH_DESKTOP) return value;
        for (const ScreenSizeRec& size : SCREEN_SIZES) {
            if (size.width == value) return value;
        }
        // The fallback is the first row of SCREEN_SIZES, so reordering that table changes what an
        // unknown width turns into.
        return SCREEN_SIZES[0].width;
    case LAUNCHER_NOT_SHOWN:
    case LAUNCHER_NATION:
    case LAUNCHER_RANGE_CODE:
        break;
    }
    // The row's bounds are not applied to nations and range codes: a stored nation of 120 stays
    // 120 although the row says 1 to 99.
    return value;
}

int ReadGameSetting(const ini::IniFile& file, const char* key, SettingsProgram program) {
    const SettingKeyRec* rec = FindSettingKey(key);
    if (rec == nullptr) return 0;
    // Worked out before the read test because it serves twice: as the answer for a key the program
    // does not read, and as the value for a missing entry.
    int fallback = DefaultFor(*rec, program);
    if (!SettingReadBy(*rec, program)) return fallback;
    // The two parsers differ on trailing text: for "12abc" the leading read gives 12, while the
    // whole read gives the fallback.
    int value = program == SETTINGS_LAUNCHER
                    ? ini::ReadIntWhole(file, rec->section, rec->key, fallback)
                    : ini::ReadIntLeading(file, rec->section, rec->key, fallback);
    // The fallback passes through the rule as well, so a default must satisfy its own rule; a
    // Switch default of 2 would come out as 0.
    return ApplySettingRule(*rec, program, value);
}

} // namespace settings
