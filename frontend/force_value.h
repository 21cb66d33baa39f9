// What a side's bought force is worth: its cost, its artillery's cost and share. The purchase
// screens show them and the artillery-overload points follow from them.
#pragma once

#include <cstdint>

// The cost of the side's in-use units, or their value by quality with currentValue set.
int32_t SumSideUnitCost(int side, int currentValue);
uint32_t SumSideArtilleryCost(int side);
// Artillery cost as a percentage of the whole, truncated; 0 for a side without cost.
int32_t GetSideArtilleryPercent(int side);
