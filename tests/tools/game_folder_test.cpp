// The game folder as a whole: two runs give the same bytes, every start-up file is there under
// its lower-case name, a written settings file is kept, the folders the programs save into
// exist, and bad kit sources fail.
#include <algorithm>
#include <cctype>
#include <map>

#include "tests/tools/kit_fixture.h"
#include "tools/datakit/kit_scenarios.h"

namespace fs = std::filesystem;

static std::map<std::string, std::vector<uint8_t>> Snapshot(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).string();
        files[rel] = e.is_regular_file() ? ReadBytes(e.path()) : std::vector<uint8_t>{'/'};
    }
    return files;
}

// The one fresh run of the kit in the tests, compared with the folder the build wrote. Beside the
// kit's files that folder may hold the programs' own, and a settings file kept from an earlier
// build; the fresh settings file and demonstration maps are compared with the ones the kit writes
// alone. The fresh run reads data/ as it is now, so sources changed since the build show here as
// differences.
TEST(GameFolder, TwoRunsGiveTheSameBytes) {
    const std::string second = MakeTempFolder("kit2");
    ASSERT_FALSE(second.empty());
    ResetKitFailure(); // a test of bad sources before this one reported its own failures
    WriteGameFolder(KitOutput{second, KitDefaultDataDir()});
    auto a = Snapshot(SharedGameFolder());
    auto b = Snapshot(second);
    // The kit's scenarios are written only into empty slots as well: written again into the
    // fresh folder's emptied slots they give the same bytes.
    std::map<std::string, std::vector<uint8_t>> scenarios;
    for (const auto& [name, bytes] : b)
        if (name.rfind("scenarios/qvscn", 0) == 0) scenarios[name] = bytes;
    for (const auto& [name, bytes] : scenarios) fs::remove(fs::path(second) / name);
    WriteKitScenarios(KitOutput{second, KitDefaultDataDir()});
    EXPECT_EQ(scenarios.size(), 9u) << "three scenarios with their titles and briefings";
    for (const auto& [name, bytes] : scenarios) {
        EXPECT_TRUE(ReadBytes(fs::path(second) / name) == bytes) << name << " differs between runs";
        a.erase(name);
        b.erase(name);
    }
    fs::remove_all(second);
    ASSERT_FALSE(KitFailed()) << "the new run failed";
    ASSERT_EQ(b.count(KIT_SETTINGS_FILE), 1u);
    EXPECT_TRUE(b[KIT_SETTINGS_FILE] ==
                ReadBytes(fs::path(KitSettingsFolder()) / KIT_SETTINGS_FILE))
        << KIT_SETTINGS_FILE << " differs between runs";
    a.erase(KIT_SETTINGS_FILE);
    b.erase(KIT_SETTINGS_FILE);
    // The demonstration maps too are written only into empty slots: the fresh ones are compared
    // with the kit's maps written alone.
    const std::string alone = MakeTempFolder("kit-demo-maps");
    ASSERT_FALSE(alone.empty());
    fs::create_directories(fs::path(alone) / "maps");
    WriteDemoMaps(KitOutput{alone, KitDefaultDataDir()});
    const auto demo = Snapshot(alone);
    fs::remove_all(alone);
    for (const auto& [name, bytes] : demo) {
        if (bytes == std::vector<uint8_t>{'/'}) continue;
        ASSERT_EQ(b.count(name), 1u) << name << " is not written by a new run";
        EXPECT_TRUE(b[name] == bytes) << name << " differs from the kit's own write";
        a.erase(name);
        b.erase(name);
    }
    const char* const rebuild = " (build again: the game_folder target writes it anew)";
    std::vector<std::string> notWritten;
    for (const auto& [name, bytes] : a)
        if (!IsProgramsOwnFile(name) && b.find(name) == b.end()) notWritten.push_back(name);
    EXPECT_TRUE(notWritten.empty()) << notWritten.size() << " files of " << SharedGameFolder()
                                    << " are not written by a new run, the first "
                                    << (notWritten.empty() ? "" : notWritten.front()) << rebuild;
    for (const auto& [name, bytes] : b) {
        auto it = a.find(name);
        ASSERT_NE(it, a.end()) << name << " is missing from " << SharedGameFolder() << rebuild;
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs" << rebuild;
    }
}

TEST(GameFolder, StartUpFilesExistUnderLowerCaseNames) {
    std::vector<std::string> expected = {
        "game data/pictures/interface/palette.lbm",
        "game data/pictures/interface/arrow.cur",
        "game data/pictures/interface/gunsight.cur",
        "game data/pictures/interface/hourglass.cur",
        "game data/pictures/interface/small.ico",
        "game data/pictures/interface/splash.jpg",
        "game data/cycle.dat",
        "game data/vantorgame.ini",
        "game data/sounds/sounds.ini",
        "game data/sounds/click.wav",
    };
    for (const char* font :
         {"font1", "font2", "qvfont1", "qvfont4", "qvfont6", "qvfont7", "qvfont8", "qvfont9"}) {
        expected.push_back(std::string("game data/fonts/") + font + ".dat");
    }
    for (const char* shapes :
         {"mouse", "mbmuz", "pzbut", "menubut1", "menubut2", "menubut3", "actmenu"}) {
        expected.push_back(std::string("game data/graphics/") + shapes + ".shp");
    }
    for (int n = 0; n < 100; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/names/ldr%02d.dat", n);
        expected.push_back(name);
        if (n < 99) {
            std::snprintf(name, sizeof name, "game data/ranks/rnk%02d.dat", n);
            expected.push_back(name);
        }
    }
    for (const std::string& rel : expected) {
        EXPECT_TRUE(fs::is_regular_file(KitFile(rel))) << rel;
    }
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(SharedGameFolder())) {
        const std::string rel = fs::relative(e.path(), SharedGameFolder()).string();
        if (IsProgramsOwnFile(rel)) continue;
        EXPECT_TRUE(
            std::none_of(rel.begin(), rel.end(), [](unsigned char c) { return std::isupper(c); }))
            << rel << " is not lower case";
        EXPECT_EQ(rel.find(".tmp"), std::string::npos) << rel << " is a left-over temporary file";
    }
}

// The build writes the game folder again every time; the settings the player changed stay.
TEST(GameFolder, WritingAgainKeepsTheSettingsFile) {
    const std::string root = MakeTempFolder("kit-settings");
    ASSERT_FALSE(root.empty());
    const KitOutput out{root, KitDefaultDataDir()};
    WriteSettingsFile(out);
    const fs::path settings = fs::path(root) / "game data/vantorgame.ini";
    EXPECT_EQ(ReadBytes(settings), ReadBytes(fs::path(KitSettingsFolder()) / KIT_SETTINGS_FILE));
    const std::string mine = "[Screen]\nLaunchInFullScreen=0\n";
    std::ofstream(settings, std::ios::binary) << mine;
    WriteSettingsFile(out);
    const std::vector<uint8_t> after = ReadBytes(settings);
    EXPECT_EQ(std::string(after.begin(), after.end()), mine);
    fs::remove_all(root);
}

TEST(GameFolder, WritableFoldersExist) {
    for (const char* folder :
         {"saved games", "scenarios", "maps", "campaigns", "pbem games", "tournaments"}) {
        EXPECT_TRUE(fs::is_directory(KitFile(folder))) << folder;
    }
}

// The datakit program ends with 1 when a source is missing or breaks a rule, after writing the
// rest; and the usage error is 2.
class KitSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = MakeTempFolder("kitdata");
        out = MakeTempFolder("kitout");
        fs::copy(KitDefaultDataDir(), data, fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(data);
        fs::remove_all(out);
    }
    int RunKit() const {
        return RunBuiltProgram("'" + BuiltProgram("datakit") + "' --out '" + out + "' --data '" +
                               data + "' 2>/dev/null");
    }
    std::string data, out;
};

TEST_F(KitSourcesTest, GoodSourcesSucceed) {
    EXPECT_EQ(RunKit(), 0);
}

TEST_F(KitSourcesTest, RankLongerThanEightCharactersFails) {
    std::ofstream(fs::path(data) / "ranks/ranks.txt", std::ios::app)
        << "toolong Rec Pvt Cpl Sgt 2Lt 1Lt Cpt Maj LtC Col Generalissimo\n";
    EXPECT_EQ(RunKit(), 1);
    EXPECT_TRUE(fs::is_regular_file(fs::path(out) / "game data/fonts/font1.dat"));
}

TEST_F(KitSourcesTest, MissingNameListFails) {
    fs::remove(fs::path(data) / "names/german.txt");
    EXPECT_EQ(RunKit(), 1);
}

TEST_F(KitSourcesTest, NationOutsideTheTableFails) {
    std::ofstream(fs::path(data) / "nations.txt", std::ios::app) << "100 english us Nowhere\n";
    EXPECT_EQ(RunKit(), 1);
}

TEST_F(KitSourcesTest, SoundWithoutARecipeFails) {
    std::ofstream(fs::path(data) / "sounds/effects.txt", std::ios::app) << "3 x.wav humming 1.0\n";
    EXPECT_EQ(RunKit(), 1);
}

TEST(DatakitProgram, NoOutputFolderIsAUsageError) {
    EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("datakit") + "' 2>/dev/null"), 2);
}
