// The game's error message box: modal over the main window, with the palette cycling held while
// it is shown.
#pragma once

void ShowErrorBox(const char* caption, const char* text);
