// The README's example script run by the real program: from the main menu through the quick
// battle set-up, both purchases and the whole battle of two computer sides back to the menu and
// out; with one KORVAN_SEED the end save is the same every run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/stored_result.h"

namespace {

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the example script in a fresh copy of the game folder with small forces (the battle runs
// under the sanitizers); returns the exit code and leaves the end save in *save.
int RunExample(const PrivateGameFolder& game, std::vector<char>* save, std::string* output) {
    {
        std::ofstream prefs(game.root + "/game data/game preferences.ini");
        prefs << "[PREFERENCES]\nPREF_POINT0=1200\nPREF_POINT1=1200\n";
    }
    // The battle's end shows its result text, which the script answers: the kit's texts come
    // along (the private folder starts with empty writable folders).
    for (const char* text : {"scendd", "scenmd", "scendrw", "scenmv", "scendv"}) {
        const std::string name = std::string("/scenarios/") + text + ".txt";
        std::error_code error;
        std::filesystem::copy_file(SharedGameFolder() + name, game.root + name,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
    const std::string script =
        std::string(KORVAN_SOURCE_DIR) + "/scripts/examples/computer-battle.txt";
    const std::string command = "cd '" + game.root +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "-u KORVAN_START_DIR KORVAN_BACKEND=headless KORVAN_SCRIPT='" +
                                script +
                                "' KORVAN_SEED=77 KORVAN_END_SAVE=5 KORVAN_CHECK_TEXTS=1 "
                                "ASAN_OPTIONS=detect_leaks=0 "
                                "timeout 500 '" +
                                binary + "' > output.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(game.root + "/output.txt");
    output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    *save = FileBytes(game.root + "/saved games/qvsv005.dat");
    EXPECT_TRUE(std::filesystem::exists(game.root + "/computer-battle-end.png"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ComputerBattleScript, PlaysAQuickBattleToItsEndAndOneSeedGivesOneSave) {
    if (!std::filesystem::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    std::vector<char> saves[2];
    PrivateGameFolder first("computer-battle-1"), second("computer-battle-2");
    const PrivateGameFolder* games[2] = {&first, &second};
    for (int run = 0; run < 2; ++run) {
        std::string output;
        ASSERT_EQ(RunExample(*games[run], &saves[run], &output), 0) << output;
        EXPECT_EQ(output.find("korvan: texts:"), std::string::npos) << "a text does not fit\n"
                                                                    << output;
        ASSERT_FALSE(saves[run].empty()) << "KORVAN_END_SAVE writes its slot when the battle ends";
    }
    EXPECT_EQ(saves[0], saves[1]);
    CheckStoredResult(saves[0]);

    // The end save loads back through every check of a saved game, with both forces in it.
    ResetGameTables();
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(first.root);
    const bool loaded = LoadSavedGame(5, 0);
    paths::SetGameRoot(oldRoot);
    ASSERT_TRUE(loaded) << gSaveFault;
    EXPECT_GT(CountSideUnits(0), 1) << "side 0 bought more than its HQ";
    EXPECT_GT(CountSideUnits(1), 1) << "side 1 bought more than its HQ";
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    ResetGameTables();
}
