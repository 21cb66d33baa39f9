// The order in which the "next" and "previous" buttons of the map screens walk a side's units
// (by formation, then slot), the next formation headquarters, and centring the view on a unit.
// The orders, op-fire, deployment and HQ screens share them.
#pragma once

#include <cstdint>

// The side's next unit after the given one (a negative unit starts before the first formation);
// all also takes carried and broken units. The unit itself when there is no other.
int16_t NextUnitInOrder(int16_t unit, int side, int all);
// The previous unit of the side of the unit's map object; the unit itself when there is no other.
int16_t PrevUnitInOrder(int16_t unit);
// The first unit of the next formation on the map; the unit itself when there is none.
int16_t NextFormationHq(int16_t unit);
// Puts the cursor on the unit's hex (a carrier's passenger list head stands in for a unit off the
// map) and centres the view there.
void CentreOnUnit(int16_t unit);
