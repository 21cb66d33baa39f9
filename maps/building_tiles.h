// Queries on the building tiles of a hex.
#pragma once

#include <cstdint>

// Class of the single-hex building tile in gPaved at (x, y): 1 for frames 0..29 of the building
// tile file, 2 for its other frames, 0 for any other tile or none. The hex description tells two
// kinds of stone building apart by it.
int16_t GetBuildingTileClass(int16_t x, int16_t y);

// 1: the single building the painter lays takes its tile from tile file 25; a location rule sets
// it for the next map.
extern int16_t gAltBuildingTiles;
