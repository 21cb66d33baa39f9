// Message boxes, system metrics, the asynchronous key state, stock objects and COM start-up:
// small calls the game makes around its window, answered from the backend.
#include "platform/backend/backend.h"
#include "platform/win32/win32.h"

namespace {

constexpr int TITLE_BAR_HEIGHT = 23; // what a window's caption takes from the full-screen height
constexpr int FRAME_WIDTH = 4;

} // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    return backend::MessageBox(text, caption, type);
}

int GetSystemMetrics(int index) {
    int width = 0, height = 0;
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        backend::DesktopSize(&width, &height);
        return width;
    case SM_CYSCREEN:
        backend::DesktopSize(&width, &height);
        return height;
    case SM_CYFULLSCREEN:
        backend::DesktopSize(&width, &height);
        return height - TITLE_BAR_HEIGHT;
    case SM_CXFRAME:
        return FRAME_WIDTH;
    default:
        return 0;
    }
}

SHORT GetAsyncKeyState(int vk) {
    return backend::KeyDown(vk) ? SHORT(0x8000) : SHORT(0);
}

// Stock objects are only handed back to the window class; any non-null handle will do.
HANDLE GetStockObject(int object) {
    return reinterpret_cast<HANDLE>(uintptr_t(0x5100 + (object & 0xFF)));
}

HRESULT CoInitialize(void*) {
    return S_OK;
}

void CoUninitialize() {}
