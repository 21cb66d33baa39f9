// The end-of-turn sequence (see end_of_turn.h).
#include "battle/end_of_turn.h"

// Not built yet. Nothing happens between the halves.
void RunEndOfTurn(int) {}
