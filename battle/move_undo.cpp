// The move-undo unit (see move_undo.h).
#include "battle/move_undo.h"

int16_t gUndoUnit = -1;
