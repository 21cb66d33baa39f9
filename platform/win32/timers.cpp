// Timers and clocks on the backend clock (virtual in headless runs). A due timer is posted as
// WM_TIMER when messages are gathered, once at a time: a timer whose WM_TIMER still waits in the
// queue is not posted again, and a late timer fires once, not once per missed interval.
#include "platform/backend/backend.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_internal.h"

namespace {

constexpr int MAX_TIMERS = 64;
constexpr UINT MIN_ELAPSE_MS = 10; // shorter intervals are raised to this, as on Windows
constexpr UINT MAX_ELAPSE_MS = 0x7FFFFFFF;
constexpr UINT_PTR FIRST_FREE_TIMER_ID = 0x7F00; // ids for timers without a window

struct TimerRec {
    bool used;
    HWND window;
    UINT_PTR id;
    UINT elapseMs;
    TIMERPROC proc;
    DWORD due;
};

TimerRec gTimers[MAX_TIMERS];
UINT_PTR gNextFreeId = FIRST_FREE_TIMER_ID;

TimerRec* FindTimer(HWND window, UINT_PTR id) {
    for (TimerRec& t : gTimers)
        if (t.used && t.window == window && t.id == id) return &t;
    return nullptr;
}

bool Due(DWORD now, DWORD due) {
    return int32_t(now - due) >= 0; // holds across the 49-day wrap of the clock
}

} // namespace

namespace win32 {

void PostDueTimers(DWORD now) {
    for (TimerRec& t : gTimers) {
        if (!t.used || !Due(now, t.due) || TimerQueued(t.window, t.id)) continue;
        t.due = now + t.elapseMs;
        PostMessageA(t.window, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc));
    }
}

void KillWindowTimers(HWND window) {
    for (TimerRec& t : gTimers)
        if (t.used && t.window == window) t.used = false;
}

} // namespace win32

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (window != nullptr && !IsWindow(window)) return 0;
    if (elapseMs < MIN_ELAPSE_MS) elapseMs = MIN_ELAPSE_MS;
    if (elapseMs > MAX_ELAPSE_MS) elapseMs = MAX_ELAPSE_MS;
    TimerRec* t = window != nullptr ? FindTimer(window, id) : nullptr;
    if (t == nullptr) {
        for (TimerRec& free : gTimers)
            if (!free.used) {
                t = &free;
                break;
            }
        if (t == nullptr) return 0;
        if (window == nullptr) {
            id = gNextFreeId++;
            if (gNextFreeId == 0) gNextFreeId = FIRST_FREE_TIMER_ID;
        }
    }
    *t = {true, window, id, elapseMs, proc, backend::TicksMs() + elapseMs};
    win32::DropQueuedTimer(window, id); // a reset timer starts its interval afresh
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    TimerRec* t = FindTimer(window, id);
    if (t == nullptr) return FALSE;
    t->used = false;
    win32::DropQueuedTimer(window, id);
    return TRUE;
}

DWORD timeGetTime() {
    return backend::TicksMs();
}

DWORD GetTickCount() {
    return backend::TicksMs();
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr) return FALSE;
    count->QuadPart = int64_t(backend::PerfCounter());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) return FALSE;
    frequency->QuadPart = int64_t(backend::PerfFrequency());
    return TRUE;
}

void Sleep(DWORD ms) {
    backend::Sleep(ms);
}
