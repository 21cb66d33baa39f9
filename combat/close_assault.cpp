// Close assault (see close_assault.h).
#include "combat/close_assault.h"

// Not built yet. The assault has no effect.
void ResolveCloseAssault(int16_t, int16_t, int16_t) {}
