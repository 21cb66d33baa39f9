// The orders screen of a side's turn and the move range display. The battle driver and the phase
// menus open them.
#pragma once

#include "screens/deployment_screen.h"
#include "screens/show_move_range.h"

#include <cstdint>

extern uint8_t gOrdersPhaseDone; // alias gOrdersEnded: set on every return of the orders screen

// The side's orders phase; saves the game on entry and at END TURN (AutoSaveGame) and sets
// gOrdersConfirmed to 1 after END TURN, 0 when it ends the battle another way.
void RunOrdersScreen(int side);
