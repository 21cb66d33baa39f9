// The computer's artillery may answer movement it notices on a hex.
#pragma once

#include <cstdint>

void AiReactBombardHex(int16_t x, int16_t y, int16_t weight, int16_t side);
