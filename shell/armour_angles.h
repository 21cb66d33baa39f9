// The angle routines of the armour rules: effective thickness of sloped plate, the angle between
// a unit's facing and another unit, and the side of a target that a shot strikes. The fire and
// damage code calls them; they read the units, their map objects and the hex heights.
#pragma once

#include <cstdint>

// Sides struck, as TargetHitAspect returns them.
constexpr int16_t HIT_ASPECT_FRONT = 0;
constexpr int16_t HIT_ASPECT_RIGHT = 1; // the side 90 degrees clockwise of the front
constexpr int16_t HIT_ASPECT_REAR = 2;
constexpr int16_t HIT_ASPECT_LEFT = 3;
constexpr int16_t HIT_ASPECT_TOP = 4; // top, or no side
// Parts struck.
constexpr int16_t HIT_PART_HULL = 0;
constexpr int16_t HIT_PART_TURRET = 1;
constexpr int16_t HIT_PART_TOP = 2;

// a / cos(b) rounded: thickness a of plate sloped b degrees.
int16_t SlopedArmourThickness(int16_t thickness, int16_t slopeDegrees);
// Angle 0..180 between the unit's hull (part 0) or turret (part 1) facing turned by quarterTurns
// and the bearing to the other unit; a fixed angle for the top (part above 1).
int16_t AngleOffFacing(int16_t unit, int16_t other, int16_t quarterTurns, int16_t part);
// The side of the target that a shot of the firer strikes (HIT_ASPECT_*); the part struck
// (HIT_PART_*) goes to *part, stored before a plunging shot turns it into the top.
int16_t TargetHitAspect(int16_t target, int16_t firer, int16_t* part, uint8_t offBoardBonus);
