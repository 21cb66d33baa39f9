// Pane slots on the drawing window: a slot's rectangle, clip record and pane are replaced together.
// The layout routines and every screen place the slots; text and pictures draw through them.
#include "shell/pane_slots.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/recorder.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

// Keeps a table of drawing panes indexed by slot number. The panes start null, so a slot can't be
// drawn through until SetPaneSlotRect has built one from its rectangle. The low slots are
// re-placed by number, while the higher ones are borrowed through AllocPaneSlot and returned
// through FreePaneSlot, with a null pane marking a free one.
VfxPane gPanes[PANE_SLOT_COUNT];
PaneRectRec gPaneRects[PANE_SLOT_COUNT] = {
    {0, 18, 534, 438}, {534, 0, 640, 480}, {300, 18, 532, 438}, {0, 438, 534, 480},
    {1, 2, 534, 16},   {0, 0, 640, 480},   {0, 0, 64, 480},     {538, 399, 638, 479},
};
VfxPaneRec gPaneClips[PANE_SLOT_COUNT];

VfxPane SetPaneSlotRect(int slot, int x0, int y0, int x1, int y1) {
    if (slot < 0 || slot >= PANE_SLOT_COUNT) return nullptr;
    gPaneRects[slot] = {(int16_t)x0, (int16_t)y0, (int16_t)x1, (int16_t)y1};
    // The clip record and pane take inclusive corners, so a right edge of 534 becomes 533.
    gPaneClips[slot] = {gDrawWindow, x0, y0, x1 - 1, y1 - 1};
    if (gPanes[slot]) VfxDestroyPane(gPanes[slot]);
    gPanes[slot] = VfxCreatePane(gDrawWindow, x0, y0, x1 - 1, y1 - 1);
    return gPanes[slot];
}

void SetTextWindowRect(int x0, int y0, int x1, int y1) {
    SetPaneSlotRect(PANE_SLOT_TEXT_WINDOW, x0, y0, x1, y1);
}

int AllocPaneSlot(int x0, int y0, int x1, int y1) {
    // If pane creation fails, the search ends with -1 and the slot stays free.
    for (int slot = PANE_SLOT_FIRST_LENT; slot < PANE_SLOT_COUNT; slot++)
        if (!gPanes[slot]) return SetPaneSlotRect(slot, x0, y0, x1, y1) ? slot : -1;
    return -1;
}

void FreePaneSlot(int slot) {
    if (slot < PANE_SLOT_FIRST_LENT || slot >= PANE_SLOT_COUNT) return;
    if (gPanes[slot]) VfxDestroyPane(gPanes[slot]);
    gPanes[slot] = nullptr;
}

int FindPaneSlot(VfxPane pane) {
    // Without this test, null would match the first empty slot.
    if (!pane) return -1;
    for (int slot = 0; slot < PANE_SLOT_FIXED_COUNT; slot++)
        if (gPanes[slot] == pane) return slot;
    return -1;
}

void ClearMessagePane() {
    gTextBackColour = -1;
    WipePaneRecorded(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
}

void DrawActionIcon(int slot, int n, int present) {
    if (slot < 0 || slot >= PANE_SLOT_COUNT || !gPanes[slot]) return;
    DrawShapeFrame(gPanes[slot], gActionMenuShapes, n, 0, 0);
    if (present) PumpAndPresentPane(slot);
}

void DrawHexGrid() {
    if (!gPref[PREF_HEX_SIDE] || gZoomLevel == 0) return;
    // Runs one cell before the view and one past its size: a width of 10 visits columns -1 to 11.
    for (int i = -1; i <= gViewWidth + 1; i++)
        for (int j = -1; j <= gViewHeight + 1; j++) {
            int x, y, sx, sy;
            if (ViewCellInfo(i, j, &x, &y, &sx, &sy)) DrawHexOutline(sx, sy);
        }
}
