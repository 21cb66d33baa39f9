// The orders screen (see orders_screen.h).
#include "screens/orders_screen.h"

#include "battle/battle_driver.h"

uint8_t gOrdersPhaseDone = 0;

// Not built yet. Saves the game as the screen does at entry and ends the phase as END TURN does.
void RunOrdersScreen(int side) {
    gBattleQuit = 0;
    AutoSaveGame(side);
    gOrdersConfirmed = 1;
    gOrdersPhaseDone = 1;
}
