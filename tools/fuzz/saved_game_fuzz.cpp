// libFuzzer target for saved games as a whole: each input is saved-game slot 1, loaded as the
// saved-game list loads it (LoadSavedGame, with the failure box). A refused game must leave the
// tables as they were; an accepted one is saved, and what was saved must load and save again to
// the same bytes.
#include <cstdint>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "platform/paths/paths.h"
#include "shell/recorder.h"
#include "tools/fuzz/fuzz_game.h"

static bool SetUpOnce() {
    if (!fuzz::StartGame()) return false;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    return true;
}

static std::vector<uint8_t> SavedBytes(int slot) {
    std::vector<uint8_t> bytes;
    char name[SAVE_FILE_NAME_SIZE];
    MakeSaveFileName(name, SAVE_KIND_GAME, slot, 0);
    paths::ReadWholeFile(name, &bytes, paths::READ_FILE_NO_LIMIT);
    return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("saved games/qvsv001.dat", data, size)) return 0;
    static std::vector<uint8_t> before, after;
    fuzz::CopyGameTables(&before);
    if (!LoadSavedGame(1, 0)) {
        fuzz::CopyGameTables(&after);
        fuzz::Expect(before == after, gSaveFault);
        return 0;
    }
    // The game as loaded, saved; that file loaded and saved again.
    fuzz::Expect(WriteSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList) == 1, gSaveFault);
    const std::vector<uint8_t> first = SavedBytes(2);
    fuzz::Expect(ReadSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList) == 1, gSaveFault);
    fuzz::Expect(WriteSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList) == 1, gSaveFault);
    fuzz::Expect(SavedBytes(3) == first, "a saved game loaded and saved again differs");
    return 0;
}
