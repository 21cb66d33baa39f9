// Combat messages in the message pane: the pane cleared, the text in the alert colour, the frame
// presented, the ink back to ordinary text. The fire, damage and assault rules use them; the
// waits after them are the callers' (message_pause.h).
#pragma once

#include <cstdint>

// Clears the message pane first.
void ShowCombatMessage(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Adds a line to what the pane shows.
void AddCombatLine(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same in another ink (a palette index), then the alert ink again.
void AddCombatLineInk(int ink, int x, int y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Continues the last line.
void AppendCombatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
