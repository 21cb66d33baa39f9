// The PBEM campaign: a campaign of several battles between two human players on two machines,
// who pass one PBEM save file back and forth. Player 1 commands side 0, player 2 side 1. Each
// call of RunPbemCampaign plays the step stored in the file (gScenario.battlePhase) for the player
// at the keyboard, saves the game into its PBEM slot with the next step and tells him to send it;
// the opponent's load brings him back at that step. The main menu calls it for PBEM CAMPAIGN and
// for a loaded game of campaign kind 5.
#pragma once

#include <cstdint>

#include "gamedata/pbem_ledger.h" // PBEM_PHASE_P2_FIRST_PURCHASE (11), which the ledger tests

// The steps, as gScenario.battlePhase holds them in a PBEM campaign game (the battle driver's
// meanings of the same values do not apply).
constexpr int8_t PBEM_PHASE_NEXT_BATTLE = 0; // player 1: set-up, map, his purchase; then 1
constexpr int8_t PBEM_PHASE_P1_DEPLOY = 1;   // player 1 deploys
constexpr int8_t PBEM_PHASE_P2_DEPLOY = 2;   // player 2 buys and deploys
constexpr int8_t PBEM_PHASE_P1_ORDERS = 3;   // player 1's orders (turn 0: battle start)
constexpr int8_t PBEM_PHASE_P2_ORDERS = 4;   // player 2's orders, the end of the turn
constexpr int8_t PBEM_PHASE_FINISHED = 8;    // the campaign is over
// 11, PBEM_PHASE_P2_FIRST_PURCHASE: player 2's password and core force
constexpr int8_t PBEM_PHASE_P1_REVIEW = 12;   // player 1: report, summary, carry-over; then 0
constexpr int8_t PBEM_PHASE_BATTLE_OVER = 13; // scoring, date, player 2's carry-over

// Tries of a password before the step gives up and returns to the main menu unsaved.
constexpr int PBEM_PASSWORD_TRIES = 3;
// gScenario.year after the campaign's last battle by its number of battles (by its date: 121).
constexpr int PBEM_CAMPAIGN_BATTLES_DONE_YEAR = 123;

// True when the step is one the driver plays.
bool IsPbemCampaignStep(int step);

// One step of the campaign (or the chained steps 12 into 0 into 1, and 4 into 13).
void RunPbemCampaign();
// Player 2's purchase for a battle: what player 1's force is worth (by player 2's mission share
// unless both advance), less what his own force is worth, or 100 when his is worth more. False
// when he left the purchase screen.
bool SetPbemCampaignPoints();
// With apply non-zero: counts the battle just ended by player 1's result for both players.
void ScorePbemCampaignBattle(int apply);
// The calendar after a battle: the date advances by the campaign's step; a date past the end (or
// 2020) sets the year 121, the last of the campaign's battles the year 123.
void AdvancePbemCampaignDate();
