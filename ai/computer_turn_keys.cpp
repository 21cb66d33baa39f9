// The keys of a running automatic sequence (see computer_turn_keys.h).
#include "ai/computer_turn_keys.h"

// Not built yet. No key is read; the sequence runs on.
void HandleComputerTurnKeys() {}
