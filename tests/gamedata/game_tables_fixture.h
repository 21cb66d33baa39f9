// Test helpers over the game-state tables: every saved table back to zero with every map object
// off the map, and a map of a given size.
#pragma once

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/save_block_table.h"

namespace game_tables_fixture {

inline void ResetGameTables() {
    for (const GameStateBlockRec& row : gGameStateBlocks)
        if (row.data) std::memset(row.data, 0, static_cast<size_t>(row.size));
    std::memset(gUnitExp, 0, sizeof gUnitExp);
    std::memset(gLeadExp, 0, sizeof gLeadExp);
    std::memset(&gSetupBytes, 0, sizeof gSetupBytes);
    std::memset(gMapFlags, 0, sizeof gMapFlags);
    std::memset(gLoc, 0xFF, sizeof gLoc);
    gUnitCount = 0;
    gControlMode = 0;
    gCurrentSide = 0;
}

inline void SetMapSize(int width, int height) {
    gMaxX = width;
    gMaxY = height;
}

} // namespace game_tables_fixture
