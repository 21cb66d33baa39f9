// The best hit chance of a unit's weapons against a target unit, and the stand-off attack flag
// that raises the chances of an aircraft's stand-off attack; callers that want the ordinary
// chance (the status line's gunsight test) clear the flag first.
#pragma once

#include <cstdint>

extern uint8_t gStandoffAttack; // 1 while an aircraft makes a stand-off attack

// The best chance in percent over the unit's weapon slots at the units' distance; 0 when none
// can fire at the target or the target is not below gUnitCount.
int16_t GetBestHitChance(int16_t unit, int16_t target);
// The same chance as a screen shows it: worked out under gHitChanceDisplay, so the random terms
// are fixed and showing a chance never moves the random source.
int16_t GetShownHitChance(int16_t unit, int16_t target);
