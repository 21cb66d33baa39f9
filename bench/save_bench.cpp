// Speed of the save container on a full saved game: every block of the game list, half of each
// table in runs and half noise, and both recorder channels holding a megabyte each; written to
// and read back from a temporary game folder of its own. Targets: the write under 10 ms and the
// read under 7 ms, run alone as well as with the other benchmarks.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_state.h"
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

// A game of its own in a folder of its own: the tables at their start values, then those whose
// contents the load checks keep their start values left so and the rest filled with patterns; the
// heap and the folder go again with the object.
struct SavedGameScene {
    BenchFolder folder{"save"};
    bool ready = false;

    SavedGameScene() {
        if (!folder.Ready() || gHeapReady || !InitGameHeap(40'000'000)) return;
        ClearGameTables();
        for (int id : {2, 3, 4, 5, 6, 7, 9, 11, 18, 23, 29, 52, 56, 57, 59}) {
            const SaveBlockEntryRec& row = gSaveBlockTable[FindSaveBlock(id)];
            Fill(static_cast<uint8_t*>(row.data), row.size, (uint32_t)id);
        }
        std::memset(gLoc, 0xFF, sizeof gLoc);
        for (int ch = 0; ch < 2; ++ch) {
            gRecChannelBuffer[ch] = (uint8_t*)GameHeapAllocZeroed(1, REC_CHANNEL_BYTES);
            if (!gRecChannelBuffer[ch]) return;
            Fill(gRecChannelBuffer[ch], kRecorded, 70u + (uint32_t)ch);
            gRecChannel[ch] = {REC_CHANNEL_BYTES, kRecorded, 0, 0, 1, 0};
        }
        ready = true;
    }
    ~SavedGameScene() {
        for (int ch = 0; ch < 2; ++ch) {
            gRecChannelBuffer[ch] = nullptr;
            gRecChannel[ch] = {};
        }
        ReleaseGameHeap();
        ClearGameTables();
    }
    SavedGameScene(const SavedGameScene&) = delete;
    SavedGameScene& operator=(const SavedGameScene&) = delete;
};

// The save up to the file's rename, without the wait for the disk that ends it (timed apart
// below): what the game does, which the disk's speed does not change. Each save is flushed
// untimed before the next, so that none is slowed by the ones before it still going to disk.
// Target: under 10 ms.
void BM_WriteSavedGame(benchmark::State& state) {
    SavedGameScene scene;
    if (!scene.ready) return state.SkipWithError("no game heap");
    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, SAVE_KIND_GAME, 1, 0);
    paths::SetWriteSync(false);
    for (auto _ : state) {
        if (!WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList)) {
            state.SkipWithError(gSaveFault);
            break;
        }
        state.PauseTiming();
        paths::SyncGameFile(name);
        state.ResumeTiming();
    }
    paths::SetWriteSync(true);
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMillisecond);

// The wait for the disk that ends a save: the saved file and its folder flushed, the file just
// written (untimed) each time.
void BM_SyncSavedGame(benchmark::State& state) {
    SavedGameScene scene;
    if (!scene.ready) return state.SkipWithError("no game heap");
    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, SAVE_KIND_GAME, 1, 0);
    for (auto _ : state) {
        state.PauseTiming();
        paths::SetWriteSync(false);
        const bool written = WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList) != 0;
        paths::SetWriteSync(true);
        state.ResumeTiming();
        if (!written || !paths::SyncGameFile(name)) {
            state.SkipWithError("the saved game could not be written and flushed");
            break;
        }
    }
}
BENCHMARK(BM_SyncSavedGame)->Unit(benchmark::kMillisecond);

void BM_ReadSavedGame(benchmark::State& state) {
    SavedGameScene scene;
    if (!scene.ready || !WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList))
        return state.SkipWithError("the game could not be saved");
    for (auto _ : state)
        if (!ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList))
            return state.SkipWithError(gSaveFault);
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMillisecond);

} // namespace
