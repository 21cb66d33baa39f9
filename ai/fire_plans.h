// The computer's standing fire plans: bombardments shifted or cancelled as the battle moves.
#pragma once

#include <cstdint>

// Not built yet. Shifts or cancels the bombardments of a computer side.
void ShiftBombardTarget(int side);
