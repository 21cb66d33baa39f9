// The bombardment phase of each turn end: programmed barrages, fire missions and air strikes.
#pragma once

#include <cstdint>

// 1 while the bombardment phase fires for the side that is not phasing; leader hand-overs show no
// promotion then.
extern uint8_t gOffTurnBombardment;
