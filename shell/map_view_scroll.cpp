// Moving the map view: scroll steps by the arrow keys and the screen edges, centring on a hex,
// keeping the cursor in view, and stepping the cursor. The overview window follows the view.
#include "gamedata/game_state.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_scroll_redraw.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/waits.h"

// Moves the view origin by a step or sets it round a hex, and passes it through ClampView before
// it is compared or drawn. ScrollView only shifts the view and overview origins and reports
// whether the view moved, so painting is left to its caller; centring redraws the map and the
// overview itself. The cursor functions change the shared cursor hex first, then the picture where
// asked.
static int16_t ClampRange(int v, int lo, int hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int16_t>(v);
}

bool ScrollView(int dx, int dy) {
    const int16_t oldX = gViewX, oldY = gViewY;
    gViewX = static_cast<int16_t>(gViewX + dx);
    gViewY = static_cast<int16_t>(gViewY + dy);
    ClampView();
    // Compared after the clamp, so a step against the map's edge counts as no move and leaves the
    // overview where it is.
    const bool moved = gViewX != oldX || gViewY != oldY;
    if (moved) {
        NoteMapViewScrolled();
        // A map that fits the panel is not scrolled there. Otherwise the window stops at its last
        // full position: 160 columns allow gOverviewX 0..60.
        if (dy != 0 && gMaxY > OVERVIEW_ROWS)
            gOverviewY = ClampRange(gOverviewY + dy, 0, gMaxY - OVERVIEW_ROWS);
        if (dx != 0 && gMaxX > OVERVIEW_COLUMNS)
            gOverviewX = ClampRange(gOverviewX + dx, 0, gMaxX - OVERVIEW_COLUMNS);
    }
    DelayMs(static_cast<uint32_t>(ScrollSpeed < 0 ? 0 : ScrollSpeed));
    return moved;
}

static bool MouseInOverviewPanel() {
    const PaneRectRec& r = gPaneRects[PANE_SLOT_OVERVIEW];
    return gMouseX >= r.x0 && gMouseX < r.x1 && gMouseY >= r.y0 && gMouseY < r.y1;
}

bool ApplyScrollKeys() {
    if (gArrowUp > 0 || gArrowDown > 0 || gArrowLeft > 0 || gArrowRight > 0) {
        SetZoomLevel(gZoomLevel);
        bool moved;
        if (gArrowUp > 0) {
            moved = ScrollView(0, -gScrollStep);
        } else if (gArrowDown > 0) {
            moved = ScrollView(0, gScrollStep);
        } else if (gArrowLeft > 0) {
            moved = ScrollView(-gScrollStep, 0);
        } else {
            moved = ScrollView(gScrollStep, 0);
        }
        // One step per call: up wins over down, left and right in that order, and the counters of
        // the losing keys are dropped too.
        gArrowUp = gArrowDown = gArrowLeft = gArrowRight = 0;
        return moved;
    }
    if (MouseInOverviewPanel()) return false;
    SetZoomLevel(gZoomLevel);
    const int e = ScrollSensitivity;
    bool moved = false;
    // With a sensitivity of 2 on a screen 800 wide, columns 0..2 scroll left and 798..799 right.
    // Up and down get their turn only if nothing moved sideways, so in a corner the view slides
    // sideways until the map's edge stops it.
    if (gMouseX <= e) moved = ScrollView(-gScrollStep, 0);
    if (gMouseX >= gScreenWidth - e) moved = ScrollView(gScrollStep, 0);
    if (!moved && gMouseY <= e) moved = ScrollView(0, -gScrollStep);
    if (!moved && gMouseY >= gScreenHeight - e) moved = ScrollView(0, gScrollStep);
    return moved;
}

void CentreViewOnHex(int x, int y, int present, int side) {
    gViewX = static_cast<int16_t>(x - gViewWidth / 2);
    gViewY = static_cast<int16_t>(y - gViewHeight / 2);
    ClampView();
    RedrawMapView(present, side);
    gOverviewX = gViewX;
    gOverviewY = gViewY;
    DrawOverviewMap(side, 1);
}

// Keeps (cx, cy) inside the view with the given margins (columns and rows from the left/top edge
// and from the right/bottom edge that count as inside), else centres on it.
static void KeepHexInView(int cx, int cy, int nearMargin, int farMargin, int side) {
    // In a view 10 wide, margins 0 and 0 accept offsets 0..9, margins 1 and 2 only 1..7.
    const bool inside = cx >= gViewX + nearMargin && cx < gViewX + gViewWidth - farMargin &&
                        cy >= gViewY + nearMargin && cy < gViewY + gViewHeight - farMargin;
    if (!inside) {
        CentreViewOnHex(cx, cy, 1, side);
        return;
    }
    const int h = cx - gViewX, v = cy - gViewY;
    // Inside but close to an edge, the view shifts by two hexes instead of recentring: offset 1
    // becomes 3, unless the clamp cuts the shift.
    if (h < 2) gViewX = static_cast<int16_t>(gViewX - 2);
    if (v < 2) gViewY = static_cast<int16_t>(gViewY - 2);
    if (h > gViewWidth - 2) gViewX = static_cast<int16_t>(gViewX + 2);
    if (v > gViewHeight - 2) gViewY = static_cast<int16_t>(gViewY + 2);
    ClampView();
    RedrawMapView(1, side);
}

void ScrollViewToCursor() {
    KeepHexInView(gCursorX, gCursorY, 0, 0, gViewSide);
}

void ScrollViewToCursorTight() {
    KeepHexInView(gCursorX, gCursorY, 1, 2, gViewSide);
}

void ScrollViewToHex(int x, int y) {
    KeepHexInView(x, y, 1, 2, gCurrentSide);
}

void MoveCursorInDirection(int direction, int redraw, int recentre, int count) {
    StepHexInDirection(static_cast<int16_t>(direction), static_cast<int16_t>(count), gCursorX,
                       gCursorY, &gCursorX, &gCursorY);
    ClampHexToMap(&gCursorX, &gCursorY);
    if (redraw) {
        RedrawMapView(1, gCurrentSide);
    } else if (recentre) {
        CentreViewOnHex(gCursorX, gCursorY, 1, gViewSide);
    }
}

void MoveUnitMarker(int16_t unit, int16_t x, int16_t y) {
    // SetObjectLocation also renumbers both stacks and carries a live unit's flag along; writing
    // gLoc directly here would leave them stale.
    SetObjectLocation(unit, x, y);
    gCursorX = x;
    gCursorY = y;
    DelayMs(UnitMoveDelay);
}
