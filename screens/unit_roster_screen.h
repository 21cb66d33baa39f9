// The unit roster: a paged table of a side's units in roster order with their state, moves,
// shots, suppression, rounds, damage, experience and morale. The orders and deployment screens
// open it to pick a unit, the battle report to look.
#pragma once

#include <cstdint>

constexpr int ROSTER_PAGE_ROWS = 25;
constexpr int16_t ROSTER_ID_FIRST = 1000, ROSTER_ID_NEXT = 1001;

// The picked unit (pick mode, status Routed or better, on the map), else -1.
int16_t RunUnitRosterScreen(int side, int pick);
