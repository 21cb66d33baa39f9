// The shock of a unit's loss to the friendly units around it.
#pragma once

#include <cstdint>

void ShockNearbyFriendlyUnits(int16_t unit);
