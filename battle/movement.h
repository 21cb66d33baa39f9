// Moving a unit hex by hex: so far only the bogging divisor that the start-up sets.
#pragma once

#include <cstdint>

extern int16_t gBogDivisor; // bogging chance = terrain value / gBogDivisor; 60 from start-up
