// The move-undo snapshot (see select_unit_record.h).
#include "battle/select_unit_record.h"

#include "battle/move_undo.h"

// Not built yet. No snapshot is taken: nothing can be taken back.
void SelectUnitRecord(int16_t) {
    gUndoUnit = -1;
}
