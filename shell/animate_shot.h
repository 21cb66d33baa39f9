// The animation of a shot or an explosion from one hex to another, with its impact sound.
#pragma once

#include <cstdint>

extern int16_t gImpactSound; // sound effect the next impact plays, set by the caller

void AnimateShot(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t kind, int16_t picture,
                 int16_t side);
