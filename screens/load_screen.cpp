// The load screen (see load_screen.h).
#include "screens/load_screen.h"

// Not built yet. Nothing is loaded.
int16_t RunLoadScreen(int16_t unit) {
    return unit;
}
