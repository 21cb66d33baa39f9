// The redraw after a scroll from the kept paint (see map_scroll_redraw.h). Hexes move by whole
// column and row steps, so the kept pixels move by a whole number of pixels; the strips painted
// again are wider than the hexes that came into view by a margin that covers what tiles and their
// shadows reach into the neighbouring cells.
#include "shell/map_scroll_redraw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gamedata/game_state.h"
#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/zoomed_terrain.h"

// Cells of margin beyond those that came into view, and cells beyond a strip whose tiles are drawn
// for it.
static constexpr int STRIP_MARGIN_CELLS = 2;
static constexpr int STRIP_REACH_CELLS = 3;

// Everything but the origin that the paint depends on and a scroll leaves alone.
struct PaintKeyRec {
    int32_t window, left, top, right, bottom;
    int32_t viewWidth, viewHeight, zoom, side, maxX, maxY;
    int32_t labels, mapText, hideWrecks, smoke, formation;
    int32_t cursorX, cursorY, cursorHidden, cursorShape;
    int16_t pref[PREF_COUNT];
};

static struct {
    bool valid;
    bool scrolled;
    int16_t viewX, viewY;
    int width, height; // of the pane's part on its window
    PaintKeyRec key;
    std::vector<uint8_t> pixels;
} gKept = {};

static PaintKeyRec CurrentKey(int side) {
    PaintKeyRec k;
    std::memset(&k, 0, sizeof k);
    const VfxPaneRec& p = gPaneClips[PANE_SLOT_MAP];
    k.window = p.window, k.left = p.left, k.top = p.top, k.right = p.right, k.bottom = p.bottom;
    k.viewWidth = gViewWidth, k.viewHeight = gViewHeight, k.zoom = CurrentZoomIndex();
    k.side = side, k.maxX = gMaxX, k.maxY = gMaxY;
    k.labels = gShowUnitLabels, k.mapText = gShowMapText, k.hideWrecks = gHideWrecks;
    k.smoke = gSmokeLayerOn, k.formation = gSelectedFormation;
    k.cursorX = gCursorX, k.cursorY = gCursorY, k.cursorHidden = gCursorHidden;
    k.cursorShape = gCursorShape;
    std::memcpy(k.pref, gPref, sizeof k.pref);
    return k;
}

// The map pane's pixels on its window: the first row, the pitch and the size; null when the pane
// is not on a window.
static uint8_t* PanePixels(int* pitch, int* width, int* height) {
    const VfxPaneRec& p = gPaneClips[PANE_SLOT_MAP];
    int ww, wh;
    uint8_t* px = VfxWindowPixels(p.window, &ww, &wh, pitch);
    if (!px || p.left < 0 || p.top < 0) return nullptr;
    *width = std::min<int>(p.right + 1, ww) - p.left;
    *height = std::min<int>(p.bottom + 1, wh) - p.top;
    if (*width <= 0 || *height <= 0) return nullptr;
    return px + size_t(p.top) * size_t(*pitch) + size_t(p.left);
}

void NoteMapViewScrolled() {
    gKept.scrolled = true;
}

void ForgetMapViewPaint() {
    gKept.valid = false;
}

void KeepMapViewPaint(int side) {
    gKept.scrolled = false;
    int pitch, w, h;
    const uint8_t* px = PanePixels(&pitch, &w, &h);
    if (!px) {
        gKept.valid = false;
        return;
    }
    gKept.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; y++)
        std::memcpy(&gKept.pixels[size_t(y) * size_t(w)], px + size_t(y) * size_t(pitch),
                    size_t(w));
    gKept.width = w, gKept.height = h;
    gKept.viewX = gViewX, gKept.viewY = gViewY;
    gKept.key = CurrentKey(side);
    gKept.valid = true;
}

// paint(side) clipped to the pane's columns x0..x1 - 1 and rows y0..y1 - 1, drawing the tiles of
// view cells i0..i1 and j0..j1 only.
static void PaintStrip(int side, void (*paint)(int), int x0, int y0, int x1, int y1, int i0, int i1,
                       int j0, int j1) {
    const VfxPaneRec& p = gPaneClips[PANE_SLOT_MAP];
    const VfxClipRec old =
        VfxSetDrawClip({p.window, p.left + x0, p.top + y0, p.left + x1, p.top + y1});
    LimitDrawnViewCells(i0, i1, j0, j1);
    paint(side);
    UnlimitDrawnViewCells();
    VfxSetDrawClip(old);
}

bool RepaintMapViewAfterScroll(int side, void (*paint)(int)) {
    const bool scrolled = gKept.scrolled;
    gKept.scrolled = false;
    if (!scrolled || !gKept.valid) return false;
    const PaintKeyRec key = CurrentKey(side);
    if (std::memcmp(&key, &gKept.key, sizeof key) != 0) return false;
    int pitch, w, h;
    uint8_t* px = PanePixels(&pitch, &w, &h);
    if (!px || w != gKept.width || h != gKept.height) return false;

    const ZoomGeometryRec& g = CurrentZoom();
    const int di = gViewX - gKept.viewX, dj = gViewY - gKept.viewY;
    const int shiftX = -di * g.w, shiftY = -dj * g.r;
    const int stripX = di == 0 ? 0 : std::abs(shiftX) + STRIP_MARGIN_CELLS * g.w;
    const int stripY = dj == 0 ? 0 : std::abs(shiftY) + STRIP_MARGIN_CELLS * g.r;
    // Strips over half the pane cost about as much as the whole paint.
    if (2 * stripX > w || 2 * stripY > h) return false;

    for (int y = std::max(0, shiftY); y < std::min(h, h + shiftY); y++) {
        const int x0 = std::max(0, shiftX), x1 = std::min(w, w + shiftX);
        std::memcpy(px + size_t(y) * size_t(pitch) + size_t(x0),
                    &gKept.pixels[size_t(y - shiftY) * size_t(w) + size_t(x0 - shiftX)],
                    size_t(x1 - x0));
    }
    const VfxPaneRec& p = gPaneClips[PANE_SLOT_MAP];
    VfxNoteWindowDrawn(p.window, p.left, p.top, p.left + w, p.top + h);
    const int32_t built = gZoomBuildCount;
    const int far = 1 << 14;
    if (stripX > 0) {
        const int x0 = shiftX < 0 ? w - stripX : 0, x1 = shiftX < 0 ? w : stripX;
        PaintStrip(side, paint, x0, 0, x1, h, x0 / g.w - STRIP_REACH_CELLS,
                   x1 / g.w + STRIP_REACH_CELLS, -far, far);
    }
    if (stripY > 0) {
        const int y0 = shiftY < 0 ? h - stripY : 0, y1 = shiftY < 0 ? h : stripY;
        PaintStrip(side, paint, 0, y0, w, y1, -far, far, y0 / g.r - STRIP_REACH_CELLS,
                   y1 / g.r + STRIP_REACH_CELLS);
    }
    // A terrain table built meanwhile drew on the page: the whole paint follows.
    return gZoomBuildCount == built;
}
