// The change unit screen (see change_unit_screen.h).
#include "frontend/change_unit_screen.h"

// Not built yet. The unit keeps its type.
void RunChangeUnitScreen(int16_t) {}

// Not built yet. No unit changes its type.
void ChangeAllUnitsOfType(int16_t, int16_t, int) {}
