// Timers 1 and 8 and the palette colour cycling timer 1 drives: nine ranges of the palette move
// one entry per step while cycling is on.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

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

bool StartPaletteTimer();
void StopPaletteTimer();
void PaletteTimerTick(HWND window, UINT message, UINT_PTR id, DWORD time);
void CyclePalette();
void StartPaletteCycling();
void StopPaletteCycling();
void ReadCycleTable();

void StartIdleTimer();
void StopIdleTimers();
void IdleTimerTick(HWND window, UINT message, UINT_PTR id, DWORD time);
