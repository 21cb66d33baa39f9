// Speed of the save container on a full saved game: every block of the game list, half of each
// table in runs and half noise, and both recorder channels holding a megabyte each; written to
// and read back from a temporary game folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"

namespace {

constexpr int32_t kRecorded = 1 << 20;

void Fill(uint8_t* bytes, int32_t n, uint32_t seed) {
    uint32_t s = seed;
    for (int32_t i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        bytes[i] = (i / 64) % 2 ? (uint8_t)(s >> 16) : (uint8_t)seed;
    }
}

// Tables whose contents the load checks keep their start values; the rest carry patterns.
bool SetUpGame() {
    setenv("KORVAN_BACKEND", "headless", 0);
    const std::string root =
        (std::filesystem::temp_directory_path() / "korvan-save-bench").string();
    std::filesystem::create_directories(root);
    paths::SetGameRoot(root);
    if (!gHeapReady && !InitGameHeap(40'000'000)) return false;
    for (int id : {2, 3, 4, 5, 6, 7, 9, 11, 18, 23, 29, 52, 56, 57, 59}) {
        const SaveBlockEntryRec& row = gSaveBlockTable[FindSaveBlock(id)];
        Fill(static_cast<uint8_t*>(row.data), row.size, (uint32_t)id);
    }
    std::memset(gLoc, 0xFF, sizeof gLoc);
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    for (int ch = 0; ch < 2; ++ch) {
        if (!gRecChannelBuffer[ch])
            gRecChannelBuffer[ch] = (uint8_t*)GameHeapAllocZeroed(1, REC_CHANNEL_BYTES);
        if (!gRecChannelBuffer[ch]) return false;
        Fill(gRecChannelBuffer[ch], kRecorded, 70u + (uint32_t)ch);
        gRecChannel[ch] = {REC_CHANNEL_BYTES, kRecorded, 0, 0, 1, 0};
    }
    return true;
}

void BM_WriteSavedGame(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("no game heap");
    for (auto _ : state)
        if (!WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList))
            return state.SkipWithError(gSaveFault);
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMillisecond);

void BM_ReadSavedGame(benchmark::State& state) {
    if (!SetUpGame() || !WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList))
        return state.SkipWithError("the game could not be saved");
    for (auto _ : state)
        if (!ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList))
            return state.SkipWithError(gSaveFault);
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMillisecond);

} // namespace
