// Spotting and the heights of air units over the map (see spotting.h).
#include "combat/spotting.h"

// Not built yet.
void UpdateHelicopterHeight(int16_t, uint8_t) {}
