// What the window layer's files share with each other and with the system layer (sal): the
// window input goes to, gathering and taking queued messages, window creation straight from a
// class record, timers of a destroyed window, and the pixels of a loaded icon.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

namespace win32 {

// Backend input is posted to this window (nullptr: the oldest window still alive).
void SetInputWindow(HWND window);
HWND InputWindow();

// Moves waiting backend input into the queue, posts due timers and runs the pump hook.
// PeekMessageA does this before each look at the queue; SalPumpMessages once per call.
void GatherMessages();
// Takes (or looks at) the first queued message that passes the filters, without gathering.
BOOL TakeQueuedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag);
// Drops the queued messages of a window (it was destroyed) or one timer's WM_TIMER.
void DropQueuedMessages(HWND window);
void DropQueuedTimer(HWND window, UINT_PTR id);
bool TimerQueued(HWND window, UINT_PTR id);
// The clock reading of the last gathering, for message times (reading again would move the
// headless clock).
DWORD LastGatherTime();

// Timers: post the due ones; forget those of a window.
void PostDueTimers(DWORD now);
void KillWindowTimers(HWND window);

// A window of the class described by the record, registered or not; nullptr on failure.
HWND CreateWindowOfClass(const WNDCLASSEXA* windowClass, const char* title, int width, int height);

// The RGBA pixels of an icon or cursor made by LoadImageA; false for other handles.
bool ImagePixels(HANDLE image, const uint8_t** rgba, int* width, int* height);

} // namespace win32
