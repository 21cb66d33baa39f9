// Frames shown at the display's pace: the game asks for a present after every step it draws (the
// computer's turn thousands of times), the display shows one frame a refresh. A frame asked for
// between two refreshes is kept and goes out at the next one, or sooner when the program sleeps,
// reads input or shows a box (backend.cpp calls FlushPresent there).
#include <cstring>

#include "platform/backend/backend_internal.h"

namespace backend {

namespace {

constexpr uint64_t HEADLESS_REFRESH_HZ = 60;

struct FramePaceRec {
    bool pending;
    const uint8_t* pixels;
    int width, height, pitch;
    uint8_t palette[768];
    bool sentOnce;
    uint64_t lastSentUs; // when the last frame went out
};

FramePaceRec gPace;

uint64_t FramePeriodUs() {
    if (Current() == Kind::Headless) return 1000000 / HEADLESS_REFRESH_HZ;
    const int hz = detail::SdlRefreshHz();
    return 1000000 / uint64_t(hz > 0 ? hz : 60);
}

// True when the display has shown a refresh since the last frame went out (a clock set back, as
// the headless one is by a test's reset, counts as due).
bool FrameDue(uint64_t now) {
    return !gPace.sentOnce || now < gPace.lastSentUs || now - gPace.lastSentUs >= FramePeriodUs();
}

void Send(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette,
          uint64_t now) {
    gPace.pending = false;
    gPace.sentOnce = true;
    gPace.lastSentUs = now;
    Present(pixels, width, height, pitch, palette);
}

} // namespace

uint64_t ClockUs() {
    return Current() == Kind::Headless ? detail::HeadlessClockUs() : detail::SdlClockUs();
}

void RequestPresent(const uint8_t* pixels, int width, int height, int pitch,
                    const uint8_t* palette768) {
    if (pixels == nullptr || palette768 == nullptr || width <= 0 || height <= 0 || pitch < width)
        return;
    const uint64_t now = ClockUs();
    if (FrameDue(now) || (Current() == Kind::Headless && detail::HeadlessWatchesEveryFrame())) {
        Send(pixels, width, height, pitch, palette768, now);
        return;
    }
    gPace.pending = true;
    gPace.pixels = pixels;
    gPace.width = width;
    gPace.height = height;
    gPace.pitch = pitch;
    std::memcpy(gPace.palette, palette768, sizeof gPace.palette);
}

bool PresentPending() {
    return gPace.pending;
}

void FlushPresent() {
    if (gPace.pending)
        Send(gPace.pixels, gPace.width, gPace.height, gPace.pitch, gPace.palette, ClockUs());
}

void PresentIfDue() {
    if (!gPace.pending) return;
    const uint64_t now = ClockUs();
    if (FrameDue(now))
        Send(gPace.pixels, gPace.width, gPace.height, gPace.pitch, gPace.palette, now);
}

namespace detail {

void ResetFramePace() {
    gPace = FramePaceRec{};
}

} // namespace detail

} // namespace backend
