// The one-line messages of the end-of-turn steps: the message pane cleared, the text in the
// alert colour at a pane position, the frame presented; the ink is put back afterwards.
#pragma once

void ShowTurnMessage(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
