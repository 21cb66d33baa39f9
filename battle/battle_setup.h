// Battle set-up operations: clearing the forces of a previous battle, the map edges of both sides,
// the air strikes, a computer side's purchase points, and readying a loaded scenario. The battle
// driver calls them in its set-up and purchase phases; the campaigns and the editor call them too.
#pragma once

#include <cstdint>

constexpr int AIR_STRIKE_NATIONS = 100;
constexpr int AIR_STRIKE_PERIODS = 13;

extern const int16_t gAirStrikeTable[AIR_STRIKE_NATIONS][AIR_STRIKE_PERIODS];
extern uint8_t gFixedHomeEdges; // 1 when the scenario editor has fixed the map sides

// The period of a battle year (from 1900): 0 before 1939, 1..6 for 1939..1944, 7 for 1945..49,
// then one a decade to 12 from 1990.
int AirStrikePeriod(int year);

// Frees every in-use unit of the side and takes every unit slot's foxhole object off the map.
void RemoveUnitsOfSide(int side);
// Clears every in-use formation of the side.
void RemoveFormationsOfSide(int side);
// The map-edge choice of a new battle.
void PickSideMapEdges();
// Writes both sides' home edges from the two nations, unless gFixedHomeEdges is set.
void PickMapEdgesForNations();
// Writes gAirControl for the battle.
void AllotAirStrikes();
// Scales a computer side's points, lets the computer buy and stores the artillery points.
void SetSidePurchasePoints(int side);
// Readies a loaded scenario for play; the second artillery-points call's result.
bool PrepareUnitsForBattle();
// Clears the wire mark of every hex where no wire object stands.
void ClearObstacleMarks();
