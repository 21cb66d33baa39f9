// The BUILD screen of the deployment: the side spends its fortification points (gMineBuy2) on
// minefields, dragon's teeth, fire trenches and barbed wire in its own half of the map, and takes
// them back for a refund.
#pragma once

// Runs the screen for gCurrentSide until "Quit" or Esc.
void RunBuildScreen();
// The column bounding the side's building zone: half the map width, or a linked campaign's own
// line, held to 5..gMaxX - 5.
int BuildLine(int side);
// True when the side may build at column x (any column in the scenario editor).
bool IsInBuildZone(int side, int x);
