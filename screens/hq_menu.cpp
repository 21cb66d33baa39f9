// The HQ menu (see hq_menu.h).
#include "screens/hq_menu.h"

int16_t gHqMenuUnit = -1;

// Not built yet. Left at once on the formation it was given.
int16_t RunHqMenu(int16_t formation) {
    return formation;
}
