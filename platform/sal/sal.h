// The system abstraction library: start-up with the exit callback, the main window, the hand-over
// of the window procedure, the message pump, options and shutdown. Outside start-up and the end
// the game calls only SalPumpMessages, from every wait and screen loop.
#pragma once

#include "platform/win32/win32.h"

using SalExitCallback = void (*)();

// Non-zero on success. The callback ends the process; the layer calls it once the main window
// has been destroyed (WM_CLOSE's default processing) or the backend's window was closed.
int SalStartup(HINSTANCE instance, const char* title, int reserved, SalExitCallback onExit);
// Creates the main window from the class record (its title, its icon) and opens the backend
// window; 0 on failure.
HWND SalCreateMainWindow(const WNDCLASSEXA* windowClass);
void SalSetWindowProcedure(WNDPROC proc);
// Serves every waiting message of the thread (input, timers, posted messages) and returns
// without waiting for new ones. A frame asked for goes out here when the display's next frame is
// due. Outside a wait, a call less than a millisecond after the last one served serves nothing
// (the computer's turn calls it after every step, and asking the desktop costs more than the
// step); the headless backend serves every call, its input being a queue in memory.
void SalPumpMessages();
// Marks a wait of the game (a delay): the frame asked for goes out at once, and the pump serves
// every call until the wait ends. Waits nest.
struct SalWait {
    SalWait();
    ~SalWait();
    SalWait(const SalWait&) = delete;
    SalWait& operator=(const SalWait&) = delete;
};
// Called at the start of every SalPumpMessages when set; the benchmarks time the gaps with it.
extern void (*gSalPumpHook)();
void SalSetOption(int option, int value);
void SalApplyOptions();
void SalShutdown();
// Ends the process with the code. Every way out of the programs goes through here, so the headless
// backend's exit hook lets a test see the code instead of the test runner ending.
[[noreturn]] void SalExit(int code);
// The main window made by SalCreateMainWindow (nullptr before).
HWND SalMainWindow();
