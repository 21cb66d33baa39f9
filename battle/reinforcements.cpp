// Reinforcements (see reinforcements.h).
#include "battle/reinforcements.h"

// Not built yet. Nobody arrives.
void ArriveReinforcements(int) {}
