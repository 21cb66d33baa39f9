// The experience credit of a unit's loss to the unit that caused it.
#pragma once

#include <cstdint>

void ApplyUnitCasualties(int16_t firer, int16_t unit);
