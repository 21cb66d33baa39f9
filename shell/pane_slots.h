// The 30 numbered pane slots of the drawing page: 0 map view, 1 side bar, 2 right part of the map
// area, 3 message bar, 4 top text line, 5 full screen, 6 picture pane, 7 overview panel, 10..29
// lent on demand. Each slot has its pane, its rectangle and a clip record the program fills itself.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"

constexpr int PANE_SLOT_COUNT = 30;
constexpr int PANE_SLOT_MAP = 0;
constexpr int PANE_SLOT_SIDEBAR = 1;
constexpr int PANE_SLOT_MAP_RIGHT = 2;
constexpr int PANE_SLOT_MESSAGE = 3;
constexpr int PANE_SLOT_TEXT_WINDOW = 4;
constexpr int PANE_SLOT_FULL = 5;
constexpr int PANE_SLOT_PICTURE = 6;
constexpr int PANE_SLOT_OVERVIEW = 7;
constexpr int PANE_SLOT_FIXED_COUNT = 10; // slots 0..9: the layout's (8 and 9 unused)
constexpr int PANE_SLOT_FIRST_LENT = 10;

struct PaneRectRec {
    int16_t x0, y0, x1, y1; // x1 and y1 exclusive
};

extern VfxPane gPanes[PANE_SLOT_COUNT]; // null: the slot holds no pane
extern PaneRectRec gPaneRects[PANE_SLOT_COUNT];
extern VfxPaneRec gPaneClips[PANE_SLOT_COUNT]; // PaneClipRec: window, x0, y0, x1 - 1, y1 - 1

// Re-places the slot: a pane handle held from before is stale afterwards.
VfxPane SetPaneSlotRect(int slot, int x0, int y0, int x1, int y1);
void SetTextWindowRect(int x0, int y0, int x1, int y1);
// The first of the slots 10..29 without a pane, now holding one with the rectangle; -1 when all
// twenty are lent.
int AllocPaneSlot(int x0, int y0, int x1, int y1);
// Gives a lent slot back; other slots are not touched.
void FreePaneSlot(int slot);
// The slot 0..9 holding the pane, else -1.
int FindPaneSlot(VfxPane pane);

// Clears the message bar (recorded) and makes it the current text pane.
void ClearMessagePane();
// Frame n of the action-menu shapes at the top-left of the slot; presented when asked.
void DrawActionIcon(int slot, int n, int present);
// The hex grid over the map view, when the preference asks for it and the map is zoomed in.
void DrawHexGrid();
