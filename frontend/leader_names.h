// Leaders of bought and rebuilt units: a name of the side's nation not given out yet and ratings
// from the nation and period tables (or the troop-quality preference with national ratings off).
#pragma once

#include <cstdint>

// Leader categories: 0 infantry, 1 guns and observers, 2 armour, 3 all. The unit's leader record
// (equal to the unit index), -1 for a unit index above 999.
int16_t AssignLeaderName(int side, int kind, int rank, int16_t unit);
// Gives leader record L a name of the side's nation, preferring one not given out yet.
void PickLeaderName(int side, int16_t leader);
// No name of any nation given out.
void ClearUsedLeaderNames();
