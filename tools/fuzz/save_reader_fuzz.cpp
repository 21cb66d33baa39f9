// libFuzzer target for the save-file reader: each input is written as a saved game and read with
// the PBEM list (every block the reader knows), with the game heap and recorder in place. A
// refused input must leave no trace; an accepted one is simply loaded.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"

static bool SetUpOnce() {
    setenv("KORVAN_BACKEND", "headless", 0);
    const std::string root =
        (std::filesystem::temp_directory_path() / ("korvan-fuzz-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(root);
    paths::SetGameRoot(root);
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    return InitGameHeap(40'000'000);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    if (!paths::WriteFileAtomic("PBEM Games/QvEml001.dat", data, size)) return 0;
    if (!paths::WriteFileAtomic("maps/qvmap01.dat", data, size)) return 0;
    ReadSaveFile(SAVE_KIND_PBEM, 1, 0, gPbemSaveBlockList);
    ReadSaveFile(SAVE_KIND_MAP, 1, 0, gMapLoadBlockList);
    return 0;
}
