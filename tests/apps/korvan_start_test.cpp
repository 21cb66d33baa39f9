// Runs the real korvan program headless in a private copy of the game folder the build made with
// the data kit: it reaches the main menu and leaves with 0 on Esc; a missing start-up file ends it
// with that file's code; the preferences file is created from the defaults.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/start_up_files.h"

namespace {

namespace fs = std::filesystem;

class KorvanStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::filesystem::is_directory(std::string(KORVAN_BINARY_DIR) + "/game")) {
            game.emplace("korvan-game");
            folder = game->root;
        } else {
            small.emplace("korvan-game");
            folder = small->root;
            start_up_files::Write(folder);
        }
        ASSERT_FALSE(folder.empty());
    }

    // Runs korvan in the folder with the script; returns its exit code, output in `output`.
    int Run(const std::string& script, const std::string& environment = "") {
        std::ofstream(folder + "/script.txt") << script;
        return RunWith("KORVAN_BACKEND=headless KORVAN_SCRIPT=script.txt " + environment);
    }

    // Runs korvan in the folder with only these of the variables that steer the backend (and no
    // display), stopped after a minute should it never end.
    int RunWith(const std::string& environment) {
        const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
        std::string command = "cd '" + folder +
                              "' && env -u KORVAN_BACKEND -u KORVAN_SCRIPT -u KORVAN_START_DIR "
                              "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              environment + " ASAN_OPTIONS=detect_leaks=0 timeout 60 '" + binary +
                              "' > output.txt 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(folder + "/output.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::optional<PrivateGameFolder> game; // a copy of the kit's game folder when the build has one
    std::optional<TempFolder> small;       // else the start-up's small set of files
    std::string folder, output;
};

TEST_F(KorvanStartTest, ReachesTheMainMenuWhereEscOnlyRedrawsAndExitEnds) {
    fs::remove(folder + "/game data/game preferences.ini");
    EXPECT_EQ(Run("wait-presents 1\nshot menu.png\nkey 27 27\nwait-presents 2\nclick-button 999\n"),
              0)
        << output;
    EXPECT_TRUE(fs::exists(folder + "/menu.png"));
    std::ifstream prefs(folder + "/game data/game preferences.ini");
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("PREF_POINT0=10000"), std::string::npos)
        << "the preferences file is created from the defaults";
}

// Width and height of a PNG file from its header; 0 x 0 when it cannot be read.
void PngSize(const std::string& path, uint32_t* width, uint32_t* height) {
    unsigned char header[24] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    *width = (uint32_t)header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
    *height = (uint32_t)header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
}

TEST_F(KorvanStartTest, TheScreenTakesTheConfiguredWidth) {
    std::ofstream(folder + "/game data/vantorgame.ini")
        << "[Screen]\nScreenWidth=800\nLaunchInFullScreen=0\nShowIntro=0\n";
    EXPECT_EQ(Run("wait-presents 1\nshot menu.png\nclick-button 999\n"), 0) << output;
    uint32_t width = 0, height = 0;
    PngSize(folder + "/menu.png", &width, &height);
    EXPECT_EQ(width, 800u);
    EXPECT_EQ(height, 600u);
}

TEST_F(KorvanStartTest, BattleLeadsToTheSetUpWhoseExitReturnsToTheMenu) {
    EXPECT_EQ(Run("wait-presents 2\nclick-button 4\nwait-button 199\nclick-button "
                  "198\nclick-button 999\n"),
              0)
        << output;
}

// The script that README gives for ./scripts/play: BATTLE, the set-up's CONTINUE, an infantry
// formation bought, DONE, HUMAN DEPLOY, "a", "e" and "q" on the deployment screen, QUIT DEPLOY,
// START TURN, and the orders screen of the first turn; at 640 x 480 and at 1024 x 768, with every
// text fitting its place (KORVAN_CHECK_TEXTS names each one that does not).
TEST_F(KorvanStartTest, AQuickBattleRunsThroughPurchaseAndDeploymentToTheFirstOrdersPhase) {
    if (!game) GTEST_SKIP() << "needs the kit's game folder";
    std::ifstream in(std::string(KORVAN_SOURCE_DIR) + "/scripts/first-orders-phase.txt");
    std::stringstream script;
    script << in.rdbuf();
    ASSERT_FALSE(script.str().empty());
    const std::string settingsPath = folder + "/game data/vantorgame.ini";
    std::stringstream kitSettings;
    kitSettings << std::ifstream(settingsPath).rdbuf();
    for (const char* width : {"640", "1024"}) {
        SCOPED_TRACE(width);
        std::string settings = kitSettings.str();
        const size_t at = settings.find("ScreenWidth=");
        ASSERT_NE(at, std::string::npos);
        settings.replace(at, settings.find('\n', at) - at, std::string("ScreenWidth=") + width);
        std::ofstream(settingsPath) << settings;
        EXPECT_EQ(Run(script.str(), "KORVAN_SEED=5 KORVAN_CHECK_TEXTS=1"), 0) << output;
        EXPECT_EQ(output.find("korvan: texts:"), std::string::npos) << output;
        for (const char* shot : {"purchase.png", "deployment.png", "orders.png"}) {
            EXPECT_TRUE(fs::exists(folder + "/" + shot)) << shot;
            fs::remove(folder + "/" + shot);
        }
    }
}

TEST_F(KorvanStartTest, MissingStartUpFilesEndWithTheirCodes) {
    struct Case {
        const char* file;
        int code;
    } cases[] = {
        {"game data/fonts/qvfont8.dat", 3},
        {"game data/graphics/actmenu.shp", 4},
        {"game data/pictures/interface/palette.lbm", 5},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.file;
        std::ifstream in(path, std::ios::binary);
        std::stringstream saved;
        saved << in.rdbuf();
        in.close();
        ASSERT_TRUE(fs::remove(path)) << c.file;
        EXPECT_EQ(Run("wait-presents 1\nkey 27 27\n"), c.code) << c.file << "\n" << output;
        EXPECT_NE(output.find(std::string("\"") + c.file + "\" is missing or damaged"),
                  std::string::npos)
            << "the file is named: " << output;
        std::ofstream(path, std::ios::binary) << saved.str();
    }
}

// A button sheet cut short (a copy broken off half-way) ends the start with code 4 and names the
// file, where the menu's buttons would otherwise take no click.
TEST_F(KorvanStartTest, ADamagedButtonSheetEndsTheStartNamingIt) {
    for (const char* sheet : {"krvopen.shp", "newbut.shp", "battle.shp"}) {
        const std::string path = folder + "/game data/graphics/" + sheet;
        std::ifstream in(path, std::ios::binary);
        std::stringstream saved;
        saved << in.rdbuf();
        in.close();
        const std::string bytes = saved.str();
        ASSERT_TRUE(fs::remove(path)) << sheet; // never written through a link into the kit's
        std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        EXPECT_EQ(Run("wait-presents 1\nkey 27 27\n"), 4) << sheet << "\n" << output;
        EXPECT_NE(output.find(std::string("\"game data/graphics/") + sheet + "\" is damaged"),
                  std::string::npos)
            << output;
        fs::remove(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

// Started in a folder with no "game data" in it, korvan says which folder it needs and leaves
// that folder as it found it (no log, no preferences).
TEST_F(KorvanStartTest, StartedOutsideAGameFolderItSaysWhichFolderItNeedsAndWritesNothing) {
    std::string pattern = (fs::temp_directory_path() / "korvan-elsewhere-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::ofstream(folder + "/script.txt") << "wait-presents 1\nkey 27 27\n";
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
    const std::string command = "cd '" + pattern + "' && KORVAN_BACKEND=headless KORVAN_SCRIPT='" +
                                folder + "/script.txt' ASAN_OPTIONS=detect_leaks=0 '" + binary +
                                "' 2> '" + folder + "/elsewhere.txt'";
    const int status = std::system(command.c_str());
    std::stringstream said;
    said << std::ifstream(folder + "/elsewhere.txt").rdbuf();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << said.str();
    EXPECT_NE(said.str().find("is not a game folder"), std::string::npos) << said.str();
    EXPECT_NE(said.str().find("./scripts/play"), std::string::npos) << said.str();
    EXPECT_TRUE(fs::is_empty(pattern)) << "nothing is written outside a game folder";
    fs::remove_all(pattern);
}

// Without a display nothing could ever give the game its input: it stops at once and says how to
// run it without one, headless with a script.
TEST_F(KorvanStartTest, WithoutADisplayOrAScriptItStopsAndNamesTheScriptVariable) {
    EXPECT_EQ(RunWith("KORVAN_BACKEND=headless"), 97) << output;
    EXPECT_NE(output.find("KORVAN_SCRIPT"), std::string::npos) << output;
    // Nor a Wayland session under a runtime folder of its own.
    EXPECT_EQ(RunWith("XDG_RUNTIME_DIR='" + folder + "'"), 1) << output;
    EXPECT_NE(output.find("Cannot open a display"), std::string::npos) << output;
    EXPECT_NE(output.find("KORVAN_BACKEND=headless KORVAN_SCRIPT="), std::string::npos) << output;
}

// ./scripts/play runs the game in the game folder and names the folder it was started from in
// KORVAN_START_DIR: a relative shot path is written there.
TEST_F(KorvanStartTest, ShotPathsAreTakenBelowTheStartFolder) {
    const std::string start = folder + "/started here";
    fs::create_directory(start);
    EXPECT_EQ(Run("wait-presents 1\nshot menu.png\nclick-button 999\n",
                  "KORVAN_START_DIR='" + start + "'"),
              0)
        << output;
    EXPECT_TRUE(fs::exists(start + "/menu.png"));
    EXPECT_FALSE(fs::exists(folder + "/menu.png"));
}

} // namespace
