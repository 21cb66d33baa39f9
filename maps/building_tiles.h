// Building tiles: the queries on a hex's building tile, the alternative single-building art the
// location rules may choose, and the footprint pass that brings every hex's building flags in
// line with the building tiles in gPaved (a tile may cover a block of up to 4 x 3 hexes).
#pragma once

#include <cstdint>

// 1: single buildings use shape file 25 (tiles 6250..6499) instead of ground type 51's file. The
// battle-location rules set it; 0 until then.
extern int16_t gAltBuildingTiles;

// Class of the single-hex building tile in gPaved at (x, y): 1 for frames 0..29 of the building
// tile file, 2 for its other frames, 0 for any other tile or none. The hex description tells two
// kinds of stone building apart by it.
int16_t GetBuildingTileClass(int16_t x, int16_t y);

// The footprint of building tile row r: cell k (0..11) covers block column k % 4, row k / 4.
constexpr int FOOTPRINT_ROWS = 60;
extern const uint16_t FOOTPRINT_TABLE[FOOTPRINT_ROWS];

// Every hex under a footprint gets its building flag, obstacle height and density; a building
// flag no footprint covers goes; each changed hex takes the mean height of its free neighbours.
void ApplyBuildingFootprints();
