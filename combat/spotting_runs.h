// Spotting: the battle-start observation passes of light aircraft and a unit's line-of-sight
// update. The battle driver, the move step, the unloading and the move-undo snapshot call them.
#pragma once

#include <cstdint>

// Flies the observation passes of the side's light aircraft that have a mission order.
void RunSpottingRuns(int side);
// Recomputes the spotting matrix between the unit and the others: mode 1 both ways with reaction
// fire, mode 3 only whom the unit sees; includeRouted counts others up to Routed, else Retreating.
void UpdateUnitSpotting(int16_t unit, int mode, int includeRouted);
