// Nationality flags over the units on the map.
#include "screens/unit_flag_markers.h"

// Not built yet. No flag objects are placed.
void PlaceUnitFlagMarkers() {}
