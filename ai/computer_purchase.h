// The small routines of the computer's purchase: the template date test, the enemy air count and
// the no-enemy-air flag. BuyComputerForce itself is declared in computer_player.h.
#pragma once

#include <cstdint>

extern uint8_t gNoEnemyAir; // 1 while buying for side 1 with no airborne unit on the other side

// False for a negative side; else whether the template's dates hold the battle date.
bool IsTemplateAvailableAtDate(int formTemplate, int side);
// In-use airborne units of any side but the given one.
int16_t CountEnemyAirborneUnits(int side);
void SetNoEnemyAirFlag(int side);
