// Units by hex, and the move-undo snapshot: the state of one unit taken before a move that may be
// taken back. The move step and the multi-step movers take it, the map effects cancel it (unit
// -1), and the orders and deployment screens offer the undo.
#pragma once

#include <cstdint>

// Eight words in this order; unit -1 means nothing to undo.
struct MoveUndoRec {
    int16_t unit; // gUndoUnit
    int16_t x, y;
    int16_t movePointsUsed;
    int16_t status;
    int16_t hexesMoved; // alias movedThisTurn
    int16_t hullAngle;
    int16_t turretAngle;
};
static_assert(sizeof(MoveUndoRec) == 16);

extern MoveUndoRec gMoveUndo;
extern int16_t& gUndoUnit; // gMoveUndo.unit
// No move to undo.
void ResetMoveUndo();

// In-use units below gUnitCount whose map object stands on the hex (the visible ones only).
int16_t CountUnitsAtHex(int x, int y);
int16_t CountVisibleUnitsAtHex(int x, int y);
// The lowest in-use unit on the hex, -1 none or off the map.
int16_t FindLiveUnitAtHex(int x, int y);
// Takes the snapshot of a unit below gUnitCount; any other index does nothing.
void SelectUnitRecord(int16_t unit);
// Puts the snapshot's unit back as it was; keeps the snapshot, so a second undo does the same.
// Nothing for a unit outside 0 .. gUnitCount - 1.
void StoreUnitRecord();
