// The SDL2 backend's clock, its start of the video subsystem (with the message a machine without
// a display gets, also when SDL would fall back to a driver that shows nothing), the desktop size
// and message boxes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/backend_internal.h"
#include "platform/win32/win32.h"

namespace {

enum class VideoState { Untried, Ready, Failed };
VideoState gVideo = VideoState::Untried;
std::string gVideoFailure; // why the video subsystem is not there

// SDL's drivers that show nothing. Without a display SDL falls back to them, and the program would
// run unseen for ever; they serve only when one is asked for by name (SDL_VIDEODRIVER).
bool IsInvisibleDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        gVideo = VideoState::Failed;
        gVideoFailure = SDL_GetError();
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Asked for by name through SDL_VIDEODRIVER or the hint of the same name (SDL reads both).
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (IsInvisibleDriver(driver) && (asked == nullptr || *asked == 0)) {
        gVideoFailure = std::string("no display was found (SDL offered only its \"") + driver +
                        "\" driver, which shows nothing)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        gVideo = VideoState::Failed;
        return;
    }
    gVideo = VideoState::Ready;
}

} // namespace

namespace backend::detail {

uint32_t SdlTicksMs() {
    return SDL_GetTicks();
}

uint64_t SdlPerfCounter() {
    return SDL_GetPerformanceCounter();
}

uint64_t SdlClockUs() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    if (frequency == 0) return uint64_t(SDL_GetTicks()) * 1000;
    const uint64_t ticks = SDL_GetPerformanceCounter();
    return ticks / frequency * 1000000 + ticks % frequency * 1000000 / frequency;
}

uint64_t SdlPerfFrequency() {
    return SDL_GetPerformanceFrequency();
}

// The desktop is answered while the program sleeps (a long animation sleeps between its frames
// and serves no input): the events are moved into SDL's queue and stay there for PollInput.
void SdlSleep(uint32_t ms) {
    if (SdlWindowHandle() != nullptr) SDL_PumpEvents();
    SDL_Delay(ms);
}

bool SdlEnsureVideo(bool required) {
    if (gVideo == VideoState::Untried) StartVideo();
    if (gVideo == VideoState::Ready) return true;
    if (required) {
        std::fprintf(stderr,
                     "Cannot open a display: %s.\n"
                     "Run this program on a desktop, or without one headless with a script of "
                     "its input: KORVAN_BACKEND=headless KORVAN_SCRIPT=FILE (see README, Running "
                     "a program headless).\n",
                     gVideoFailure.c_str());
        std::exit(1);
    }
    return false;
}

void SdlDesktopSize(int* width, int* height) {
    SdlEnsureVideo(true);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        *width = mode.w;
        *height = mode.h;
    } else {
        *width = 1024;
        *height = 768;
    }
}

// The buttons of the Win32 box types the programs use; the last one answers Esc.
int SdlMessageBox(const char* text, const char* caption, unsigned flags) {
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    unsigned icon = flags & 0xF0;
    if (icon == MB_ICONERROR)
        kind = SDL_MESSAGEBOX_ERROR;
    else if (icon == MB_ICONWARNING)
        kind = SDL_MESSAGEBOX_WARNING;
    SDL_MessageBoxButtonData buttons[2];
    int count = 1;
    const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    const Uint32 esc = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        buttons[0] = {enter, IDOK, "OK"};
        buttons[1] = {esc, IDCANCEL, "Cancel"};
        count = 2;
        break;
    case MB_YESNO:
        buttons[0] = {enter, IDYES, "Yes"};
        buttons[1] = {esc, IDNO, "No"};
        count = 2;
        break;
    default:
        buttons[0] = {enter | esc, IDOK, "OK"};
        break;
    }
    if (SdlEnsureVideo(false)) {
        SDL_MessageBoxData box{
            kind,   static_cast<SDL_Window*>(SdlWindowHandle()), caption, text, count, buttons,
            nullptr};
        int chosen = 0;
        // Closing the box without a button answers as Esc does.
        if (SDL_ShowMessageBox(&box, &chosen) == 0)
            return chosen > 0 ? chosen : buttons[count - 1].buttonid;
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return buttons[0].buttonid;
}

} // namespace backend::detail
