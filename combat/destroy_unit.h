// Destroying a unit, the one way a unit becomes Destroyed: the fire code, mines, close assault,
// surrender, retreat, deep water and the orders screen call it. A carried load goes with it, an
// ammunition carrier explodes, a helicopter falls, a freed crew makes its formation pick a new HQ.
#pragma once

#include <cstdint>

extern uint8_t gDestroyInProgress; // 1 while DestroyUnit runs

// withLoad 1 destroys its passengers too; killer is credited (-1 none). Units already destroyed
// or free are left alone.
void DestroyUnit(int16_t unit, int withLoad, int16_t killer);
// The blast of an explosion at (x, y) on every unit within 3 hexes but the source.
void ApplyExplosionBlast(int16_t x, int16_t y, int16_t source);
