// Where a fortification may stand: the hexes the computer's and the player's wire and mine
// laying accept.
#pragma once

#include <cstdint>

// True when (x, y) lies inside the map's border, holds no wire, mine or unit, is no building
// hex and is dry land or crossed by a bridge or road.
bool IsHexFreeForObstacle(int16_t x, int16_t y);
