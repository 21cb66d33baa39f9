// A unit's explosive charges go off on its hex: the demolition charge, an engineer's satchel, or a
// unit blowing itself up beside a vehicle.
#pragma once

#include <cstdint>

// True when something went off (the unit is then destroyed and off the map).
bool DetonateExplosives(int16_t unit);
// True when the slot's charge went off.
bool ExplodeCharge(int16_t unit, int16_t slot);
