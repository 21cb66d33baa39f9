// Speed of MAP EDIT: one painted hex of the largest map with the three whole-map passes every
// click runs (building footprints, water, hex edges). Target: under 16 ms in the release build.

#include <benchmark/benchmark.h>

#include "bench/bench_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_edit_screen.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "shell/random.h"

namespace {

void BM_MapEditPaintHex(benchmark::State& state) {
    ClearGameTables();
    ResetGeneratorState();
    gRandomClockReseedEnabled = 0;
    SeedRandom(4);
    gMaxX = 160;
    gMaxY = 200;
    gScenario.locationId = 3;
    gScenario.month = 6;
    SetSeasonFromRegion(3, 6, 0);
    GenerateMapForRegion(0);
    // Codes that touch water, buildings and ground in turn.
    const int16_t codes[] = {10, 12, 18, 13, 7};
    int n = 0;
    for (auto _ : state) {
        const int16_t x = static_cast<int16_t>(20 + n % 120),
                      y = static_cast<int16_t>(20 + n % 160);
        PaintMapEditHex(x, y, codes[n % 5]);
        ++n;
        benchmark::DoNotOptimize(gBlock[HexIndex(x, y)].height);
    }
    ClearGameTables();
    ResetGeneratorState();
    gRandomClockReseedEnabled = 1;
}

} // namespace

BENCHMARK(BM_MapEditPaintHex)->Unit(benchmark::kMillisecond);
