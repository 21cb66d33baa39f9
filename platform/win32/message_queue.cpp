// The thread's message queue: posted messages, backend input addressed to the input window, and
// WM_TIMER of due timers, served by PeekMessageA and DispatchMessageA. A timer's WM_TIMER with a
// callback in lParam calls the callback, as on Windows.
#include <deque>

#include "platform/backend/backend.h"
#include "platform/win32/pump_hook.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_internal.h"

namespace {

constexpr size_t MAX_QUEUED = 10000; // PostMessageA fails beyond, as on Windows
constexpr int MAX_INPUT_PER_GATHER = 4096;

std::deque<MSG> gQueue;
void (*gPumpHook)() = nullptr;
bool gGathering = false;
DWORD gLastGatherTime = 0;
POINT gLastMouse = {0, 0};

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP;
}

bool Passes(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
    if (window != nullptr && m.hwnd != window) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return m.message >= filterMin && m.message <= filterMax;
}

} // namespace

void SetPumpHook(void (*hook)()) {
    gPumpHook = hook;
}

namespace win32 {

void GatherMessages() {
    if (gGathering) return; // a hook or a timer that pumps again does not gather twice
    gGathering = true;
    // A test's exit hook throws out of a failed script wait: the next pump gathers again.
    struct EndGathering {
        ~EndGathering() { gGathering = false; }
    } end;
    gLastGatherTime = backend::TicksMs();
    if (HWND target = InputWindow()) {
        backend::InputEvent e;
        for (int n = 0; n < MAX_INPUT_PER_GATHER && backend::PollInput(&e); ++n) {
            if (IsMouseMessage(e.message))
                gLastMouse = {LONG(int16_t(e.lParam & 0xFFFF)),
                              LONG(int16_t((e.lParam >> 16) & 0xFFFF))};
            // Input is never refused for a full queue; the oldest posted message gives way.
            if (gQueue.size() >= MAX_QUEUED) gQueue.pop_front();
            gQueue.push_back({target, e.message, e.wParam, e.lParam, gLastGatherTime, gLastMouse});
        }
    }
    PostDueTimers(gLastGatherTime);
    if (gPumpHook != nullptr) gPumpHook();
}

BOOL TakeQueuedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag) {
    for (auto it = gQueue.begin(); it != gQueue.end(); ++it) {
        if (!Passes(*it, window, filterMin, filterMax)) continue;
        if (msg != nullptr) *msg = *it;
        if (removeFlag & PM_REMOVE) gQueue.erase(it);
        return TRUE;
    }
    return FALSE;
}

void DropQueuedMessages(HWND window) {
    std::erase_if(gQueue, [window](const MSG& m) { return m.hwnd == window; });
}

void DropQueuedTimer(HWND window, UINT_PTR id) {
    std::erase_if(gQueue, [window, id](const MSG& m) {
        return m.hwnd == window && m.message == WM_TIMER && m.wParam == id;
    });
}

bool TimerQueued(HWND window, UINT_PTR id) {
    for (const MSG& m : gQueue)
        if (m.hwnd == window && m.message == WM_TIMER && m.wParam == id) return true;
    return false;
}

DWORD LastGatherTime() {
    return gLastGatherTime;
}

} // namespace win32

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != nullptr && !IsWindow(window)) return FALSE;
    if (gQueue.size() >= MAX_QUEUED) return FALSE;
    gQueue.push_back({window, message, wParam, lParam, gLastGatherTime, gLastMouse});
    return TRUE;
}

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag) {
    win32::GatherMessages();
    return win32::TakeQueuedMessage(msg, window, filterMin, filterMax, removeFlag);
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
