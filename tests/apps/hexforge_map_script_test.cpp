// hexforge's example script run by the real program, twice: a map generated, painted, copied,
// pasted at an odd and an even row, cleared in zones, undone, redone and restored, quick-saved to
// slot 999 and saved to map slot 12 gives the same files every run, and the slot holds the two
// pastes where they landed. korvan's example then fights a computer battle on custom map 12 to
// its report, and the end save holds the map's size and roads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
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
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const HexRec& Hex(int x, int y) {
    return gBlock[x * MAP_MAX_Y + y];
}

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

    const ProgramRun battle = RunProgram(first, "korvan", "custom-map-battle.txt");
    ASSERT_EQ(battle.exitCode, 0) << battle.output;

    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(first.root);
    ResetGameTables();
    ReadMapComment(999);
    EXPECT_STREQ(gMapComment, "AUTO-SAVE MAP 999");
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, 12, 0, gMapLoadBlockList), 1) << gSaveFault;
    const int width = gMaxX, height = gMaxY, roads = CountRoadHexes();
    EXPECT_GT(roads, 0) << "the map has the road drawn on it";
    // The zone (1, 1)..(2, 2), its first row odd, with impassable ground on (2, 1): pasted at
    // (4, 1) it lands there, pasted at the even row (4, 2) one row lower, at (4, 3).
    int impassable = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) impassable += (Hex(x, y).flags & HEX_IMPASSABLE) != 0;
    EXPECT_EQ(impassable, 3);
    for (const auto& [x, y] : {std::pair{2, 1}, {5, 1}, {5, 3}})
        EXPECT_TRUE(Hex(x, y).flags & HEX_IMPASSABLE) << x << "," << y;
    // The pasted hexes have the zone's ground (the passes after a paste may slope a hex beside a
    // hill, so the flags and heights are not compared).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int row : {1, 3})
                EXPECT_EQ(gTerId[(4 + i) * MAP_MAX_Y + row + j],
                          gTerId[(1 + i) * MAP_MAX_Y + 1 + j])
                    << "zone hex " << i << "," << j << " pasted at row " << row;
    // ZAP left plain ground on (1, 4) and (2, 4); the zone's damage removal took the crater of
    // (6, 1).
    EXPECT_EQ(uint32_t{Hex(1, 4).flags}, 0u);
    EXPECT_EQ(uint32_t{Hex(2, 4).flags}, 0u);
    EXPECT_FALSE(Hex(6, 1).flags & HEX_HOLE);

    ResetGameTables();
    ResetTypeCaches();
    ReleaseGameHeap();
    ASSERT_TRUE(InitGameHeap(40'000'000));
    const bool ended = LoadSavedGame(5, 0);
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

// The editor ends as the game does: without a display with exit code 1 and the way to run it
// headless, outside a game folder with exit code 3 and a line naming hexforge, writing nothing.
TEST(HexforgeStart, WithoutADisplayOrOutsideAGameFolderItEndsWithItsCodes) {
    if (!std::filesystem::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/hexforge";
    const auto run = [&](const std::string& folder, const std::string& environment,
                         std::string* said) {
        const std::string command =
            "cd '" + folder +
            "' && env -u KORVAN_BACKEND -u KORVAN_SCRIPT -u KORVAN_START_DIR -u DISPLAY "
            "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
            environment + " ASAN_OPTIONS=detect_leaks=0 timeout 60 '" + binary + "' > '" + folder +
            "/../hexforge-said.txt' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(folder + "/../hexforge-said.txt");
        said->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(folder + "/../hexforge-said.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    PrivateGameFolder game("hexforge-start");
    std::string said;
    EXPECT_EQ(run(game.root, "XDG_RUNTIME_DIR='" + game.root + "'", &said), 1) << said;
    EXPECT_NE(said.find("Cannot open a display"), std::string::npos) << said;

    std::string elsewhere =
        (std::filesystem::temp_directory_path() / "hexforge-elsewhere-XXXXXX").string();
    ASSERT_NE(mkdtemp(elsewhere.data()), nullptr);
    const std::string folder = elsewhere + "/here";
    std::filesystem::create_directory(folder);
    const std::string script =
        std::string(KORVAN_SOURCE_DIR) + "/scripts/examples/hexforge-map.txt";
    EXPECT_EQ(run(folder, "KORVAN_BACKEND=headless KORVAN_SCRIPT='" + script + "'", &said), 3)
        << said;
    EXPECT_NE(said.find("hexforge"), std::string::npos) << said;
    EXPECT_NE(said.find("is not a game folder"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing is written outside a game folder";
    std::filesystem::remove_all(elsewhere);
}
