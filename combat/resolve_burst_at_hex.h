// The burst of a shot at its hex: the units around the aim point it may hit.
#pragma once

#include <cstdint>

void ResolveBurstAtHex(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon,
                       int16_t ammo);
