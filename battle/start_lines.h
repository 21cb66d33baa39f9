// Start-line placement: after both purchases every unit not yet on the map stands in a column
// along its side's edge, one a row, ready and hidden, for the deployment to pick up. The battle
// driver, the scenario editor and the campaigns place both sides; the user and e-mail campaigns
// re-place one side. Also the turn-end check that drowns units left on deep water.
#pragma once

// Places and readies both sides; landingSide (0, 1, or -1 for none) matters only in the editor.
void PlaceSidesAtStart(int landingSide);
// Places and readies one side's carried-over force for a campaign battle.
void PlaceSideAtPosition(int side);
// Turn-end water check: units left on deep water are destroyed.
void DestroyUnitsInDeepWater();

// The start column of a side and the direction its units face: the left edge (column 1, facing
// 0) or the right (column gMaxX - 2, facing 3); side 1 takes the edge side 0 does not.
int StartColumnOfSide(int side);
int StartFacingOfSide(int side);
