// The hex mark layer of the map screens: the mark byte of a hex is 0 when the map view draws it
// normally and 1 when it draws it dark. The move range, the unit view and the target screens fill
// it; every screen clears it on the way out.
#pragma once

#include <cstdint>

// Mark 0 on every hex of the map.
void ClearHexHighlights();
// Dark every hex of columns 1 .. width - 2 that the unit cannot see; the outer columns stay.
void MarkVisibleHexes(int16_t unit);
// The same scan, lit only where the hex is also inside the unit's facing arc (the area-fire pick).
void MarkArcVisibleHexes(int16_t unit);
