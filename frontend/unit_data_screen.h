// The unit review screen: one unit's whole record between battles, the unit information screen in
// its review mode. The campaign rebuild screen opens it for a listed unit.
#pragma once

#include <cstdint>

// 0 on entry; 1 after an altitude order was taken, 0 after a refused landing. A fixed-wing
// aircraft gets the short unit data panel and 0 at once.
uint8_t RunUnitDataScreen(int16_t unit);
