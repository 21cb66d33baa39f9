// Destroys a unit: its men, its passengers, its wreck and the bookkeeping of the kill.
#pragma once

#include <cstdint>

void DestroyUnit(int16_t unit, int16_t leaveWreck, int16_t firer);
