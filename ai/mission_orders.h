// The computer's mission orders: a hex given to the side's artillery to bombard or to smoke, with
// the caller as the observer. The battle-start planners, the computer's turn and its answers to
// what it notices call them.
#pragma once

#include <cstdint>

// First and last row of the computer side's deployment band; 0 when not set.
extern int16_t gAiRowMin[2];
extern int16_t gAiRowMax[2];

// Keeps the hex on the map, stores it as the caller's mission hex and orders some of the side's
// artillery that can reach it to bombard it.
void AssignBombardHex(int16_t caller, int16_t x, int16_t y);
// Stores the hex as the caller's mission hex and orders the side's idle artillery with smoke
// rounds that can reach it to smoke it.
void AssignSmokeMission(int16_t caller, int16_t x, int16_t y);
// Not built yet. May give one unit of the spotter's side a smoke mission toward the most
// threatening enemy it sees.
void PlanAiSmoke(int16_t spotter);
// Not built yet. Chooses an enemy unit (or a harassing-fire hex) for the spotter's artillery.
void PlanAiArtilleryTargets(int16_t spotter);
