// Unit movement.
#include "battle/movement.h"

int16_t gBogDivisor;
