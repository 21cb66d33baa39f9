// The settings key table: each reader's defaults and rules, and one file shared by the launcher's
// writes and the other programs' reads.
#include <set>

#include "platform/win32/win32.h"
#include "settings/settings_keys.h"
#include "tests/fixtures/temp_folder.h"

namespace {

using settings::SETTINGS_EDITOR;
using settings::SETTINGS_GAME;
using settings::SETTINGS_LAUNCHER;
using settings::SETTINGS_UTILITY;

// A file holding one key in the section the table gives for it, with the section spelled
// differently from the table to show that the case does not matter.
ini::IniFile FileWith(const char* key, const char* value) {
    // A key the table does not know gives null here, and "game" is then used, so the file still
    // holds a value for NoSuchKey. The 0 expected for it therefore comes from the unknown key and
    // not from an empty file.
    const settings::SettingKeyRec* rec = settings::FindSettingKey(key);
    std::string section = rec ? rec->section : "game";
    // toupper is defined only for unsigned char values and EOF, hence the cast through unsigned
    // char before widening.
    for (char& c : section) c = (char)toupper((unsigned char)c);
    ini::IniFile file;
    // For UnitMoveDelay and "3" the text is "[GRAPHICS]\nUnitMoveDelay=3\n". A null value leaves
    // the file with no sections, which is how a case asks for the reader's default.
    if (value != nullptr) ini::ParseIni("[" + section + "]\n" + key + "=" + value + "\n", &file);
    return file;
}

TEST(SettingsKeys, EachReaderAppliesItsDefaultAndRule) {
    struct Case {
        const char* key;
        const char* stored; // nullptr: no file
        settings::SettingsProgram program;
        int want;
    };
    // The same stored text is repeated for several programs because the rule belongs to the
    // reader. Order inside a rule matters too: 300 cut to a byte first would be 44 and come out as
    // 46, while clamping first gives 120. 268 is 256 + 12, so its low byte is 12, and 40000 held
    // in 16 signed bits is 40000 - 65536 = -25536, which is raised to 0.
    const Case cases[] = {
        {"UnitMoveDelay", "3", SETTINGS_GAME, 5},
        {"UnitMoveDelay", "3", SETTINGS_EDITOR, 5},
        {"UnitMoveDelay", "-1", SETTINGS_GAME, 65535},
        {"UnitMoveDelay", "65540", SETTINGS_GAME, 5}, // 4 as unsigned 16-bit
        {"UnitMoveDelay", "3", SETTINGS_LAUNCHER, 3},
        {"UnitMoveDelay", nullptr, SETTINGS_GAME, 50},
        {"QvrScenarioYear", "30", SETTINGS_GAME, 46},
        {"QvrScenarioYear", "30", SETTINGS_UTILITY, 46},
        {"QvrScenarioYear", "30", SETTINGS_EDITOR, 49},
        {"QvrScenarioYear", "48", SETTINGS_EDITOR, 49},
        {"QvrScenarioYear", "200", SETTINGS_GAME, 120},
        {"QvrScenarioYear", "200", SETTINGS_EDITOR, 120},
        {"QvrScenarioYear", "300", SETTINGS_GAME, 120}, // clamped before it is held in a byte
        {"QvrScenarioYear", nullptr, SETTINGS_GAME, 70},
        {"QvrScenarioYear", nullptr, SETTINGS_LAUNCHER, 67},
        {"QvrScenarioMonth", "0", SETTINGS_GAME, 1},
        {"QvrScenarioMonth", "13", SETTINGS_EDITOR, 12},
        {"QvrScenarioMonth", "abc", SETTINGS_GAME, 1}, // text reads as 0
        {"QvrScenarioMonth", nullptr, SETTINGS_GAME, 5},
        {"AIAdjustPercent", "-5", SETTINGS_GAME, 0},
        {"AIAdjustPercent", "40000", SETTINGS_GAME, 0}, // negative once held in 16 bits
        {"AIAdjustPercent", "150", SETTINGS_GAME, 150},
        {"AIAdjustPercent", nullptr, SETTINGS_LAUNCHER, 100},
        {"QvrPlayer0", "268", SETTINGS_GAME, 12}, // low byte
        {"QvrPlayer0", nullptr, SETTINGS_GAME, 7},
        {"QvrPlayer0", nullptr, SETTINGS_LAUNCHER, 12},
        {"ShowIntro", "2", SETTINGS_GAME, 0},
        {"ShowIntro", "2", SETTINGS_LAUNCHER, 1},
        {"ShowIntro", "1", SETTINGS_EDITOR, 1},
        {"ShowIntro", nullptr, SETTINGS_LAUNCHER, 1},
        {"QvrShowIDNos", "2", SETTINGS_EDITOR, 0},
        {"QvrInterfaceClick", "2", SETTINGS_GAME, 2},
        {"QvrInterfaceClick", "0", SETTINGS_GAME, 0},
        {"QvrInterfaceClick", "2", SETTINGS_LAUNCHER, 1},
        {"ScreenWidth", "9001", SETTINGS_GAME, 9001},
        {"ScreenWidth", "800x", SETTINGS_GAME, 800},
        {"ScreenWidth", "800x", SETTINGS_LAUNCHER, 640},
        {"ScrollSpeed", nullptr, SETTINGS_GAME, 500},
        {"ScrollSpeed", nullptr, SETTINGS_UTILITY, 500},
        {"ScrollSpeed", nullptr, SETTINGS_LAUNCHER, 250},
        {"ScrollSpeed", "100", SETTINGS_EDITOR, 0}, // not read by the map editor
        {"ScrollSensitivity", nullptr, SETTINGS_EDITOR, 10},
        {"gScrollSpeed", nullptr, SETTINGS_EDITOR, 100},
        {"QvrRangeCode", "7", SETTINGS_LAUNCHER, 7}, // kept until the player changes it
        {"ShellExpDelay", nullptr, SETTINGS_GAME, 25},
        {"BattleSoundsLevel", nullptr, SETTINGS_EDITOR, -600},
        {"Graphdelay", "7", SETTINGS_UTILITY, 20}, // the utility reads "game" alone
        {"NoSuchKey", "7", SETTINGS_GAME, 0},
    };
    for (const Case& c : cases) {
        ini::IniFile file = FileWith(c.key, c.stored);
        // EXPECT and not ASSERT, so one wrong row does not hide the rows after it. The streamed
        // text is the only sign of which row failed.
        EXPECT_EQ(settings::ReadGameSetting(file, c.key, c.program), c.want)
            << c.key << " = " << (c.stored ? c.stored : "(missing)") << ", program "
            << (int)c.program;
    }
    // What the launcher shows and writes back at its next start.
    const struct {
        // read is the number taken from the file and shown is what the launcher makes of it:
        // AIAdjustPercent 900 is cut to 500, while 1366 is no width the launcher offers and falls
        // back to 640.
        const char* key;
        int read, shown;
    } shown[] = {
        {"AIAdjustPercent", 0, 1},   {"AIAdjustPercent", 900, 500}, {"ScreenWidth", 1366, 640},
        {"ScreenWidth", 9999, 9999}, {"ShowIntro", 2, 1},           {"QvrRangeCode", 7, 7},
        {"QvrPlayer0", 150, 150},    {"ScrollSpeed", -4, 0},
    };
    for (const auto& c : shown) {
        // The lookup result is dereferenced at once, so a key added to this list must have a row
        // in the table.
        EXPECT_EQ(settings::LauncherShownValue(*settings::FindSettingKey(c.key), c.read), c.shown)
            << c.key << " " << c.read;
    }
    // The two calls pin the boundary: 9000 is still an ordinary width, and 9001 is the first one
    // that asks for the desktop's size.
    EXPECT_TRUE(ScreenWidthAsksDesktop(9001));
    EXPECT_FALSE(ScreenWidthAsksDesktop(9000));
}

TEST(SettingsKeys, TableRowsAreConsistent) {
    // Holds the keys in lower case. Lookups ignore case, so two rows that differ only in case
    // would hide one another and must count as duplicates.
    std::set<std::string> seen;
    // This set compares case, so both spellings of the screen section are listed; the table uses
    // "screen" for UseLargeFont, and a section with any other spelling fails.
    const std::set<std::string> sections = {"Screen", "screen", "game", "graphics", "debug"};
    for (int i = 0; i < settings::SETTING_KEY_COUNT; ++i) {
        const settings::SettingKeyRec& r = settings::SETTING_KEYS[i];
        std::string lower = r.key;
        for (char& c : lower) c = (char)tolower((unsigned char)c);
        // insert reports false in second when the key is already present, so a single call both
        // records the key and finds a repeat.
        EXPECT_TRUE(seen.insert(lower).second) << "twice: " << r.key;
        EXPECT_TRUE(sections.count(r.section)) << r.key;
        // Compares addresses: the lower-case lookup must land on this very row, not on another
        // with equal contents.
        EXPECT_EQ(settings::FindSettingKey(lower.c_str()), &r) << r.key;
        // The limits are compared for range rows alone. Both the default and the factory reset
        // value must lie inside them, or the launcher would clamp its own values.
        if (r.launcherChoice == settings::LAUNCHER_RANGE) {
            EXPECT_GE(r.launcherDefault, r.launcherLo) << r.key;
            EXPECT_LE(r.launcherDefault, r.launcherHi) << r.key;
            EXPECT_GE(r.launcherReset, r.launcherLo) << r.key;
            EXPECT_LE(r.launcherReset, r.launcherHi) << r.key;
        }
        // The editor reads every key of "graphics", "screen" and "debug" as the game does.
        if (std::string(r.section) != "game") {
            EXPECT_EQ(r.editor.rule, r.game.rule) << r.key;
            EXPECT_EQ(r.editor.defaultValue, r.game.defaultValue) << r.key;
        }
    }
    // Wrapped in std::string so that the characters are compared and not the two pointers.
    EXPECT_EQ(std::string(settings::FindSettingKey("uselargefont")->section), "screen");
    EXPECT_EQ(settings::FindSettingKey("UseLargeFont")->launcherReset,
              settings::SETTING_RESET_NOT_TOUCHED);
    // The factory reset gives 800, although the launcher falls back to 640 when the stored width
    // is unusable; the two values are separate columns.
    EXPECT_EQ(settings::FindSettingKey("ScreenWidth")->launcherReset, 800);
    EXPECT_FALSE(settings::FindSettingKey("QvrScenarioYear")->launcherWritesAtStart);
    EXPECT_EQ(settings::FindSettingKey("NoSuchKey"), nullptr);
}

using SettingsFileTest = TempGameRoot;

TEST_F(SettingsFileTest, LauncherWritesReachTheGameAtOnce) {
    ini::IniFile file;
    // Nothing has been written yet, so loading fails, and the file object must still be usable:
    // the read below gets the default from it.
    EXPECT_FALSE(ini::LoadIni(settings::SETTINGS_FILE_NAME, &file));
    EXPECT_EQ(settings::ReadGameSetting(file, "QvrRangeCode", SETTINGS_GAME), 0);

    const settings::SettingKeyRec* large = settings::FindSettingKey("UseLargeFont");
    const settings::SettingKeyRec* width = settings::FindSettingKey("ScreenWidth");
    // This write comes first so that it creates the section spelled "Screen". The next key's row
    // says "screen", and it has to join that section instead of opening a second one.
    ASSERT_TRUE(WritePrivateProfileStringA(width->section, width->key, "9999",
                                           settings::LAUNCHER_SETTINGS_FILE_NAME));
    ASSERT_TRUE(WritePrivateProfileStringA(large->section, large->key, "1",
                                           settings::LAUNCHER_SETTINGS_FILE_NAME));
    ASSERT_TRUE(WritePrivateProfileStringA("game", "QvrRangeCode", "1",
                                           settings::LAUNCHER_SETTINGS_FILE_NAME));
    // The writes went through the launcher's file name and this load uses the other programs'
    // name, so it succeeds only if both names lead to the same file.
    ASSERT_TRUE(ini::LoadIni(settings::SETTINGS_FILE_NAME, &file));
    // Two sections after three writes, in the order they were created, proves that "screen" was
    // matched to "Screen".
    EXPECT_EQ(ini::IniSectionNames(file), (std::vector<std::string>{"Screen", "game"}));
    EXPECT_EQ(settings::ReadGameSetting(file, "UseLargeFont", SETTINGS_GAME), 1);
    EXPECT_TRUE(
        ScreenWidthAsksDesktop(settings::ReadGameSetting(file, "ScreenWidth", SETTINGS_EDITOR)));
    EXPECT_EQ(settings::ReadGameSetting(file, "QvrRangeCode", SETTINGS_UTILITY), 1);
    // Asks the profile function itself, with the section in the other case, so the reader and this
    // call must agree. It returns an unsigned number, hence 1u.
    EXPECT_EQ(GetPrivateProfileIntA("screen", "UseLargeFont", 0, settings::SETTINGS_FILE_NAME), 1u);
}

} // namespace
