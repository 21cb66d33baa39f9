// Map preparation (see map_preparation.h).
#include "maps/map_preparation.h"

// Not built yet. The water hexes stay as they were loaded.
void FinishWaterHexes() {}

// Not built yet. No feature edges are added.
void AddTerrainFeatureEdges() {}
