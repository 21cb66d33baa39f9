// The rally point screen (see rally_point_screen.h).
#include "screens/rally_point_screen.h"

// Not built yet. No rally point is set.
void RunRallyPointScreen(int16_t*) {}
