// The preferences file: the rule of every kind of key, defaults for a missing or damaged file,
// the file written back with all 42 keys in the writer's order, and no reading in a PBEM game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Puts preference files into a temporary game folder, loads them and compares the words of gPref,
// or the text written back, with what is expected. LoadPreferences fills gPref from the file or
// the defaults, and SavePreferences turns gPref back into a file. Both work on globals, so the
// fixture zeroes gPref before each test, and tests that load again may do so in between to prove
// that a value came from the file.
const char* kPrefPath = "game data/game preferences.ini";

// The passwords are cleared as well as the preferences, because a password that is set marks a
// PBEM game, in which LoadPreferences changes nothing.
class PreferencesTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        std::memset(gPref, 0, sizeof gPref);
        std::memset(gEmail.password, 0, sizeof gEmail.password);
    }
    void WritePrefs(const std::string& lines) { WriteReal(kPrefPath, "[PREFERENCES]\n" + lines); }
};

TEST_F(PreferencesTest, EachRuleClampsAsItsKeySays) {
    // A switch accepts 0 or 1 and turns other values into 0, while ranged keys move to the nearest
    // bound. Numbers are cut to 16 bits before the bounds apply: 70000 - 65536 = 4464 passes
    // unchanged, whereas 65535 is lowered to 65000.
    struct Case {
        const char* key;
        int word;
        const char* stored;
        int expected;
    } cases[] = {
        {"PREF_MUSIC", PREF_MUSIC, "2", 0},
        {"PREF_OBJ_FLAGS", PREF_OBJ_FLAGS, "1", 1},
        {"PREF_SOUND", PREF_SOUND, "-1", 0},
        {"PREF_HEX_SIDE", PREF_HEX_SIDE, "abc", 0},
        {"PREF_DELAY", PREF_DELAY, "9", 4},
        {"PREF_DELAY", PREF_DELAY, "-3", 0},
        {"PREF_ANIM_LEVEL", PREF_ANIM_LEVEL, "12", 12},
        {"PREF_SOUND_VOL", PREF_SOUND_VOL, "-2", 0},
        {"PREF_HIT0", PREF_HIT0, "0", 1},
        {"PREF_HIT0", PREF_HIT0, "-20", 1},
        {"PREF_HIT1", PREF_HIT1, "400", 400},
        {"PREF_POINT0", PREF_POINT0, "65535", 65000},
        {"PREF_POINT0", PREF_POINT0, "70000", 4464},
        {"PREF_POINT1", PREF_POINT1, "40000", 40000},
        {"PREF_AIR1", PREF_AIR1, "-5", -1},
        {"PREF_AIR1", PREF_AIR1, "80", 50},
        {"PREF_MAP_WIDTH", PREF_MAP_WIDTH, "5", 20},
        {"PREF_MAP_HEIGHT", PREF_MAP_HEIGHT, "300", 200},
        {"PREF_MAP_HEIGHT", PREF_MAP_HEIGHT, "65556", 20}, // 20 after the cut to 16 bits
    };
    for (const Case& c : cases) {
        WritePrefs(std::string(c.key) + "=" + c.stored + "\n");
        LoadPreferences();
        // The words from 80 on hold unsigned values in a signed array: 40000 is stored as -25536
        // and must be read back through uint16_t.
        int value = c.word >= 80 ? (int)(uint16_t)gPref[c.word] : gPref[c.word];
        EXPECT_EQ(value, c.expected) << c.key << " = " << c.stored;
    }
}

TEST_F(PreferencesTest, NoFileGivesTheDefaultsAndTheWriterListsEveryKeyInOrder) {
    LoadPreferences();
    EXPECT_EQ(gPref[PREF_MUSIC], 1);
    EXPECT_EQ(gPref[PREF_ID_TAG], 0);
    EXPECT_EQ(gPref[PREF_SOUND_VOL], 2);
    EXPECT_EQ(gPref[PREF_TROOP_QUAL1], 70);
    EXPECT_EQ(gPref[PREF_AIR0], -1);
    EXPECT_EQ(gPref[PREF_MAP_HEIGHT], 80);
    EXPECT_EQ(gPref[PREF_POINT0], 10000);
    SavePreferences();
    std::string text = ReadReal(kPrefPath);
    size_t at = 0;
    for (const PrefKeyRec& key : kPrefKeys) {
        // Searching from the last hit onwards makes the order count. The "=" keeps PREF_SOUND from
        // matching PREF_SOUND_VOL.
        size_t found = text.find(std::string(key.key) + "=", at);
        ASSERT_NE(found, std::string::npos) << key.key;
        at = found + 1;
    }
    EXPECT_NE(text.find("PREF_HIDDEN_FIRE=1"), std::string::npos);
    EXPECT_LT(text.find("PREF_HIDDEN_FIRE"), text.find("PREF_MUSIC"));
}

TEST_F(PreferencesTest, RoundTripKeepsEveryStoredWord) {
    LoadPreferences();
    gPref[PREF_DELAY] = 3;
    // 60000 does not fit a signed 16-bit word and is held as -5536.
    gPref[PREF_POINT0] = (int16_t)(uint16_t)60000;
    gPref[PREF_AIR1] = 12;
    gPref[PREF_MAP_WIDTH] = 150;
    SavePreferences();
    EXPECT_NE(ReadReal(kPrefPath).find("PREF_POINT0=60000"), std::string::npos)
        << "battle points are written unsigned";
    int16_t saved[PREF_COUNT];
    std::memcpy(saved, gPref, sizeof saved);
    // With gPref zeroed, a matching word can come only from loading, not from what was left in
    // memory.
    std::memset(gPref, 0, sizeof gPref);
    LoadPreferences();
    for (const PrefKeyRec& key : kPrefKeys) EXPECT_EQ(gPref[key.word], saved[key.word]) << key.key;
}

TEST_F(PreferencesTest, ADamagedFileGivesTheDefaultsAndIsRewrittenWhole) {
    // The explicit length keeps the bytes after the embedded zero, which would otherwise end the
    // string. The last line has a key but no "=" or value.
    WriteReal(kPrefPath, std::string("\x01\x02garbage\0\xff[PREF", 17) + "\nPREF_MUSIC");
    LoadPreferences();
    EXPECT_EQ(gPref[PREF_MUSIC], 1);
    EXPECT_EQ(gPref[PREF_SPOT0], 100);
    SavePreferences();
    std::string text = ReadReal(kPrefPath);
    EXPECT_EQ(text.find("garbage"), std::string::npos);
    EXPECT_EQ(text.rfind("[PREFERENCES]", 0), 0u);
    std::memset(gPref, 0, sizeof gPref);
    LoadPreferences();
    EXPECT_EQ(gPref[PREF_SPOT0], 100);
}

// Start-up saves what it has just read: a file that already says it is not written again (the
// atomic write would put a new file in its place), one that differs in a byte is.
TEST_F(PreferencesTest, AFileThatAlreadySaysItIsNotRewritten) {
    LoadPreferences();
    // The first save creates the file; the load and save after it must find the text already
    // equal.
    SavePreferences();
    const std::string real = Real(kPrefPath);
    struct stat before {};
    ASSERT_EQ(stat(real.c_str(), &before), 0);
    LoadPreferences();
    SavePreferences();
    struct stat same {};
    ASSERT_EQ(stat(real.c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino) << "rewritten though unchanged";

    gPref[PREF_DELAY] = 3;
    SavePreferences();
    struct stat changed {};
    ASSERT_EQ(stat(real.c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, before.st_ino);
    EXPECT_NE(ReadReal(kPrefPath).find("PREF_DELAY=3"), std::string::npos);

    // Longer or shorter by a byte is a change too.
    const std::string text = ReadReal(kPrefPath);
    // gPref has not changed, so saving has to bring back exactly the earlier text. One extra and
    // one missing byte show that the whole length is compared.
    for (const std::string& stored : {text + "\n", text.substr(0, text.size() - 1)}) {
        WriteReal(kPrefPath, stored);
        SavePreferences();
        EXPECT_EQ(ReadReal(kPrefPath), text);
    }
}

TEST_F(PreferencesTest, APbemGameLeavesEveryWordAlone) {
    WritePrefs("PREF_MUSIC=0\n");
    // 7 is neither the stored value nor the default, so it survives only if the word is not
    // touched. Likewise PREF_SPOT0 would become 100 if the defaults were applied.
    gPref[PREF_MUSIC] = 7;
    gEmail.password[1][0] = 'x';
    LoadPreferences();
    EXPECT_EQ(gPref[PREF_MUSIC], 7);
    EXPECT_EQ(gPref[PREF_SPOT0], 0);
    gEmail.password[1][0] = 0;
}

TEST_F(PreferencesTest, TheMapEditorBoundsBattlePointsLower) {
    WritePrefs("PREF_POINT0=60000\nPREF_POINT1=49000\n");
    // The argument takes the place of the usual upper bound of 65000: 60000 is lowered to 50000,
    // and 49000 is already below it.
    LoadPreferencesBounded(50000);
    EXPECT_EQ((uint16_t)gPref[PREF_POINT0], 50000);
    EXPECT_EQ((uint16_t)gPref[PREF_POINT1], 49000);
}

} // namespace
