// The computer's standing fire plans: bombardments shifted or cancelled as the battle moves.
#pragma once

#include <cstdint>

// Not built yet. Shifts or cancels the bombardments of a computer side.
void ShiftBombardTarget(int side);
// Not built yet. The unit waits as a reinforcement for the turn and enters at (x, y) for sure.
void SetReinforcementArrival(int16_t unit, int16_t x, int16_t y, int16_t turn);
