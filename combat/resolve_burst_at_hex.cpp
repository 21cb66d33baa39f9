// The burst of a shot at its hex: the units around the aim point it may hit. (see
// resolve_burst_at_hex.h)
#include "combat/resolve_burst_at_hex.h"

// Not built yet. The burst hurts nobody.
void ResolveBurstAtHex(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
