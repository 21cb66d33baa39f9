// Spotting runs: the observation passes of light aircraft with a due mission, flown at the start of
// the turn (battle driver), of the computer's orders and from the orders screen. A unit's
// line-of-sight update is UpdateUnitSpotting (update_unit_spotting.h).
#pragma once

#include <cstdint>

// Flies the observation passes of the side's light aircraft whose mission is due.
void RunSpottingRuns(int side);
// One pass: approach, a hexagon of legs round the aim point, a wider one, and away.
void FlySpottingRun(int16_t unit);
