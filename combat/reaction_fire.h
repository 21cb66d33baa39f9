// Reaction fire: whether a unit that sees an enemy act fires at it.
#pragma once

#include <cstdint>

// 1 when the unit fired at the enemy.
int16_t DecideReactionFire(int16_t unit, int16_t enemy);
