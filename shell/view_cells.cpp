// The map view's cells.
#include "shell/view_cells.h"

int16_t gZoomLevel = 4;
int16_t gViewWidth = 0, gViewHeight = 0;

// Not built yet. No view cell lies on the map.
bool ViewCellInfo(int, int, int* x, int* y, int*, int*) {
    if (x) *x = -1;
    if (y) *y = -1;
    return false;
}

// Not built yet. Draws nothing.
void DrawHexOutline(int, int) {}
