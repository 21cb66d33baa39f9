// Unit movement.
#include "battle/movement.h"

int16_t gBogDivisor;
uint8_t gMoveInterrupted = 0;
