// Marks the hexes a selected unit can still reach this turn. (see show_move_range.h).
#include "screens/show_move_range.h"

// Not built yet. No hexes are marked.
void ShowMoveRange(int16_t) {}
