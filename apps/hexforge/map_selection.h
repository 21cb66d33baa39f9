// The map editor's selection zone: a rectangle of hexes between two corners the user picks with
// the cursor, shown by the highlight byte of its hexes. Copy, cut and the zone clearings work on
// it; the MAP EDIT screen turns selection mode on and ends it.
#pragma once

#include <cstdint>

struct SelectionRec {
    int16_t anchorX, anchorY; // first corner; -1 none
    int16_t cornerX, cornerY; // opposite corner; -1 none
    uint8_t anchorSet;        // 1 while selection mode is on (set by the screen before any anchor)
    uint8_t zoneComplete;     // 1 when the anchor and a different corner span a marked zone
};

extern SelectionRec gSelection;

// Ends selection mode and clears the zone and every highlight.
void ResetSelection();
// The cursor hex becomes the zone's first corner, alone highlighted.
void SetSelectionAnchor();
// The cursor hex becomes the opposite corner; a corner apart from the anchor marks the zone.
void SetSelectionCorner();
// The whole map as the zone (in selection mode only, as the screen offers it).
void SelectWholeMap();
// Stores the corners back as (smaller column, smaller row) and (larger column, larger row).
void PutSelectionInOrder();
