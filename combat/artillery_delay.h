// The delay of a fire mission: turns (in sixths) until a mission of the firing unit, called by
// the spotter, arrives.
#pragma once

#include <cstdint>

// mode 1: the mission is ordered again at the hex of the previous one.
int16_t GetArtilleryResponseDelay(int16_t art, int16_t spotter, int16_t mode);
