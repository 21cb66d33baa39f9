// The game program's spine: WinMain and RunGame, the settings the game reads from
// "game data\VANTORGAME.INI", the screen size and the 640 x 480 layout rows, the drawing surfaces,
// the cursors, timers 1 and 8 with the palette colour cycling, and the orderly end of the program.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"
#include "platform/win32/cursor_kinds.h"
#include "platform/win32/win32.h"

// --- Settings (each held for the whole run, named by its key) ----------------------------------
// "graphics"
extern uint16_t UnitMoveDelay;
extern int32_t Graphdelay;
extern int16_t ShellExpDelay;
extern int16_t ShellExpDelayMulti;
extern int16_t Defaultspeed;
extern int16_t DefaultshotDelay;
extern int16_t MissilesSpeed;
extern int16_t MGspeed;
extern int16_t MGshotDelay;
extern int32_t BattleSoundsLevel;
extern uint8_t UseWindowsCrossHairIcon;
// "screen"
extern int32_t ScreenWidth;
extern uint8_t UseDXInWindows;
extern uint8_t LaunchInFullScreen;
extern uint8_t ShowIntro;
extern uint8_t UseLargeFont;
// "debug"
extern uint8_t FLAGBuildAllTer;
extern uint8_t FLAGDebugFileOn;
extern uint8_t FLAGCheatOn;
// "game"
extern int16_t AIAdjustPercent;
extern uint8_t ShowBlastCircles;
extern int32_t ScrollSensitivity;
extern int32_t ScrollSpeed;
extern int16_t QvrShotgunpercent;
extern int16_t QvrShowIDNos;
extern int16_t QvrInterfaceClick;
extern int32_t DelayAdjust;
extern int16_t QvrRangeCode;
extern uint8_t QvrPlayer0;
extern uint8_t QvrPlayer1;
extern uint8_t QvrScenarioMonth;
extern uint8_t QvrScenarioYear;

// --- Screen geometry
// ------------------------------------------------------------------------------
struct LayoutRectRec {
    int32_t x0, y0, x1, y1; // x1 and y1 exclusive
};
constexpr int LAYOUT_ROW_COUNT = 7;

extern int32_t gScreenWidth, gScreenHeight;       // 640 x 480 before the settings are read
extern int32_t gRequestedWidth, gRequestedHeight; // what setScreenSizes gave (or the desktop)
extern int32_t gLayoutOffsetX, gLayoutOffsetY;    // how far the screen exceeds 640 x 480
extern int16_t gDesktopMode;                      // 2 when ScreenWidth asks for the desktop
extern int32_t gDesktopWidth, gDesktopHeight;     // -1 outside desktop mode
extern int32_t gFullScreenClientWidth, gFullScreenClientHeight, gFrameWidth;
extern LayoutRectRec gLayoutRects[LAYOUT_ROW_COUNT];

// --- Surfaces ----------------------------------------------------------------------------------
extern VfxWindow gDrawWindow, gDisplayWindow, gOverviewWindow;
extern VfxPane gDrawPane, gDisplayPane, gOverviewPane;

// --- Cursors -----------------------------------------------------------------------------------
extern HCURSOR gCursorArrow, gCursorGunsight, gCursorHourglass;

// --- Palette cycling ---------------------------------------------------------------------------
struct PaletteCycleRec {
    int16_t first, last, count, phase;
};
constexpr int CYCLE_RANGE_COUNT = 9;
extern PaletteCycleRec gCycleRanges[CYCLE_RANGE_COUNT];
extern uint8_t gPaletteCycling;
extern int32_t gPaletteCycleCountdown;
extern uint8_t gPaletteCycleBusy;
extern UINT_PTR gPaletteTimer; // timer 1, 0 when not running
extern UINT_PTR gIdleTimer;    // timer 8, 0 when not running

// --- Other state -------------------------------------------------------------------------------
constexpr int GAME_ROOT_SIZE = 260;
extern char gGameRoot[GAME_ROOT_SIZE];
extern HWND gMainWindow;
extern uint8_t gComInitialised;
extern int32_t gLayerShutDown;

// --- Operations --------------------------------------------------------------------------------
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
void RunGame(int showCommand);

void ReadDisplaySettings(); // "graphics", "screen", "debug", then ReadGameSettings
void ReadGameSettings();    // "game": also restores the defaults of the next battle

void ComputeScreenLayout(uint8_t unused);
void CreateScreenSurfaces();
void ReleaseScreenSurfaces();

void EndSession();
void ShutDownGame();
void ShutDownLayerOnce();
[[noreturn]] void OnLayerExit();

bool StartPaletteTimer();
void StopPaletteTimer();
void PaletteTimerTick(HWND window, UINT message, UINT_PTR id, DWORD time);
void CyclePalette();
void StartPaletteCycling();
void StopPaletteCycling();
void ReadCycleTable();

void SetCursorKind(int kind);
void ShowErrorBox(const char* caption, const char* text);
void ApplySystemLayerOptions();

void StartIdleTimer();
void StopIdleTimers();
void IdleTimerTick(HWND window, UINT message, UINT_PTR id, DWORD time);
