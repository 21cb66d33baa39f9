// A demolition charge goes off on its hex.
#pragma once

#include <cstdint>

void DetonateExplosives(int16_t unit);
