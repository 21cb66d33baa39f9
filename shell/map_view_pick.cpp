// Turning a point of the map pane into a hex, and a click into the cursor hex and the unit of its
// stack whose band of the hex the click fell in. A repeated click on the same hex and band keeps
// the earlier selection: there is no cycling through a stack.
#include "ai/hex_path.h"
#include "gamedata/data_paths.h"
#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"

bool ScreenToHex(int slot, int x, int y, int16_t* hexX, int16_t* hexY, int16_t* band) {
    if (slot < 0 || slot >= PANE_SLOT_COUNT) return false;
    const PaneRectRec& r = gPaneRects[slot];
    if (x < r.x0 || x >= r.x1 || y < r.y0 || y >= r.y1) return false;
    const ZoomGeometryRec& g = CurrentZoom();
    const int lx = x - r.x0, ly = y - r.y0;
    const int i0 = lx / g.w, j0 = ly / g.r;
    int best = -1, bestI = 0, bestJ = 0, bestSy = 0;
    for (int i = i0 - 2; i <= i0 + 2; i++)
        for (int j = j0 - 2; j <= j0 + 2; j++) {
            if (!ViewCellToHex(i, j, nullptr, nullptr)) continue;
            int sx, sy;
            ViewCellToScreen(i, j, &sx, &sy);
            const int d = IntegerDistance(static_cast<int16_t>(lx), static_cast<int16_t>(ly),
                                          static_cast<int16_t>(sx + g.w / 2),
                                          static_cast<int16_t>(sy + g.w / 2));
            if (best < 0 || d < best) {
                best = d;
                bestI = i;
                bestJ = j;
                bestSy = sy;
            }
        }
    if (best < 0) {
        if (hexX) *hexX = -1;
        if (hexY) *hexY = -1;
        if (band) *band = 0;
        return false;
    }
    ViewCellToHex(bestI, bestJ, hexX, hexY);
    if (band) *band = static_cast<int16_t>((ly - bestSy) * 100 / g.w);
    return true;
}

bool StackBandHitsUnit(int16_t unit, int band) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    const MapObjectRec& o = gLoc[unit];
    const int count = o.stackCount < 1 ? 1 : o.stackCount;
    const int index = o.stackIndex;
    return band >= index * 100 / count && band < (index * 100 + 100) / count;
}

static bool StandsOn(int16_t unit, int16_t x, int16_t y) {
    return gUnit[unit].inUse && gLoc[unit].x == x && gLoc[unit].y == y;
}

// The first unit by index on the hex that the side may pick (side negative: any) whose stack band
// the click hit; with anyBand set, the first such unit whatever the band.
static int16_t FindPickedUnit(int16_t x, int16_t y, int band, int side, bool anyBand) {
    const int count = gUnitCount > MAX_UNITS ? MAX_UNITS : gUnitCount;
    for (int16_t u = 0; u < count; u++) {
        if (!StandsOn(u, x, y)) continue;
        if (side >= 0 && gLoc[u].hidden && gLoc[u].side != side) continue;
        if (anyBand || StackBandHitsUnit(u, band)) return u;
    }
    return -1;
}

// The first step of both picks: cursor, click sound and, for a new hex or band, the unit.
static bool PickWithClick(int side, bool shiftBlocks, int16_t* x, int16_t* y) {
    int16_t band;
    // A click outside the map pane is left for the screen's other handlers.
    if (!ScreenToHex(PANE_SLOT_MAP, gMouseX, gMouseY, x, y, &band)) return false;
    gCursorX = *x;
    gCursorY = *y;
    PlayInterfaceClick();
    if (*x != gLastPickX || *y != gLastPickY || band != gLastPickBand) {
        gLastPickX = *x;
        gLastPickY = *y;
        gLastPickBand = band;
        gSelectedUnit = -1;
        if (!shiftBlocks || !IsShiftHeld())
            gSelectedUnit = FindPickedUnit(*x, *y, band, side, false);
    }
    ClearMouseClicks();
    return true;
}

bool PickHexUnderMouse() {
    if (!gLeftClick) return false;
    int16_t x, y;
    if (!PickWithClick(gCurrentSide, true, &x, &y)) return false;
    // A click beside every unit's band still picks the first unit standing on the hex, when the
    // occupancy map counts one there.
    if (gSelectedUnit < 0 && !IsHexOnMapBorder(x, y) && gHexOccupancy[HexIndex(x, y)] != 0 &&
        !IsShiftHeld())
        gSelectedUnit = FindPickedUnit(x, y, 0, gCurrentSide, true);
    return true;
}

bool SelectHexByRightClick(int16_t side) {
    if (!gRightClick) return false;
    int16_t x, y;
    return PickWithClick(side, false, &x, &y);
}
