// What a computer side does before its units take their turns: units under fire look round for
// the enemy, and radio-linked demolitions go off when the enemy stands on or beside them.
#pragma once

#include <cstdint>

// For a computer side: each steady unit of its computer formations that a roll finds shaken
// enough (below its suppression) may turn through the six directions looking for enemies, and
// takes the nearest visible one as its target when it has none. Its facings come back unless it
// took a new target.
void ScanForNearbyEnemies(int side);
// From turn 1, for a computer side: every demolition charge on the map with a radio and radio
// contact fires with its trigger chance.
void TriggerLinkedDemolitions(int side);
// 0 to 90: the enemies of the charge within one hex, the more men (three times for soft targets,
// 90 for an engineer) the likelier.
int16_t GetDemolitionTriggerChance(int16_t demolition);
