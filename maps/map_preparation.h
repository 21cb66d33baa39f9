// Map preparation before a scenario or saved map is played: the water hexes' finishing and the
// edges of terrain features. The scenario preparation calls them after ResetMapBorder.
#pragma once

void FinishWaterHexes();
void AddTerrainFeatureEdges();
