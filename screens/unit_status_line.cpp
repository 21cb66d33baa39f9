// The status line of the map screens.
#include "screens/unit_status_line.h"

// Not built yet. The status line is not redrawn.
void DrawUnitStatusLine(int16_t, int) {}
