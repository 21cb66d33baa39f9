// Placing a whole formation around the cursor hex at deployment: the ten-slot shape by home
// edge, or for a holding side's infantry a layout in depth. The deployment screen's "Deploy
// Entire Formation" and the computer's deployment call it.
#pragma once

#include <cstdint>

// A unit of the formation that placement moves: in use, on the map's side, with men, not carried,
// no reinforcement, not a fixed auxiliary, not off-map.
bool IsPlaceableFormationUnit(int16_t unit);
// Places every placeable unit of the formation around (gCursorX, gCursorY). Outside the scenario
// editor every target stays in the side's zone, and a unit that finds no suitable hex stays put.
void DeployFormationAtCursor(int16_t formation);
// The layout in depth; true when it placed at least one unit.
bool DeployVehicleFormationRandom(int16_t formation);
