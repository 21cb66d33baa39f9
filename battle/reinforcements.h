// Reinforcements: units held back at the start of a battle that arrive on their arrival hex,
// by chance, from their reinforcement turn on (an air or off-map artillery unit simply becomes
// available off the map). A carrier's passengers travel with it as one chain. The orders screen
// and the computer's turn call ArriveReinforcements at the start of a side's turn; the deployment
// screen sets a unit's turn and chance and unloads the side's transports; the battle start holds
// them back.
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
// What a fixed auxiliary (or any auxiliary) unit may not do, on the message bar for a second:
// 1 load, 2 a new HQ, 3 move, 4 turn, 5 the force's HQ made auxiliary, 6 a side 1 unit made
// auxiliary, 0 and any other the general refusal.
void ShowAuxiliaryRestriction(int n);
// Battle start: off-map and waiting units are taken off the map.
void HoldBackReinforcements();
void ArriveReinforcements(int side);
// The deployment screen's "u": every loaded vehicle of the side on the map that is not a waiting
// reinforcement nor a fixed auxiliary puts its passengers down on its hex, unseen (no spotting).
void UnloadSideCarriers(int side);

// The start of a user-campaign battle: an auxiliary (or a carried) unit sits out the battle off
// the map, a fixed auxiliary stands on its fixed hex, shown to the enemy when hiddenFlag is 1.
void PlaceAuxiliaryUnits(int hiddenFlag);
// After a user-campaign battle: the side's crews and destroyed units are taken off the map and
// cleared of their orders and links.
void RemoveCampaignCasualties(int side);
