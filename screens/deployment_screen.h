// The deployment screen of a side before the battle. The battle driver and the deployment phase
// menu open it; the purchase screen opens its map view.
#pragma once

#include <cstdint>

// The formation of the current unit of the deployment and HQ screens.
extern int16_t gCurrentFormation;
// Formation 0 current, as a new battle or a loaded game starts.
void ResetCurrentFormation();

// The side's deployment on the map (side 0 or 1) until "Quit"; side 2 or more opens the map
// view of the purchase, with the map-changing buttons when gMapViewEditable is set.
void RunDeploymentScreen(int side);
