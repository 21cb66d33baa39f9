// The fire-mission list of the support mission screen and the pre-registered target points.
#pragma once

#include <cstdint>

// Adds the fire-mission rows of the side of the unit's map object to the screen's menu; the
// number of unit lines shown (0: none).
int16_t RunFireMissionList(int16_t unit, uint8_t airZones, int16_t shifting, int16_t pageStart);
// The number of target points the side may hold, 0..10.
int16_t GetMaxTargetPoints(int16_t side);
// Sets a target point at the cursor hex or clears the one there.
void ToggleTargetPoint(int16_t side);
