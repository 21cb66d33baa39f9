// The move range of a unit: the least planning cost (GetHexMoveCost with forMove 0, the expanded
// hex given in gCostFromHex) from its hex to every hex it can reach within a budget. The range
// display and the computer's planning read it.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// Fills leastCost (one entry per map hex index) with the least cost of reaching each hex from the
// unit's own, -1 where it lies beyond the budget or off the map's inner hexes; returns how many
// hexes it reaches, its own included.
int FloodMoveRange(int16_t unit, int budget, int16_t (&leastCost)[MAP_HEX_COUNT]);
