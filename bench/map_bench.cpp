// Speed of the map code's whole-map passes and its most frequent trace: the whole-map reset (once
// per generated map and per erase), the edge rebuild, and sight lines across a 160 x 200 map as
// spotting traces them.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gamedata/map_access.h"
#include "maps/ground_tiles.h"
#include "maps/map_reset.h"
#include "shell/hex_edges.h"
#include "shell/line_trace.h"
#include "shell/random.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);

void LargestMap() {
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    gGroundType = 1;
    SeedRandom(3);
}

void BM_ResetWholeMap(benchmark::State& state) {
    (void)kHeadless;
    LargestMap();
    for (auto _ : state) ResetWholeMap();
}
BENCHMARK(BM_ResetWholeMap)->Unit(benchmark::kMillisecond);

void BM_BuildHexEdges(benchmark::State& state) {
    LargestMap();
    ResetWholeMap();
    // Hills of every level so that most hexes get edges.
    for (int x = 0; x < MAP_MAX_X; ++x) {
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            gTerId[HexIndex(x, y)] = GroundFamilyMember(1, static_cast<int16_t>((x + y) % 16));
        }
    }
    for (auto _ : state) BuildHexEdges();
}
BENCHMARK(BM_BuildHexEdges)->Unit(benchmark::kMillisecond);

void BM_SightLinesAcrossTheMap(benchmark::State& state) {
    LargestMap();
    ResetWholeMap();
    int16_t sink = 0;
    for (auto _ : state) {
        // 100 lines of 20 to 150 hexes, as one unit's spotting pass against 100 others.
        for (int16_t i = 0; i < 100; ++i) {
            const int16_t x1 = static_cast<int16_t>(10 + (i * 37) % 140);
            const int16_t y1 = static_cast<int16_t>(5 + (i * 53) % 190);
            sink = static_cast<int16_t>(sink + TraceHexLineBothWays(5, 100, x1, y1, 3, 3, 100, 0));
        }
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SightLinesAcrossTheMap)->Unit(benchmark::kMicrosecond);

} // namespace
