// The map view's reset: origin, zoom level 4, every map object off the map, the cursor.
#include "shell/map_view_reset.h"

#include <cstring>

#include "gamedata/game_state.h"
#include "maps/ground_types.h"
#include "shell/map_scroll_redraw.h"
#include "shell/map_view.h"

void ResetMapView() {
    gViewX = gViewY = 0;
    SetZoomLevel(-1);
    std::memset(gLoc, 0xFF, sizeof gLoc);
    gMapFlags[8] = 0;
    gCursorX = gCursorY = 1;
    gCursorHidden = 0;
    gCursorShape = static_cast<int16_t>(gGroundTypes[0].tileFile * TILES_PER_FILE + 1);
    ForgetMapViewPaint(); // a new map: no earlier paint shows it
}
