// The SET RALLY POINT screen of a unit's formation.
#pragma once

#include <cstdint>

// The screen may make another unit current.
void RunRallyPointScreen(int16_t* unit);
