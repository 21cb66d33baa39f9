// The selection zone (see map_selection.h). The zone is a plain rectangle of columns and rows: the
// half-hex shift of odd rows plays no part in it.
#include "apps/hexforge/map_selection.h"

#include <algorithm>

#include "gamedata/map_access.h"
#include "screens/clear_hex_highlights.h"
#include "shell/map_view.h"

// Turns cursor positions into a marked rectangle of hexes held in gSelection. The anchor has to
// come first, since the corner step returns early without one. Each step wipes the old highlights
// before it marks, so the marks show the current zone alone, and zoneComplete is raised only after
// the whole rectangle has been marked.
SelectionRec gSelection = {-1, -1, -1, -1, 0, 0};

static void MarkHex(int x, int y) {
    if (HexOnMap(x, y)) gBlock[HexIndex(x, y)].mark = 1;
}

void ResetSelection() {
    gSelection.anchorX = gSelection.anchorY = -1;
    gSelection.cornerX = gSelection.cornerY = -1;
    ClearHexHighlights();
    gSelection.anchorSet = 0;
    gSelection.zoneComplete = 0;
}

void SetSelectionAnchor() {
    gSelection.anchorX = gCursorX;
    gSelection.anchorY = gCursorY;
    gSelection.cornerX = gSelection.cornerY = -1;
    ClearHexHighlights();
    MarkHex(gSelection.anchorX, gSelection.anchorY);
    gSelection.anchorSet = 1;
    gSelection.zoneComplete = 0;
}

void SetSelectionCorner() {
    SelectionRec& s = gSelection;
    s.zoneComplete = 0;
    if (s.anchorX < 0 || s.anchorY < 0 || !s.anchorSet) return;
    s.cornerX = gCursorX;
    s.cornerY = gCursorY;
    ClearHexHighlights();
    MarkHex(s.anchorX, s.anchorY);
    MarkHex(s.cornerX, s.cornerY);
    // A corner on the anchor itself leaves zoneComplete at 0, so one hex does not make a zone.
    if (s.cornerX == s.anchorX && s.cornerY == s.anchorY) return;
    for (int x = std::min(s.anchorX, s.cornerX); x <= std::max(s.anchorX, s.cornerX); ++x)
        for (int y = std::min(s.anchorY, s.cornerY); y <= std::max(s.anchorY, s.cornerY); ++y)
            MarkHex(x, y);
    s.anchorSet = 1;
    s.zoneComplete = 1;
}

void SelectWholeMap() {
    gSelection.anchorX = gSelection.anchorY = 0;
    gCursorX = static_cast<int16_t>(MapWidth() - 1);
    gCursorY = static_cast<int16_t>(MapHeight() - 1);
    SetSelectionCorner();
}

void PutSelectionInOrder() {
    SelectionRec& s = gSelection;
    // All four results are worked out before any is stored, because each corner feeds both: anchor
    // (7, 2) with corner (3, 5) becomes (3, 2) and (7, 5).
    const int16_t x0 = std::min(s.anchorX, s.cornerX), x1 = std::max(s.anchorX, s.cornerX);
    const int16_t y0 = std::min(s.anchorY, s.cornerY), y1 = std::max(s.anchorY, s.cornerY);
    s.anchorX = x0;
    s.anchorY = y0;
    s.cornerX = x1;
    s.cornerY = y1;
}
