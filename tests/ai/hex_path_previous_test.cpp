// The path search against the previous search, kept here as it was (one record a hex stamped with
// the search's number, a linked list per budget): many random maps up to the largest size, units
// standing about, walls, budgets that run out, routes long and short one after the other, so that
// nothing one search leaves behind can change the next.
#include "ai/hex_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/move_cost.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

namespace previous {

// Steps run from the target back toward the start, which is itself left out. They are kept apart
// from gPathSteps so that both answers exist at once for comparing.
PathStepRec gSteps[PATH_MAX_STEPS];

constexpr int16_t NOT_COSTED = -32768;
// Holds good only while search equals gSearchNumber. best is the largest budget left on reaching
// the hex, -1 when not reached, and direction is the step that led into it.
struct PathHexRec {
    uint32_t search;
    int16_t best;
    int16_t moveCost;
    uint8_t direction;
};
PathHexRec gPathHex[MAP_HEX_COUNT];
uint32_t gSearchNumber = 0;
constexpr int SWEEP_DISTANCE = 40;
constexpr int OPEN_CAPACITY = 6 * MAP_HEX_COUNT;
// One list for each budget from 0 to 32767, so the budget left is itself the index.
constexpr int BUDGET_LISTS = 32768;

struct OpenEntryRec {
    PathNodeRec node;
    int32_t next;
};
OpenEntryRec gOpen[OPEN_CAPACITY];
int32_t gBudgetHead[BUDGET_LISTS];
int32_t gBudgetTail[BUDGET_LISTS];
// A list's head and tail count only when its stamp is the current search, which spares clearing
// 32768 lists each time.
uint32_t gBudgetStamp[BUDGET_LISTS];

PathHexRec& PathHex(int index) {
    PathHexRec& h = gPathHex[index];
    if (h.search != gSearchNumber) h = {gSearchNumber, -1, NOT_COSTED, 0};
    return h;
}

int16_t CachedCost(PathHexRec& h, int16_t x, int16_t y, int16_t unit) {
    if (h.moveCost == NOT_COSTED) h.moveCost = GetHexMoveCost(x, y, unit, 0);
    return h.moveCost;
}

// Odd rows sit half a hex to the right, so the diagonal steps depend on the row. Direction d + 3
// undoes d: from (4, 4) direction 1 gives (4, 5), and direction 4 from there gives (4, 4) again.
constexpr int NEIGHBOUR_DX[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
constexpr int NEIGHBOUR_DY[6] = {0, 1, 1, 0, -1, -1};

// Expands the hex with the most budget left first, then walks the stored directions back from the
// target. Returns the number of steps, 0 when start and target are the same, -1 when there is no
// route.
int16_t FindHexPath(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (x0 == x1 && y0 == y1) return 0;
    if (IsHexOnMapBorder(x0, y0) || IsHexOnMapBorder(x1, y1)) return -1;
    // A neighbouring target is answered from its cost alone, without looking at the budget.
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (GetHexMoveCost(x1, y1, unit, 0) >= MOVE_COST_IMPASSABLE) return -1;
        gSteps[0] = {x1, y1};
        return 1;
    }
    // When the counter wraps, old stamps could match new numbers, so both tables are cleared.
    // Counting resumes at 1 because 0 marks records never used.
    if (++gSearchNumber == 0) {
        std::fill(std::begin(gPathHex), std::end(gPathHex), PathHexRec{});
        std::fill(std::begin(gBudgetStamp), std::end(gBudgetStamp), 0);
        gSearchNumber = 1;
    }
    const uint32_t search = gSearchNumber;
    BuildHexOccupancyMap(gCurrentSide);
    if (budget < 0) return -1;
    const int width = MapWidth(), height = MapHeight();
    if (budget >= 0 && HexDistance(x0, y0, x1, y1) >= SWEEP_DISTANCE)
        for (int16_t x = 1; x < width - 1; ++x)
            for (int16_t y = 1; y < height - 1; ++y)
                CachedCost(PathHex(HexIndex(x, y)), x, y, unit);
    int used = 0;
    // Entries join the tail, so equal budgets are taken first come, first served. That order
    // settles ties between equally cheap routes, and the step for step comparison depends on it.
    const auto add = [&used, search](int16_t x, int16_t y, int16_t left, int16_t d) {
        if (used >= OPEN_CAPACITY) return false;
        gOpen[used] = {{x, y, left, d}, -1};
        if (gBudgetStamp[left] != search) {
            gBudgetStamp[left] = search;
            gBudgetHead[left] = used;
        } else if (gBudgetHead[left] < 0) {
            gBudgetHead[left] = used;
        } else {
            gOpen[gBudgetTail[left]].next = used;
        }
        gBudgetTail[left] = used;
        ++used;
        return true;
    };
    add(x0, y0, budget, 0);
    // top only moves down, which relies on no step having a negative cost: an entry filed above it
    // would never be taken.
    int top = budget;
    const int expansionLimit = width * height;
    int expansions = 0;
    bool reached = false;
    while (top >= 0) {
        const int32_t e = gBudgetStamp[top] == search ? gBudgetHead[top] : -1;
        if (e < 0) {
            --top;
            continue;
        }
        // Unlinked before the neighbours are added, since a step costing nothing files its entry
        // in this same list.
        gBudgetHead[top] = gOpen[e].next;
        const PathNodeRec n = gOpen[e].node;
        PathHexRec& at = PathHex(HexIndex(n.x, n.y));
        // A hex can be queued more than once. If it was queued with 10 left and later with 14, the
        // 14 is expanded first and the 10 is dropped here, uncounted.
        if (at.best > n.budget) continue;
        if (++expansions > expansionLimit) return -1;
        at.best = n.budget;
        at.direction = static_cast<uint8_t>(n.direction);
        if (n.x == x1 && n.y == y1) {
            reached = true;
            break;
        }
        const int* dx = NEIGHBOUR_DX[n.y & 1];
        for (int16_t d = 0; d < 6; ++d) {
            const int nx = n.x + dx[d], ny = n.y + NEIGHBOUR_DY[d];
            if (nx <= 0 || nx >= width - 1 || ny <= 0 || ny >= height - 1) continue;
            PathHexRec& next = PathHex(HexIndex(nx, ny));
            // A wall is only dear, not closed: with 32000 left, a cost of 19999 leaves 12001, and
            // a second such wall would leave -7998.
            const int16_t left =
                static_cast<int16_t>(n.budget - CachedCost(next, static_cast<int16_t>(nx),
                                                           static_cast<int16_t>(ny), unit));
            // best starts at -1, so exactly 0 left is accepted and an overspent budget is refused,
            // which also keeps negative indexes out of add.
            if (next.best < left) {
                next.best = left;
                if (!add(static_cast<int16_t>(nx), static_cast<int16_t>(ny), left, d)) return -1;
            }
        }
    }
    if (!reached && PathHex(HexIndex(x1, y1)).best < 0) return -1;
    int16_t x = x1, y = y1, steps = 0;
    // A route longer than PATH_MAX_STEPS is cut at the start's end, keeping the steps nearest the
    // target.
    while ((x != x0 || y != y0) && steps < PATH_MAX_STEPS) {
        gSteps[steps++] = {x, y};
        StepHexInDirection(
            WrapDirection(static_cast<int16_t>(gPathHex[HexIndex(x, y)].direction + 3)), 1, x, y,
            &x, &y);
        if (IsHexOnMapBorder(x, y)) return -1;
    }
    return steps;
}

} // namespace previous

int Draw(int n) {
    return static_cast<int>(RandomBelow(static_cast<int16_t>(n)));
}

// A map of mixed ground (roads up slopes among it, whose cost depends on gCostFromHex), walls of
// 19999, water and 60 units of both sides on it.
void RandomPathMap(int width, int height, int walls) {
    MakeMoveBattle(width, height);
    // Draw(12) below must match the number of entries; the two zeros make bare ground twice as
    // likely as any single kind.
    const uint32_t mixed[] = {HEX_FIELD,
                              HEX_TREES,
                              HEX_ROAD,
                              HEX_SWAMP,
                              HEX_STREAM,
                              HEX_ROUGH,
                              HEX_STONE_BUILDING,
                              HEX_ROAD | HEX_SLOPE,
                              HEX_SLOPE,
                              HEX_WATER,
                              0,
                              0};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const int i = HexIndex(x, y);
            gBlock[i].flags = mixed[Draw(12)];
            gBlock[i].height = static_cast<int16_t>(Draw(5) - 1);
            if (Draw(walls) == 0) gTerrain[i] = 0;
            gWire[i] = Draw(40) == 0;
        }
    // Unit 0 is left out because CompareSearches places it anew as the searcher.
    for (int u = 1; u < 60; ++u)
        PlaceMover(u, 1 + Draw(width - 2), 1 + Draw(height - 2), u % 2, u % 5 ? 12 : 1);
    gControlMode = static_cast<uint16_t>(Draw(4));
    gCurrentSide = static_cast<int16_t>(Draw(2));
    gCostFromHex = {static_cast<uint8_t>(Draw(2)), static_cast<int16_t>(Draw(width)),
                    static_cast<int16_t>(Draw(height))};
}

// A search whose start is its target returns 0 and counts as neither a route nor refused.
struct Outcome {
    int routes = 0, refused = 0, long_ = 0;
};

// Searches from and to random hexes (the border and off the map now and then), the route compared
// step for step.
void CompareSearches(int searches, int width, int height, Outcome* outcome) {
    for (int k = 0; k < searches; ++k) {
        // One pick in 30 runs from -1 to size, the rest from 1 to size - 2. For size 10 that is -1
        // to 10 against 1 to 8.
        const auto pick = [](int size) {
            return static_cast<int16_t>(Draw(30) == 0 ? Draw(size + 2) - 1 : 1 + Draw(size - 2));
        };
        int16_t x0 = pick(width), y0 = pick(height), x1 = pick(width), y1 = pick(height);
        if (k % 4 == 1) { // a short one near the start
            x1 = static_cast<int16_t>(std::clamp(x0 + Draw(25) - 12, 1, width - 2));
            y1 = static_cast<int16_t>(std::clamp(y0 + Draw(25) - 12, 1, height - 2));
        }
        // Comes after the short case and overrides it when both apply, as at k = 9.
        if (k % 7 == 2) { // corner to corner
            x0 = y0 = 1;
            x1 = static_cast<int16_t>(width - 2);
            y1 = static_cast<int16_t>(height - 2);
        }
        PlaceMover(0, x0, y0, Draw(2), Draw(3) == 0 ? 1 : (Draw(2) ? 12 : 27));
        // Small budgets run from -5 to 194, so some are negative and many run out; 32767 reaches
        // the topmost budget list.
        const int16_t budget =
            static_cast<int16_t>(k % 5 == 3 ? Draw(200) - 5 : (k % 11 == 4 ? 32767 : 32000));
        const int16_t expected = previous::FindHexPath(0, budget, x0, y0, x1, y1);
        // No hex has these coordinates, so steps left by an earlier search cannot pass for new
        // ones.
        std::fill(std::begin(gPathSteps), std::end(gPathSteps), PathStepRec{-7, -7});
        const int16_t r = FindHexPath(0, budget, x0, y0, x1, y1);
        ASSERT_EQ(r, expected) << width << "x" << height << " search " << k << ": " << x0 << ","
                               << y0 << " to " << x1 << "," << y1 << " budget " << budget;
        for (int s = 0; s < r; ++s) {
            ASSERT_EQ(gPathSteps[s].x, previous::gSteps[s].x) << "search " << k << " step " << s;
            ASSERT_EQ(gPathSteps[s].y, previous::gSteps[s].y) << "search " << k << " step " << s;
        }
        outcome->routes += r > 0;
        outcome->refused += r < 0;
        outcome->long_ += r >= 40;
    }
}

TEST(HexPathPrevious, RoutesOfRandomMapsAreThePreviousSearchsStepForStep) {
    Outcome outcome;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(static_cast<int16_t>(seed));
        const int width = 10 + Draw(70), height = 10 + Draw(90);
        RandomPathMap(width, height, 8 + Draw(30));
        CompareSearches(25, width, height, &outcome);
    }
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SeedRandom(static_cast<int16_t>(500 + seed));
        // Walls thin out from one hex in 22 to one in 42, leaving room for long routes.
        RandomPathMap(MAP_MAX_X, MAP_MAX_Y, 12 + 10 * static_cast<int>(seed));
        CompareSearches(12, MAP_MAX_X, MAP_MAX_Y, &outcome);
    }
    // Both kinds of answer and long routes must have turned up for the comparison to mean much.
    EXPECT_GT(outcome.routes, 300);
    EXPECT_GT(outcome.refused, 50);
    EXPECT_GT(outcome.long_, 30);
    ResetGameTables();
}

} // namespace
