// The hit chance of direct fire: the percent that one shot of a unit's weapon hits a target unit
// at a range. The shot resolutions roll against it, reaction fire and the computer compare it,
// the target and orders screens show it (under gHitChanceDisplay, which fixes every random term
// so that drawing a chance never moves the random source).
#pragma once

#include <cstdint>

// Codes of ComputeHitChance and GetRangeAccuracy below 1.
constexpr int16_t HIT_CHANCE_BAD = -9;
constexpr int16_t HIT_CHANCE_MAP_BORDER = -8;
constexpr int16_t HIT_CHANCE_NO_RANGE_HE = -20; // the range accuracy refuses an HE round
constexpr int16_t HIT_CHANCE_NO_RANGE_AT = -30; // the range accuracy refuses another round
constexpr int16_t RANGE_ACCURACY_BEYOND = -2;
constexpr int16_t RANGE_ACCURACY_TOO_CLOSE = -3;
constexpr int16_t RANGE_ACCURACY_NO_WEAPON = -4;

extern uint8_t gShotAmmoKind;     // AMMO_* of the shot in hand, set by the shot resolutions
extern uint8_t gHitChanceDisplay; // 1 while a chance is worked out for a screen

// True when the target has cover from the firer: dug in, or (not moved this turn and not
// airborne) in a stone building or rough ground, or more than one height unit above the firer.
bool HasCoverFromFirer(int16_t target, int16_t firer);
// 1..99 (90 under a stand-off attack), 0 when the slot cannot reach the target, or a code below 0.
int16_t ComputeHitChance(int16_t unit, int16_t weapon, int16_t target, int16_t range, int16_t slot);
// The range-accuracy term of a weapon at a range, or a RANGE_ACCURACY_* code.
int16_t GetRangeAccuracy(int16_t weapon, int16_t range);
// Percentage factor of a size level.
int16_t GetTargetSizeFactor(int16_t level, int16_t unit);
// x 0.75 in visibility of 6 hexes or less, then held in 1..99.
int16_t ScaleHitChanceByVisibility(int16_t chance);
