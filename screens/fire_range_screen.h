// The fire-range screen: the largest range at which a unit fires (UnitRec.fireRange), as a number
// of hexes, a share of its longest loaded weapon or a typed number, for the unit or its whole
// formation. Opened by the orders and deployment screens (command "y").
#pragma once

#include <cstdint>

// Fire-range commands: ids 2..11 set 0..9 hexes, 12..15 a quarter, half, three quarters or all of
// the maximum, 16 a typed range, 17 the formation switch, 18 the op-fire filter, 19 quit.
constexpr int16_t FIRE_RANGE_ZERO = 2, FIRE_RANGE_QUARTER = 12, FIRE_RANGE_MAX = 15,
                  FIRE_RANGE_TYPED = 16, FIRE_RANGE_FORMATION = 17, FIRE_RANGE_FILTER = 18,
                  FIRE_RANGE_QUIT = 19;

// The longest range of a loaded, working weapon of the unit; at least 2.
int16_t MaxLoadedWeaponRange(int16_t unit);
// The range a command 2..15 sets with that maximum (shares truncated toward zero).
int16_t FireRangeForCommand(int16_t id, int16_t maxRange);
// A typed range: negative (a cancelled prompt too) gives 0, above 255 gives 200.
int16_t FireRangeFromTyped(int16_t typed);
// The screen; returns true.
bool RunFireRangeScreen(int16_t unit);
// The screen as the orders and deployment screens open it: in formation order mode the range
// set goes to every unit of the side in the unit's formation.
void RunMapScreenFireRange(int16_t unit, int side);
