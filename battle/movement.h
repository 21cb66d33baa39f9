// Moving a unit hex by hex: so far only the bogging divisor that the start-up sets and the stop
// flag that every multi-hex move obeys.
#pragma once

#include <cstdint>

extern int16_t gBogDivisor; // bogging chance = terrain value / gBogDivisor; 60 from start-up
// alias gStopRequest: set when a unit is fired on; the set-up screen sets it when cancelled.
extern uint8_t gMoveInterrupted;
