// The phase menus: the full-screen menu a human side gets before it deploys (RunDeployPhaseMenu)
// and before each orders phase (RunOrdersPhaseMenu). Both name the side's nation, show its flag
// and scenes, check an e-mail password, and offer the phase's actions. The battle driver and the
// campaign drivers call them; the save lists draw their scenes from the same picture table.
#pragma once

#include <cstdint>

constexpr int PHASE_MENU_PICTURE_ROWS = 93;
constexpr int PHASE_MENU_FIRST_PICTURE = 11211;
constexpr int PHASE_MENU_LAST_PICTURE = 11485;

// Button ids of the two menus.
constexpr int ORDERS_START_TURN = 2, ORDERS_SAVE_GAME = 3, ORDERS_QUIT = 4, ORDERS_EXIT_GAME = 5;
constexpr int DEPLOY_AUTO = 2, DEPLOY_HUMAN = 3, DEPLOY_SAVE_GAME = 5, DEPLOY_QUIT = 6,
              DEPLOY_EXIT_GAME = 7, DEPLOY_MISSION = 11;

// Rows of three picture numbers ("game data/pictures/pm%5.5d.lbm").
extern const int16_t gPhaseMenuPictures[PHASE_MENU_PICTURE_ROWS][3];

// False after three failed passwords (the driver then returns at once); true otherwise, also
// after EXIT GAME, which leaves gScenario.turn at 99. Against the computer after turn 1 the
// orders menu opens the orders screen at once.
bool RunOrdersPhaseMenu(int side);
bool RunDeployPhaseMenu(int side);
