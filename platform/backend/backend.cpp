// backend.h's calls handed to the SDL2 or the headless half, whichever Init chose from
// KORVAN_BACKEND. The sound calls have their own chooser (audio_select.cpp).
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/backend_internal.h"

namespace backend {

namespace {

// Latches the choice of backend: nothing here clears it, so a change to KORVAN_BACKEND after the
// first call has no effect.
bool gChosen = false;
Kind gKind = Kind::Sdl;
// Counts the frames Present accepted; a call refused for bad arguments leaves it as it was.
uint64_t gPresents = 0;
bool gWindowOpen = false;
// Kept after CloseWindow, so the last size can still be read when no window is open.
int gDisplayWidth = 0, gDisplayHeight = 0;
std::string gTitle = "korvan";

// Asks Init rather than reading gKind, so whichever call comes first makes the choice before it is
// routed.
bool Headless() {
    return Init() == Kind::Headless;
}

} // namespace

Kind Init() {
    if (gChosen) return gKind;
    // Set before the script is loaded, so a call that comes back to Init during loading returns at
    // once instead of loading again.
    gChosen = true;
    const char* choice = std::getenv("KORVAN_BACKEND");
    // The match is exact and case-sensitive: unset, empty or "Headless" all give SDL2.
    gKind =
        (choice != nullptr && std::strcmp(choice, "headless") == 0) ? Kind::Headless : Kind::Sdl;
    if (gKind == Kind::Headless) detail::HeadlessLoadScriptFromEnvironment();
    return gKind;
}

Kind Current() {
    return Init();
}

void RequireInput() {
    if (Init() == Kind::Headless)
        detail::HeadlessRequireScript();
    else
        detail::SdlEnsureVideo(true);
}

uint32_t TicksMs() {
    return Headless() ? detail::HeadlessTicksMs() : detail::SdlTicksMs();
}

uint64_t PerfCounter() {
    return Headless() ? detail::HeadlessPerfCounter() : detail::SdlPerfCounter();
}

// The virtual clock counts microseconds.
uint64_t PerfFrequency() {
    return Headless() ? 1000000u : detail::SdlPerfFrequency();
}

void Sleep(uint32_t ms) {
    FlushPresent(); // the frame shows while the program sleeps
    if (Headless())
        detail::HeadlessSleep(ms);
    else
        detail::SdlSleep(ms);
}

bool OpenWindow(const char* title, int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) return false;
    // The title is stored before the window opens, so it stays for the next attempt even if this
    // one fails.
    if (title != nullptr && *title != 0) gTitle = title;
    // A kept frame goes out before the window changes size or mode.
    FlushPresent();
    bool open = Headless() ? detail::HeadlessOpenWindow(gTitle.c_str(), width, height, fullscreen)
                           : detail::SdlOpenWindow(gTitle.c_str(), width, height, fullscreen);
    // A failed call changes neither the recorded size nor the open flag, so a window that was
    // already open still counts as open.
    if (open) {
        gWindowOpen = true;
        gDisplayWidth = width;
        gDisplayHeight = height;
    }
    return open;
}

void CloseWindow() {
    detail::ResetFramePace(); // a frame kept for the window goes with it
    if (Headless())
        detail::HeadlessCloseWindow();
    else
        detail::SdlCloseWindow();
    gWindowOpen = false;
}

// Either pointer may be null. The sizes are written even when the result is false: 0 x 0 before
// the first successful open, afterwards the last size.
bool DisplaySize(int* width, int* height) {
    if (width) *width = gDisplayWidth;
    if (height) *height = gDisplayHeight;
    return gWindowOpen;
}

void DesktopSize(int* width, int* height) {
    // Locals give the backend valid pointers even when the caller passes null for one.
    int w = 0, h = 0;
    if (Headless())
        detail::HeadlessDesktopSize(&w, &h);
    else
        detail::SdlDesktopSize(&w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

// The pitch is the step from row to row and may include padding: for width 640 a pitch of 656 is
// accepted, 639 refused.
void Present(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette768) {
    if (pixels == nullptr || palette768 == nullptr || width <= 0 || height <= 0 || pitch < width)
        return;
    if (Headless())
        detail::HeadlessPresent(pixels, width, height, pitch, palette768);
    else
        detail::SdlPresent(pixels, width, height, pitch, palette768);
    ++gPresents;
}

uint64_t PresentCount() {
    return gPresents;
}

int CreateCursor(const uint8_t* rgba, int width, int height, int hotX, int hotY) {
    // Sides of 1 to 256 pixels are accepted; 0 is the failure id.
    if (rgba == nullptr || width <= 0 || height <= 0 || width > 256 || height > 256) return 0;
    return Headless() ? detail::HeadlessCreateCursor(width, height)
                      : detail::SdlCreateCursor(rgba, width, height, hotX, hotY);
}

void SetCursorImage(int cursorId) {
    if (Headless())
        detail::HeadlessSetCursor(cursorId);
    else
        detail::SdlSetCursor(cursorId);
}

void SetWindowIcon(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > 256 || height > 256) return;
    if (Headless())
        detail::HeadlessSetWindowIcon(width, height);
    else
        detail::SdlSetWindowIcon(rgba, width, height);
}

bool PollInput(InputEvent* out) {
    if (out == nullptr) return false;
    // A poll that finds no event leaves a kept frame waiting, so polling in a loop does not defeat
    // the frame pacing.
    const bool taken = Headless() ? detail::HeadlessPollInput(out) : detail::SdlPollInput(out);
    // The person answers the frame they see: it goes out before their input is served.
    if (taken) FlushPresent();
    return taken;
}

bool KeyDown(int vk) {
    return Headless() ? detail::HeadlessKeyDown(vk) : detail::SdlKeyDown(vk);
}

int MessageBox(const char* text, const char* caption, unsigned flags) {
    if (text == nullptr) text = "";
    if (caption == nullptr) caption = "";
    FlushPresent();
    return Headless() ? detail::HeadlessMessageBox(text, caption, flags)
                      : detail::SdlMessageBox(text, caption, flags);
}

void Exit(int code) {
    // HeadlessExit never returns, so std::exit below is reached only under SDL2.
    if (Headless()) detail::HeadlessExit(code);
    std::exit(code);
}

bool ShowPicture(const char* path, uint32_t maxMs) {
    if (path == nullptr) return false;
    FlushPresent();
    return Headless() ? detail::HeadlessShowPicture(path, maxMs)
                      : detail::SdlShowPicture(path, maxMs);
}

} // namespace backend
