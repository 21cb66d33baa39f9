// Leaders of bought and rebuilt units: a name of the side's nation not given out yet and ratings
// from the nation and period tables.
#pragma once

#include <cstdint>

// Leader kinds: 0 infantry, 1 guns and observers, 2 armour. The unit's leader record (equal to the
// unit index), -1 for a unit index above 999.
int16_t AssignLeaderName(int side, int kind, int quality, int16_t unit);
// Forgets which leader names were given out, so that a new battle may use them all again.
void ClearUsedLeaderNames();
