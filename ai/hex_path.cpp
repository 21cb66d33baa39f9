// The hex path search and the occupancy map (see hex_path.h). A least-cost search that always
// expands the open entry with the largest remaining budget, first in first out among equal
// budgets, neighbours in direction order. The open list keeps that order in one list per budget,
// and its limits are sized for the largest map, so that a route across a whole 160 x 200 map is
// found wherever one exists; each hex's cost is asked once a search.
#include "ai/hex_path.h"

#include <algorithm>
#include <iterator>

#include "ai/hex_path_guide.h"
#include "battle/move_cost.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"

uint8_t gHexOccupancy[MAP_HEX_COUNT];
PathStepRec gPathSteps[PATH_MAX_STEPS];

uint8_t gHexDemolitions[MAP_HEX_COUNT];
uint8_t gHexOccupancyStale = 1;

// What one search knows of a hex, in one record so that a step reads one place. Between searches
// every record is clear (no budget, not costed): a search clears the columns the one before it
// touched, which for a short route is a small part of the map.
constexpr int16_t NOT_COSTED = -32768;
constexpr int16_t OFF_ROUTE = -1; // a border hex: no route steps onto it
struct SearchHexRec {
    int16_t best; // largest budget the hex was entered with, -1 none
    int16_t cost; // the unit's cost of the hex, NOT_COSTED not asked yet, or OFF_ROUTE
};
static SearchHexRec gSearchHex[MAP_HEX_COUNT];
// The direction of the step into the hex on its best route, written with its best budget.
static uint8_t gSearchDir[MAP_HEX_COUNT];
// Columns the last search may have written; the tables start unclear, so the first search clears
// them all.
static int gTouchedFirst = 0, gTouchedLast = MAP_MAX_X - 1;
// A route this many hexes long or more asks for the costs of most of the map: they are worked out
// in one sweep in memory order first, which reads the map's tables far faster than in the order of
// the search.
constexpr int SWEEP_DISTANCE = 40;

// The open list: one first-in-first-out list per remaining budget, of hex indices. Costs are never
// negative, so the largest budget still open only falls during a search and the lists are taken
// from the top down; a hex is entered only with a larger budget than before, so an entry whose
// budget is no longer its hex's best is stale. A hex is expanded once, adding at most six entries,
// so six entries a hex bound the list on any map.
constexpr int OPEN_CAPACITY = 6 * MAP_HEX_COUNT;
constexpr int BUDGET_LISTS = 32768;

struct OpenEntryRec {
    int32_t hex;
    int32_t next; // next entry of the same budget, -1 none
};
struct BudgetListRec {
    int32_t head; // first entry, -1 none
    int32_t tail; // last entry while head is not -1
};
static OpenEntryRec gOpen[OPEN_CAPACITY];
static BudgetListRec gBudgetList[BUDGET_LISTS];

// A new entry for the hex at the tail of a list of the open list; false when the open list is full.
static bool AppendOpenEntry(BudgetListRec& list, int32_t hex, int& used) {
    if (used >= OPEN_CAPACITY) return false;
    gOpen[used] = {hex, -1};
    if (list.head < 0)
        list.head = used;
    else
        gOpen[list.tail].next = used;
    list.tail = used;
    ++used;
    return true;
}

void ResetHexOccupancy() {
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
    std::fill(std::begin(gHexDemolitions), std::end(gHexDemolitions), 0);
    gHexOccupancyStale = 1;
}

void BuildHexOccupancyMap(int16_t side) {
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
    std::fill(std::begin(gHexDemolitions), std::end(gHexDemolitions), 0);
    gHexOccupancyStale = 0;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int i = 0; i < count; ++i) {
        const MapObjectRec& at = gLoc[i];
        if (IsHexOnMapBorder(at.x, at.y)) continue;
        uint8_t& n = gHexOccupancy[HexIndex(at.x, at.y)];
        ++n;
        if (gUnit[i].unitClass == UNIT_CLASS_DEMOLITION) gHexDemolitions[HexIndex(at.x, at.y)] = 1;
        if (at.side == side && gControlMode == static_cast<uint16_t>(side) &&
            gUnit[i].status > UNIT_STATUS_ROUTED)
            ++n;
    }
}

int16_t InsertPathNodeSorted(int16_t x, int16_t y, int16_t direction, int16_t count, int16_t budget,
                             PathNodeRec* list) {
    int lo = 0, hi = count + 1;
    while (hi > lo + 1) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (list[mid - 1].budget < budget)
            lo = mid;
        else
            hi = mid;
    }
    for (int i = count; i > lo; --i) list[i] = list[i - 1];
    list[lo] = {x, y, budget, direction};
    return static_cast<int16_t>(count + 1);
}

static void ClearTouchedColumns() {
    if (gTouchedFirst <= gTouchedLast)
        std::fill(gSearchHex + gTouchedFirst * MAP_COLUMN_STRIDE,
                  gSearchHex + (gTouchedLast + 1) * MAP_COLUMN_STRIDE,
                  SearchHexRec{-1, NOT_COSTED});
    gTouchedFirst = MAP_MAX_X;
    gTouchedLast = -1;
}

static void TouchColumn(int x) {
    gTouchedFirst = std::min(gTouchedFirst, x);
    gTouchedLast = std::max(gTouchedLast, x);
}

// The costs this search has worked out, by what the hexes hold.
static MoveCostMemoRec gCostMemo;

// The first time a search meets a hex: its cost, or OFF_ROUTE on the border.
static int16_t CostHex(const MoveCostUnitRec& mover, int index, int width, int height) {
    const int x = index / MAP_COLUMN_STRIDE, y = index % MAP_COLUMN_STRIDE;
    TouchColumn(x);
    const int16_t cost = x <= 0 || x >= width - 1 || y <= 0 || y >= height - 1
                             ? OFF_ROUTE
                             : RememberedHexMoveCost(&gCostMemo, mover, static_cast<int16_t>(x),
                                                     static_cast<int16_t>(y));
    gSearchHex[index].cost = cost;
    return cost;
}

// Where a guide bounds the search (FindHexPathToColumn), the least each hex can cost to reach the
// destination and the most its route may cost.
struct SearchBoundRec {
    const int32_t* guide;
    int32_t limit;
};

// The least-cost search from (x0, y0) to (x1, y1) for the prepared mover, the occupancy map built
// and the memo cleared. With a bound, a neighbour whose route so far plus its guide's cost passes
// the limit is not entered.
template <bool Bounded>
static int16_t SearchRoute(const MoveCostUnitRec& mover, int16_t budget, int16_t x0, int16_t y0,
                           int16_t x1, int16_t y1, SearchBoundRec bound) {
    const int width = MapWidth(), height = MapHeight();
    // With a bound, a neighbour is entered only while left - guide >= floor.
    const int32_t floor = budget - bound.limit;
    int used = 0;
    int lowest = budget; // the lists from here up to the budget are in use this search
    const auto add = [&used, &lowest](int32_t hex, int left) {
        if (left < lowest) {
            std::fill(gBudgetList + left, gBudgetList + lowest, BudgetListRec{-1, -1});
            lowest = left;
        }
        return AppendOpenEntry(gBudgetList[left], hex, used);
    };
    const int start = HexIndex(x0, y0), goal = HexIndex(x1, y1);
    TouchColumn(x0);
    gBudgetList[budget] = {-1, -1};
    gSearchHex[start].best = budget;
    gSearchDir[start] = 0;
    add(start, budget);
    const int expansionLimit = width * height;
    int expansions = 0;
    bool reached = false;
    for (int top = budget;;) {
        // Once the destination's best budget is the largest open, nothing can better it: its
        // route is the one it will be expanded with.
        if (gSearchHex[goal].best >= top) {
            reached = true;
            break;
        }
        const int32_t e = gBudgetList[top].head;
        if (e < 0) {
            if (--top < lowest) break;
            continue;
        }
        gBudgetList[top].head = gOpen[e].next;
        const int hex = gOpen[e].hex;
        if (gSearchHex[hex].best != top) continue; // stale
        if (++expansions > expansionLimit) return -1;
        bool full = false;
        const auto relax = [&](int d, int next) {
            SearchHexRec& n = gSearchHex[next];
            int cost = n.cost;
            if (cost < 0) {
                if (cost == OFF_ROUTE) return;
                cost = CostHex(mover, next, width, height);
                if (cost < 0) return;
            }
            const int left = top - cost;
            if constexpr (Bounded)
                if (left - bound.guide[next] < floor) return;
            if (n.best < left) {
                n.best = static_cast<int16_t>(left);
                gSearchDir[next] = static_cast<uint8_t>(d);
                full |= !add(next, left);
            }
        };
        VisitHexNeighbours(hex, relax);
        if (full) return -1;
    }
    if (!reached && gSearchHex[goal].best < 0) return -1;
    int16_t x = x1, y = y1, steps = 0;
    while ((x != x0 || y != y0) && steps < PATH_MAX_STEPS) {
        gPathSteps[steps++] = {x, y};
        StepHexInDirection(WrapDirection(static_cast<int16_t>(gSearchDir[HexIndex(x, y)] + 3)), 1,
                           x, y, &x, &y);
        if (IsHexOnMapBorder(x, y)) return -1;
    }
    return steps;
}

int16_t FindHexPath(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (x0 == x1 && y0 == y1) return 0;
    if (IsHexOnMapBorder(x0, y0) || IsHexOnMapBorder(x1, y1)) return -1;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (GetHexMoveCost(x1, y1, unit, 0) >= MOVE_COST_IMPASSABLE) return -1;
        gPathSteps[0] = {x1, y1};
        return 1;
    }
    BuildHexOccupancyMap(gCurrentSide);
    if (budget < 0) return -1;
    ClearTouchedColumns();
    const MoveCostUnitRec mover = PrepareMoveCost(unit, 0);
    ClearMoveCostMemo(&gCostMemo);
    const int width = MapWidth(), height = MapHeight();
    if (HexDistance(x0, y0, x1, y1) >= SWEEP_DISTANCE) {
        int16_t column[MAP_MAX_Y];
        for (int16_t x = 1; x < width - 1; ++x) {
            RememberedColumnMoveCosts(&gCostMemo, mover, x, column);
            SearchHexRec* hex = gSearchHex + HexIndex(x, 0);
            for (int y = 1; y < height - 1; ++y) hex[y].cost = column[y];
        }
        TouchColumn(0);
        TouchColumn(width - 1);
    }
    return SearchRoute<false>(mover, budget, x0, y0, x1, y1, {nullptr, 0});
}

// The guided search's own record of a hex: the least route cost found so far, and whether it is
// final. A hex's record counts only when stamped with the search's number.
struct GuidedHexRec {
    uint32_t search;
    int32_t cost;
    bool closed;
};
static GuidedHexRec gGuidedHex[MAP_HEX_COUNT];
static uint32_t gGuidedSearch = 0;
static BudgetListRec gCostList[GUIDE_OUT_OF_REACH];

// The cost of the cheapest route from start to goal within the budget, -1 none: a least-cost
// search that expands the hex with the least route cost plus guide first. The guide never falls
// by more than a step costs, so a hex's cost is final when it is expanded, and the goal's as soon
// as it is.
static int32_t GuidedRouteCost(const MoveCostUnitRec& mover, int16_t budget, int start, int goal,
                               const int32_t* guide) {
    if (++gGuidedSearch == 0) {
        std::fill(std::begin(gGuidedHex), std::end(gGuidedHex), GuidedHexRec{});
        gGuidedSearch = 1;
    }
    const uint32_t search = gGuidedSearch;
    const int width = MapWidth(), height = MapHeight();
    const int32_t first = guide[start];
    if (first > budget) return -1;
    int32_t highest = first; // the lists from first up to here are in use this search
    gCostList[first] = {-1, -1};
    int used = 0;
    const auto add = [&used, &highest](int32_t hex, int32_t f) {
        if (f > highest) {
            std::fill(gCostList + highest + 1, gCostList + f + 1, BudgetListRec{-1, -1});
            highest = f;
        }
        return AppendOpenEntry(gCostList[f], hex, used);
    };
    gGuidedHex[start] = {search, 0, false};
    add(start, first);
    for (int32_t f = first; f <= highest; ++f) {
        for (int32_t e = gCostList[f].head; e >= 0; e = gOpen[e].next) {
            const int hex = gOpen[e].hex;
            GuidedHexRec& at = gGuidedHex[hex];
            if (at.closed || at.cost + guide[hex] != f) continue; // stale
            at.closed = true;
            if (hex == goal) return at.cost;
            bool full = false;
            const auto relax = [&](int, int next) {
                int cost = gSearchHex[next].cost;
                if (cost < 0) {
                    if (cost == OFF_ROUTE) return;
                    cost = CostHex(mover, next, width, height);
                    if (cost < 0) return;
                }
                const int32_t via = at.cost + cost;
                const int32_t nextF = via + guide[next];
                if (nextF > budget) return;
                GuidedHexRec& n = gGuidedHex[next];
                if (n.search != search) n = {search, GUIDE_OUT_OF_REACH, false};
                if (n.closed || n.cost <= via) return;
                n.cost = via;
                full |= !add(next, nextF);
            };
            VisitHexNeighbours(hex, relax);
            if (full) return -2;
        }
    }
    return -1;
}

int16_t FindHexPathToColumn(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1,
                            int16_t y1) {
    if ((x0 == x1 && y0 == y1) || IsHexOnMapBorder(x0, y0) || IsHexOnMapBorder(x1, y1) ||
        HexDistance(x0, y0, x1, y1) == 1 || budget < 0)
        return FindHexPath(unit, budget, x0, y0, x1, y1);
    BuildHexOccupancyMap(gCurrentSide);
    const MoveCostUnitRec mover = PrepareMoveCost(unit, 0);
    const int32_t* guide = ColumnGuide(mover, x1);
    if (!guide) return FindHexPath(unit, budget, x0, y0, x1, y1);
    ClearTouchedColumns();
    ClearMoveCostMemo(&gCostMemo);
    const int32_t cost = GuidedRouteCost(mover, budget, HexIndex(x0, y0), HexIndex(x1, y1), guide);
    if (cost == -2) return FindHexPath(unit, budget, x0, y0, x1, y1);
    if (cost < 0) return -1;
    // Every hex of a cheapest route has a route cost plus guide within the cheapest cost: the
    // search bounded by it expands those hexes in the order the whole search would, and finds its
    // route.
    return SearchRoute<true>(mover, budget, x0, y0, x1, y1, {guide, cost});
}
