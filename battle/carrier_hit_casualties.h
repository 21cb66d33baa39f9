// Casualties among the passengers of a carrier that is hit.
#pragma once

#include <cstdint>

void CarrierHitCasualties(int16_t unit, int16_t strength);
