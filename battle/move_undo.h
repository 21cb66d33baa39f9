// The unit whose last move step can still be taken back. Movement, loading and the map effects
// set it to -1 whenever something happens that cannot be undone.
#pragma once

#include <cstdint>

extern int16_t gUndoUnit; // -1 none
