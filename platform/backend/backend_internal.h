// The seam inside the backend folder: backend.cpp hands each call of backend.h to the SDL2 half
// (sdl_*.cpp) or the headless half (headless_*.cpp). Only this folder, its tests and the
// benchmarks include it.
#pragma once

#include <cstdint>

#include "platform/backend/backend.h"

namespace backend::detail {

// --- SDL2 ----------------------------------------------------------------------------------------
uint32_t SdlTicksMs();
uint64_t SdlPerfCounter();
uint64_t SdlPerfFrequency();
void SdlSleep(uint32_t ms);
bool SdlOpenWindow(const char* title, int width, int height, bool fullscreen);
void SdlCloseWindow();
void SdlDesktopSize(int* width, int* height);
void SdlPresent(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette);
bool SdlPollInput(InputEvent* out);
bool SdlKeyDown(int vk);
int SdlMessageBox(const char* text, const char* caption, unsigned flags);
bool SdlShowPicture(const char* path, uint32_t maxMs);
int SdlCreateCursor(const uint8_t* rgba, int width, int height, int hotX, int hotY);
void SdlSetCursor(int cursorId);
void SdlSetWindowIcon(const uint8_t* rgba, int width, int height);
// Between the SDL files: video started (false, or the process ends when required, after a
// message), the frame pixel under a window point, drawing the last frame again after the window
// changed, and the native window (an SDL_Window*, nullptr when none).
bool SdlEnsureVideo(bool required);
void SdlWindowPointToFrame(int windowX, int windowY, int* frameX, int* frameY);
void SdlRedraw();
void* SdlWindowHandle();
// Microseconds since SDL started, and the refresh of the window's display (60 when unknown).
uint64_t SdlClockUs();
int SdlRefreshHz();
// Frames converted and uploaded by SdlPresent (a frame equal to the one shown is not).
uint64_t SdlUploadCount();
// The frame's pixels as opaque ARGB through the palette, width * height values without padding:
// what the SDL2 backend uploads for each presented frame.
void FrameToArgb(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette768,
                 uint32_t* out);
// The frame through colours (256 32-bit pixel values) scaled by nearest neighbour to fill
// outW x outH pixels at out, outPitchBytes a row: each output pixel takes the source pixel under
// its centre; a whole factor is a plain repeat of pixels and rows.
void ScaleFrameNearest(const uint8_t* pixels, int width, int height, int pitch,
                       const uint32_t* colours, uint32_t* out, int outW, int outH,
                       int outPitchBytes);

// True when an OpenGL renderer string (GL_RENDERER) names one that draws on the processor
// (Mesa's llvmpipe, softpipe or swrast), though SDL reports it accelerated.
bool IsSoftwareGlRenderer(const char* glRenderer);

// --- Headless ------------------------------------------------------------------------------------
uint32_t HeadlessTicksMs();
uint64_t HeadlessPerfCounter();
void HeadlessSleep(uint32_t ms);
bool HeadlessOpenWindow(const char* title, int width, int height, bool fullscreen);
void HeadlessCloseWindow();
void HeadlessDesktopSize(int* width, int* height);
void HeadlessPresent(const uint8_t* pixels, int width, int height, int pitch,
                     const uint8_t* palette);
bool HeadlessPollInput(InputEvent* out);
bool HeadlessKeyDown(int vk);
int HeadlessMessageBox(const char* text, const char* caption, unsigned flags);
bool HeadlessShowPicture(const char* path, uint32_t maxMs);
int HeadlessCreateCursor(int width, int height);
void HeadlessSetCursor(int cursorId);
void HeadlessSetWindowIcon(int width, int height);
[[noreturn]] void HeadlessExit(int code);
// The virtual clock now, not moved on by the reading.
uint64_t HeadlessClockUs();
// True while a test or a KORVAN_SCRIPT file has given input steps (until the next Reset).
bool HeadlessScriptActive();
// True while something watches every frame: a script (its waits count frames, its button steps
// look at them) or a test's frame hook.
bool HeadlessWatchesEveryFrame();
// Forgets a frame kept to go out later (the headless state starts again).
void ResetFramePace();
// Loads KORVAN_SCRIPT when it names a file (called once by Init in headless mode); a bad script
// ends the process with code 97 after its message.
void HeadlessLoadScriptFromEnvironment();
// Ends the process with code 97, after a message naming KORVAN_SCRIPT, when no script was loaded
// from it.
void HeadlessRequireScript();
void ResetHeadlessScript();

// The frame rectangle inside a window of windowW x windowH that keeps the frame's aspect, centred,
// and the way back from window to frame coordinates (clamped to the frame).
struct LetterboxRec {
    int x, y, width, height;
};
LetterboxRec LetterboxRect(int windowW, int windowH, int frameW, int frameH);
void WindowToFrame(const LetterboxRec& box, int frameW, int frameH, int windowX, int windowY,
                   int* frameX, int* frameY);

} // namespace backend::detail
