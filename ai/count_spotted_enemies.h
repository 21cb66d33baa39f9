// The number of enemy units a unit sees, for the status line and the computer's moves.
#pragma once

#include <cstdint>

// Counts the enemies the unit sees in the spotting matrix that are on the map and not worse than
// routed. When nearest is given it receives the nearest of them (the lowest index among equals),
// or -1 when the unit sees none.
int16_t CountSpottedEnemies(int16_t unit, int16_t* nearest = nullptr);
