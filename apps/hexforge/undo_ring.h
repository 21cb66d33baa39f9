// The map editor's undo states and its user snapshot: whole-map copies in static storage. The
// MAP EDIT screen pushes a state when it opens and before every change; undo and redo walk the
// states kept, oldest to newest, and the user snapshot is one more copy the user takes and puts
// back by hand.
#pragma once

#include <cstdint>

#include "maps/map_snapshot.h"

constexpr int UNDO_SLOTS = 12;

struct UndoSlotRec {
    MapSnapshotRec map;
    uint8_t valid; // 1 while the slot holds a kept state
};

extern UndoSlotRec gUndoRing[UNDO_SLOTS];
extern int16_t gUndoWriteIndex; // the slot the next push writes
extern int16_t gUndoCursor;     // the slot undo and redo step from
extern int16_t gUndoOldest;     // the slot of the oldest kept state
extern int16_t gUndoCount;      // states kept, 0..12
// 1 while the map is newer than every kept state (after a push, before an undo): the first undo
// then keeps the map as it is, so that redo comes back to it.
extern uint8_t gUndoMapIsNewest;

struct UserSnapshotRec {
    MapSnapshotRec map;
    uint8_t taken; // 1 once a snapshot was saved
};

extern UserSnapshotRec gUserSnapshot;

// No states kept and no user snapshot, as the editor starts.
void ResetUndoRing();

// Keeps the map as it is now as the newest state, unless the newest state already is this map.
// After an undo the states newer than the one restored are dropped first. With twelve states kept
// the oldest goes.
void PushUndoSlot();
// Restores the state before the one the map is at ("At Undo point n"); at the oldest state it
// stays there. The map's size comes back with the state.
void UndoMapEdit();
// Restores the state after the one the map is at ("Advance to Redo point n"); at the newest it
// stays there, and a map newer than every state is left alone.
void RedoMapEdit();

void SaveUserSnapshot();
void RestoreUserSnapshot();
