// The small waits that serve the window messages while time passes: every wait of the game but
// the animation's runs the message pump, so timers and input go on.
#pragma once

#include <cstdint>

void DelayMs(uint32_t ms);
void DelayMsOrKey(uint32_t ms); // ends early on a key (used up) or a click (left for the caller)
void WaitForKeyOrClick();       // the key stays in gLastKey for the caller
