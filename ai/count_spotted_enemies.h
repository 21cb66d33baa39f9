// The number of enemy units a unit sees, for the status line and the computer's moves.
#pragma once

#include <cstdint>

int16_t CountSpottedEnemies(int16_t unit);
