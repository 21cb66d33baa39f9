// The unit information card: the full-screen data sheet of one type of the resident
// order-of-battle file (weapons, ammunition, armour, mobility, sensors, cost, picture and text),
// opened from the encyclopaedia, the purchase lists and the unit screens.
#pragma once

#include <cstdint>

// Draws the card and waits for a key or a click; the key stays in gLastKey for the caller. The
// caller makes the nation's file resident first and redraws its own screen afterwards.
void ShowUnitInfoCard(int16_t type, int16_t nation);
// Draws the card once and presents the full-screen pane.
void DrawUnitInfoCard(int16_t type, int16_t nation);
