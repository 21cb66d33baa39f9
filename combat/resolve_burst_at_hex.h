// The burst of a shot at its hex: the units around the aim point it may hit (by distance and
// cover; riders thrown off). aim is the unit the shot was aimed at, TARGET_HEX, or negative for a
// bombardment; the aimed-at unit, the firer and the firer's own target are never touched.
#pragma once

#include <cstdint>

void ResolveBurstAtHex(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon,
                       int16_t ammo);
// The blast radius in hexes that a burst of the shot at (x, y) would have (one draw of the
// random source).
int16_t GetBurstRadius(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon,
                       int16_t ammo);
