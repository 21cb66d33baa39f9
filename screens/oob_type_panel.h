// The information panel of an order-of-battle unit type of the resident file: weapons with their
// loads, speed, transport, men, fire control, size, vision, EW, cost, availability and the armour
// or icon panel. The encyclopaedia (gEncyclopaediaMode) and the status line for a hovered type
// draw it in the encyclopaedia layout, the formation purchase list in the purchase layout; the
// caller sets gTypePanelX, gTypePanelY, the current text pane and the font's colours first.
#pragma once

#include <cstddef>
#include <cstdint>

// side below 0 shows the cost as stored, else what the side pays with the purchase's experience
// and morale modifiers; header 1 draws the column header in the purchase's colour.
void DrawOobTypePanel(int16_t type, int16_t side, int header);
// The purchase layout's shorter panel of aircraft and air-landing types.
void DrawOobSpecialTypePanel(int16_t type);
// "Available June 1995 to Jan 2005" from the type's months and years; empty when a month is 0.
void FormatTypeAvailability(int16_t type, char* out, size_t size);
