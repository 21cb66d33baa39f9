// Speed of the map editor's tools on a generated map of the largest size: a push of an undo state
// (target under 1 ms), an undo (under 2 ms), a paste of a whole-map zone (160 x 200, under 50 ms)
// and the removal of all damage with a few thousand objects on the map (under 50 ms); the quick
// save of the map with its objects to slot 999 (under 30 ms).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "apps/hexforge/editor_map_edit.h"
#include "apps/hexforge/hex_clearing.h"
#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/paste_buffer.h"
#include "apps/hexforge/undo_ring.h"
#include "bench/bench_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

// A farmland map of 160 x 200 with its notices unwaited; undone by EndToolBench.
void StartToolBench() {
    ClearGameTables();
    gRandomClockReseedEnabled = 0;
    gWaitsEnabled = 0;
    ResetGeneratorState();
    SeedRandom(3);
    gScenario.locationId = 0;
    gScenario.month = 6;
    gScenario.year = 44;
    SetSeasonFromRegion(0, 6, 0);
    GenerateMapForRegion(0);
    ResetUndoRing();
    ResetSelection();
}

void EndToolBench() {
    ResetUndoRing();
    ResetSelection();
    gPasteBuffer.full = 0;
    ResetGeneratorState();
    ClearGameTables();
    gWaitsEnabled = 1;
    gRandomClockReseedEnabled = 1;
}

// The worst push: the map differs from the newest state only in its last object, so the whole
// comparison runs before the copy.
void BM_PushUndoSlot(benchmark::State& state) {
    StartToolBench();
    for (auto _ : state) {
        ++gLoc[MAX_MAP_OBJECTS - 1].sprite;
        PushUndoSlot();
        benchmark::DoNotOptimize(gUndoWriteIndex);
    }
    EndToolBench();
}
BENCHMARK(BM_PushUndoSlot)->Unit(benchmark::kMicrosecond);

// Undo and redo in turn between two states of different sizes, so that each restore also repaints
// the border.
void BM_UndoMapEdit(benchmark::State& state) {
    StartToolBench();
    PushUndoSlot();
    gMaxX = 120;
    PushUndoSlot();
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            UndoMapEdit();
        else
            RedoMapEdit();
        undo = !undo;
        benchmark::DoNotOptimize(gMaxX);
    }
    EndToolBench();
}
BENCHMARK(BM_UndoMapEdit)->Unit(benchmark::kMicrosecond);

void BM_PasteWholeMap(benchmark::State& state) {
    StartToolBench();
    gSelection.anchorSet = 1;
    SelectWholeMap();
    CopySelectionToPasteBuffer(0);
    for (auto _ : state) {
        PasteBufferAt(0, 0);
        benchmark::DoNotOptimize(gTerrain[HexIndex(80, 100)]);
    }
    EndToolBench();
}
BENCHMARK(BM_PasteWholeMap)->Unit(benchmark::kMillisecond);

// 5,000 damage objects and wrecks spread over the map, put back before each removal.
void BM_RemoveAllMapDamage(benchmark::State& state) {
    StartToolBench();
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < 5000; ++k) {
            MapObjectRec& object = gLoc[LOC_WRECK_FIRST + k * 6];
            object.x = static_cast<int16_t>(1 + k % 158);
            object.y = static_cast<int16_t>(1 + k % 198);
        }
        state.ResumeTiming();
        RemoveAllMapDamage();
        benchmark::DoNotOptimize(gLoc[LOC_WRECK_FIRST].x);
    }
    EndToolBench();
}
BENCHMARK(BM_RemoveAllMapDamage)->Unit(benchmark::kMillisecond);

// The file and its title, written into a folder of the benchmark's own.
void BM_QuickSaveMap(benchmark::State& state) {
    BenchFolder folder{"quicksave"};
    if (!folder.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::create_directory(folder.root + "/maps");
    StartToolBench();
    for (auto _ : state) {
        if (!WriteAutoSaveMap()) state.SkipWithError("the map was not written");
        benchmark::DoNotOptimize(gEditorMapChanged);
    }
    EndToolBench();
}
BENCHMARK(BM_QuickSaveMap)->Unit(benchmark::kMillisecond);

} // namespace
