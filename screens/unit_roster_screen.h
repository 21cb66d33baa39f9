// The roster of a side's units, by formation, from which the player picks one.
#pragma once

#include <cstdint>

// The unit picked, -1 none.
int16_t RunUnitRosterScreen(int side, int mode);
