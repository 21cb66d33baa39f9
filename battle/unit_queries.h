// Small questions about the units on a hex that movement and the orders screen ask.
#pragma once

#include <cstdint>

// The lowest-numbered unit in use, with men, not abandoned or destroyed, standing on (x, y); -1.
int16_t FindLiveUnitAtHex(int16_t x, int16_t y);
