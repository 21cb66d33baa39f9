// The fire order (see fire_order.h).
#include "combat/fire_order.h"

uint8_t gFireDone = 0;

// Not built yet. Nothing fires.
int16_t FireUnitAtTarget(int16_t, int) {
    gFireDone = 0;
    return 0;
}
