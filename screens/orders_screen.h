// The orders screen of a side's turn, the deployment screen, the battle-start dig-in and the move
// range display. The battle driver and the phase menus open them.
#pragma once

#include "screens/show_move_range.h"

#include <cstdint>

extern uint8_t gOrdersPhaseDone; // alias gOrdersEnded: set on every return of the orders screen

// The side's orders phase; saves the game on entry and at END TURN (AutoSaveGame) and sets
// gOrdersConfirmed to 1 after END TURN, 0 when it ends the battle another way.
void RunOrdersScreen(int side);
// The side's deployment on the map.
void RunDeploymentScreen(int side);
// Digs in the side's units at the start of the battle.
void DigInSideUnits(int side);
