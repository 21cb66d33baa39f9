// The player control screen: which side the computer plays in a loaded game or a scenario. The
// main menu calls it before a loaded battle starts, the deployment screen from its own menu.
#pragma once

#include <cstdint>

constexpr int PLAYER_CONTROL_LOADED = -1;    // a loaded saved game
constexpr int PLAYER_CONTROL_SCENARIO = -11; // a scenario from the main menu: may become PBEM

// Sets gComputerSide, gControlMode and their e-mail copies; for a scenario played by two humans
// at turn 0 it asks player 1 for a password and may change gScenario.battlePhase.
void RunPlayerControlScreen(int mode);
// What the screen does once Continue was pressed (the phase and PBEM choice of the control).
void FinishPlayerControl(int mode);
// The e-mail copies of the control (gControlMode and gComputerSide), marked as stored; every
// screen that settles who plays ends with it.
void StoreControlCopies();
// Player 1 human and player 2 the computer in the turns, the purchase and the deployment (the
// set-up screens' start; gControlMode is the caller's).
void SetSideTwoComputer();
