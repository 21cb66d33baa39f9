// The system layer: the exit callback, the main window and its backend window, the hand-over of
// the window procedure, the pump and the options. The pump serves what waits and returns; when
// the main window has been destroyed (WM_CLOSE's default processing) it calls the exit callback.
// The program's exit and the toolkit's button locator are handed on to the backend.
#include "platform/sal/sal.h"

#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/sal/button_locator.h"
#include "platform/win32/win32_internal.h"

namespace {

constexpr int OPTION_COUNT = 16;
constexpr int MAX_MESSAGES_PER_PUMP = 10000; // a procedure that posts to itself cannot hold it
constexpr uint64_t PUMP_INTERVAL_US = 1000;  // the least time between two pumps outside waits

struct SalStateRec {
    bool started;
    SalExitCallback onExit;
    HWND mainWindow;
    bool mainWindowAlive;
    bool backendWindowOpen;
    bool exiting;
    int options[OPTION_COUNT];
    int waits; // SalWait scopes open
    bool pumpedOnce;
    uint64_t lastPumpUs; // when a pump last served the messages
};

SalStateRec gSal;

void CheckMainWindowEnded() {
    if (!gSal.mainWindowAlive || IsWindow(gSal.mainWindow)) return;
    gSal.mainWindowAlive = false;
    if (gSal.exiting) return;
    gSal.exiting = true;
    // The callback may leave by an exception (a test's exit hook): the flag goes back either way.
    struct ClearOnLeave {
        ~ClearOnLeave() { gSal.exiting = false; }
    } clear;
    if (gSal.onExit != nullptr) gSal.onExit();
}

// True when this call serves the messages: always in a wait or headless, else once a millisecond.
bool PumpServes() {
    if (gSal.waits > 0 || backend::Current() == backend::Kind::Headless) return true;
    const uint64_t now = backend::ClockUs();
    if (gSal.pumpedOnce && now >= gSal.lastPumpUs && now - gSal.lastPumpUs < PUMP_INTERVAL_US)
        return false;
    gSal.pumpedOnce = true;
    gSal.lastPumpUs = now;
    return true;
}

} // namespace

SalWait::SalWait() {
    ++gSal.waits;
    backend::FlushPresent();
}

SalWait::~SalWait() {
    --gSal.waits;
}

int SalStartup(HINSTANCE, const char*, int, SalExitCallback onExit) {
    backend::Init();
    gSal.started = true;
    gSal.onExit = onExit;
    return 1;
}

HWND SalCreateMainWindow(const WNDCLASSEXA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) return nullptr;
    // A second main window replaces the first without ending the program.
    if (gSal.mainWindowAlive) {
        gSal.mainWindowAlive = false;
        DestroyWindow(gSal.mainWindow);
    }
    int width = 0, height = 0;
    backend::DesktopSize(&width, &height);
    HWND window =
        win32::CreateWindowOfClass(windowClass, windowClass->lpszClassName, width, height);
    if (window == nullptr) return nullptr;
    if (!backend::OpenWindow(windowClass->lpszClassName, width, height, false)) {
        DestroyWindow(window);
        return nullptr;
    }
    gSal.backendWindowOpen = true;
    const uint8_t* rgba = nullptr;
    int iconWidth = 0, iconHeight = 0;
    if (win32::ImagePixels(windowClass->hIcon, &rgba, &iconWidth, &iconHeight))
        backend::SetWindowIcon(rgba, iconWidth, iconHeight);
    gSal.mainWindow = window;
    gSal.mainWindowAlive = true;
    win32::SetInputWindow(window);
    return window;
}

void SalSetWindowProcedure(WNDPROC proc) {
    if (gSal.mainWindowAlive) SetWindowProcedure(gSal.mainWindow, proc);
}

void (*gSalPumpHook)() = nullptr;

void SalPumpMessages() {
    if (gSalPumpHook) gSalPumpHook();
    backend::PresentIfDue();
    if (!PumpServes()) return;
    win32::GatherMessages();
    MSG msg;
    for (int n = 0;
         n < MAX_MESSAGES_PER_PUMP && win32::TakeQueuedMessage(&msg, nullptr, 0, 0, PM_REMOVE);
         ++n) {
        DispatchMessageA(&msg);
        CheckMainWindowEnded();
    }
    CheckMainWindowEnded();
}

// Option 3 and option 7 (DirectX in a window) have no effect here: the backend draws the same
// way in a window and full screen. They are kept so a caller can read back what it set.
void SalSetOption(int option, int value) {
    if (option >= 0 && option < OPTION_COUNT) gSal.options[option] = value;
}

void SalApplyOptions() {}

void SalShutdown() {
    if (gSal.backendWindowOpen) backend::CloseWindow();
    gSal.backendWindowOpen = false;
    gSal.started = false;
}

void SalExit(int code) {
    backend::Exit(code);
}

void SetButtonLocator(ButtonLocator locator) {
    headless::SetButtonLocator(locator);
}

HWND SalMainWindow() {
    return gSal.mainWindowAlive ? gSal.mainWindow : nullptr;
}
