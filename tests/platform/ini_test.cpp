// The INI model (reading modes, round trip, in-place and appended writes) and the Win32 profile
// functions over it.
#include <climits>

#include "platform/ini/ini.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Every call fills a fresh model and returns it by value, so a test can change what it gets
// without touching another test's.
ini::IniFile Parsed(const std::string& text) {
    ini::IniFile file;
    ini::ParseIni(text, &file);
    return file;
}

TEST(IniRead, LeadingAndWholeIntegerModes) {
    struct Case {
        const char* line; // nullptr: the key is missing
        int leading, whole;
    };
    // No line in the table yields 77, so a 77 in the results can only be the default.
    const int D = 77; // the default
    // The leading mode takes the digits at the start and stops at the first other character:
    // "12abc" gives 12, "0x10" gives 0, and text without leading digits gives 0, not the default.
    // Too large a number is held at INT_MAX. The whole mode wants the entire value, blanks at the
    // ends aside, to be a number that fits an int, and otherwise gives the default. An empty value
    // counts as a missing key in both.
    const Case cases[] = {
        {"12", 12, 12},
        {"-3", -3, -3},
        {" 7 ", 7, 7},
        {"12abc", 12, D},
        {"abc", 0, D},
        {"", D, D},
        {nullptr, D, D},
        {"0x10", 0, D},
        {"+5", 5, 5},
        {"-", 0, D},
        {"1 2", 1, D},
        {"007", 7, 7},
        {"99999999999", INT_MAX, D},
        {"-2147483648", INT_MIN, INT_MIN},
        {"2147483648", INT_MAX, D},
    };
    for (const Case& c : cases) {
        std::string text = "[game]\n";
        // The section is there even when the key is not, so the nullptr case tests a missing key
        // and not a missing section.
        if (c.line != nullptr) text += std::string("Key=") + c.line + "\n";
        ini::IniFile file = Parsed(text);
        const char* shown = c.line ? c.line : "(missing)";
        EXPECT_EQ(ini::ReadIntLeading(file, "game", "Key", D), c.leading) << shown;
        EXPECT_EQ(ini::ReadIntWhole(file, "game", "Key", D), c.whole) << shown;
    }
}

// One of each kind of line a reader has to put up with: both comment signs, blank lines, blanks
// around a key and its value, a line without "=", an entry without a key and a header that is
// never closed.
const char* const kForeignFile = "; settings written by hand\r\n"
                                 "# another comment\r\n"
                                 "\r\n"
                                 "[Screen]\r\n"
                                 "ShowIntro = 1 \r\n"
                                 "this line is not an entry\r\n"
                                 "  Foreign=keep me\r\n"
                                 "\r\n"
                                 "[other]\r\n"
                                 "=no key\r\n"
                                 "[broken\r\n"
                                 "x=1\r\n";

TEST(IniModel, KeepsEveryLineAndItsLineEnds) {
    ini::IniFile file = Parsed(kForeignFile);
    EXPECT_TRUE(file.crlf);
    // Malformed lines and stray blanks must come back byte for byte, so the model has to keep the
    // text of lines it cannot interpret.
    EXPECT_EQ(ini::FormatIni(file), kForeignFile);
    std::string unix = "a=1\n[s]\nk=v\n";
    EXPECT_EQ(ini::FormatIni(Parsed(unix)), unix);
    EXPECT_FALSE(Parsed(unix).crlf);
    EXPECT_EQ(ini::FormatIni(Parsed("[s]\nk=v")), "[s]\nk=v\n"); // a last line gets its line end
}

TEST(IniModel, MatchesSectionsAndKeysInAnyCase) {
    ini::IniFile file = Parsed(kForeignFile);
    std::string v;
    // The line is "ShowIntro = 1 " with blanks on both sides of the value; they are dropped here,
    // while the blank inside "keep me" below stays.
    ASSERT_TRUE(ini::GetIniValue(file, "screen", "SHOWINTRO", &v));
    EXPECT_EQ(v, "1");
    ASSERT_TRUE(ini::GetIniValue(file, "SCREEN", "foreign", &v));
    EXPECT_EQ(v, "keep me");
    // Malformed lines are skipped: "[broken" opens no section, so x still belongs to [other].
    ASSERT_TRUE(ini::GetIniValue(file, "Other", "x", &v));
    EXPECT_EQ(v, "1");
    EXPECT_FALSE(ini::GetIniValue(file, "Screen", "this line is not an entry", &v));
    EXPECT_FALSE(ini::GetIniValue(file, "nowhere", "ShowIntro", &v));
    // Names come back in the file's order and spelling, whatever case was asked for.
    EXPECT_EQ(ini::IniSectionKeys(file, "screen"),
              (std::vector<std::string>{"ShowIntro", "Foreign"}));
    EXPECT_EQ(ini::IniSectionNames(file), (std::vector<std::string>{"Screen", "other"}));
}

TEST(IniModel, WriteReplacesInPlaceAppendsToTheSectionOrAddsTheSection) {
    ini::IniFile file = Parsed(kForeignFile);
    // The whole line is rewritten: it keeps its place but takes the caller's spelling of the key
    // and loses the blanks around "=".
    ini::SetIniValue(&file, "SCREEN", "showintro", "0");
    // A new key goes after the section's last line that is not blank, so the blank line before
    // [other] still parts the two sections.
    ini::SetIniValue(&file, "screen", "UseLargeFont", "1");
    // The new section is set off by a blank line and takes the file's CRLF ends. The next write
    // finds it in spite of the capital G.
    ini::SetIniValue(&file, "graphics", "Graphdelay", "40");
    ini::SetIniValue(&file, "Graphics", "UnitMoveDelay", "50");
    EXPECT_EQ(ini::FormatIni(file), "; settings written by hand\r\n"
                                    "# another comment\r\n"
                                    "\r\n"
                                    "[Screen]\r\n"
                                    "showintro=0\r\n"
                                    "this line is not an entry\r\n"
                                    "  Foreign=keep me\r\n"
                                    "UseLargeFont=1\r\n"
                                    "\r\n"
                                    "[other]\r\n"
                                    "=no key\r\n"
                                    "[broken\r\n"
                                    "x=1\r\n"
                                    "\r\n"
                                    "[graphics]\r\n"
                                    "Graphdelay=40\r\n"
                                    "UnitMoveDelay=50\r\n");

    // With nothing before it, the first section gets no blank line, and the line ends are plain
    // LF.
    ini::IniFile empty;
    ini::SetIniValue(&empty, "game", "QvrPlayer0", "12");
    EXPECT_EQ(ini::FormatIni(empty), "[game]\nQvrPlayer0=12\n");
}

TEST(IniModel, DeletesKeysAndSectionsAndRefusesEntriesThatWouldBreakLines) {
    ini::IniFile file = Parsed("[a]\nk=1\nK=2\nm=3\n[b]\nk=4\n[A]\nk=5\n");
    // Every match goes: k=1 and K=2 in [a], and k=5 in the second section of that name, [A], whose
    // header stays although it is now empty.
    ini::DeleteIniKey(&file, "A", "k");
    EXPECT_EQ(ini::FormatIni(file), "[a]\nm=3\n[b]\nk=4\n[A]\n");
    ini::DeleteIniSection(&file, "a");
    EXPECT_EQ(ini::FormatIni(file), "[b]\nk=4\n");
    ini::IniFile parted = Parsed("[a]\nk=1\n\n[b]\nk=2\n\n[c]\n");
    // One of the two blank lines around the section goes with it, so [a] and [c] stay one blank
    // line apart. Deleting the last section below takes the blank line before it.
    ini::DeleteIniSection(&parted, "b");
    EXPECT_EQ(ini::FormatIni(parted), "[a]\nk=1\n\n[c]\n");
    ini::DeleteIniSection(&parted, "c");
    EXPECT_EQ(ini::FormatIni(parted), "[a]\nk=1\n");

    // Each of these writes would read back as something else: a line break would start a new
    // section, "x=y" would become key x, "b]" would close its header early and ";k" would be a
    // comment. They must leave the model as it is.
    const std::string before = ini::FormatIni(file);
    ini::SetIniValue(&file, "b", "k", "1\r\n[evil]");
    ini::SetIniValue(&file, "b", "x=y", "1");
    ini::SetIniValue(&file, "b]", "k", "1");
    ini::SetIniValue(&file, "  ", "k", "1");
    ini::SetIniValue(&file, "b", "", "1");
    ini::SetIniValue(&file, "b", ";k", "1");
    EXPECT_EQ(ini::FormatIni(file), before);
}

using ProfileTest = TempGameRoot;

TEST_F(ProfileTest, ReadsAndWritesTheFileOnEveryCall) {
    // The two paths differ only in case and must reach the same file, which is created in lower
    // case.
    const char* game = "\\game data\\VANTORGAME.INI";
    const char* launcher = "\\game data\\Vantorgame.ini";
    EXPECT_EQ(GetPrivateProfileIntA("Screen", "ScreenWidth", 640, game), 640u); // no file
    EXPECT_FALSE(ExistsReal("game data"));

    ASSERT_TRUE(WritePrivateProfileStringA("Screen", "ScreenWidth", "1024", launcher));
    EXPECT_EQ(ReadReal("game data/vantorgame.ini"), "[Screen]\nScreenWidth=1024\n");
    EXPECT_EQ(GetPrivateProfileIntA("screen", "screenwidth", 640, game), 1024u);
    ASSERT_TRUE(WritePrivateProfileStringA("screen", "UseLargeFont", "1", launcher));
    ASSERT_TRUE(WritePrivateProfileStringA("graphics", "UnitMoveDelay", "-1", launcher));
    EXPECT_EQ(GetPrivateProfileIntA("Screen", "UseLargeFont", 0, game), 1u);
    // The function returns an unsigned value, so -1 arrives as 4294967295 and the cast turns it
    // back.
    EXPECT_EQ((int)GetPrivateProfileIntA("graphics", "UnitMoveDelay", 50, game), -1);

    // A change made by someone else between two calls is seen by the next call.
    WriteReal("game data/vantorgame.ini", "[Screen]\r\nScreenWidth=800\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("Screen", "ScreenWidth", 640, game), 800u);
    // The file now has CRLF ends, and the added line follows them, although the earlier writes
    // used LF.
    ASSERT_TRUE(WritePrivateProfileStringA("Screen", "ShowIntro", "0", launcher));
    EXPECT_EQ(ReadReal("game data/vantorgame.ini"),
              "[Screen]\r\nScreenWidth=800\r\nShowIntro=0\r\n");

    char text[32];
    EXPECT_EQ(GetPrivateProfileStringA("Screen", "ScreenWidth", "x", text, sizeof text, game), 3u);
    EXPECT_STREQ(text, "800");
    // A size of 3 leaves room for two characters and the NUL, and the NUL is not counted in the
    // result.
    EXPECT_EQ(GetPrivateProfileStringA("Screen", "Missing", "dflt", text, 3, game), 2u);
    EXPECT_STREQ(text, "df");
    ASSERT_TRUE(WritePrivateProfileStringA("sounds", "Click", "\" click.wav \"", launcher));
    // One pair of quotes is taken off and the blanks inside are kept: 9 characters and 2 blanks
    // make 11.
    EXPECT_EQ(GetPrivateProfileStringA("Sounds", "Click", "", text, sizeof text, game), 11u);
    EXPECT_STREQ(text, " click.wav ");
    // A null key deletes the whole section; the list of section names below relies on [sounds]
    // being gone.
    ASSERT_TRUE(WritePrivateProfileStringA("sounds", nullptr, nullptr, launcher));
    EXPECT_EQ(GetPrivateProfileStringA("Screen", "Missing", nullptr, text, sizeof text, game), 0u);
    EXPECT_STREQ(text, "");
    // A null key lists the section's keys: 11 + 1 and 9 + 1 characters with their NULs make 22,
    // and the closing NUL is not counted.
    EXPECT_EQ(GetPrivateProfileStringA("Screen", nullptr, "", text, sizeof text, game), 22u);
    EXPECT_EQ(std::string(text, 23), std::string("ScreenWidth\0ShowIntro\0\0", 23));
    // A list that does not fit ends with two NULs after the last whole name.
    EXPECT_EQ(GetPrivateProfileStringA("Screen", nullptr, "", text, 14, game), 12u);
    EXPECT_EQ(std::string(text, 14), std::string("ScreenWidth\0\0\0", 14));
    char names[32];
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", names, sizeof names, game), 7u);
    EXPECT_EQ(std::string(names, 8), std::string("Screen\0\0", 8));

    ASSERT_TRUE(WritePrivateProfileStringA("Screen", "ShowIntro", nullptr, launcher));
    EXPECT_EQ(ReadReal("game data/vantorgame.ini"), "[Screen]\r\nScreenWidth=800\r\n");
    // Deleting the last section leaves an empty file behind, as the folder listing at the end
    // confirms.
    ASSERT_TRUE(WritePrivateProfileStringA("Screen", nullptr, nullptr, launcher));
    EXPECT_EQ(ReadReal("game data/vantorgame.ini"), "");
    EXPECT_FALSE(WritePrivateProfileStringA("Screen", "Key", "1\n[x]", launcher));
    // A path that climbs out of the root is refused.
    EXPECT_FALSE(WritePrivateProfileStringA("Screen", "Key", "1", "..\\outside.ini"));
    EXPECT_EQ(Listing("game data"), "vantorgame.ini;");
}

TEST_F(ProfileTest, DeletingFromAMissingFileCreatesNothing) {
    // Deleting what is not there counts as success.
    EXPECT_TRUE(WritePrivateProfileStringA("game", "QvrPlayer0", nullptr, "game data\\x.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("game", nullptr, nullptr, "game data\\x.ini"));
    EXPECT_FALSE(ExistsReal("game data/x.ini"));
}

} // namespace
