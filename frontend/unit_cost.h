// Point costs of units by their quality: the purchase screens, the scoring and the campaign refit
// price units with it.
#pragma once

#include <cstdint>

// The cost of a unit of that morale and experience, at least 1; rounded away from the base cost.
// Alias ScaleCostByYear.
int16_t ScaleCostByQuality(int morale, int experience, int cost);
// The price of a unit type of that base cost for the side, with a template's modifiers: rated by
// the nation and period tables, or by the side's troop-quality preference with national ratings
// off. At least 1.
int16_t GetUnitTypeCost(int cost, int side, int moraleMod, int expMod);
// The side's base experience (the troop-quality preference with national ratings off) and base
// morale (always the nation's table).
int16_t GetNationExperience(int side);
int16_t GetNationMorale(int side);
