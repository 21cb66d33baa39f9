// Recomputes who sees a unit and what it sees after it moved, fired or landed, with reaction fire.
// (see update_unit_spotting.h).
#include "combat/update_unit_spotting.h"

// Not built yet. Nobody's sight changes and no reaction fire is decided.
void UpdateUnitSpotting(int16_t, int16_t, uint8_t) {}
