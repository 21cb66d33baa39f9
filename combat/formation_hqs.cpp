// Formation headquarters after losses.
#include "combat/formation_hqs.h"

// Not built yet. Every formation keeps its headquarters unit and numbering.
void ReassignFormationHqs() {}
