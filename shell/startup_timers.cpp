// Timers 1 and 8 and the palette colour cycling that timer 1 drives: nine ranges of the palette
// (water and fire ramps) move one entry up per step while the battle map's screens have cycling
// on. The game palette itself never changes, so stopping puts it back whole.
#include "shell/startup_timers.h"

#include <cstdio>

#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/startup.h"
#include "shell/startup_data.h"

// Rotates colours within palette ranges, driven by a one-second timer. The tick calls CyclePalette
// only while gPaletteCycling is set, so the timer can run on while cycling is switched on and off.
// Each row holds first, last, count and phase; the phase is running state that a stop leaves
// alone, so cycling later resumes from it. ReadCycleTable may replace rows, phase included.
PaletteCycleRec gCycleRanges[CYCLE_RANGE_COUNT] = {
    {240, 243, 4, 0}, {244, 249, 6, 0}, {250, 255, 6, 0}, {112, 116, 5, 0}, {224, 228, 5, 0},
    {117, 119, 3, 0}, {229, 231, 3, 0}, {120, 127, 8, 0}, {232, 239, 8, 0},
};
uint8_t gPaletteCycling = 0;
int32_t gPaletteCycleCountdown = 0;
uint8_t gPaletteCycleBusy = 0;
UINT_PTR gPaletteTimer = 0;
UINT_PTR gIdleTimer = 0;

static constexpr UINT_PTR PALETTE_TIMER_ID = 1;
static constexpr UINT_PTR IDLE_TIMER_ID = 8;

bool StartPaletteTimer() {
    // A second start keeps the running timer; SetTimer returns 0 on failure, which leaves the next
    // call free to retry.
    if (gPaletteTimer) return true;
    gPaletteTimer = SetTimer(gMainWindow, PALETTE_TIMER_ID, 1000, PaletteTimerTick);
    return gPaletteTimer != 0;
}

void StopPaletteTimer() {
    if (gPaletteTimer) {
        KillTimer(gMainWindow, PALETTE_TIMER_ID);
        gPaletteTimer = 0;
    }
}

void PaletteTimerTick(HWND, UINT, UINT_PTR, DWORD) {
    if (gPaletteCycling) CyclePalette();
}

void CyclePalette() {
    // A call that arrives during a step returns without taking another.
    if (gPaletteCycleBusy) return;
    gPaletteCycleBusy = 1;
    // The countdown stays at 0 once reached, so from then on each call takes a step.
    if (gPaletteCycleCountdown > 0) gPaletteCycleCountdown--;
    if (gPaletteCycling && gPaletteCycleCountdown == 0) {
        for (PaletteCycleRec& range : gCycleRanges) {
            for (int c = range.first; c <= range.last; c++) {
                int t = c + range.phase;
                // With phase 1 in range 240 to 243, colour 243 aims at 244 and wraps by 4 to 240.
                if (t > range.last) t -= range.count;
                // A range whose count does not match its length would aim outside itself.
                if (c < 0 || c > 255 || t < range.first || t > range.last) continue;
                VfxSetPaletteEntry(t, &gGamePalette[c * 3], 0);
            }
            range.phase++;
            if (range.phase >= range.count) range.phase = 0;
        }
    }
    gPaletteCycleBusy = 0;
}

void StartPaletteCycling() {
    if (!gPaletteCycling) {
        gPaletteCycling = 1;
        // A countdown of 1 lets the very next call take a step.
        gPaletteCycleCountdown = 1;
    }
}

void StopPaletteCycling() {
    if (gPaletteCycling) {
        gPaletteCycling = 0;
        UploadPalette();
    }
}

void ReadCycleTable() {
    FILE* f = paths::OpenGameFile("game data\\cycle.dat", "r");
    if (!f) return;
    char line[256];
    // Lines match ranges by position: a malformed line leaves its own range unchanged, and a short
    // file leaves the remaining ones.
    for (PaletteCycleRec& range : gCycleRanges) {
        if (!std::fgets(line, sizeof line, f)) break;
        int first, last, count, phase;
        if (std::sscanf(line, "%d %d %d %d", &first, &last, &count, &phase) != 4) continue;
        auto inByte = [](int v) { return v >= 0 && v <= 255; };
        if (inByte(first) && inByte(last) && inByte(count) && inByte(phase))
            range = {(int16_t)first, (int16_t)last, (int16_t)count, (int16_t)phase};
    }
    std::fclose(f);
}

void StartIdleTimer() {
    // Starting again replaces the timer, as the window and id are the same.
    gIdleTimer = SetTimer(gMainWindow, IDLE_TIMER_ID, 1000, IdleTimerTick);
}

void StopIdleTimers() {
    if (gIdleTimer) {
        KillTimer(gMainWindow, IDLE_TIMER_ID);
        gIdleTimer = 0;
    }
}

void IdleTimerTick(HWND, UINT, UINT_PTR, DWORD) {}
