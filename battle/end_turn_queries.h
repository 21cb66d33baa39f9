// Small questions the end-of-turn steps ask of a unit: where it stands, what its hex offers, how
// near the nearest fit enemy is, and its leader's ratings.
#pragma once

#include <cstdint>

constexpr int16_t NO_ENEMY_DISTANCE = 999;
constexpr uint8_t CLASS_FORTIFICATION = 0;
constexpr uint8_t CLASS_GLIDER = 47;
constexpr uint8_t CLASS_AMMO_CARRIER = 56;
constexpr uint8_t HEX_BURNING = 101; // HexRec.smoke

bool ValidUnitIndex(int unit);
// In use and standing on the map (not off it, not waiting as a reinforcement off it).
bool UnitOnMap(int16_t unit);
// The side of the unit's map object, -1 unless it is 0 or 1.
int MapSideOf(int16_t unit);
uint32_t UnitHexFlags(int16_t unit);
bool UnitOnBurningHex(int16_t unit);
// The nearest enemy that is in use, Ready or Pinned and not off-map support; visibleOnly also
// skips hidden ones, else demolition charges are skipped. out gets it (-1 none). 999 none.
int16_t NearestFitEnemy(int16_t unit, bool visibleOnly, int16_t* out);
// The leader's rally rating; 0 without a leader.
int LeaderRally(int16_t unit);
