// The battle-start dig-in: once deployment is over, a defending or assaulting side's units that
// may dig in take a foxhole or a vehicle pit where they stand. The battle driver, the campaign
// drivers, the computer's deployment and the deployment screen's entrench button call it.
#pragma once

// Digs in the side's units at the start of the battle (side 0 or 1, turn 0 only).
void DigInSideUnits(int side);
