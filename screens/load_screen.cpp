// The load screen (see load_screen.h).
#include "screens/load_screen.h"

// Not built yet. Loads nothing; the unit stays current.
int16_t RunLoadScreen(int16_t unit) {
    return unit;
}
