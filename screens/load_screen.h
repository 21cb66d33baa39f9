// The load screen: puts a unit into a vehicle or a vehicle's passengers out.
#pragma once

#include <cstdint>

// Returns the unit the player chose to go on with (the unit itself when unchanged).
int16_t RunLoadScreen(int16_t unit);
