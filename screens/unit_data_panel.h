// The short data panel of a unit in the map view's corner: its weapons and rounds, ratings,
// armour, size, cost, class and picture. Aircraft show it in place of the unit screen.
#pragma once

#include <cstdint>

// Draws the panel (only the frame for an enemy, outside the scenario editor), waits for one key or
// click and puts the text background back.
void DrawUnitDataPanel(int16_t unit);
