// Routed units next to a ready enemy may surrender to it at the end of their side's turn. A step
// of end_of_turn.h.
#pragma once

#include <cstdint>

void ResolveSurrenders(int side);
// True when the unit surrendered to the captor (it is then destroyed, credited to the captor).
bool SurrenderToAdjacentEnemy(int16_t unit, int16_t captor, int chance);
