// One-line notes on the message bar of the map screens: the orders screen's refusals and
// questions, the deployment screen's and its map view's notes.
#pragma once

// The bar wiped, the text at (x, y) and the screen presented, then held for ms (0: not held). A
// question (serveWindow false) is presented without serving the window, or the key that answers
// it would be taken before the question reads it.
void ShowBarMessage(const char* text, int x, int y, int ms, bool serveWindow = true);
