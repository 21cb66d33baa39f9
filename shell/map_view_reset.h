// Putting the map view back to its start whenever a map is loaded or generated and before a
// battle: origin (0, 0), zoom level 4, every map object off the map, the cursor on (1, 1) and
// shown.
#pragma once

void ResetMapView();
