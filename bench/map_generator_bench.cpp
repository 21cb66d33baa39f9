// Speed of the random map generator: a whole generation for the regions whose maps differ most
// (farmland, desert, jungle, city ruins, a capital, bocage, a river crossing with its width asked
// beforehand, a January lake country) at a middle size and at the largest map. Target: under
// 50 ms a map at 160 x 200 in the release build.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "shell/random.h"

namespace {

void GenerateOnce(int region, int month, int width, int height, uint32_t seed) {
    ResetGeneratorState();
    SeedRandom(seed);
    gMaxX = width;
    gMaxY = height;
    gScenario.locationId = static_cast<uint16_t>(region);
    gScenario.month = static_cast<uint8_t>(month);
    gScenario.year = 44;
    SetSeasonFromRegion(region, month, 0);
    gWideRiver = RegionMapRow(region).mapKind == REGION_MAP_RIVER ? 1 : 0;
    gRiverWidthRequest = 3;
    SetGeneratorPercent(50);
    GenerateMapForRegion(0);
}

// Arguments: region, month, width, height.
void BM_GenerateMap(benchmark::State& state) {
    ClearGameTables();
    gRandomClockReseedEnabled = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        GenerateOnce(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), seed++);
        benchmark::DoNotOptimize(gBlock[HexIndex(10, 10)].height);
    }
    ClearGameTables();
    ResetGeneratorState();
    gRandomClockReseedEnabled = 1;
}

void GeneratorArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"region", "month", "w", "h"});
    for (const int* size : {(const int[]){60, 40}, (const int[]){160, 200}}) {
        for (int region : {0, 3, 4, 42, 56, 62, 136}) b->Args({region, 6, size[0], size[1]});
        b->Args({15, 1, size[0], size[1]}); // Finland in January: frozen lakes
        b->Args({42, 1, size[0], size[1]}); // Stalingrad in January: the ruined city
    }
}

BENCHMARK(BM_GenerateMap)->Apply(GeneratorArgs)->Unit(benchmark::kMillisecond);

// 100 seeds of each region and month above at the largest size, each generation timed on its own:
// the slowest seed ("max_ms") beside the mean ("mean_ms"). Target: the slowest under 50 ms.
void BM_GenerateMapSeeds(benchmark::State& state) {
    ClearGameTables();
    gRandomClockReseedEnabled = 0;
    const int region = static_cast<int>(state.range(0)), month = static_cast<int>(state.range(1));
    double longest = 0, total = 0;
    int slowestSeed = 0, maps = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            GenerateOnce(region, month, MAP_MAX_X, MAP_MAX_Y, seed);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            benchmark::DoNotOptimize(gBlock[HexIndex(10, 10)].height);
            total += ms;
            ++maps;
            if (ms > longest) longest = ms, slowestSeed = static_cast<int>(seed);
        }
    }
    state.counters["max_ms"] = longest;
    state.counters["mean_ms"] = maps ? total / maps : 0;
    state.counters["slowest_seed"] = slowestSeed;
    ClearGameTables();
    ResetGeneratorState();
    gRandomClockReseedEnabled = 1;
}

BENCHMARK(BM_GenerateMapSeeds)
    ->Apply([](benchmark::internal::Benchmark* b) {
        b->ArgNames({"region", "month"});
        for (int region : {0, 3, 4, 42, 56, 62, 136}) b->Args({region, 6});
        b->Args({15, 1});
        b->Args({42, 1});
    })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One small map, so the test run's single pass covers the generator.
void BM_GenerateSmallMap(benchmark::State& state) {
    ClearGameTables();
    gRandomClockReseedEnabled = 0;
    for (auto _ : state) GenerateOnce(0, 6, 40, 30, 1);
    ClearGameTables();
    ResetGeneratorState();
    gRandomClockReseedEnabled = 1;
}

BENCHMARK(BM_GenerateSmallMap)->Unit(benchmark::kMillisecond);

} // namespace
