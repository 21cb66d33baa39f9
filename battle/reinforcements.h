// Reinforcements: units held back at the start of a battle that arrive on their arrival hex,
// by chance, from their reinforcement turn on (an air or off-map artillery unit simply becomes
// available off the map). A carrier's passengers travel with it as one chain. The orders screen
// and the computer's turn call ArriveReinforcements at the start of a side's turn; the deployment
// screen sets a unit's turn and chance; the battle start holds them back.
#pragma once

#include <cstdint>

constexpr int REINFORCEMENT_CHAIN_LINKS = 12; // links walked after the first passenger
constexpr int REINFORCEMENT_TURN_MAX = 50;

void SetReinforcementChain(int16_t unit, int turn);
void ClearReinforcementChain(int16_t unit);
// The deployment screen's command: asks the turn (0 clears, at most 50) and the chance (10..100).
void SetUnitReinforcement(int16_t unit);
// The deployment screen's auxiliary switch (user campaign scenarios): a unit of side 0 other than
// the force's headquarters cycles none, auxiliary, fixed on its hex; its passengers follow. Side 1
// and the headquarters are refused with a message and left none.
void ToggleAuxiliaryStatus(int16_t unit);
// Restriction message n (0..6; any other number gives 0's) on the message bar for a second.
void ShowAuxiliaryRestriction(int n);
// Battle start: off-map and waiting units are taken off the map.
void HoldBackReinforcements();
void ArriveReinforcements(int side);
