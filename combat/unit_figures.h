// The map picture of an infantry, gun or support-weapon unit from the men it has left and its
// side's figure style. The placement and the scenario preparation call it.
#pragma once

#include <cstdint>

void UpdateUnitFigureIcon(int16_t unit);
