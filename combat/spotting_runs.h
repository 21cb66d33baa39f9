// Spotting runs: the battle-start observation passes of light aircraft, which the battle driver
// calls. A unit's line-of-sight update is UpdateUnitSpotting (update_unit_spotting.h).
#pragma once

#include <cstdint>

// Flies the observation passes of the side's light aircraft that have a mission order.
void RunSpottingRuns(int side);
