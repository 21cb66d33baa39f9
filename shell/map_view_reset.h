// Putting the map view back to its start: origin, zoom, every map object off the map.
#pragma once

void ResetMapView();
