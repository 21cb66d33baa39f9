// The move-range flood against a plain least-cost search with a heap that asks the move cost for
// every expansion, on random maps of every kind of ground with roads up slopes (whose cost
// depends on the hex a unit comes from), walls and other units, at small and whole-map budgets.
#include "battle/movement_range.h"

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <vector>

#include "battle/move_cost.h"
#include "shell/hex_geometry.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int INFANTRY = 1, LIGHT_TANK = 12;

// Dijkstra's search from the unit's own hex. The result holds the least cost to each hex, or -1
// where the budget doesn't reach, and *reached counts the settled hexes, the start included.
std::vector<int16_t> PlainFlood(int16_t unit, int budget, int* reached) {
    std::vector<int16_t> best(MAP_HEX_COUNT, -1);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int start = HexIndex(gLoc[unit].x, gLoc[unit].y);
    best[size_t(start)] = 0;
    open.push({0, start});
    *reached = 0;
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // A hex reached again more cheaply leaves its dearer entry in the heap. Skipping that
        // entry keeps the hex from being expanded and counted twice.
        if (cost > best[size_t(index)]) continue;
        ++*reached;
        const int16_t x = int16_t(index / MAP_COLUMN_STRIDE),
                      y = int16_t(index % MAP_COLUMN_STRIDE);
        // Must be set before the neighbours are priced, since a step's cost can depend on the hex
        // it leaves.
        gCostFromHex = {1, x, y};
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, x, y, &nx, &ny);
            if (!HexOnMap(nx, ny)) continue;
            const int next = cost + GetHexMoveCost(nx, ny, unit, 0);
            const int ni = HexIndex(nx, ny);
            // An equal cost is dropped too: a second entry at the same cost would pass the stale
            // check above and be counted again. Checking the budget first also keeps the cost
            // within int16_t.
            if (next > budget || (best[size_t(ni)] >= 0 && next >= best[size_t(ni)])) continue;
            best[size_t(ni)] = int16_t(next);
            open.push({next, ni});
        }
    }
    gCostFromHex.set = 0;
    return best;
}

class MovementRange : public ::testing::Test {
protected:
    void TearDown() override { ResetGameTables(); }
};

TEST_F(MovementRange, TheFloodGivesThePlainSearchsCostsEverywhere) {
    const uint32_t mixed[] = {HEX_FIELD, HEX_TREES, HEX_ROAD | HEX_SLOPE, HEX_SWAMP, HEX_STREAM,
                              HEX_ROUGH, HEX_ROAD,  HEX_STONE_BUILDING,   0,         0};
    static int16_t reach[MAP_HEX_COUNT];
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // From 30 x 48 at seed 1 to 55 x 38 at seed 6.
        const int w = 25 + int(seed) * 5, h = 50 - int(seed) * 2;
        MakeMoveBattle(w, h);
        SeedRandom(seed + 40);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                TestHex(x, y).flags = mixed[RandomBelow(10)];
                TestHex(x, y).height = int16_t(RandomBelow(5));
                if (RandomBelow(14) == 0) gTerrain[HexIndex(x, y)] = 0; // a wall
            }
        // Odd units go to side 1 and even ones to side 0, the mover's side, so the flood meets
        // both friends and enemies.
        for (int u = 1; u < 20; ++u)
            PlaceMover(u, 1 + RandomBelow(w - 2), 1 + RandomBelow(h - 2), u % 2, LIGHT_TANK);
        PlaceMover(0, w / 2, h / 2, 0, seed % 2 ? LIGHT_TANK : INFANTRY);
        // The loop above may have made the mover's hex a wall.
        gTerrain[HexIndex(w / 2, h / 2)] = 31;
        // 32000 is in effect no limit, yet still fits the int16_t costs.
        for (const int budget : {0, 7, 40, 32000}) {
            int expectedReached = 0;
            const std::vector<int16_t> expected = PlainFlood(0, budget, &expectedReached);
            EXPECT_EQ(FloodMoveRange(0, budget, reach), expectedReached)
                << "seed " << seed << " budget " << budget;
            int differ = 0;
            // Compares the whole array, so hexes off the map must hold -1 as well, with nothing
            // left from the previous budget in the static buffer.
            for (int i = 0; i < MAP_HEX_COUNT; ++i) differ += reach[i] != expected[size_t(i)];
            EXPECT_EQ(differ, 0) << "seed " << seed << " budget " << budget;
            EXPECT_EQ(+gCostFromHex.set, 0) << "the planner's hex is put back";
        }
    }
}

} // namespace
