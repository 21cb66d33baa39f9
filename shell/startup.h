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

// --- The program the spine runs -----------------------------------------------------------------
// korvan and hexforge share WinMain and RunGame; each passes what makes it itself.
struct ProgramRec {
    const char* title;         // the system layer's, the window class's and the window's
    const char* name;          // the program's file name, for the messages of a failed start
    uint8_t showIntro;         // 1: the introduction video when the settings ask for it
    uint8_t catchAll;          // 1: whatever escapes the menu still ends the program in order
    void (*readGameSection)(); // the settings' "game" section, read after the display settings
    void (*init)();            // the start-up initialisation of the game state
    void (*runMenu)();         // the main menu; returns when the user quits
    uint8_t sleepAfterPump;    // 1: a 5 ms sleep after the first message pump
    // Called when the main window is closed, before the program ends (null: nothing).
    void (*onWindowClosed)();
};
extern const ProgramRec kKorvanProgram;
// The program under way (kKorvanProgram until WinMain is given another).
extern const ProgramRec* gProgram;

// --- Operations --------------------------------------------------------------------------------
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand,
            const ProgramRec& program = kKorvanProgram);
void RunGame(int showCommand);

void EndSession();
void ShutDownGame();
void ShutDownLayerOnce();
[[noreturn]] void OnLayerExit();

void SetCursorKind(int kind);
void ApplySystemLayerOptions();
