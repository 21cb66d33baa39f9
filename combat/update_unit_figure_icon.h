// Picks the map picture of a foot unit by the men it has left.
#pragma once

#include <cstdint>

void UpdateUnitFigureIcon(int16_t unit);
