// The generator's through roads and railway: paved and secondary roads that cross the map from
// edge to edge (alternately from the left and from the top, the first tied to the objective),
// booked in the sector grid so that later road ends avoid them, and at most one railway from
// the top edge to the bottom edge. The segment layers of linear_features lay the tiles.
#pragma once

#include <cstdint>

void LayPavedRoadNetwork(int16_t urbanisation);
void LayRoadNetwork(int16_t urbanisation);
void LayRailway(int16_t urbanisation);
