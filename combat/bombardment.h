// The bombardment phase of each turn end (programmed barrages, fire missions and air strikes), and
// the shell of a bombardment mission that every indirect fire order uses.
#pragma once

#include <cstdint>

// 1 while the bombardment phase fires for the side that is not phasing; leader hand-overs show no
// promotion then.
extern uint8_t gOffTurnBombardment;
extern uint8_t gBombardmentShot; // 1 while a bombardment shell is resolved

// One shell of the unit's slot at the mission hex.
void ResolveBombardmentMission(int16_t unit, int16_t slot, int16_t x, int16_t y);
