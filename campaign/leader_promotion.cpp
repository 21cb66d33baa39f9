// Leader promotion and replacement.
#include "campaign/leader_promotion.h"

// Not built yet. The leader keeps its rank and ratings.
void PromoteOrReplaceLeader(int16_t, int16_t, int16_t, int) {}
