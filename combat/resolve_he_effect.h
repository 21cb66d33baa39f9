// What a hit with blast or small-arms effect does to one unit: casualties, destruction, passengers
// thrown out of a thin-skinned carrier, pulling back, routing, surrender, immobilising, hitting the
// deck and taking cover. Soft-target shots, bursts, shells, explosions and unloading under fire
// call it.
#pragma once

#include <cstdint>

constexpr int16_t PULL_BACK_NONE = 99;

// kill and warhead of the hit, strength the certain casualties x 100, firer who caused it.
void ResolveHeEffect(int16_t unit, int16_t kill, int16_t warhead, int16_t strength,
                     int16_t firer = -1);
int16_t RollCasualties(int16_t unit, int16_t warhead, int16_t kill, int16_t strength);
// Direction 0..5 the unit would pull back to, or PULL_BACK_NONE.
int16_t PullBackUnit(int16_t unit);
int16_t RatePullBackDirection(int16_t unit, int16_t dir);
int16_t CountSteadyEnemiesInHex(int16_t x, int16_t y, int16_t side);
int16_t CountVisibleEnemiesInHex(int16_t x, int16_t y, int16_t side);
