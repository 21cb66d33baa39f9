// The map view: a window of pane slot 0 onto the hex map. Its origin, the six zoom levels and their
// hex geometry, cells to hexes to pane pixels, clamping and scrolling (arrow keys and screen
// edges), centring, the cursor, and a click turned into a hex and a unit of its stack. Every screen
// that shows the battle map calls these; the drawing itself is map_drawing, the overview
// overview_map.
#pragma once

#include <cstdint>

// View state, reset by ResetMapView.
extern int16_t gViewX, gViewY;          // hex at view cell (0, 0)
extern int16_t gViewWidth, gViewHeight; // whole cells that fit pane slot 0
extern int16_t gZoomLevel;              // 0 (smallest hexes) .. 5 (largest); 4 the artists' size
extern int32_t gZoomScale;              // 16.16 scale of the shapes relative to level 4
extern int16_t gScrollStep;             // hexes moved by one scroll step
extern int16_t gCursorX, gCursorY;      // cursor hex
extern int16_t gSelectedUnit;           // unit picked by the last map click, -1 none
extern int16_t gLastPickX, gLastPickY;  // hex of the last pick, -1 at start
extern int16_t gLastPickBand;           // height 0..100 of the last pick within its hex
extern int16_t gCursorShape;            // tile id of the cursor
extern uint8_t gCursorHidden;           // 1 = the cursor is not drawn
extern uint8_t gViewSide;               // the side whose view the map and the overview show
extern uint8_t gFullRedraw;             // raised by RequestFullRedraw; the overview lowers it
// No unit and no hex picked, as a new battle or a loaded game starts.
void ForgetMapPick();

constexpr int ZOOM_LEVELS = 6;
constexpr int16_t ZOOM_NORMAL = 4;

// One zoom level's hex: its six sides (x0, y0, x1, y1 from the hex's top-left corner) in the order
// right, lower right, lower left, left, upper left, upper right, the column step w, the row step r,
// the shift s of odd rows, the margins that size the view, the shape scale and the scroll step.
struct ZoomGeometryRec {
    uint8_t sides[6][4];
    int16_t w, r, s;
    int16_t marginX, marginY;
    int32_t scale;
    int16_t scrollStep;
};
extern const ZoomGeometryRec ZOOM_GEOMETRY[ZOOM_LEVELS];
// The geometry of the current level, and the level as an index that is always 0..5.
const ZoomGeometryRec& CurrentZoom();
int CurrentZoomIndex();

// 0..3 and 5 as given, 4 for 4 and every other value; sets the scale, the step and the view size.
void SetZoomLevel(int16_t level);
void SetViewSizeFromPaneSlot(int slot);
void ComputeViewSize(int width, int height);

// The hex of a cell; false and (-1, -1) when it lies off the map.
bool ViewCellToHex(int i, int j, int16_t* x, int16_t* y);
// Top-left of the cell's hex in pane coordinates (odd hex rows s pixels to the right).
void ViewCellToScreen(int i, int j, int* sx, int* sy);
// Both of the above; the screen position only when the hex is on the map.
bool ViewCellInfo(int i, int j, int* x, int* y, int* sx, int* sy);
// A drawn cell of the view: the cell (i, j), its hex (x, y) and that hex's index in the map's
// planes, and the hex's top-left in the pane.
struct ViewCellRec {
    int16_t i, j, x, y;
    int32_t index;
    int32_t sx, sy;
};
// The cells every layer of the redraw visits, (-1, -1) to (view width + 1, view height + 1) row by
// row, those whose hex is on the map only; worked out again only when the view, its zoom or the
// map's size changed since the last call. Sets *cells; returns their count.
int DrawnViewCells(const ViewCellRec** cells);
// While a redraw paints only part of the pane: DrawnViewCells gives only the cells of columns
// i0..i1 and rows j0..j1, in the same order, until UnlimitDrawnViewCells.
void LimitDrawnViewCells(int i0, int i1, int j0, int j1);
void UnlimitDrawnViewCells();
void HexToScreen(int i, int j, int* sx, int* sy);
void HexCentreToScreen(int i, int j, int* sx, int* sy);
// The nearest hex on the map to a frame point inside the slot's rectangle, and the point's height
// in the hex as a percentage of the column step; false outside the rectangle or near no hex.
bool ScreenToHex(int slot, int x, int y, int16_t* hexX, int16_t* hexY, int16_t* band);
// Whether a band of a hex (0..99 down the hex, as ScreenToHex gives it) lies in the unit's share of
// its stack. A stack count of 0 (a record never stacked) counts as a stack of one.
bool StackBandHitsUnit(int16_t unit, int band);

// On a pending left click in the map pane: the cursor and a unit of the stack by the click's
// height; true when a hex was hit.
bool PickHexUnderMouse();
// The same for a pending right click; side negative lets any unit qualify.
bool SelectHexByRightClick(int16_t side);

// One scroll step by the arrow-key counters, else by the mouse at the screen edges.
bool ApplyScrollKeys();
// Moves the origin (and the overview with it), then waits ScrollSpeed ms; true when it moved.
bool ScrollView(int dx, int dy);
void ClampView();
// The hex at the view centre; redraws the view for the side and the overview.
void CentreViewOnHex(int x, int y, int present, int side);
void ScrollViewToCursor();
void ScrollViewToCursorTight();
void ScrollViewToHex(int x, int y);
void MoveCursorInDirection(int direction, int redraw, int recentre, int count);
// Clamps into 0..gMaxX-1 by 0..gMaxY-1; true when it changed.
bool ClampHexToMap(int16_t* x, int16_t* y);
// Moves a map object, puts the cursor on its hex and waits UnitMoveDelay ms.
void MoveUnitMarker(int16_t unit, int16_t x, int16_t y);

void DrawHexLine(int x0, int y0, int x1, int y1);
void DrawHexLineColoured(int x0, int y0, int x1, int y1, int colour);
// The six sides of the current level's hex at a pane position of slot 0, in colour 0.
void DrawHexOutline(int sx, int sy);

void PumpAndPresentFullPane();
void RequestFullRedraw();
// Whenever the screen layout is computed: the system's arrow and wait cursors where no cursor file
// gave one, and the layout's rectangles of slots 0..5 and of the overview panel (slot 7) in the
// pane slot table.
void InitMapPaneRects();
