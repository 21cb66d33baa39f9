// The deployment screen of a side before the battle, and the battle-start dig-in. The battle
// driver and the deployment phase menu open them.
#pragma once

// The side's deployment on the map.
void RunDeploymentScreen(int side);
// Digs in the side's units at the start of the battle.
void DigInSideUnits(int side);
