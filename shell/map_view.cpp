// The map view's state and geometry: the zoom table, cells to hexes to pane pixels, the view's
// clamp, and the hex lines and outlines drawn into the map pane (see map_view.h).
#include "shell/map_view.h"

#include <algorithm>

#include "gamedata/map_access.h"
#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "shell/map_scroll_redraw.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

// Keeps which part of the battle map the pane shows and converts between view cells, map hexes and
// pane pixels. The origin, the view size and the zoom level are shared globals: the zoom picks a
// geometry row, that row and the pane rectangle give the view size, and origin plus cell gives the
// hex. Painting code gets its cells from a cached list that is rebuilt when any of these values
// changes, and that a strip repaint can narrow for a while. Pane rectangles have to be filled
// before a zoom change can measure the pane.
int16_t gViewX = 0, gViewY = 0;
int16_t gViewWidth = 0, gViewHeight = 0;
int16_t gZoomLevel = ZOOM_NORMAL;
int32_t gZoomScale = 65536;
int16_t gScrollStep = 2;
int16_t gCursorX = 1, gCursorY = 1;
int16_t gSelectedUnit = -1;
int16_t gLastPickX = -1, gLastPickY = -1, gLastPickBand = -1;
int16_t gCursorShape = -1;
uint8_t gCursorHidden = 0;
uint8_t gViewSide = 0;
uint8_t gFullRedraw = 0;

void ForgetMapPick() {
    gSelectedUnit = -1;
    gLastPickX = gLastPickY = gLastPickBand = -1;
}

// clang-format off
const ZoomGeometryRec ZOOM_GEOMETRY[ZOOM_LEVELS] = {
    {{{11, 3, 11, 7},  {11, 7, 6, 10},  {5, 10, 0, 7},  {0, 7, 0, 3},   {0, 3, 5, 0},   {6, 0, 11, 3}},  11,  7,  6,  5,  3, 15000, 16},
    {{{23, 5, 23, 18}, {23, 18, 12, 23}, {11, 23, 0, 18}, {0, 18, 0, 5}, {0, 5, 11, 0},  {12, 0, 23, 5}}, 23, 18, 12, 11,  5, 30000,  8},
    {{{35, 8, 35, 27}, {35, 27, 18, 35}, {17, 35, 0, 27}, {0, 27, 0, 8}, {0, 8, 17, 0},  {18, 0, 35, 8}}, 35, 27, 18, 17,  8, 45000,  4},
    {{{47, 11, 47, 36}, {47, 36, 24, 47}, {23, 47, 0, 36}, {0, 36, 0, 11}, {0, 11, 23, 0}, {24, 0, 47, 11}}, 47, 36, 24, 23, 11, 60000, 2},
    {{{52, 13, 52, 44}, {52, 44, 26, 56}, {26, 56, 0, 44}, {0, 44, 0, 13}, {0, 13, 26, 0}, {26, 0, 52, 13}}, 52, 44, 26, 26, 13, 65536, 2},
    {{{78, 20, 78, 66}, {78, 66, 39, 84}, {39, 84, 0, 66}, {0, 66, 0, 20}, {0, 20, 39, 0}, {39, 0, 78, 20}}, 78, 66, 39, 39, 20, 98304, 2},
};
// clang-format on

int CurrentZoomIndex() {
    // gZoomLevel is a plain global, so the range check sits here and keeps lookups through
    // CurrentZoom inside the table.
    return gZoomLevel < 0 || gZoomLevel >= ZOOM_LEVELS ? ZOOM_NORMAL : gZoomLevel;
}

const ZoomGeometryRec& CurrentZoom() {
    return ZOOM_GEOMETRY[CurrentZoomIndex()];
}

// The level is stored first because the view size is computed from CurrentZoom. The origin is left
// as it was; ClampView is a separate step.
void SetZoomLevel(int16_t level) {
    gZoomLevel = level >= 0 && level < ZOOM_LEVELS ? level : ZOOM_NORMAL;
    gZoomScale = ZOOM_GEOMETRY[gZoomLevel].scale;
    gScrollStep = ZOOM_GEOMETRY[gZoomLevel].scrollStep;
    SetViewSizeFromPaneSlot(PANE_SLOT_MAP);
}

void SetViewSizeFromPaneSlot(int slot) {
    if (slot < 0 || slot >= PANE_SLOT_COUNT) return;
    const PaneRectRec& r = gPaneRects[slot];
    ComputeViewSize(r.x1 - r.x0, r.y1 - r.y0);
}

// Counts whole column and row steps that fit after the margins: 100 pixels left with a step of 23
// give 4 columns. A pane smaller than its margin gives 0, not a negative size.
void ComputeViewSize(int width, int height) {
    const ZoomGeometryRec& g = CurrentZoom();
    const int w = (width - g.marginX) / g.w, h = (height - g.marginY) / g.r;
    gViewWidth = static_cast<int16_t>(w < 0 ? 0 : w);
    gViewHeight = static_cast<int16_t>(h < 0 ? 0 : h);
}

// Off the map both outputs become -1, even if only one coordinate is out of range. Either pointer
// may be null.
bool ViewCellToHex(int i, int j, int16_t* x, int16_t* y) {
    const int hx = gViewX + i, hy = gViewY + j;
    const bool on = HexOnMap(hx, hy);
    if (x) *x = static_cast<int16_t>(on ? hx : -1);
    if (y) *y = static_cast<int16_t>(on ? hy : -1);
    return on;
}

void HexToScreen(int i, int j, int* sx, int* sy) {
    const ZoomGeometryRec& g = CurrentZoom();
    // The stagger follows the map row, not the view row, so a hex keeps its shift when the view
    // scrolls by one row. With gViewY 3, cell row 0 is map row 3 and is shifted by s.
    const bool oddRow = ((gViewY + j) & 1) != 0; // two's complement: -1 is odd, as for hex rows
    if (sx) *sx = i * g.w + (oddRow ? g.s : 0);
    if (sy) *sy = j * g.r;
}

void ViewCellToScreen(int i, int j, int* sx, int* sy) {
    HexToScreen(i, j, sx, sy);
}

void HexCentreToScreen(int i, int j, int* sx, int* sy) {
    int x, y;
    HexToScreen(i, j, &x, &y);
    const int half = (CurrentZoom().w + 1) / 2;
    if (sx) *sx = x + half;
    if (sy) *sy = y + half;
}

// For a cell off the map sx and sy are not written, so callers must test the result before using
// them.
bool ViewCellInfo(int i, int j, int* x, int* y, int* sx, int* sy) {
    int16_t hx, hy;
    const bool on = ViewCellToHex(i, j, &hx, &hy);
    if (x) *x = hx;
    if (y) *y = hy;
    if (on) ViewCellToScreen(i, j, sx, sy);
    return on;
}

// Each on-map cell is a different hex, so the map's hex count bounds the list.
static ViewCellRec gDrawnCells[MAP_HEX_COUNT];
static int gDrawnCellCount = 0;
// Holds every value the cell list depends on; a new dependency must join the key or stale cells
// are returned. View sizes are never computed below 0, so the initial -1s cannot match and the
// first call builds the list.
static int32_t gDrawnCellsKey[7] = {-1, -1, -1, -1, -1, -1, -1};
// The columns and rows a redraw of part of the pane keeps to, and the cells of them.
static struct {
    bool on;
    int i0, i1, j0, j1;
} gCellLimit = {};
static ViewCellRec gLimitedCells[MAP_HEX_COUNT];

// The list runs row by row and lives in static storage, so a later call may overwrite what the
// pointer shows.
int DrawnViewCells(const ViewCellRec** cells) {
    const int32_t key[7] = {gViewX, gViewY, gViewWidth, gViewHeight, CurrentZoomIndex(),
                            gMaxX,  gMaxY};
    if (!std::equal(key, key + 7, gDrawnCellsKey)) {
        std::copy(key, key + 7, gDrawnCellsKey);
        gDrawnCellCount = 0;
        // One cell before the view and one past its last index are included, for hexes partly in
        // the pane: a width of 10 gives columns -1 to 11, less those off the map.
        for (int j = -1; j <= gViewHeight + 1; j++)
            for (int i = -1; i <= gViewWidth + 1; i++) {
                int x, y, sx, sy;
                if (gDrawnCellCount == MAP_HEX_COUNT || !ViewCellInfo(i, j, &x, &y, &sx, &sy))
                    continue;
                gDrawnCells[gDrawnCellCount++] = {static_cast<int16_t>(i),
                                                  static_cast<int16_t>(j),
                                                  static_cast<int16_t>(x),
                                                  static_cast<int16_t>(y),
                                                  HexIndex(x, y),
                                                  sx,
                                                  sy};
            }
    }
    // The limit is applied to the finished list and is not part of the key, so painting strips
    // does not force a rebuild.
    if (!gCellLimit.on) {
        *cells = gDrawnCells;
        return gDrawnCellCount;
    }
    int n = 0;
    for (int k = 0; k < gDrawnCellCount; k++) {
        const ViewCellRec& c = gDrawnCells[k];
        if (c.i >= gCellLimit.i0 && c.i <= gCellLimit.i1 && c.j >= gCellLimit.j0 &&
            c.j <= gCellLimit.j1)
            gLimitedCells[n++] = c;
    }
    *cells = gLimitedCells;
    return n;
}

// Both ends of each range are included. The limit stays in force until UnlimitDrawnViewCells, so
// the two calls must be paired around a paint.
void LimitDrawnViewCells(int i0, int i1, int j0, int j1) {
    gCellLimit = {true, i0, i1, j0, j1};
}

void UnlimitDrawnViewCells() {
    gCellLimit.on = false;
}

void ClampView() {
    if (gViewX < 0) gViewX = 0;
    // The last full column may be at most gMaxX - 1. With gMaxX 50 and width 20, an origin of 35
    // becomes 29, and 29 + 20 = 49.
    if (gViewX + gViewWidth >= gMaxX) gViewX = static_cast<int16_t>(gMaxX - gViewWidth - 1);
    if (gViewY < 0) gViewY = 0;
    if (gViewY + gViewHeight >= gMaxY) gViewY = static_cast<int16_t>(gMaxY - gViewHeight - 1);
}

// Returns true when either coordinate had to move: with gMaxX 40, x 40 becomes 39 and the result
// is true.
bool ClampHexToMap(int16_t* x, int16_t* y) {
    const int16_t ox = *x, oy = *y;
    if (*x < 0) *x = 0;
    if (*x > gMaxX - 1) *x = static_cast<int16_t>(gMaxX - 1);
    if (*y < 0) *y = 0;
    if (*y > gMaxY - 1) *y = static_cast<int16_t>(gMaxY - 1);
    return *x != ox || *y != oy;
}

// Takes map hexes, not view cells; subtracting the origin makes them cells, which may be negative
// or beyond the view.
void DrawHexLineColoured(int x0, int y0, int x1, int y1, int colour) {
    int ax, ay, bx, by;
    HexCentreToScreen(x0 - gViewX, y0 - gViewY, &ax, &ay);
    HexCentreToScreen(x1 - gViewX, y1 - gViewY, &bx, &by);
    VfxDrawLine(&gPaneClips[PANE_SLOT_MAP], ax, ay, bx, by, 0, colour);
}

void DrawHexLine(int x0, int y0, int x1, int y1) {
    DrawHexLineColoured(x0, y0, x1, y1, PALETTE_FRAME);
}

// The point is the cell's top left corner as ViewCellToScreen gives it; each side holds start and
// end offsets from it.
void DrawHexOutline(int sx, int sy) {
    for (const uint8_t* side : CurrentZoom().sides)
        VfxDrawLine(&gPaneClips[PANE_SLOT_MAP], sx + side[0], sy + side[1], sx + side[2],
                    sy + side[3], 0, PALETTE_BLACK);
}

void PumpAndPresentFullPane() {
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The kept paint must go too: its key does not cover unit positions, so a redraw after a scroll
// could otherwise copy old pixels back.
void RequestFullRedraw() {
    gFullRedraw = 1;
    ForgetMapViewPaint();
}

void InitMapPaneRects() {
    // Loaded only while null, so a repeated call keeps the handles. These are shared system
    // cursors and need no destroying.
    if (!gCursorArrow) gCursorArrow = LoadCursorA(nullptr, IDC_ARROW);
    if (!gCursorHourglass) gCursorHourglass = LoadCursorA(nullptr, IDC_WAIT);
    for (int row = 0; row < LAYOUT_ROW_COUNT; row++) {
        const LayoutRectRec& r = gLayoutRects[row];
        // Rows 0 to 5 fill the slots of the same number; any row after them goes to the overview
        // slot.
        const int slot = row < 6 ? row : PANE_SLOT_OVERVIEW;
        gPaneRects[slot] = {static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0),
                            static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1)};
    }
}
