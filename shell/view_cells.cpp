// The map view's cells. Weak, so that the map view's own definitions take their place.
#include "shell/view_cells.h"

// Not built yet. The normal zoom and an empty view.
__attribute__((weak)) int16_t gZoomLevel = 4;
__attribute__((weak)) int16_t gViewWidth = 0;
__attribute__((weak)) int16_t gViewHeight = 0;

// Not built yet. No view cell lies on the map.
__attribute__((weak)) bool ViewCellInfo(int, int, int* x, int* y, int*, int*) {
    if (x) *x = -1;
    if (y) *y = -1;
    return false;
}

// Not built yet. Draws nothing.
__attribute__((weak)) void DrawHexOutline(int, int) {}
