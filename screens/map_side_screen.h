// What the small map screens of the deployment (load, build, new HQ) share: the page rebuilt with
// the map view and the menu of the right column, and the zoom buttons.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

// The layout, the menu made the only active one with no help lines, the right column wiped, the
// map view redrawn for the side and the unit's status line (none for -1).
void BeginMapSideScreen(ButtonMenuRec* menu, int16_t statusUnit, int side);
// One zoom step in (1) or out (-1) within the six levels, the view recentred on the cursor.
void StepMapZoom(int step, int side);
