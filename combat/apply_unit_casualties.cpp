// The experience credit of a loss (see apply_unit_casualties.h).
#include "combat/apply_unit_casualties.h"

// Not built yet. Nobody is credited.
void ApplyUnitCasualties(int16_t, int16_t) {}
