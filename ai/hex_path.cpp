// The hex path search and the occupancy map (see hex_path.h). A least-cost search that always
// expands the open entry with the largest remaining budget, first in first out among equal
// budgets, neighbours in direction order. The open list keeps that order in one list per budget,
// and its limits are sized for the largest map, so that a route across a whole 160 x 200 map is
// found wherever one exists; each hex's cost is asked once a search.
#include "ai/hex_path.h"

#include <algorithm>
#include <iterator>

#include "battle/move_cost.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"

uint8_t gHexOccupancy[MAP_HEX_COUNT];
PathStepRec gPathSteps[PATH_MAX_STEPS];

uint8_t gHexDemolitions[MAP_HEX_COUNT];

// What one search knows of a hex, in one record so a step reads one place. A record is good for
// the search whose number it carries, so that a search clears nothing: an older number reads as
// unvisited and not yet costed.
constexpr int16_t NOT_COSTED = -32768;
struct PathHexRec {
    uint32_t search;
    int16_t best;      // largest budget the hex was entered with, -1 none
    int16_t moveCost;  // the unit's cost of the hex, NOT_COSTED not asked yet
    uint8_t direction; // of the step into the hex on its best route
};
static PathHexRec gPathHex[MAP_HEX_COUNT];
static uint32_t gSearchNumber = 0;
// A route this many hexes long or more asks for the costs of most of the map: they are worked out
// in one sweep in memory order first, which reads the map's tables far faster than in the order of
// the search.
constexpr int SWEEP_DISTANCE = 40;

// The open list: one first-in-first-out list per remaining budget. Costs are never negative, so
// the largest budget still open only falls during a search and the lists are taken from the top
// down. An improvement adds an entry; a hex improves a few times at most and each expansion adds
// at most six, so six entries a hex bound the list on any map.
constexpr int OPEN_CAPACITY = 6 * MAP_HEX_COUNT;
constexpr int BUDGET_LISTS = 32768;

struct OpenEntryRec {
    PathNodeRec node;
    int32_t next; // next entry of the same budget, -1 none
};
static OpenEntryRec gOpen[OPEN_CAPACITY];
static int32_t gBudgetHead[BUDGET_LISTS];
static int32_t gBudgetTail[BUDGET_LISTS];
static uint32_t gBudgetStamp[BUDGET_LISTS];

void BuildHexOccupancyMap(int16_t side) {
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
    std::fill(std::begin(gHexDemolitions), std::end(gHexDemolitions), 0);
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

static PathHexRec& PathHex(int index) {
    PathHexRec& h = gPathHex[index];
    if (h.search != gSearchNumber) h = {gSearchNumber, -1, NOT_COSTED, 0};
    return h;
}

static int16_t CachedCost(PathHexRec& h, int16_t x, int16_t y, int16_t unit) {
    if (h.moveCost == NOT_COSTED) h.moveCost = GetHexMoveCost(x, y, unit, 0);
    return h.moveCost;
}

// The six neighbours of a hex of an even and of an odd row as steps of the per-hex index, in
// direction order (the steps of StepHexInDirection).
static constexpr int NEIGHBOUR_DX[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
static constexpr int NEIGHBOUR_DY[6] = {0, 1, 1, 0, -1, -1};

int16_t FindHexPath(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (x0 == x1 && y0 == y1) return 0;
    if (IsHexOnMapBorder(x0, y0) || IsHexOnMapBorder(x1, y1)) return -1;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (GetHexMoveCost(x1, y1, unit, 0) >= MOVE_COST_IMPASSABLE) return -1;
        gPathSteps[0] = {x1, y1};
        return 1;
    }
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
        gBudgetHead[top] = gOpen[e].next;
        const PathNodeRec n = gOpen[e].node;
        PathHexRec& at = PathHex(HexIndex(n.x, n.y));
        if (at.best > n.budget) continue; // stale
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
            const int16_t left =
                static_cast<int16_t>(n.budget - CachedCost(next, static_cast<int16_t>(nx),
                                                           static_cast<int16_t>(ny), unit));
            if (next.best < left) {
                next.best = left;
                if (!add(static_cast<int16_t>(nx), static_cast<int16_t>(ny), left, d)) return -1;
            }
        }
    }
    if (!reached && PathHex(HexIndex(x1, y1)).best < 0) return -1;
    int16_t x = x1, y = y1, steps = 0;
    while ((x != x0 || y != y0) && steps < PATH_MAX_STEPS) {
        gPathSteps[steps++] = {x, y};
        StepHexInDirection(
            WrapDirection(static_cast<int16_t>(gPathHex[HexIndex(x, y)].direction + 3)), 1, x, y,
            &x, &y);
        if (IsHexOnMapBorder(x, y)) return -1;
    }
    return steps;
}
