// The unit review screen: one unit's whole record on a screen of its own, opened by the campaign
// rebuild screen in its review mode.
#pragma once

#include <cstdint>

// Returns 0 on entry and 1 after a change the screen allows; on return the side's order-of-battle
// file is the resident one and the screen's menu is closed.
uint8_t RunUnitDataScreen(int16_t unit);
