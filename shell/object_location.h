// The one way in which a map object changes hex. Moving a unit renumbers the unit stacks of the
// hexes it leaves and enters, carries its nationality flag along and records the move for the
// replay of the turn.
#pragma once

#include <cstdint>

// Moves map object n (0..31999; others are ignored) to (x, y); (-1, -1) takes it off the map.
void SetObjectLocation(int16_t object, int16_t x, int16_t y);
void RemoveObjectFromMap(int16_t object);
// Numbers the in-use units standing on (x, y) 0, 1, 2 ... by unit index and gives each the count;
// returns the count, 0 for a border hex (where nothing is stacked).
int16_t RestackHex(int16_t x, int16_t y);
