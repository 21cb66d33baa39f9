// Corrections after the computer deployed a side: crowded hexes thinned and units moved onto
// better neighbours, barges put on deep water, carriers paired and loaded, a defender's infantry
// screen pushed forward, units pulled off the top and bottom edges and off water, and every unit
// kept behind its side's deployment line.
#pragma once

#include <cstdint>

bool IsHexFitForUnit(int16_t x, int16_t y, int16_t unit);
// Units on the hex (the map border counts none).
int16_t CountUnitObjectsAtHex(int16_t unit, int16_t x, int16_t y);
int16_t ScoreDeploymentHex(int16_t unit, int16_t x, int16_t y);
void MoveToBestAdjacentHex(int16_t unit);
void SpreadStackedUnits(int side);
void PlaceBargeOnDeepWater(int16_t unit);
// Pairs the carrier with the nearest fitting passenger; at set-up (turn 0) or beside it, loads.
void PairCarrierWithPassengers(int16_t carrier, int side);
// gCurrentSide's forward infantry screen on the main route from victory hex 0.
void PlaceDefenderScreen();
// columnStep: the column change of a try that moves sideways.
void PullUnitFromEdgeRows(int16_t unit, int columnStep);
void MoveUnitsOffFlaggedHexes(int side);
// homeStep: -1 for the home edge at column 0, 1 for the high-x edge.
void ConfineSideToDeploymentZone(int side, int homeStep);
