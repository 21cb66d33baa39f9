// The bombardment phase and the mission shell (see bombardment.h).
#include "combat/bombardment.h"

// Not built yet. No bombardment phase runs, so the flag stays 0.
uint8_t gOffTurnBombardment = 0;
uint8_t gBombardmentShot = 0;

// Not built yet. The shell falls without effect.
void ResolveBombardmentMission(int16_t, int16_t, int16_t, int16_t) {}
