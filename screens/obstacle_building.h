// The obstacles a side builds with its fortification points (gMineBuy2): minefields, one point
// for every ten of strength, their pictures by strength, and taking them back for a refund. The
// build screen calls these at its build hex.
#pragma once

#include <cstdint>

constexpr int16_t MINEFIELD_PICTURE = 1426; // + level 0..3
constexpr int MINEFIELD_STEP = 10;

// One more step of mines at the hex for a point; false when refused (no point, wire or trench
// there, the first column, no free object).
bool AddMinefieldAt(int side, int x, int y);
// One step fewer for a refunded point; at 0 the object leaves the map and the hex is clear.
bool SubtractMinefieldAt(int side, int x, int y);
// The minefield object at the hex, -1 none.
int16_t FindObstacleAt(int first, int last, int x, int y);
