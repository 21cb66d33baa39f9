// The blast and hit circles on the map pane (see draw_hex_circle.h).
#include "screens/draw_hex_circle.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "platform/vfx/vfx.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"

// Draws circles given in hexes as pixels on the map pane, only while gBlastCircleMode is nonzero.
uint8_t gBlastCircleMode = 0;

void DrawHexCircle(int16_t x, int16_t y, int16_t radius, int16_t colour) {
    if (!gBlastCircleMode) return;
    const int r = std::max<int>(radius, 0);
    const ZoomGeometryRec& g = CurrentZoom();
    int cx = 0, cy = 0;
    HexCentreToScreen(x - gViewX, y - gViewY, &cx, &cy);
    // The added half width lets radius 0 still ring its hex: with g.w 20, r 2 gives 50.
    const int R = r * g.w + g.w / 2;
    VfxDrawEllipse(&gPaneClips[PANE_SLOT_MAP], cx, cy, R, R, colour);
}

int16_t BlastCircleColour() {
    return (gSeason == 2 && gClimate != 3) ? 13 : 11;
}
