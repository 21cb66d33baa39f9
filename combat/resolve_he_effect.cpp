// The blast and fragment effect of high explosive on one unit. (see resolve_he_effect.h).
#include "combat/resolve_he_effect.h"

// Not built yet. The unit takes no harm.
void ResolveHeEffect(int16_t, int16_t, int16_t, int16_t) {}
