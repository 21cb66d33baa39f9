// Ranges at which a unit sees, or can fire at, a target unit or hex. A target of 0 or more is a
// unit; a negative target names the hex at column -target and row y. 999 means that the unit
// cannot see or cannot reach it. The status line, the support-mission screen and the HQ checks ask.
#pragma once

#include <cstdint>

constexpr int16_t RANGE_NONE = 999;

// The larger of the battle's visibility and the unit's own vision.
int16_t GetUnitVision(int16_t unit);
// Range in hexes at which the observer sees the target (y: the observer's vision for a unit
// target, the row for a hex target); 0 in its own hex.
int16_t GetSpottingRange(int16_t observer, int16_t target, int16_t y);
// Range in hexes when one of the firer's usable weapons reaches the target over a clear line.
int16_t GetFireRange(int16_t firer, int16_t target, int16_t y);
