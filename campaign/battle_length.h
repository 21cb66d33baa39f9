// The length of a coming battle: the turns to add to gScenario.turnLimit from the map size, the
// missions, the terrain and season and the location's turn bonus. The battle driver and every
// campaign driver ask it before a battle.
#pragma once

#include <cstdint>

constexpr int BATTLE_MAX_TURN_LIMIT = 85;

// Draws from the random source; the limit with the result added never exceeds 85.
int16_t GetBattleLengthTurns(int16_t regionId);
