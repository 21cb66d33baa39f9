// Smoke fire of a slot at a hex.
#pragma once

#include <cstdint>

void FireSmoke(int16_t unit, int16_t slot, int16_t x, int16_t y);
