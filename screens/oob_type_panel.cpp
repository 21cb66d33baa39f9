// The information panel of an order-of-battle unit type.
#include "screens/oob_type_panel.h"

// Not built yet. Draws nothing.
void DrawOobTypePanel(int16_t, int16_t, int) {}
