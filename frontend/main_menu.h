// The main menu: the first screen of the game, and everything started from it.
#pragma once

#include <cstdint>

extern uint8_t gBattleMusicOn; // 1 while a battle or campaign started from the main menu runs

// Runs the main menu and returns when the player leaves the game.
void RunMainMenu();
