// The nearest enemy of a computer unit: the distance the computer's hold and move rules read, and
// the nearest enemy it can see.
#pragma once

#include <cstdint>

// The least distance to a Ready or Pinned enemy on the map (no off-map support, no demolition
// charge); 999 when there is none. Sets gCurrentFirer to -1.
int16_t NearestEnemyDistance(int16_t unit);
// The same over the enemies whose map object is not hidden (charges count): the nearest one's
// index in *nearest (-1 none) and its distance (999 none). Sets gCurrentFirer to -1.
int16_t FindNearestEnemyUnit(int16_t unit, int16_t* nearest);
