// The small nationality flag over each unit on the map (map objects 4221..5220).
#pragma once

// Puts the flag of every unit on the map, not off-map, in use and not carried on its hex and takes
// every other unit's flag off.
void PlaceUnitFlagMarkers();
