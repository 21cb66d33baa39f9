// A question answered by one key: printed in a pane of its own, the screen shown, and the key
// pressed taken (a click answers nothing). The editors' "Y/N" questions go through it.
#pragma once

// The question at (x, y) of the slot's pane, wiped to wipeColour first when the slot holds a
// pane; the text state is put back before the wait. The key in lower case, 0 for a click.
int AskKeyInPane(int slot, int wipeColour, int x, int y, const char* question);
// The wait of such a question once it is shown: the key in lower case, 0 for a click.
int WaitForAnswerKey();
