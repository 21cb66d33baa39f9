// The AIRBORNE and SPOTTERS pages of the support mission screen: the side's air transport and
// observation units with their landing zones and observation areas.
#pragma once

#include <cstdint>

// The number of rows built (0: none).
int16_t ChooseLandingZone(int16_t unit, uint8_t showZones, int16_t shiftUnit, int16_t firstIndex);
int16_t ChooseObservationArea(int16_t unit, uint8_t showZones, int16_t shiftUnit,
                              int16_t firstIndex);
