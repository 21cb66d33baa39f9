// The main window procedure: turns key and mouse messages into the input globals (shell/input.h)
// and hands the sound channels' notifications to the sound channels (shell/sound.h).
#pragma once

#include "platform/win32/win32.h"

LRESULT GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
