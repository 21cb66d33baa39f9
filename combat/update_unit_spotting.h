// Recomputes who sees a unit and what it sees after it moved, fired or landed, with reaction fire.
#pragma once

#include <cstdint>

void UpdateUnitSpotting(int16_t unit, int16_t mode, uint8_t includeRouted);
