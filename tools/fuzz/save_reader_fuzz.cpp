// libFuzzer target for the save-file reader: each input is written as a saved game and read with
// the PBEM list (every block the reader knows) and as a map, with the game heap and recorder in
// place. A refused input must leave no trace in the tables (checked here: the target aborts when
// it does); an accepted one is simply loaded.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "shell/recorder.h"
#include "tools/fuzz/fuzz_game.h"

static bool SetUpOnce() {
    if (!fuzz::StartGame()) return false;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    return true;
}

static void ReadAndCheck(int kind, const int32_t* list) {
    static std::vector<uint8_t> before, after;
    fuzz::CopyGameTables(&before);
    if (ReadSaveFile(kind, 1, 0, list)) return;
    fuzz::CopyGameTables(&after);
    if (before != after) {
        std::fprintf(stderr, "a refused load changed the game: %s\n", gSaveFault);
        std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("PBEM Games/QvEml001.dat", data, size)) return 0;
    if (!fuzz::PutGameFile("maps/qvmap01.dat", data, size)) return 0;
    ReadAndCheck(SAVE_KIND_PBEM, gPbemSaveBlockList);
    ReadAndCheck(SAVE_KIND_MAP, gMapLoadBlockList);
    return 0;
}
