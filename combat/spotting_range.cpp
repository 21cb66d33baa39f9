// Spotting and fire ranges (see spotting_range.h).
#include "combat/spotting_range.h"

#include <algorithm>

#include "gamedata/game_state.h"

int16_t GetUnitVision(int16_t unit) {
    const int16_t battle = gScenario.visibility;
    if (unit < 0 || unit >= MAX_UNITS) return battle;
    return std::max<int16_t>(battle, gUnit[unit].vision);
}

// Not built yet. Nothing is seen: the callers take the target as out of sight.
int16_t GetSpottingRange(int16_t, int16_t, int16_t) {
    return RANGE_NONE;
}

// Not built yet. Nothing is reached: the callers take the target as out of range.
int16_t GetFireRange(int16_t, int16_t, int16_t) {
    return RANGE_NONE;
}
