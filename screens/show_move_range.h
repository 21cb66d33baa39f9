// The move range of the selected unit: every hex it can still reach this turn is drawn normally,
// every other hex dark. The orders and deployment screens show it after each selection and move.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// Best movement points left on reaching each hex (index x * MAP_MAX_Y + y), -1 unreached.
extern int16_t gMoveRangeLeft[MAP_HEX_COUNT];
// Hexes entered by the last search.
extern int32_t gMoveRangeSteps;

void ShowMoveRange(int16_t unit);
