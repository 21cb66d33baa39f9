// The seam between the platform layer and the two backends (SDL2 for people, headless for tests).
// win32, vfx, sal and media call only these functions; backend/sdl_*.cpp and
// backend/headless*.cpp implement them. Above platform/ only the programs' entry points
// (RequireInput) include this header.
#pragma once

#include <cstdint>

#include "platform/win32/cursor_kinds.h"

namespace backend {

enum class Kind { Sdl, Headless };

// Chooses the backend once: headless when KORVAN_BACKEND=headless, else SDL2. Later calls return
// the kind chosen first. Init is idempotent and also runs on first use of any function below.
Kind Init();
Kind Current();
// Called by a program a person drives (the game), never by the tests and tools that drive the
// layer in-process: run headless, its input can only come from a KORVAN_SCRIPT file, so without
// one the process ends at once with a message and code 97. Under SDL2 it opens the display at
// once, so a machine without one gets its message before the program has done anything.
void RequireInput();

// --- Clock -----------------------------------------------------------------------------------
// Headless: a virtual clock; Sleep advances it, every read advances it by at least 1 ms.
uint32_t TicksMs();
uint64_t PerfCounter();
uint64_t PerfFrequency();
void Sleep(uint32_t ms);

// --- Window and frames -------------------------------------------------------------------------
// Opens the one window, or changes it when it is open: a second call resizes it and switches
// full screen on or off. A null or empty title keeps the title the window has.
bool OpenWindow(const char* title, int width, int height, bool fullscreen);
void CloseWindow();
// The size the open window was last given (the display mode); false when no window is open.
bool DisplaySize(int* width, int* height);
// Desktop size (headless: 1024 x 768 unless KORVAN_DESKTOP=WxH).
void DesktopSize(int* width, int* height);
// Shows one 8-bit frame through a 256-entry RGB palette (768 bytes). SDL2 does no work for a
// frame and palette equal to the ones on screen (an idle screen presents on every pass).
void Present(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette768);
// Count of frames presented since start, the unchanged ones included (scripts wait on it).
uint64_t PresentCount();

// --- Frames at the display's pace --------------------------------------------------------------
// A frame asked for goes out at once when the display's next frame is due (one display refresh,
// a 60th of a second headless, after the last frame that went out). Otherwise it is kept as the
// frame to show, in place of one kept before, and goes out when the next display frame is due
// (PresentIfDue), before the program sleeps, before an input event is handed to it, before a
// message box or a picture, or through FlushPresent. The pixels are read when the frame goes out
// and must stay as they are till then; the palette is copied at once. While a test's input
// script runs or a frame hook is set (headless.h), every frame goes out at once: they look at
// every frame.
void RequestPresent(const uint8_t* pixels, int width, int height, int pitch,
                    const uint8_t* palette768);
bool PresentPending();
void FlushPresent();
void PresentIfDue();
// The backend's clock in microseconds, read without moving the headless clock on.
uint64_t ClockUs();
// Mouse cursors: the system arrow, wait and cross cursors, and colour cursors made from 32-bit
// RGBA pixels (row by row from the top) with a hot spot. The system cursors take the ids of
// cursor_kinds.h (CURSOR_GUNSIGHT shows the cross hair, CURSOR_HOURGLASS the wait cursor).
// CreateCursor returns an id for SetCursorImage, 0 when it cannot be made (then the arrow stays
// usable).
int CreateCursor(const uint8_t* rgba, int width, int height, int hotX, int hotY);
void SetCursorImage(int cursorId);
// The window icon from RGBA pixels (kept for a window opened later).
void SetWindowIcon(const uint8_t* rgba, int width, int height);

// --- Input -------------------------------------------------------------------------------------
// One input event, already in Win32 terms: a message number and its wParam/lParam.
struct InputEvent {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};
// Takes the next waiting input event; false when none is waiting. Never blocks. The headless
// backend advances its script here (see headless.h).
bool PollInput(InputEvent* out);
// State of a virtual key now (Shift for GetAsyncKeyState).
bool KeyDown(int vk);

// --- Message boxes and exit --------------------------------------------------------------------
// Shows a modal message box; returns the Win32 button id (IDOK 1). Headless logs and returns IDOK.
int MessageBox(const char* text, const char* caption, unsigned flags);
// Ends the process with the code; in tests a hook can take the code instead.
[[noreturn]] void Exit(int code);

// --- Sound ---------------------------------------------------------------------------------------
// Plays a file on channel 0..20 at a volume in 1/100 dB (0 full, negative quieter). Returns false
// when the file cannot be played. When it ends, SoundFinished(channel) becomes true once.
bool PlaySound(int channel, const char* path, int volumeCentibels);
void StopSound(int channel);
void SetSoundVolume(int channel, int volumeCentibels);
// True once after the channel's sound ended by itself (polled by the pump).
bool TakeSoundFinished(int channel);
// True once a play found no sound device: every play fails from then on, and the backend has said
// so in one line on stderr.
bool SoundDeviceMissing();

// --- Picture -------------------------------------------------------------------------------------
// Shows a picture file full screen until a key of Enter, Esc or Space, a mouse click, or until
// maxMs passed.
// Returns false when the picture cannot be shown.
bool ShowPicture(const char* path, uint32_t maxMs);

} // namespace backend
