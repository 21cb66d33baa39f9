// The bombardment phase.
#include "combat/bombardment.h"

// Not built yet. No bombardment phase runs, so the flag stays 0.
uint8_t gOffTurnBombardment = 0;
