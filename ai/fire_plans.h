// The computer side's fire plans over the battle: early smoke screens of its mortars, the shift
// or call-off of bombardments that are on their way, fire on enemies near the objectives, the
// destinations its units head for, and the turn-by-turn barrage programme of an attacker's
// artillery and aircraft (gExtraBlock.artilleryProgramme, carried out by the bombardment phase).
#pragma once

#include <cstdint>

// The unit is an enemy of the side, not hidden, within radius of a victory hex worth 50 or more.
bool IsNearValuableVictoryHex(int side, int16_t unit, int radius);
// A victory hex the side does not own lies within 5 hexes.
bool IsNearForeignVictoryHex(int16_t x, int16_t y, int side);
// From turn 3, the side's mortars and guns in range bombard the first enemy found near a
// valuable victory hex (radius 1, then 2, 3, 4); true when one was ordered.
bool BombardEnemyNearObjective(int side);
// Smoke missions of a computer side's mortars on turn 0 and the odd turns up to 9.
void PlanPrebattleBombardment(int side);
// Each bombardment of a computer side moves onto a better target nearby when it is not yet on
// its way, or is called off when it would fall among its own units.
void ShiftBombardTarget(int side);
// The destination hex deep in the enemy half and the delay of every unit of the side.
void SetAiDestinations(int side);
// The barrage programmes of a computer side's off-board artillery and aircraft: from the start
// line near the centre row creeping towards the enemy, switching to objectives.
void PlanAiFireSchedules(int side, int centre, int rowMin, int rowMax);
// The unit waits as a reinforcement for the turn and enters at (x, y) for sure (chance 100).
void SetReinforcementArrival(int16_t unit, int16_t x, int16_t y, int16_t turn);
