// Smoke fire of a slot at a hex: one smoke shell of a gun or mortar, or smoke made by infantry.
// The first shot of an order scatters by the firer's sight; the later ones lay a lane of rows
// beside it, one row a weapon slot. The fire order and the orders screen's "x" call it.
#pragma once

#include <cstdint>

extern int16_t gLastSmokeX, gLastSmokeY; // aim hex of the fire order's first smoke shot
void ResetFireSmokeStatics();

void FireSmoke(int16_t unit, int16_t slot, int16_t x, int16_t y);
// The smoke amount of a shell of that warhead: warhead x 20, held in 60..90.
int16_t SmokeShellAmount(int16_t warhead);
