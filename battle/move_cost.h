// What entering one hex costs a unit in movement points, or that it cannot enter it
// (MOVE_COST_IMPASSABLE). The move step asks for every hex it tries; the path search and the
// orders screen's move-range display plan with it (forMove 0), so the same numbers decide where
// units go, how far they get and which routes are planned.
#pragma once

#include <cstdint>

constexpr int16_t MOVE_COST_IMPASSABLE = 19999;

// The hex a planning caller is expanding from; the slope test of road hexes measures from it.
struct CostFromHexRec {
    uint8_t set;
    int16_t x;
    int16_t y;
};
extern CostFromHexRec gCostFromHex;

int16_t GetHexMoveCost(int16_t x, int16_t y, int16_t unit, uint8_t forMove);
// Whether the planning cost of (x, y) depends on the hex the unit comes from (gCostFromHex): a
// planner may keep a hex's cost for the whole of a search only where it does not.
bool MoveCostDependsOnFromHex(int16_t x, int16_t y);
// A demolition charge (class 134) in use on (x, y) of the side or not hidden.
bool KnownDemolitionAtHex(int16_t side, int16_t x, int16_t y);
bool IsSnowMovementUnit(int16_t unit);
// The side is played by the computer (gControlMode names it, or both sides are).
bool IsComputerSide(int16_t side);
// The cost table by terrain row 0..14 and movement class MOVE_FOOT .. MOVE_AIR.
int16_t MoveCostTable(int row, int moveClass);
