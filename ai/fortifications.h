// The computer defender's fortifications: barbed wire lines, minefields across the map, on
// bridges and roads, round the victory hexes and in a random walk, and its demolition charges on
// bridges and roads of its half.
#pragma once

#include <cstdint>

// Spends gCurrentSide's fortification items (gMineBuy2).
void PlaceDefenderFortifications();
void PlaceWireLines(int side, int count, int homeEdge);
bool TryPlaceWireObstacle(int16_t x, int16_t y);
bool PlaceWireObstacle(int16_t x, int16_t y);
// One more layer of mines (or dragon's teeth) at the hex; false when the table is full.
bool LayMine(int16_t x, int16_t y);
bool LayDragonsTeeth(int16_t x, int16_t y);
// Phase C: the items laid on bridges and roads of the middle band, from the home edge's side (q
// the column step toward home); returns the items left over.
int MineBridgesAndRoads(int items, int q, bool teethBefore);
void DeployDemolitionUnits(int side);
