// The campaign battle merge: a user campaign node's battle file ("campaigns/C%.3ds%.3d.dat") laid
// over the game in memory. The map, the enemy force and the battle settings come from the file;
// the player's force, the campaign's totals and calendar stay. The user campaign driver calls it
// twice a battle: before player 1's support purchase and, with gCampaignReload, after it.
#pragma once

#include <cstdint>

// 1 while the driver makes its second call of a battle: no auxiliary units come from the file.
extern uint8_t gCampaignReload;

// 1 when the file was read and merged; 0 when a working buffer was not to be had or the file was
// refused (nothing changed). With takeForceFromFile 1, player 1's force is the file's side 0
// (the first battle of a FIXED core campaign), otherwise the force in memory.
uint8_t LoadCampaignBattle(int16_t campaign, int16_t node, uint8_t takeForceFromFile);
