// The fire-mission delay (see artillery_delay.h).
#include "combat/artillery_delay.h"

// Not built yet. A mission is due at once.
int16_t GetArtilleryResponseDelay(int16_t, int16_t, int16_t) {
    return 0;
}
