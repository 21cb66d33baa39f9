// The indirect-fire flag (see indirect_fire.h).
#include "combat/indirect_fire.h"

// Not built yet. No indirect fire is resolved, so it stays 0.
uint8_t gIndirectFire = 0;
