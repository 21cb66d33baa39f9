// Smoke fire of a slot at a hex. (see fire_smoke.h)
#include "combat/fire_smoke.h"

// Not built yet. No smoke is laid.
void FireSmoke(int16_t, int16_t, int16_t, int16_t) {}
