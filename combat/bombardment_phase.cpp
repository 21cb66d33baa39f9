// The bombardment phase (see bombardment_phase.h).
#include "combat/bombardment_phase.h"

// Not built yet. No mission arrives.
void RunBombardmentPhase(int) {}
