// The information panel of an order-of-battle unit type of the resident file, drawn in the
// current text pane; the status line calls it for the type behind a hovered purchase or
// encyclopaedia button after it has placed the picture pane and set the font and colour.
#pragma once

#include <cstdint>

void DrawOobTypePanel(int16_t type, int16_t unit, int mode);
