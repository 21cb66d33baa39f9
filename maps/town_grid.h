// The city grid of the map generator: where a town's street grid lies.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// 1 on every hex of a placed city grid square; cleared by the map reset.
extern uint8_t gTownMask[MAP_HEX_COUNT];
