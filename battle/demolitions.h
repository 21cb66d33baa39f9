// Engineers and enemy charges at the end of a side's turn: engineers clear (or set off) enemy
// demolition charges on their hex or the one ahead, and steady units uncover enemy mines,
// obstacles and hidden charges near them. Steps of end_of_turn.h.
#pragma once

#include <cstdint>

void ResolveDemolitions(int side);
void RevealNearbyMinesAndDemolitions(int16_t unit);
