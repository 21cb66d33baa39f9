// The game program's spine: WinMain and RunGame, the cursors, and the orderly end of the program.
// The settings, the screen layout and surfaces, and the timers the start-up sets going have
// headers of their own (startup_settings.h, startup_layout.h, startup_timers.h).
#pragma once

#include <cstdint>

#include "platform/win32/cursor_kinds.h"
#include "platform/win32/win32.h"

// --- Cursors (SetCursorKind takes the CURSOR_* of cursor_kinds.h) --------------------------------
extern HCURSOR gCursorArrow, gCursorGunsight, gCursorHourglass;

// --- Other state -------------------------------------------------------------------------------
constexpr int GAME_ROOT_SIZE = 260;
extern char gGameRoot[GAME_ROOT_SIZE];
extern HWND gMainWindow;
extern uint8_t gComInitialised;
extern int32_t gLayerShutDown;

// --- Operations --------------------------------------------------------------------------------
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
void RunGame(int showCommand);

void EndSession();
void ShutDownGame();
void ShutDownLayerOnce();
[[noreturn]] void OnLayerExit();

void SetCursorKind(int kind);
void ApplySystemLayerOptions();
