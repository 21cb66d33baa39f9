// Reaction fire (see reaction_fire.h).
#include "combat/reaction_fire.h"

// Not built yet. Nobody reacts.
int16_t DecideReactionFire(int16_t, int16_t) {
    return 0;
}
