// A demolition charge goes off on its hex.
#pragma once

#include <cstdint>

// True when something went off.
bool DetonateExplosives(int16_t unit);
