// The helicopter classes among the unit classes: the map drawing labels them over the ground
// units, and the air and movement rules treat them apart from fixed-wing aircraft.
#pragma once

#include <cstdint>

// True for the helicopter classes 53, 203, 204, 205, 221 and 222.
bool IsHelicopterClass(uint8_t unitClass);
