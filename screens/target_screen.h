// The target screen: the enemies a unit can engage, nearest first, one at a time with its range
// and the unit's accuracy; the player picks one as the unit's target, or picks and fires.
#pragma once

#include <cstdint>

// Target screen commands (keys n, p, t, +, -, f, q).
constexpr int16_t TARGET_SCREEN_PREV = 2, TARGET_SCREEN_NEXT = 3, TARGET_SCREEN_SELECT = 4,
                  TARGET_SCREEN_ZOOM_IN = 6, TARGET_SCREEN_ZOOM_OUT = 7, TARGET_SCREEN_FIRE = 8,
                  TARGET_SCREEN_QUIT = 9;

// Makes the target the unit's: a range beyond its fire range raises that to range + 1, and a new
// target starts its ranging again.
void SelectUnitTarget(int16_t unit, int16_t target);
// Returns true; "NO TARGETS " when the list is empty.
bool RunTargetScreen(int16_t unit, int16_t target);
