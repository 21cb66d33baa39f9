// The computer's artillery may answer movement, fire and blasts it notices on a hex.
#pragma once

#include <cstdint>

// The side opposite the causing side (0 when it is 1, else 1), when the computer plays it, may
// have its idle mortars, guns and off-map artillery bombard the hex; weight is the percent chance
// of the first call and of each unit joining.
void AiReactBombardHex(int16_t x, int16_t y, int16_t weight, int16_t side);
