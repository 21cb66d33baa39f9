// The headless backend without its input script: the virtual clock, the window and frame that
// tests inspect, message boxes and free lines logged, cursors recorded, pictures logged, and the
// exit hook. backend.cpp calls into it when KORVAN_BACKEND=headless; headless_script.cpp holds
// the input steps.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/audio_internal.h"
#include "platform/backend/backend_internal.h"
#include "platform/backend/headless.h"
#include "platform/backend/png.h"
#include "platform/win32/win32.h"

namespace {

// Keeps one global record of what a program without a display has done. The backend::detail
// functions write it as the program opens windows, presents frames, sleeps or shows boxes, and the
// headless functions let a test read it or set hooks and held keys. Time is a counter that moves
// on ticks, performance reads, sleeps and pictures. The three frame readers flush a kept frame
// first, so they can change the state they report.
constexpr int KEY_COUNT = 256;
constexpr int FIRST_CURSOR_ID = 16; // below are the system cursors

// Reset assigns a fresh HeadlessStateRec{}, which zeroes the members without an initialiser; a
// constructor that left them out would end that.
struct HeadlessStateRec {
    uint64_t clockUs;
    bool windowOpen;
    int windowWidth, windowHeight;
    bool fullscreen;
    std::string title;
    int windowOpenCount;
    int frameWidth, frameHeight;
    std::vector<uint8_t> frame;
    // Holds 768 bytes from the start, so LastPalette has its full size before a frame is
    // presented.
    std::vector<uint8_t> palette = std::vector<uint8_t>(768, 0);
    std::vector<std::string> messageBoxes;
    std::vector<std::string> lines;
    std::vector<std::string> pictures;
    headless::ExitHook exitHook;
    headless::FrameHook frameHook;
    bool keys[KEY_COUNT];
    int cursor;
    int nextCursorId = FIRST_CURSOR_ID;
    int iconWidth, iconHeight;
};

HeadlessStateRec gHeadless;

// Every read moves the clock on by 1 ms, so loops that spin on the clock end.
uint64_t ReadClockUs() {
    gHeadless.clockUs += 1000;
    return gHeadless.clockUs;
}

} // namespace

namespace backend::detail {

// Unlike the tick and counter reads, this leaves the clock where it is, so the frame pacing can
// ask the time without making a frame due.
uint64_t HeadlessClockUs() {
    return gHeadless.clockUs;
}

bool HeadlessWatchesEveryFrame() {
    return gHeadless.frameHook != nullptr || HeadlessScriptActive();
}

// From a clock of 0 the first call returns 1 and the second 2.
uint32_t HeadlessTicksMs() {
    return uint32_t(ReadClockUs() / 1000);
}

uint64_t HeadlessPerfCounter() {
    return ReadClockUs();
}

void HeadlessSleep(uint32_t ms) {
    // Widened before multiplying: 5000000 ms is 5000000000 us, which does not fit in 32 bits.
    gHeadless.clockUs += uint64_t(ms) * 1000;
}

bool HeadlessOpenWindow(const char* title, int width, int height, bool fullscreen) {
    gHeadless.windowOpen = true;
    gHeadless.windowWidth = width;
    gHeadless.windowHeight = height;
    gHeadless.fullscreen = fullscreen;
    gHeadless.title = title;
    ++gHeadless.windowOpenCount;
    return true;
}

// Size, title and open count stay, so WindowState still fills them in while returning false.
void HeadlessCloseWindow() {
    gHeadless.windowOpen = false;
}

// KORVAN_DESKTOP=WxH lets a test pretend another desktop; anything unreadable gives 1024 x 768.
void HeadlessDesktopSize(int* width, int* height) {
    *width = 1024;
    *height = 768;
    const char* text = std::getenv("KORVAN_DESKTOP");
    int w = 0, h = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "1280x720" converts two items and is taken, "1280x720p"
    // converts three and is refused.
    if (text != nullptr && std::sscanf(text, "%dx%d%c", &w, &h, &tail) == 2 && w > 0 && h > 0 &&
        w <= 16384 && h <= 16384) {
        *width = w;
        *height = h;
    }
}

void HeadlessPresent(const uint8_t* pixels, int width, int height, int pitch,
                     const uint8_t* palette) {
    gHeadless.frameWidth = width;
    gHeadless.frameHeight = height;
    gHeadless.frame.resize(size_t(width) * size_t(height));
    // Rows are pitch bytes apart in the source but width bytes apart here, so the padding is
    // dropped.
    for (int y = 0; y < height; ++y)
        std::memcpy(gHeadless.frame.data() + size_t(y) * width, pixels + size_t(y) * pitch,
                    size_t(width));
    gHeadless.palette.assign(palette, palette + 768);
    // Runs last, when frame, size and palette all belong to the new frame. A hook may call
    // LastFrame, as Send clears the pending flag before presenting and the flush then finds
    // nothing.
    if (gHeadless.frameHook) gHeadless.frameHook();
}

bool HeadlessKeyDown(int vk) {
    if (vk < 0 || vk >= KEY_COUNT) return false;
    if (vk == VK_SHIFT)
        return gHeadless.keys[VK_SHIFT] || gHeadless.keys[VK_LSHIFT] || gHeadless.keys[VK_RSHIFT];
    return gHeadless.keys[vk];
}

// Answers IDOK at once whatever buttons were asked for, so a box never holds up a run.
int HeadlessMessageBox(const char* text, const char* caption, unsigned) {
    gHeadless.messageBoxes.push_back(std::string(caption) + ": " + text);
    return IDOK;
}

// The file is opened just to see that it can be; when it cannot, nothing is logged and the clock
// stays put.
bool HeadlessShowPicture(const char* path, uint32_t maxMs) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    gHeadless.pictures.push_back(std::string(path) + " " + std::to_string(maxMs));
    HeadlessSleep(maxMs);
    return true;
}

int HeadlessCreateCursor(int, int) {
    return gHeadless.nextCursorId++;
}

void HeadlessSetCursor(int cursorId) {
    gHeadless.cursor = cursorId;
}

void HeadlessSetWindowIcon(int width, int height) {
    gHeadless.iconWidth = width;
    gHeadless.iconHeight = height;
}

void HeadlessExit(int code) {
    // Flushed before the hook, because a hook that throws never reaches std::exit.
    std::fflush(stdout);
    std::fflush(stderr);
    if (gHeadless.exitHook != nullptr) gHeadless.exitHook(code);
    std::exit(code);
}

} // namespace backend::detail

namespace headless {

void Reset() {
    backend::Init();
    gHeadless = HeadlessStateRec{};
    backend::detail::ResetHeadlessScript();
    backend::detail::ResetHeadlessAudio();
    // Drops a frame still waiting, which the next LastFrame would otherwise flush into the fresh
    // state.
    backend::detail::ResetFramePace();
}

// A frame kept to go out at the next display frame is the one a test looks at.
const std::vector<uint8_t>& LastFrame(int* width, int* height) {
    // Must come before the sizes are read, since it may replace them. A waiting frame is kept as a
    // pointer to the caller's pixels, so that buffer must still be alive here.
    backend::FlushPresent();
    if (width) *width = gHeadless.frameWidth;
    if (height) *height = gHeadless.frameHeight;
    return gHeadless.frame;
}

const std::vector<uint8_t>& LastPalette() {
    backend::FlushPresent();
    return gHeadless.palette;
}

bool WriteLastFramePng(const char* path) {
    backend::FlushPresent();
    if (gHeadless.frame.empty()) return false;
    return backend::WritePng8(path, gHeadless.frame.data(), gHeadless.frameWidth,
                              gHeadless.frameHeight, gHeadless.frameWidth,
                              gHeadless.palette.data());
}

// The picture log is left alone; Reset empties it.
void ClearLogs() {
    gHeadless.messageBoxes.clear();
    gHeadless.lines.clear();
}

const std::vector<std::string>& MessageBoxLog() {
    return gHeadless.messageBoxes;
}

void LogLine(const std::string& line) {
    gHeadless.lines.push_back(line);
}

const std::vector<std::string>& Lines() {
    return gHeadless.lines;
}

void SetFrameHook(FrameHook hook) {
    gHeadless.frameHook = hook;
}

void SetExitHook(ExitHook hook) {
    gHeadless.exitHook = hook;
}

void ThrowingExitHook(int code) {
    throw ExitCalled{code};
}

void SetKeyDown(int vk, bool down) {
    if (vk >= 0 && vk < KEY_COUNT) gHeadless.keys[vk] = down;
}

bool WindowState(int* width, int* height, bool* fullscreen, std::string* title) {
    if (width) *width = gHeadless.windowWidth;
    if (height) *height = gHeadless.windowHeight;
    if (fullscreen) *fullscreen = gHeadless.fullscreen;
    if (title) *title = gHeadless.title;
    return gHeadless.windowOpen;
}

int WindowOpenCount() {
    return gHeadless.windowOpenCount;
}

int CurrentCursor() {
    return gHeadless.cursor;
}

void WindowIconSize(int* width, int* height) {
    if (width) *width = gHeadless.iconWidth;
    if (height) *height = gHeadless.iconHeight;
}

const std::vector<std::string>& PictureLog() {
    return gHeadless.pictures;
}

} // namespace headless
