// Mines left by submunitions: a minefield object at the hex grows by 4..10 (at most 30). Area fire
// with minelets lays them; other area shells now and then.
#pragma once

#include <cstdint>

constexpr int16_t MAX_MINE_STRENGTH = 30;

void AddScatteredMines(int16_t x, int16_t y);
// AddScatteredMines on one roll in 25.
void MaybeAddScatteredMines(int16_t x, int16_t y);
