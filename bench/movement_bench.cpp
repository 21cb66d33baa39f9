// Speed of movement planning on the largest map with 500 units: the move-range flood of a tracked
// computer unit (FloodMoveRange: a least-cost expansion through the planning move cost, the
// expanded hex given in gCostFromHex), the move cost itself, and the path search corner to corner
// and over 20 hexes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ai/hex_path.h"
#include "battle/move_cost.h"
#include "battle/movement_range.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int16_t kTank = 0;

// A generated-looking map: mostly open ground and fields, woods, a few rough patches, buildings,
// streams and roads, and 500 units scattered over it.
void MixedMap() {
    (void)kHeadless;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    SeedRandom(11);
    std::memset(gBlock, 0, sizeof gBlock);
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gTerrain[i] = 31;
        gTerId[i] = 1;
        gWire[i] = gMine[i] = gDragon[i] = gMineDetect[i] = 0;
    }
    const uint32_t kinds[] = {0,         0,         0,         HEX_FIELD,
                              HEX_FIELD, HEX_TREES, HEX_ROUGH, HEX_WOOD_BUILDING,
                              HEX_SWAMP, HEX_STREAM};
    for (int x = 0; x < MAP_MAX_X; ++x)
        for (int y = 0; y < MAP_MAX_Y; ++y) gBlock[HexIndex(x, y)].flags = kinds[RandomBelow(10)];
    for (int x = 0; x < MAP_MAX_X; ++x) gBlock[HexIndex(x, 100)].flags = HEX_ROAD;
    for (int y = 0; y < MAP_MAX_Y; ++y) gBlock[HexIndex(80, y)].flags = HEX_ROAD;
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitCount = 500;
    for (int u = 0; u < 500; ++u) {
        gUnit[u].inUse = 1;
        gUnit[u].side = static_cast<uint8_t>(u % 2);
        gUnit[u].unitClass = 12;
        gUnit[u].moveClass = MOVE_TRACK;
        gUnit[u].isVehicle = 1;
        gUnit[u].speed = 40;
        gUnit[u].carrier = gUnit[u].loadLink = -1;
        gLoc[u].x = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_X - 2));
        gLoc[u].y = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_Y - 2));
        gLoc[u].side = gUnit[u].side;
    }
    gLoc[kTank].x = 80;
    gLoc[kTank].y = 100;
    gUnit[kTank].side = 1;
    gControlMode = CONTROL_P2_COMPUTER;
    gCurrentSide = 1;
    BuildHexOccupancyMap(1);
}

// The least cost of every hex the unit reaches, -1 beyond.
int16_t gReach[MAP_HEX_COUNT];

void BM_MoveRangeAllowance(benchmark::State& state) {
    MixedMap();
    for (auto _ : state) benchmark::DoNotOptimize(FloodMoveRange(kTank, 40, gReach));
}
BENCHMARK(BM_MoveRangeAllowance)->Unit(benchmark::kMicrosecond);

void BM_MoveRangeWholeMap(benchmark::State& state) {
    MixedMap();
    for (auto _ : state) benchmark::DoNotOptimize(FloodMoveRange(kTank, 32000, gReach));
}
BENCHMARK(BM_MoveRangeWholeMap)->Unit(benchmark::kMillisecond);

void BM_GetHexMoveCost(benchmark::State& state) {
    MixedMap();
    int16_t x = 1, y = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetHexMoveCost(x, y, kTank, 0));
        if (++x >= MAP_MAX_X - 1) {
            x = 1;
            if (++y >= MAP_MAX_Y - 1) y = 1;
        }
    }
}
BENCHMARK(BM_GetHexMoveCost);

// BM_GetHexMoveCost steps along a row, one column at a time, which is 200 hexes apart in every
// per-hex table. The callers read the tables otherwise: the sweeps go down a column, in memory
// order, and the searches and floods ask the six neighbours of the hexes they expand, which lie in
// the same three columns. These two ask in those orders, to show whether the row walk is fair.
void BM_GetHexMoveCostMemoryOrder(benchmark::State& state) {
    MixedMap();
    int16_t x = 1, y = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetHexMoveCost(x, y, kTank, 0));
        if (++y >= MAP_MAX_Y - 1) {
            y = 1;
            if (++x >= MAP_MAX_X - 1) x = 1;
        }
    }
}
BENCHMARK(BM_GetHexMoveCostMemoryOrder);

// The six neighbours of every hex in the order a wave from the tank's hex reaches them.
std::vector<PathStepRec> SearchOrder() {
    std::vector<PathStepRec> asked;
    std::vector<uint8_t> seen(MAP_HEX_COUNT, 0);
    std::vector<PathStepRec> wave = {{gLoc[kTank].x, gLoc[kTank].y}};
    seen[size_t(HexIndex(wave[0].x, wave[0].y))] = 1;
    for (size_t i = 0; i < wave.size(); ++i)
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, wave[i].x, wave[i].y, &nx, &ny);
            if (IsHexOnMapBorder(nx, ny)) continue;
            asked.push_back({nx, ny});
            if (!seen[size_t(HexIndex(nx, ny))]) {
                seen[size_t(HexIndex(nx, ny))] = 1;
                wave.push_back({nx, ny});
            }
        }
    return asked;
}

void BM_GetHexMoveCostSearchOrder(benchmark::State& state) {
    MixedMap();
    const std::vector<PathStepRec> asked = SearchOrder();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetHexMoveCost(asked[i].x, asked[i].y, kTank, 0));
        if (++i == asked.size()) i = 0;
    }
}
BENCHMARK(BM_GetHexMoveCostSearchOrder);

void BM_FindHexPathCornerToCorner(benchmark::State& state) {
    MixedMap();
    for (auto _ : state) {
        const int16_t steps = FindHexPath(kTank, 32000, 1, 1, MAP_MAX_X - 2, MAP_MAX_Y - 2);
        if (steps <= 0) state.SkipWithError("no route corner to corner");
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_FindHexPathCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_FindHexPath20Hexes(benchmark::State& state) {
    MixedMap();
    for (auto _ : state) {
        const int16_t steps = FindHexPath(kTank, 32000, 70, 90, 90, 90);
        if (steps <= 0) state.SkipWithError("no 20-hex route");
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_FindHexPath20Hexes)->Unit(benchmark::kMicrosecond);

} // namespace
