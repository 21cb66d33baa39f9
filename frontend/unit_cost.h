// Point costs of units by their quality: the purchase screens, the scoring and the campaign refit
// price units with it.
#pragma once

#include <cstdint>

// The cost of a unit of that morale and experience, at least 1.
int16_t ScaleCostByYear(int morale, int experience, int cost);
