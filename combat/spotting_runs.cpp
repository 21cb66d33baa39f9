// Spotting passes (see spotting_runs.h).
#include "combat/spotting_runs.h"

// Not built yet. No observation pass is flown.
void RunSpottingRuns(int) {}
