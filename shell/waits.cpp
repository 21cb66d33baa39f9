// Waits over timeGetTime and SalPumpMessages. They return at once while gWaitsEnabled is 0 (the
// combat code resolves a series of shots without showing them), and a recorded turn notes each
// DelayMs so that its replay waits the same time.
#include "shell/waits.h"

#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/recorder.h"
#include "shell/text_output.h"

void DelayMs(uint32_t ms) {
    if (!gWaitsEnabled) return;
    const SalWait wait;
    DWORD start = timeGetTime();
    DWORD elapsed;
    do {
        elapsed = timeGetTime() - start;
        SalPumpMessages();
        PollMenus(0);
    } while (elapsed < ms);
    if (gPresentHook) RecordEvent(REC_EVENT_DELAY, (int32_t)ms);
}

void DelayMsOrKey(uint32_t ms) {
    if (!gWaitsEnabled) return;
    DWORD start = timeGetTime();
    DWORD elapsed = 0;
    ClearMouseClicks();
    gLastKey = 0;
    while (gLastKey == 0 && elapsed < ms && !gLeftClick && !gRightClick) {
        elapsed = timeGetTime() - start;
        PollMenus(0);
        SalPumpMessages();
        PresentScreen();
        Sleep(5);
    }
    gLastKey = 0;
}

void WaitForKeyOrClick() {
    gLastKey = 0;
    gLeftClick = gRightClick = 0;
    while (gLastKey == 0 && !gLeftClick && !gRightClick) {
        SalPumpMessages();
        Sleep(10);
        PresentScreen();
    }
    ClearMouseClicks();
    PlayInterfaceClick();
}

int TakeKeyOrClick() {
    gLastKey = 0;
    WaitForKeyOrClick();
    const int key = gLastKey;
    gLastKey = 0;
    ClearMouseClicks();
    return key;
}
