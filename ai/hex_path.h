// The cheapest route for one unit between two hexes, and the map of how many units stand on each
// hex, whose counts the move cost reads as congestion. The computer's moves and deployment, the
// orders screens and the move step use them.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

constexpr int PATH_MAX_STEPS = 260;
constexpr int PATH_OPEN_LIMIT = 798;
constexpr int PATH_EXPANSION_LIMIT = 32000;

struct PathStepRec {
    int16_t x;
    int16_t y;
};

// An open-list entry; direction is a 16-bit payload to other users of the sorted insert.
struct PathNodeRec {
    int16_t x;
    int16_t y;
    int16_t budget;
    int16_t direction;
};

extern uint8_t gHexOccupancy[MAP_HEX_COUNT];
// 1 where the occupancy map counted a demolition charge, so the move cost walks the units only
// there.
extern uint8_t gHexDemolitions[MAP_HEX_COUNT];
// The last route: step 0 the destination, the last step written the hex next to the start.
extern PathStepRec gPathSteps[PATH_MAX_STEPS];

// 1 while the two planes do not describe the units: from a load or a new battle until the next
// BuildHexOccupancyMap. Known charges are then asked of the units themselves.
extern uint8_t gHexOccupancyStale;

// Counts the units on each hex off the border; a unit of the argument side that is the single
// computer side counts twice when abandoned or destroyed.
void BuildHexOccupancyMap(int16_t side);
// Both planes empty and stale, as a new battle or a loaded game starts.
void ResetHexOccupancy();
// 0 same hex, 1..260 steps written, -1 no route.
int16_t FindHexPath(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// FindHexPath's answer and route, found faster where many searches head for the same column x1
// (a side's units falling back to their home edge): the least costs to the column, worked out
// once for units that move alike (hex_path_guide.h), keep the search to the hexes a cheapest route
// can pass.
int16_t FindHexPathToColumn(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1,
                            int16_t y1);
// Calls visit(direction, index) for the six neighbours of the hex of an index in direction order
// (the steps of StepHexInDirection). The column stride is even, so a hex's row and its index are
// odd together; every neighbour of a hex off the border is in the table.
template <class Visit> inline void VisitHexNeighbours(int hex, Visit&& visit) {
    static_assert(MAP_COLUMN_STRIDE % 2 == 0);
    constexpr int S = MAP_COLUMN_STRIDE;
    if (hex & 1) {
        visit(0, hex + S), visit(1, hex + S + 1), visit(2, hex + 1);
        visit(3, hex - S), visit(4, hex - 1), visit(5, hex + S - 1);
    } else {
        visit(0, hex + S), visit(1, hex + 1), visit(2, hex - S + 1);
        visit(3, hex - S), visit(4, hex - S - 1), visit(5, hex - 1);
    }
}
// Inserts in ascending budget order, ahead of equal budgets; returns count + 1.
int16_t InsertPathNodeSorted(int16_t x, int16_t y, int16_t direction, int16_t count, int16_t budget,
                             PathNodeRec* list);
