// The deployment zone of a side: the dark column that bounds it and the hexes a unit may be
// placed on before the battle. The deployment screen and its formation placement ask it.
#pragma once

#include <cstdint>

// The column bounding the side's zone: half the map width, moved 0.4 of the half towards the home
// edge for a side that attacks or advances; a linked campaign's own line replaces it.
int DeploymentLine(int side);
// True when x lies in the side's zone (strictly on the home edge's side of the line); any column
// in the scenario editor. Demolition units may use the side's whole half, the half-width column
// included.
bool IsInDeploymentZone(int side, int x, bool demolition);
// Marks the line's column dark (HexRec.mark 1) when it lies on the map; nothing in the editor.
void MarkDeploymentLine(int side);
// True when the unit may be placed on (x, y): inside its zone, not a vehicle on a building, not
// off-map support, not abandoned or worse, not carried.
bool CanPlaceUnitAt(int16_t unit, int x, int y);
// Places the unit and clears what entrenchment gave it on its old hex: dugIn and its foxhole.
void PlaceDeployedUnit(int16_t unit, int x, int y);
