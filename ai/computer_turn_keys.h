// The keys a player may press while the computer gives its orders: zoom, smoke layer, sound,
// animation, smooth movement, the preferences, the victory flags and the message delay. Any other
// key asks a battle of two computer sides to stop at the next phase menu.
#pragma once

#include <cstdint>

// 1 from the start of the computer's unit phases to the end of its turn.
extern uint8_t gComputerTurnActive;
// 1 while the computer draws the smoke layer (the "u" key flips it).
extern uint8_t gShowSmoke;
// 1 while moves are drawn smoothly (the "m" key flips it).
extern uint8_t gSmoothMove;

// Serves the window messages once and handles the last key (gLastKey, cleared after).
void HandleComputerTurnKeys();
