// The undo states and the user snapshot (see undo_ring.h). The states form one line from the
// oldest to the newest, kept in a circle of twelve slots so that a push never moves a copy.
#include "apps/hexforge/undo_ring.h"

#include <cstdio>
#include <cstring>

#include "apps/hexforge/editor_notice.h"
#include "maps/map_reset.h"
#include "screens/clear_hex_highlights.h"

UndoSlotRec gUndoRing[UNDO_SLOTS];
int16_t gUndoWriteIndex = 0;
int16_t gUndoCursor = 0;
int16_t gUndoOldest = 0;
int16_t gUndoCount = 0;
uint8_t gUndoMapIsNewest = 0;
UserSnapshotRec gUserSnapshot;

static int16_t NextSlot(int16_t slot) {
    return static_cast<int16_t>(slot + 1 == UNDO_SLOTS ? 0 : slot + 1);
}

static int16_t PreviousSlot(int16_t slot) {
    return static_cast<int16_t>(slot == 0 ? UNDO_SLOTS - 1 : slot - 1);
}

static int16_t NewestSlot() {
    return PreviousSlot(gUndoWriteIndex);
}

// Whether the copy holds the map exactly as it is now.
static bool SnapshotMatchesMap(const MapSnapshotRec& s) {
    return s.maxX == gMaxX && s.maxY == gMaxY && s.beach == gBeach && s.wideRiver == gWideRiver &&
           std::memcmp(s.terrain, gTerrain, sizeof gTerrain) == 0 &&
           std::memcmp(s.block, gBlock, sizeof gBlock) == 0 &&
           std::memcmp(s.river, gRiver, sizeof gRiver) == 0 &&
           std::memcmp(s.road, gRoad, sizeof gRoad) == 0 &&
           std::memcmp(s.paved, gPaved, sizeof gPaved) == 0 &&
           std::memcmp(s.field, gField, sizeof gField) == 0 &&
           std::memcmp(s.smoke, gSmoke, sizeof gSmoke) == 0 &&
           std::memcmp(s.terId, gTerId, sizeof gTerId) == 0 &&
           std::memcmp(s.edge, gEdge, sizeof gEdge) == 0 &&
           std::memcmp(s.loc, gLoc, sizeof gLoc) == 0 &&
           std::memcmp(s.mapText, gMapText, sizeof gMapText) == 0;
}

// The map from a copy; a copy of another size brings its size back and the border is repainted.
static void RestoreMapFrom(const MapSnapshotRec& s) {
    const int32_t width = gMaxX, height = gMaxY;
    RestoreMapSnapshot(s);
    if (s.maxX != width || s.maxY != height) ResetMapBorder();
    ClearHexHighlights();
}

void ResetUndoRing() {
    for (UndoSlotRec& slot : gUndoRing) slot.valid = 0;
    gUndoWriteIndex = gUndoCursor = gUndoOldest = gUndoCount = 0;
    gUndoMapIsNewest = 0;
    gUserSnapshot.taken = 0;
}

void PushUndoSlot() {
    if (!gUndoMapIsNewest && gUndoCount > 0) {
        // The map is at an undone state: a change from here drops every state after it.
        for (int16_t s = NextSlot(gUndoCursor); s != gUndoWriteIndex; s = NextSlot(s)) {
            gUndoRing[s].valid = 0;
            --gUndoCount;
        }
        gUndoWriteIndex = NextSlot(gUndoCursor);
    }
    gUndoMapIsNewest = 1;
    if (gUndoCount > 0 && SnapshotMatchesMap(gUndoRing[NewestSlot()].map)) {
        gUndoCursor = gUndoWriteIndex;
        return;
    }
    UndoSlotRec& slot = gUndoRing[gUndoWriteIndex];
    TakeMapSnapshot(&slot.map);
    slot.valid = 1;
    if (gUndoCount == UNDO_SLOTS)
        gUndoOldest = NextSlot(gUndoOldest);
    else
        ++gUndoCount;
    gUndoWriteIndex = NextSlot(gUndoWriteIndex);
    gUndoCursor = gUndoWriteIndex;
}

void UndoMapEdit() {
    if (gUndoCount == 0) return;
    if (gUndoMapIsNewest) {
        // Keep the latest edit, so that redo comes back to it.
        PushUndoSlot();
        gUndoCursor = NewestSlot();
        gUndoMapIsNewest = 0;
    }
    if (gUndoCursor != gUndoOldest) gUndoCursor = PreviousSlot(gUndoCursor);
    char text[40];
    std::snprintf(text, sizeof text, "At Undo point %d\n", gUndoCursor + 1);
    ShowEditorNotice(text, 500);
    RestoreMapFrom(gUndoRing[gUndoCursor].map);
}

void RedoMapEdit() {
    if (gUndoCount == 0 || gUndoMapIsNewest) return;
    if (gUndoCursor != NewestSlot()) gUndoCursor = NextSlot(gUndoCursor);
    char text[40];
    std::snprintf(text, sizeof text, "Advance to Redo point %d\n", gUndoCursor + 1);
    ShowEditorNotice(text, 500);
    RestoreMapFrom(gUndoRing[gUndoCursor].map);
}

void SaveUserSnapshot() {
    ShowEditorNotice("Saving User Snapshot of Map\n", 500);
    gUserSnapshot.taken = 1;
    TakeMapSnapshot(&gUserSnapshot.map);
}

void RestoreUserSnapshot() {
    ShowEditorNotice("Restoring User Snapshot of Map\n", 500);
    RestoreMapFrom(gUserSnapshot.map);
}
