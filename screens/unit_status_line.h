// The status line of the map screens for one unit.
#pragma once

#include <cstdint>

void DrawUnitStatusLine(int16_t unit, int mode);
