// The map view (see map_view.h).
#include "shell/map_view.h"

uint8_t gFullRedraw = 0;

void RequestFullRedraw() {
    gFullRedraw = 1;
}
