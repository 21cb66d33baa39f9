// Whether a hex may take a field obstacle (barbed wire, a computer's minefield): the build screen
// and the computer's deployment ask it.
#pragma once

#include <cstdint>

bool IsHexFreeForObstacle(int16_t x, int16_t y);
