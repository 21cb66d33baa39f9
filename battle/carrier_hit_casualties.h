// A vehicle knocked out by a hit of some strength: how many of its men survive, the passengers
// put out (hurt the more the worse the hit) and the survivors bailing out as its crew. The hit
// resolution and the close assault call it.
#pragma once

#include <cstdint>

void CarrierHitCasualties(int16_t unit, int16_t strength);
