// Air landings (see air_landings.h).
#include "combat/air_landings.h"

// Not built yet. No air landing takes place.
void LaunchAirLandings(int) {}

// Not built yet. Nothing has landed to resolve.
void ResolveLandings(int) {}
