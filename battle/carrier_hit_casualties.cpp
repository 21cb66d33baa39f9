// Casualties among a hit carrier's passengers (see carrier_hit_casualties.h).
#include "battle/carrier_hit_casualties.h"

// Not built yet. The passengers are not hurt (a destroyed carrier still takes them with it).
void CarrierHitCasualties(int16_t, int16_t) {}
