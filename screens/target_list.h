// The enemy units a unit can engage, nearest first, for the target screen, and the upkeep of its
// row of the spotting matrix that the status line runs before it counts the enemies seen.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

extern int16_t gTargetList[MAX_UNITS]; // unit indices nearest first, then -1

// Clears the unit's marks of units that are gone, hidden, broken or out of its sight.
void PruneTargetRow(int16_t unit);
// Fills gTargetList with the seen enemies up to Routed that the unit has a hit chance against
// (a sniper also lists visible demolition charges within sight); returns the count.
int16_t BuildTargetList(int16_t unit);
