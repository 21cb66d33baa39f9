// Screen state of the type panels.
#include "frontend/type_panel_state.h"

// Not built yet. Only the values the unit panels and the type picture read, at their start-up
// values.
uint8_t gEncyclopaediaMode = 0;
int16_t gTypePictureX = 240, gTypePictureY = 40;
