// The waits after battle messages, set by the message-speed preference (PREF_DELAY, 0..4).
#pragma once

#include <cstdint>

// 250 .. 1250 ms by the preference (500 outside 0..4), plus the DelayAdjust setting, at least 20.
void PauseForMessage();
// (p + 1) x 1000 / 6 ms, a negative preference counting as 0.
void ShortPauseForMessage();
// n x p + 1 ms, ended early by a key or a click.
void DelayScaledByMessageSpeed(int16_t n);
// The milliseconds PauseForMessage waits.
uint32_t MessagePauseMs();
