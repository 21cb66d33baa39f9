// The shock of a unit's loss to the friendly units around it. (see shock_nearby_friendly_units.h).
#include "combat/shock_nearby_friendly_units.h"

// Not built yet. Nobody nearby is shaken.
void ShockNearbyFriendlyUnits(int16_t) {}
