// Marks the hexes a selected unit can still reach this turn.
#pragma once

#include <cstdint>

void ShowMoveRange(int16_t unit);
