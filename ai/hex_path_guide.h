// The least cost from every hex to one column of the map for one kind of mover: a bound from below
// on what any route to a hex of that column costs, which lets the path search of the many units
// that head for the same column (a side's routed units falling back to their home edge) leave
// most of the map alone. One flood a column and kind of mover, kept while the map stays as it was
// (hex_path.cpp's FindHexPathToColumn asks for it).
#pragma once

#include <cstdint>

#include "battle/move_cost.h"

// More than any budget: the hex cannot reach the column within one.
constexpr int32_t GUIDE_OUT_OF_REACH = 32768;

// For each hex index, the least any unit moving as mover does (whatever its height and whoever
// stands where) pays to reach a hex of column x, inner rows only; GUIDE_OUT_OF_REACH where that is
// more than any budget and on the border. Null for an invalid mover or a column on the border.
// Valid until the next call.
const int32_t* ColumnGuide(const MoveCostUnitRec& mover, int column);

// Forgets every flood and what the map looked like (a new battle, or a test that starts afresh).
void ResetHexPathGuides();
