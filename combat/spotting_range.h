// Distances between units and hexes, and the ranges at which a unit sees, or can fire at, a target
// unit or hex. A target of 0 or more is a unit; a negative target names the hex at column -target
// and row y. 999 means that the unit cannot see or cannot reach it. Movement, transport loading,
// the status line, the support-mission screen and the computer ask; the line of sight is the
// sight-line tracer's.
#pragma once

#include <cstdint>

constexpr int16_t RANGE_NONE = 999;

// Hex distance between two units; a carried unit counts at its outermost carrier's hex. 0 when
// either index is out of range, 100 when both stand off the map.
uint16_t UnitDistance(int16_t a, int16_t b);
int16_t GetHexRange(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// Eye height of a unit: an air unit's map-object height, else its hex height + 3; 0 off the map.
int16_t GetUnitHeight(int16_t unit);
// The larger of the battle's visibility and the unit's own vision.
int16_t GetUnitVision(int16_t unit);
// The larger of visibility + 1 and the unit's vision, at most 30: the smoke and cover budget.
int16_t GetVisionRange(int16_t unit);
// Thermal sight (vision 40 or more), or radar fire control against an air unit.
bool CanSeeThroughDarkness(int16_t observer, int16_t target);
// Range in hexes at which the observer sees the target (y: ignored for a unit target, the row for
// a hex target); 0 in its own hex.
int16_t GetSpottingRange(int16_t observer, int16_t target, int16_t y);
// Range in hexes when one of the firer's usable weapons reaches the target over a clear line.
int16_t GetFireRange(int16_t firer, int16_t target, int16_t y);
