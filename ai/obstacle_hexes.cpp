// Hexes free for obstacles (see obstacle_hexes.h).
#include "ai/obstacle_hexes.h"

#include "gamedata/game_state.h"

// Not built yet. Every hex inside the map border is free.
bool IsHexFreeForObstacle(int16_t x, int16_t y) {
    return x > 0 && y > 0 && x < gMaxX - 1 && y < gMaxY - 1;
}
