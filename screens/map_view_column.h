// The map view of the deployment screen: the purchase's look at the battle map (side 2 or more),
// with the buttons that change the map, its location, its objectives and the game's length when
// gMapViewEditable is set, and only zoom and exit otherwise.
#pragma once

#include <cstdint>

// The map view's column of buttons, added to the deployment screen's menu.
void AddMapViewColumn();
// Serves a command of the map view's own buttons; false for one it has none of.
bool MapViewCommand(int16_t id);
