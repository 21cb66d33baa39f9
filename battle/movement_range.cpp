// The move-range flood (see movement_range.h): a least-cost expansion with one first-in-first-out
// list per cost, so each step takes the cheapest hex open without a heap. A hex's cost is asked
// once a flood, except where it depends on the hex the unit comes from (a road up a slope), which
// is asked for each expansion into it.
#include "battle/movement_range.h"

#include <algorithm>
#include <iterator>

#include "battle/move_cost.h"
#include "gamedata/map_access.h"

namespace {

constexpr int OPEN_CAPACITY = 6 * MAP_HEX_COUNT;
constexpr int COST_LISTS = 32768;
constexpr int16_t NOT_ASKED = -32768;
// A budget this large floods much of the map: the costs are asked first in one sweep in memory
// order, which reads the map's tables far faster than the order of the flood does.
constexpr int SWEEP_BUDGET = 1000;

struct OpenRec {
    int32_t hex;
    int32_t next;
};
OpenRec gOpen[OPEN_CAPACITY];
int32_t gHead[COST_LISTS], gTail[COST_LISTS];
int16_t gHexCost[MAP_HEX_COUNT];
MoveCostMemoRec gCostMemo;

constexpr int NEIGHBOUR_DX[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
constexpr int NEIGHBOUR_DY[6] = {0, 1, 1, 0, -1, -1};

} // namespace

int FloodMoveRange(int16_t unit, int budget, int16_t (&leastCost)[MAP_HEX_COUNT]) {
    std::fill(std::begin(leastCost), std::end(leastCost), int16_t(-1));
    if (unit < 0 || unit >= MAX_UNITS || budget < 0) return 0;
    const int x0 = gLoc[unit].x, y0 = gLoc[unit].y;
    if (!HexOnMap(x0, y0)) return 0;
    if (budget >= COST_LISTS) budget = COST_LISTS - 1;
    std::fill(std::begin(gHexCost), std::end(gHexCost), NOT_ASKED);
    std::fill(gHead, gHead + budget + 1, -1);
    int used = 0;
    const auto add = [&used](int hex, int cost) {
        if (used >= OPEN_CAPACITY) return;
        gOpen[used] = {hex, -1};
        if (gHead[cost] < 0)
            gHead[cost] = used;
        else
            gOpen[gTail[cost]].next = used;
        gTail[cost] = used++;
    };
    const int start = HexIndex(x0, y0);
    leastCost[start] = 0;
    add(start, 0);
    const int width = MapWidth(), height = MapHeight();
    const CostFromHexRec saved = gCostFromHex;
    // The unit's part of the cost once for the flood, for the hexes whose cost does not depend on
    // the hex one comes from; the others are asked of GetHexMoveCost at each expansion.
    gCostFromHex.set = 0;
    const MoveCostUnitRec mover = PrepareMoveCost(unit, 0);
    ClearMoveCostMemo(&gCostMemo);
    if (budget >= SWEEP_BUDGET) {
        int16_t column[MAP_MAX_Y];
        for (int16_t x = 1; x < width - 1; ++x) {
            RememberedColumnMoveCosts(&gCostMemo, mover, x, column);
            for (int16_t y = 1; y < height - 1; ++y)
                if (!MoveCostDependsOnFromHex(x, y)) gHexCost[HexIndex(x, y)] = column[y];
        }
    }
    int reached = 0;
    for (int cost = 0; cost <= budget; ++cost)
        for (int32_t e = gHead[cost]; e >= 0; e = gOpen[e].next) {
            const int index = gOpen[e].hex;
            if (leastCost[index] != cost) continue; // reached more cheaply since
            ++reached;
            const int x = index / MAP_COLUMN_STRIDE, y = index % MAP_COLUMN_STRIDE;
            gCostFromHex = {1, static_cast<int16_t>(x), static_cast<int16_t>(y)};
            const int* dx = NEIGHBOUR_DX[y & 1];
            for (int d = 0; d < 6; ++d) {
                const int nx = x + dx[d], ny = y + NEIGHBOUR_DY[d];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const int ni = HexIndex(nx, ny);
                int16_t step = gHexCost[ni];
                if (step == NOT_ASKED) {
                    const int16_t sx = static_cast<int16_t>(nx), sy = static_cast<int16_t>(ny);
                    if (MoveCostDependsOnFromHex(sx, sy)) {
                        step = GetHexMoveCost(sx, sy, unit, 0);
                    } else {
                        step = RememberedHexMoveCost(&gCostMemo, mover, sx, sy);
                        gHexCost[ni] = step;
                    }
                }
                const int next = cost + step;
                if (next > budget || (leastCost[ni] >= 0 && leastCost[ni] <= next)) continue;
                leastCost[ni] = static_cast<int16_t>(next);
                add(ni, next);
            }
        }
    gCostFromHex = saved;
    return reached;
}
