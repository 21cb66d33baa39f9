// Adds suppression to a unit and recomputes its morale status.
#pragma once

#include <cstdint>

void UpdateMoraleState(int16_t unit, int16_t suppression);
