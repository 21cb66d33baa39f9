// The unit roster screen (see unit_roster_screen.h).
#include "screens/unit_roster_screen.h"

// Not built yet. Nothing is picked.
int16_t RunUnitRosterScreen(int, int) {
    return -1;
}
