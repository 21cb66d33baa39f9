// The keys served while an automatic sequence runs (the computer's turn, a bombardment): message
// delay, animations, smooth movement, sound, map redraw, zoom.
#pragma once

void HandleComputerTurnKeys();
