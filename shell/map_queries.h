// Small queries over the map that the map generator and the battle code share.
#pragma once

#include <cstdint>

// A random row of column x whose hex has a road, paved road or bridge (rows 1 .. gMaxY - 3), or
// -1 when there is none.
int16_t PickRiverOrRoadHexInColumn(int16_t x);
