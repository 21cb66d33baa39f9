// Spotting passes and updates (see spotting_runs.h).
#include "combat/spotting_runs.h"

// Not built yet. No observation pass is flown.
void RunSpottingRuns(int) {}

// Not built yet. The spotting matrix stays as it is.
void UpdateUnitSpotting(int16_t, int, int) {}
