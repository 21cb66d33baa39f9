// The small nationality flag over each unit on the map (map objects 4221..5220). Callers rebuild
// all flags after anything that moves, loads or unloads units.
#pragma once

// Puts the flag of every unit that stands on the map (column and row above 0), is not off the map,
// is in use and is not carried on its hex, shown as its unit is; takes every other unit's flag off.
void PlaceUnitFlagMarkers();
