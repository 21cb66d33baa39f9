// Unit queries and the move-undo snapshot (see unit_queries.h).
#include "battle/unit_queries.h"

#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "screens/orders_screen.h"
#include "shell/map_view.h"
#include "shell/object_location.h"

// Counts and finds units by hex with scans over the unit table, and keeps one undo snapshot in
// gMoveUndo. SelectUnitRecord fills it, StoreUnitRecord writes it back to the unit, and
// ResetMoveUndo voids it by setting the unit to -1, which the index check in StoreUnitRecord
// rejects. Taking a snapshot of another unit replaces the earlier one.
MoveUndoRec gMoveUndo = {-1, 0, 0, 0, 0, 0, 0, 0};
int16_t& gUndoUnit = gMoveUndo.unit;

void ResetMoveUndo() {
    gMoveUndo.unit = -1;
}

namespace {

bool UnitBelowCount(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < MAX_UNITS;
}

template <class Test> int16_t CountAt(int x, int y, Test test) {
    int16_t n = 0;
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gLoc[i].x == x && gLoc[i].y == y && test(i)) ++n;
    return n;
}

} // namespace

int16_t CountUnitsAtHex(int x, int y) {
    return CountAt(x, y, [](int) { return true; });
}

int16_t CountVisibleUnitsAtHex(int x, int y) {
    return CountAt(x, y, [](int i) { return gLoc[i].hidden == 0; });
}

int16_t FindLiveUnitAtHex(int x, int y) {
    // Without this test a unit parked at negative coordinates would be found by a query for those
    // same coordinates.
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return -1;
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gLoc[i].x == x && gLoc[i].y == y) return static_cast<int16_t>(i);
    return -1;
}

void SelectUnitRecord(int16_t unit) {
    if (!UnitBelowCount(unit)) return;
    const UnitRec& u = gUnit[unit];
    gMoveUndo = {unit,     gLoc[unit].x, gLoc[unit].y, u.movePointsUsed,
                 u.status, u.hexesMoved, u.hullAngle,  u.turretAngle};
    // Comes after the snapshot, so the values saved are those from before the spotting update.
    UpdateUnitSpotting(unit, 3, 1);
}

void StoreUnitRecord() {
    const int16_t unit = gUndoUnit;
    if (!UnitBelowCount(unit)) return;
    UnitRec& u = gUnit[unit];
    SetObjectLocation(unit, gMoveUndo.x, gMoveUndo.y);
    u.status = static_cast<uint8_t>(gMoveUndo.status);
    u.movePointsUsed = static_cast<uint8_t>(gMoveUndo.movePointsUsed);
    u.hexesMoved = static_cast<uint8_t>(gMoveUndo.hexesMoved);
    u.hullAngle = gMoveUndo.hullAngle;
    u.turretAngle = gMoveUndo.turretAngle;
    gCursorX = gMoveUndo.x;
    gCursorY = gMoveUndo.y;
    // Called once the position and the spent points are back, so the display follows the restored
    // state.
    ShowMoveRange(unit);
    CentreViewOnHex(gMoveUndo.x, gMoveUndo.y, 0, gCurrentSide);
}
