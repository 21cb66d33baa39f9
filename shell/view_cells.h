// The map view's cells: the zoom level, the view's size in cells, a cell's hex and screen
// position, and the outline of a hex drawn at a screen position of the map pane.
#pragma once

#include <cstdint>

extern int16_t gZoomLevel; // 0..5; 4 is the normal size
extern int16_t gViewWidth, gViewHeight;

// The hex of view cell (i, j) and, when that hex is on the map, the top-left of its hex in pane
// coordinates; false when the hex is off the map.
bool ViewCellInfo(int i, int j, int* x, int* y, int* sx, int* sy);
void DrawHexOutline(int sx, int sy);
