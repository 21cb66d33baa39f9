// Window classes and windows as small handles: creation sends WM_CREATE, destruction WM_DESTROY,
// and WM_CLOSE's default processing destroys the window, as on Windows. A handle carries its
// slot and a generation, so a handle kept after its window ended never reaches a newer window.
#include <strings.h>

#include <cstring>
#include <string>

#include "platform/backend/backend.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_internal.h"

namespace {

// Two fixed tables hold the state here, one of registered classes and one of windows. A class must
// be registered before CreateWindowExA can find its procedure, while CreateWindowOfClass takes the
// procedure straight from a record; both then claim a slot through NewWindow. Later calls turn the
// handle back into its record with Find, so a dead handle ends in FALSE, 0 or no action.
// SendMessageA runs the window's procedure directly, and creation and destruction both pass
// through it. The input window is remembered as a handle and checked again whenever it is asked
// for.
constexpr int MAX_CLASSES = 16;
constexpr int MAX_WINDOWS = 32;
constexpr int CLASS_NAME_SIZE = 128;

struct ClassRec {
    bool used;
    char name[CLASS_NAME_SIZE];
    WNDCLASSEXA record;
};

struct WindowRec {
    bool used;
    bool destroying;
    uint32_t generation;
    // Slots are reused, so slot order says nothing about age; InputWindow compares this to find
    // the oldest window.
    uint64_t serial; // creation order
    WNDPROC proc;
    int width, height;
    std::string title;
};

ClassRec gClasses[MAX_CLASSES];
WindowRec gWindowTable[MAX_WINDOWS];
uint64_t gNextSerial = 1;
HWND gInputWindow = nullptr;

// The low byte is the slot plus one and the generation sits above it: slot 0 in generation 1 gives
// 0x101. MAX_WINDOWS must stay below 256 for the slot to fit its byte.
HWND HandleOf(int slot) {
    return reinterpret_cast<HWND>(uintptr_t(gWindowTable[slot].generation) << 8 |
                                  uintptr_t(slot + 1));
}

// Still finds a window that is being destroyed, so its procedure can use the handle while it
// handles WM_DESTROY.
WindowRec* Find(HWND window) {
    uintptr_t value = reinterpret_cast<uintptr_t>(window);
    int slot = int(value & 0xFF) - 1;
    if (slot < 0 || slot >= MAX_WINDOWS) return nullptr;
    WindowRec& w = gWindowTable[slot];
    if (!w.used || (value >> 8) != w.generation) return nullptr;
    return &w;
}

ClassRec* FindClass(const char* name) {
    if (name == nullptr) return nullptr;
    for (ClassRec& c : gClasses)
        if (c.used && strcasecmp(c.name, name) == 0) return &c;
    return nullptr;
}

HWND NewWindow(WNDPROC proc, const char* title, int width, int height) {
    for (int slot = 0; slot < MAX_WINDOWS; ++slot) {
        WindowRec& w = gWindowTable[slot];
        if (w.used) continue;
        // Kept to 24 bits so that the handle fits in 32 with the slot byte. After 0xFFFFFF the
        // count wraps to 0, which is replaced by 1 below. It has to be read before the whole
        // record is overwritten.
        uint32_t generation = (w.generation + 1) & 0xFFFFFF;
        w = WindowRec{true,
                      false,
                      generation == 0 ? 1 : generation,
                      gNextSerial++,
                      proc,
                      width < 0 ? 0 : width,
                      height < 0 ? 0 : height,
                      title ? title : ""};
        HWND handle = HandleOf(slot);
        // A procedure refuses the window by returning -1 from WM_CREATE. The window then goes
        // through the normal destruction, so the procedure also receives WM_DESTROY before the
        // caller gets nullptr.
        if (SendMessageA(handle, WM_CREATE, 0, 0) == -1) {
            DestroyWindow(handle);
            return nullptr;
        }
        return handle;
    }
    return nullptr;
}

} // namespace

namespace win32 {

void SetInputWindow(HWND window) {
    gInputWindow = window;
}

HWND InputWindow() {
    if (gInputWindow != nullptr && Find(gInputWindow) != nullptr) return gInputWindow;
    // With no live choice, the lowest serial wins. Windows in the middle of destruction are passed
    // over, so input moves on to one that will last.
    int oldest = -1;
    for (int slot = 0; slot < MAX_WINDOWS; ++slot) {
        const WindowRec& w = gWindowTable[slot];
        if (w.used && !w.destroying && (oldest < 0 || w.serial < gWindowTable[oldest].serial))
            oldest = slot;
    }
    return oldest < 0 ? nullptr : HandleOf(oldest);
}

HWND CreateWindowOfClass(const WNDCLASSEXA* windowClass, const char* title, int width, int height) {
    if (windowClass == nullptr) return nullptr;
    return NewWindow(windowClass->lpfnWndProc, title, width, height);
}

} // namespace win32

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (wc == nullptr || wc->lpszClassName == nullptr || *wc->lpszClassName == 0) return 0;
    // The terminating NUL needs a place too, so the longest name accepted is 127 characters; this
    // is what keeps the strcpy below within c.name.
    if (std::strlen(wc->lpszClassName) >= CLASS_NAME_SIZE) return 0;
    if (FindClass(wc->lpszClassName) != nullptr) return 0; // already registered, as on Windows
    for (int i = 0; i < MAX_CLASSES; ++i) {
        ClassRec& c = gClasses[i];
        if (c.used) continue;
        c.used = true;
        std::strcpy(c.name, wc->lpszClassName);
        c.record = *wc;
        // The copied record still points at the caller's string, so it is redirected to the
        // table's own copy, which outlives the call.
        c.record.lpszClassName = c.name;
        return ATOM(0xC000 + i);
    }
    return 0;
}

ATOM RegisterClassA(const WNDCLASSEXA* wc) {
    return RegisterClassExA(wc);
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD, int, int, int width, int height,
                     HWND, HMENU, HINSTANCE, void*) {
    const ClassRec* c = FindClass(className);
    if (c == nullptr) return nullptr;
    return NewWindow(c->record.lpfnWndProc, title, width, height);
}

BOOL DestroyWindow(HWND window) {
    WindowRec* w = Find(window);
    if (w == nullptr || w->destroying) return FALSE;
    // Set before WM_DESTROY goes out, so a procedure that calls DestroyWindow again from its
    // handler gets FALSE instead of recursing.
    w->destroying = true;
    SendMessageA(window, WM_DESTROY, 0, 0);
    // Timers and messages are cleared after the handler has run, which also removes those it set
    // or posted for this window. The slot is released last, so no new window can take it before
    // then.
    win32::KillWindowTimers(window);
    win32::DropQueuedMessages(window);
    w->used = false;
    if (gInputWindow == window) gInputWindow = nullptr;
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return Find(window) != nullptr ? TRUE : FALSE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(window);
    return 0;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRec* w = Find(window);
    if (w == nullptr) return 0;
    // A window without a procedure gets the default processing, so WM_CLOSE still ends it.
    if (w->proc == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return w->proc(window, message, wParam, lParam);
}

void SetWindowProcedure(HWND window, WNDPROC proc) {
    if (WindowRec* w = Find(window)) w->proc = proc;
}

// The window that takes the input is the one the backend shows: its client area is the display
// mode's size, which changes after the window was made.
BOOL GetClientRect(HWND window, RECT* rect) {
    WindowRec* w = Find(window);
    if (w == nullptr || rect == nullptr) return FALSE;
    int width = 0, height = 0;
    // The size given at creation serves for other windows, and for the input window when the
    // backend reports no display size.
    if (window != win32::InputWindow() || !backend::DisplaySize(&width, &height)) {
        width = w->width;
        height = w->height;
    }
    *rect = {0, 0, width, height};
    return TRUE;
}

// The backend shows whole frames, so there is nothing to repaint or to order on a desktop.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    return IsWindow(window);
}

BOOL SetForegroundWindow(HWND window) {
    return IsWindow(window);
}

HWND SetFocus(HWND window) {
    // Read before the change, because the caller is handed the previous input window. A null or
    // dead handle leaves the input where it was.
    HWND before = win32::InputWindow();
    if (IsWindow(window)) win32::SetInputWindow(window);
    return before;
}

BOOL ShowWindow(HWND window, int) {
    return IsWindow(window);
}

BOOL UpdateWindow(HWND window) {
    return IsWindow(window);
}
