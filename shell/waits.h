// The small waits that serve the window messages while time passes: every wait of the game but
// the animation's runs the message pump, so timers and input go on.
#pragma once

#include <cstdint>

void DelayMs(uint32_t ms);
void DelayMsOrKey(uint32_t ms); // ends early on a key (used up) or a click (left for the caller)
void WaitForKeyOrClick();       // the key stays in gLastKey for the caller
// A key typed before is dropped; waits for a key or click and returns the key (0 for a click),
// leaving no key or click pending.
int TakeKeyOrClick();
