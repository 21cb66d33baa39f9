// The overview map (see overview_map.h). Each terrain rule that applies replaces the colour chosen
// so far, so the last one wins; the dotted colours only apply where x and y are both even.
#include "shell/overview_map.h"

#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "maps/ground_types.h"
#include "platform/vfx/vfx.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

// Paints the whole map off screen, one pixel per hex, and copies the part starting at gOverviewX,
// gOverviewY into the panel. Victory hexes, the view frame and the units are then drawn straight
// onto the panel in that order, so later marks cover earlier ones. They all subtract the same
// origin and a click adds it back to find its hex, so the origin has to be clamped before drawing
// starts.
int16_t gOverviewX = 0, gOverviewY = 0;
uint8_t gOverviewDisabled = 1;
uint8_t gAirLandingActive = 0;

// Heights above 9, 19, ... 149 each darken or lighten the hex in turn.
static constexpr uint8_t HEIGHT_COLOURS[15] = {19, 21, 22, 24, 30, 29,  69, 68,
                                               35, 34, 36, 37, 38, 147, 150};

uint8_t OverviewHexColour(int x, int y) {
    const HexRec& hex = *HexAt(x, y);
    const uint32_t f = hex.flags;
    const int h = hex.height;
    const int t = GetHexPlane(gTerId, x, y);
    const bool even = (x % 2 == 0) && (y % 2 == 0);
    uint8_t c = 18;
    if (f & HEX_SWAMP) c = 212;
    if (f & HEX_HEDGEROW) c = 59;
    if (f & HEX_SLOPE) c = 34;
    if (f & HEX_FIELD) c = t >= 230 && t <= 245 ? 100 : 96;
    if (f & HEX_MUD) c = 140;
    if (f & HEX_ROUGH) c = 30;
    if (f & HEX_TALL_GRASS) c = 178;
    // The last limit passed wins: height 25 passes 9 and 19 but not 29, and gets 21. A height
    // above 9 thus hides the ground colours chosen so far.
    for (int k = 0; k < 15; k++)
        if (h > k * 10 + 9) c = HEIGHT_COLOURS[k];
    if (f & (HEX_STREAM | HEX_WATER)) c = 127;
    if ((f & HEX_STREAM) && h == -1) c = 240;
    if ((f & HEX_WATER) && h == -1) c = 230;
    if (gSeason == 2 && gScenario.month < 3 && t == GROUND_THICK_ICE) c = 9;
    if (f & HEX_VOLCANIC_SAND) c = 191;
    if (f & HEX_PAVED) c = 6;
    if (t == 483) c = 5;
    if (t == 482) c = 35;
    if (t == 450) c = 31;
    if (t == 466) c = 19;
    if (f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) c = 4;
    // A dotted rule touches one hex in four: (4, 6) takes 78 while (4, 7) keeps the colour chosen
    // before, so both show in a larger area.
    if ((f & HEX_CLEAR) && even) c = 78;
    if (f & HEX_GRASS) c = 31;
    if ((f & HEX_UNNAMED_2000000) && even) c = 8;
    if ((f & HEX_SNOWDRIFT) && even) c = 10;
    if ((f & HEX_SOFT_SAND) && even) c = 20;
    if (f & HEX_IMPASSABLE) c = 89;
    if ((f & HEX_TREES) && even) c = 210;
    if (f & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) c = 3;
    // Roads, trenches and rails come last and so stay visible over height, trees and impassable
    // ground; a railway on a road hex turns 146 into 1.
    if (f & (HEX_ROAD | HEX_WOOD_BRIDGE)) c = 146;
    if (f & HEX_TRENCH) c = 148;
    if (f & (HEX_RAILWAY | HEX_TRAMLINE)) c = 1;
    return c;
}

static void FillSquare(VfxPane pane, int x, int y, int colour) {
    for (int dy = 0; dy < 2; dy++)
        for (int dx = 0; dx < 2; dx++) VfxWritePixel(pane, x + dx, y + dy, colour);
}

static void ClampOverviewOrigin() {
    // For rows the floor of 0 is applied last: a map of 60 rows has the limit -20 and ends at 0.
    // For columns the limit comes last, so 80 columns end at -20 and hex column 0 falls on panel
    // column 20.
    if (gOverviewY > gMaxY - OVERVIEW_ROWS)
        gOverviewY = static_cast<int16_t>(gMaxY - OVERVIEW_ROWS);
    if (gOverviewY < 0) gOverviewY = 0;
    if (gOverviewX < 0) gOverviewX = 0;
    // A map of fewer than 100 columns keeps a negative origin: it is drawn against the right.
    if (gOverviewX > gMaxX - OVERVIEW_COLUMNS)
        gOverviewX = static_cast<int16_t>(gMaxX - OVERVIEW_COLUMNS);
}

static void DrawOverviewUnits(VfxPane panel, int side) {
    // While an air landing plays, the side equal to gControlMode is swapped for its opponent. The
    // flip needs a side of 0 or 1, which the caller checks.
    if (gAirLandingActive == 1 && side == gControlMode) side = 1 - side;
    const int count = gUnitCount > MAX_UNITS ? MAX_UNITS : gUnitCount;
    for (int u = 0; u < count; u++) {
        const UnitRec& unit = gUnit[u];
        const MapObjectRec& o = gLoc[u];
        if (!unit.inUse || unit.offMap || o.x < 0 || o.y < 0) continue;
        if (unit.status > UNIT_STATUS_ROUTED) continue;
        if (o.x < gOverviewX || o.y < gOverviewY) continue;
        const int px = o.x - gOverviewX, py = o.y - gOverviewY;
        // Units of the other side show only when not hidden, as two pixels. The side's own show
        // even when hidden, as one pixel or, in the selected formation, a 2 by 2 square.
        if (unit.side != side) {
            if (o.hidden) continue;
            VfxWritePixel(panel, px, py, PALETTE_FRAME);
            VfxWritePixel(panel, px + 1, py, PALETTE_FRAME);
        } else if (unit.formation == gSelectedFormation) {
            FillSquare(panel, px, py, PALETTE_TEXT);
        } else {
            VfxWritePixel(panel, px, py, PALETTE_ALERT);
        }
    }
}

void DrawOverviewMap(int side, int present) {
    // Returning here leaves gFullRedraw raised, so a request stays pending until the overview is
    // really drawn.
    if (gOverviewDisabled == 1) return;
    ClampOverviewOrigin();
    gFullRedraw = 0;
    VfxPane panel = &gPaneClips[PANE_SLOT_OVERVIEW];
    if (gOverviewPane) {
        VfxLockWindow(gOverviewWindow, 0);
        VfxWipePane(gOverviewPane, PALETTE_BLACK);
        const int w = MapWidth(), h = MapHeight();
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++) VfxWritePixel(gOverviewPane, x, y, OverviewHexColour(x, y));
        VfxCopyPane(gOverviewPane, gOverviewX, gOverviewY, panel, 0, 0, -1);
        VfxUnlockWindow(gOverviewWindow, 0);
    }
    if (gPref[PREF_OBJ_FLAGS] == 1)
        for (int k = 0; k < 21; k++) {
            if (gScenario.vhX[k] == 222) continue; // no victory hex in this entry
            FillSquare(panel, gScenario.vhX[k] - gOverviewX, gScenario.vhY[k] - gOverviewY,
                       PALETTE_HEADING_2);
        }
    // With the view at column 40, 20 wide, and the panel at 0, the upright lines stand at 40 and
    // 60, the right one just past the last whole column, 59.
    const int x0 = gViewX - gOverviewX, y0 = gViewY - gOverviewY;
    const int x1 = x0 + gViewWidth, y1 = y0 + gViewHeight;
    VfxDrawLine(panel, x0, y0, x1, y0, 0, PALETTE_FRAME);
    VfxDrawLine(panel, x1, y0, x1, y1, 0, PALETTE_FRAME);
    VfxDrawLine(panel, x1, y1, x0, y1, 0, PALETTE_FRAME);
    VfxDrawLine(panel, x0, y1, x0, y0, 0, PALETTE_FRAME);
    if (side == 0 || side == 1) DrawOverviewUnits(panel, side);
    if (present) PumpAndPresentPane(PANE_SLOT_OVERVIEW);
}

bool HandleOverviewClick(int side, int moveCursor) {
    const PaneRectRec& r = gPaneRects[PANE_SLOT_OVERVIEW];
    if (!gLeftClick || gMouseX < r.x0 || gMouseX >= r.x1 || gMouseY < r.y0 || gMouseY >= r.y1)
        return false;
    int16_t x = static_cast<int16_t>(gMouseX - r.x0 + gOverviewX);
    int16_t y = static_cast<int16_t>(gMouseY - r.y0 + gOverviewY);
    PlayInterfaceClick();
    if (moveCursor) {
        // Beside a map narrower or shorter than the panel the cursor stays on the map's edge.
        ClampHexToMap(&x, &y);
        gCursorX = gLastPickX = x;
        gCursorY = gLastPickY = y;
        // A map pick records a band of 0..100, so -1 makes the next click on this hex count as new
        // and look for a unit again.
        gLastPickBand = -1;
        gSelectedUnit = -1;
    }
    // This also moves the overview origin to the view's, so the same panel pixel can mean another
    // hex at the next click.
    CentreViewOnHex(x, y, 0, side);
    return true;
}
