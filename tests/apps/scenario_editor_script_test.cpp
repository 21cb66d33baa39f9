// The scenario editor's example script run by the real program, twice: EDITOR makes a map, both
// forces, objectives, an edited unit and a 3-turn length, saves scenario slot 7 and backs up to
// slot 999; the scenario list starts slot 7 against the computer and plays it to the report. One
// seed gives one scenario and one end save; the slot holds what was set, and the edited unit keeps
// its armour into the battle while its unedited twin has its type's.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace {

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct EditorRun {
    int exitCode = -1;
    std::string output;
    std::vector<char> scenario, endSave;
};

EditorRun RunExample(const PrivateGameFolder& game) {
    // The battle's end shows its result text: the kit's texts come along.
    for (const char* text : {"scendd", "scenmd", "scendrw", "scenmv", "scendv"}) {
        const std::string name = std::string("/scenarios/") + text + ".txt";
        std::error_code error;
        std::filesystem::copy_file(SharedGameFolder() + name, game.root + name,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    const std::string binary = std::string(KORVAN_BINARY_DIR) + "/apps/korvan";
    const std::string script =
        std::string(KORVAN_SOURCE_DIR) + "/scripts/examples/scenario-editor.txt";
    const std::string command = "cd '" + game.root +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "-u KORVAN_START_DIR KORVAN_BACKEND=headless KORVAN_SCRIPT='" +
                                script +
                                "' KORVAN_SEED=5 KORVAN_END_SAVE=5 ASAN_OPTIONS=detect_leaks=0 "
                                "timeout 800 '" +
                                binary + "' > output.txt 2>&1";
    const int status = std::system(command.c_str());
    EditorRun run;
    std::ifstream in(game.root + "/output.txt");
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    run.scenario = FileBytes(game.root + "/scenarios/qvscn007.dat");
    run.endSave = FileBytes(game.root + "/saved games/qvsv005.dat");
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The units of side 0 sharing one type with the edited one (front hull 99).
void FindEditedUnitAndTwin(int16_t* edited, int16_t* twin) {
    *edited = *twin = -1;
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (gUnit[i].inUse && gUnit[i].side == 0 &&
            gUnit[i].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] == 99)
            *edited = i;
    if (*edited < 0) return;
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (i != *edited && gUnit[i].inUse && gUnit[i].side == 0 &&
            gUnit[i].typeCache == gUnit[*edited].typeCache)
            *twin = i;
}

} // namespace

TEST(ScenarioEditorScript, BuildsSavesAndPlaysAScenarioTheSameWayEveryRun) {
    if (!std::filesystem::is_directory(std::string(KORVAN_BINARY_DIR) + "/game"))
        GTEST_SKIP() << "the build wrote no game folder";
    PrivateGameFolder first("editor-script-1"), second("editor-script-2");
    EditorRun runs[2] = {RunExample(first), RunExample(second)};
    for (const EditorRun& run : runs) {
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_FALSE(run.scenario.empty()) << "scenario slot 7 was saved";
        ASSERT_FALSE(run.endSave.empty()) << "KORVAN_END_SAVE writes its slot when the battle ends";
    }
    EXPECT_EQ(runs[0].scenario, runs[1].scenario);
    EXPECT_EQ(runs[0].endSave, runs[1].endSave);
    EXPECT_TRUE(std::filesystem::exists(first.root + "/scenarios/qvscn999.dat"));
    EXPECT_TRUE(std::filesystem::exists(first.root + "/maps/qvmap03.dat"));

    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(first.root);
    ResetGameTables();
    ResetTypeCaches();
    const bool scenario = LoadScenario(7);
    ASSERT_TRUE(scenario) << gSaveFault;
    EXPECT_EQ(+gScenario.turnLimit, 3);
    EXPECT_EQ(+gScenario.scenarioFlag, 1);
    int placed = 0;
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        EXPECT_EQ(+gScenario.vhValue[i], 100) << i;
        EXPECT_EQ(+gScenario.vhOwner[i], 2) << i;
        placed += gScenario.vhX[i] != 2 || gScenario.vhY[i] != 2;
    }
    EXPECT_EQ(placed, 3) << "three objectives moved off (2, 2)";
    EXPECT_NE(+gScenario.homeEdge[0], +gScenario.homeEdge[1]);
    EXPECT_GT(CountSideUnits(0), 1);
    EXPECT_GT(CountSideUnits(1), 1);

    // Into the battle: the edited unit keeps 99, its unedited twin has its type's armour. The
    // end save carries player 1's recorded turn, which the game heap holds.
    ResetGameTables();
    ResetTypeCaches();
    ReleaseGameHeap();
    ASSERT_TRUE(InitGameHeap(40'000'000));
    const bool ended = LoadSavedGame(5, 0);
    ResetRecorderChannels();
    ReleaseGameHeap();
    paths::SetGameRoot(oldRoot);
    ASSERT_TRUE(ended) << gSaveFault;
    int16_t edited, twin;
    FindEditedUnitAndTwin(&edited, &twin);
    ASSERT_GE(edited, 0);
    ASSERT_GE(twin, 0);
    EXPECT_EQ(+gUnit[edited].changed, 1);
    EXPECT_EQ(+gUnit[twin].changed, 0);
    EXPECT_NE(+gUnit[twin].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 99);
    uint8_t armour[ARMOUR_ROWS][4];
    std::memcpy(armour, gUnit[twin].armour, sizeof armour);
    CopyUnitArmour(twin); // the type's armour, as a new battle gives it
    EXPECT_EQ(std::memcmp(armour, gUnit[twin].armour, sizeof armour), 0);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    ResetGameTables();
    ResetTypeCaches();
}
