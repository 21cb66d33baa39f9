// The HQ menu of a formation: its units, orders for the whole formation and the way to its
// higher headquarters. The orders and deployment screens open it.
#pragma once

#include <cstdint>

extern int16_t gHqMenuUnit; // the unit chosen in the HQ menu, -1 none; the map screens read it

// The formation the menu ends on.
int16_t RunHqMenu(int16_t formation);
