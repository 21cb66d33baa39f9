// What the computer's rules read of a unit again and again: the category and movement type of
// its class, the home edge of its map object's side, whether it carries anything; and the end of
// the unit records in use.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"

namespace unit_facts {

inline int Category(int16_t unit) {
    return gUnitClassCategory[gUnit[unit].unitClass];
}
inline int MoveType(int16_t unit) {
    return gUnitClassMoveType[gUnit[unit].unitClass];
}
// 0: home at column 0; 1: home at the high-x edge.
inline int HomeEdge(int16_t unit) {
    return gScenario.homeEdge[gLoc[unit].side & 1] ? 1 : 0;
}
inline bool Carries(int16_t unit) {
    return gUnit[unit].loadLink >= 0;
}
// One past the last unit record in use.
inline int LastUnit() {
    return gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
}

} // namespace unit_facts
