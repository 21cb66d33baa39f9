// Recomputes who sees a unit and what it sees after it moved, fired or landed, with reaction fire.
#pragma once

#include <cstdint>

// Mode 1 both ways with reaction fire, mode 3 only whom the unit sees; includeRouted counts others
// up to Routed, else Retreating.
void UpdateUnitSpotting(int16_t unit, int16_t mode, uint8_t includeRouted);
// An air unit's own row of the matrix from its flight: the units in use and in view within 15
// hexes, its own side's included, on a clear line no more than 10 degrees off its heading. It
// reveals nothing and nobody reacts to it.
void RefreshAirUnitSpotting(int16_t unit);
