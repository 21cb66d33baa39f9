// The map view's reset.
#include "shell/map_view_reset.h"

#include <cstring>

#include "gamedata/game_state.h"

// Not built yet. Only takes every map object off the map (all bytes 0xFF) and clears the view's
// flag byte 8 of gMapFlags; the view's origin, zoom and cursor are not there yet.
void ResetMapView() {
    std::memset(gLoc, 0xFF, sizeof gLoc);
    gMapFlags[8] = 0;
}
