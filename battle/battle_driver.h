// The battle driver: RunBattle plays one battle as a phase machine over gScenario.battlePhase,
// from its set-up through both purchases, the start lines, both deployments and the turn loop to
// its end, returning at every hand-over; the main menu calls it for a new battle and for every
// resumed game that is not a campaign battle. Also the end test BattleContinues (the campaign
// drivers call it too) and the two automatic saves.
#pragma once

#include <cstdint>

extern int32_t gOrdersConfirmed;       // alias gTurnCompleted: 1 after END TURN
extern uint8_t gBattleQuit;            // alias gPlayerQuit: 1 after EXIT GAME was confirmed
extern uint8_t gComputerTurnInterrupt; // a key was pressed during the computer's orders
extern uint8_t gPurchaseMode;          // who buys side 0: 1 a human unless gCompBuy[0], 2 a human
extern uint8_t gUseLoadedMap;          // 1 = the battle's map comes from the saved map list
extern int32_t gPbemSlot;              // e-mail game slot 0..249, -1 none
// Side 1's points in percent of what side 0 spent, by side 1's mission.
extern const int16_t gPointsRatio[4];
// Side 0's least computer purchase points, by side 0's mission.
extern const int16_t gComputerMinimumPoints[4];

// Plays the battle from its stored phase (gScenario.battlePhase) and returns at the battle's end
// or at a hand-over. The main menu enters it with the game state prepared: for a new battle
// (BATTLE) with phase 0 (BATTLE_PHASE_SETUP) after the start-up values; for a resumed game
// (START) after LoadSavedGame and PrepareUnitsForBattle, with the phase the file holds. A stored
// phase outside the table shows a message and returns with the game unchanged.
void RunBattle();
// False when the battle is over; may raise the turn limit by one and writes gMapFlags 3 and 4.
bool BattleContinues();
// Writes the e-mail game's slot when force is set or side 1 has a password; true when it was
// written. A failed write says why in a message box.
bool AutoSavePbemGame(int side, bool force);
// Writes saved-game slot 0 and its title ">> Auto-Saved Game" unless a password is set; a failed
// write says why in a message box.
void AutoSaveGame(int side);

// Test switches, read from the environment once by the first RunBattle: KORVAN_SEED=N seeds the
// random source and stops every clock reseed; KORVAN_END_SAVE=N writes saved-game slot N when a
// battle ends. Tests call it again after changing the environment.
void ReadBattleTestSwitches();
extern int gEndSaveSlot; // -1 none

// A hook that sees every call the driver makes into another service, with the phase and turn at
// the call; tests record the order with it.
using BattleTraceHook = void (*)(int phase, int turn, const char* call);
extern BattleTraceHook gBattleTraceHook;

// A seam for tests: when set, it answers for a side in place of the services whose answer needs
// a player, "RunPurchaseScreen" (false: the purchase was left with EXIT), "CheckPlayerPassword"
// (false: the password was typed wrong) and "SetPlayer2InitialPassword" (side 1, mode 0 of the
// tournament save list; false: aborted).
using BattleAnswerHook = bool (*)(const char* call, int side);
extern BattleAnswerHook gBattleAnswerHook;
// The services as the driver, the phase menus and the tournament save list ask them.
bool AskPurchaseScreen(int side);
bool AskPlayerPassword(int side);
bool AskTournamentPassword();
