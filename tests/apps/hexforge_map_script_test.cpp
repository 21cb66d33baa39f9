// hexforge's example script run by the real program, twice: a map generated, painted, copied,
// pasted, undone, redone and restored, quick-saved to slot 999 and saved to map slot 12 gives the
// same files every run. korvan's example then fights a computer battle on custom map 12 to its
// report, and the end save holds the map's size and roads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/type_cache.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace {

// A file that cannot be opened gives an empty vector, so two missing files would compare equal.
// Callers check for empty first.
std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

ProgramRun RunProgram(const PrivateGameFolder& game, const char* program, const char* example) {
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/" + program;
    const std::string script = std::string(KORVAN_SOURCE_DIR) + "/scripts/examples/" + example;
    // The `cd` makes the private folder the working directory, so output.txt lands there, while
    // the fixed seed keeps separate runs comparable. On expiry `timeout` itself exits with 124,
    // which the callers' check for 0 catches.
    const std::string command = "cd '" + game.root +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "-u KORVAN_START_DIR KORVAN_BACKEND=headless KORVAN_SCRIPT='" +
                                script +
                                "' KORVAN_SEED=5 KORVAN_END_SAVE=5 ASAN_OPTIONS=detect_leaks=0 "
                                "timeout 800 '" +
                                binary + "' > output.txt 2>&1";
    const int status = std::system(command.c_str());
    ProgramRun run;
    std::ifstream in(game.root + "/output.txt");
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The status is that of the shell `std::system` started; if the shell did not exit normally,
    // or could not be started, the result is -1, which no real exit code can equal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Columns lie MAP_MAX_Y entries apart in gBlock however small the loaded map is, so hex (2, 3) is
// entry 2 * MAP_MAX_Y + 3. Only the loop bounds follow the map's own size.
int CountRoadHexes() {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) n += (gBlock[x * MAP_MAX_Y + y].flags & HEX_ROAD) != 0;
    return n;
}

} // namespace

TEST(HexforgeMapScript, MakesTheSameMapEveryRunAndKorvanFightsOnIt) {
    if (!std::filesystem::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    PrivateGameFolder first("hexforge-script-1"), second("hexforge-script-2");
    for (const PrivateGameFolder* game : {&first, &second}) {
        const ProgramRun run = RunProgram(*game, "hexforge", "hexforge-map.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    for (const char* file : {"/maps/qvmap12.dat", "/maps/qvmap999.dat", "/maps/qvmap999.cmt"}) {
        SCOPED_TRACE(file);
        const std::vector<char> bytes = FileBytes(first.root + file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, FileBytes(second.root + file));
    }

    // The battle reuses the first folder because map slot 12 was saved there, and it runs after
    // the comparison so that nothing it writes can affect that.
    const ProgramRun battle = RunProgram(first, "korvan", "custom-map-battle.txt");
    ASSERT_EQ(battle.exitCode, 0) << battle.output;

    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(first.root);
    ResetGameTables();
    ReadMapComment(999);
    EXPECT_STREQ(gMapComment, "AUTO-SAVE MAP 999");
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, 12, 0, gMapLoadBlockList), 1) << gSaveFault;
    // Kept in locals because the reset and the load below replace the globals they come from.
    const int width = gMaxX, height = gMaxY, roads = CountRoadHexes();
    EXPECT_GT(roads, 0) << "the map has the road drawn on it";

    ResetGameTables();
    ResetTypeCaches();
    ReleaseGameHeap();
    ASSERT_TRUE(InitGameHeap(40'000'000));
    // The result is only stored here: a failing ASSERT leaves the test at once, so the heap is
    // released and the old root restored before it is checked.
    const bool ended = LoadSavedGame(5, 0);
    // Recorder channel buffers belong to the game heap, so the channels are reset while that heap
    // still exists.
    ResetRecorderChannels();
    ReleaseGameHeap();
    paths::SetGameRoot(oldRoot);
    ASSERT_TRUE(ended) << gSaveFault;
    EXPECT_EQ(gMaxX, width);
    EXPECT_EQ(gMaxY, height);
    EXPECT_EQ(CountRoadHexes(), roads);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    ResetGameTables();
    ResetTypeCaches();
}
