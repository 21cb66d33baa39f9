// Spotting and the heights of air units over the map.
#pragma once

#include <cstdint>

// Sets a helicopter's map-object height from its altitude; with takeOff a landed one takes off.
void UpdateHelicopterHeight(int16_t unit, uint8_t takeOff);
