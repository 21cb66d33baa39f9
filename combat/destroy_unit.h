// Destroying a unit: the fire code, mines, the turn-end water check and close assault call it.
#pragma once

#include <cstdint>

// The unit becomes Destroyed, with its men lost, its damage its cost and the kill credited to
// killer (-1 none); withLoad 1 destroys its passengers too. Units already destroyed or free are
// left alone.
void DestroyUnit(int16_t unit, int withLoad, int16_t killer);
