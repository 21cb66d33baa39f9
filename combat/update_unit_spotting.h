// Recomputes who sees a unit and what it sees after it moved, fired or landed, with reaction fire.
#pragma once

#include <cstdint>

// Mode 1 both ways with reaction fire, mode 3 only whom the unit sees; includeRouted counts others
// up to Routed, else Retreating.
void UpdateUnitSpotting(int16_t unit, int16_t mode, uint8_t includeRouted);
