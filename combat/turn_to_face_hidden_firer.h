// A unit fired on by a firer it cannot see turns toward it.
#pragma once

#include <cstdint>

void TurnToFaceHiddenFirer(int16_t unit, int16_t firer);
