// GameWindowProc runs inside SalPumpMessages whenever a screen loop or a wait serves messages.
// Keys that make a character arrive as WM_KEYDOWN then WM_CHAR, so gLastKey ends up holding the
// character as typed; other keys leave their key code (37..40 arrows, 112 on for F1...).
#include "shell/window_proc.h"

#include "platform/media/media.h"
#include "shell/input.h"
#include "shell/sound.h"

// Shift, Ctrl, Alt and Caps Lock only change other keys: they are read as key states (the map
// view's Shift test), never as a key of their own, so they leave gLastKey alone.
static bool IsModifierKey(WPARAM vk) {
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == 0x14 ||
           (vk >= VK_LSHIFT && vk <= 0xA5);
}

static void CountArrow(int32_t* counter) {
    if (*counter < ARROW_COUNT_LIMIT) ++*counter;
}

static void TakeMousePosition(LPARAM lParam) {
    gMouseX = (int32_t)(uint16_t)(lParam & 0xFFFF);
    gMouseY = (int32_t)(uint16_t)((lParam >> 16) & 0xFFFF);
}

LRESULT GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (IsModifierKey(wParam)) return 0;
        switch (wParam) {
        case VK_LEFT:
            CountArrow(&gArrowLeft);
            break;
        case VK_UP:
            CountArrow(&gArrowUp);
            break;
        case VK_RIGHT:
            CountArrow(&gArrowRight);
            break;
        case VK_DOWN:
            CountArrow(&gArrowDown);
            break;
        default:
            // Arrow presses only the map view uses up; any other key drops those not used yet,
            // so that a screen without a map view takes its keys again after an arrow press.
            gArrowLeft = gArrowUp = gArrowRight = gArrowDown = 0;
            break;
        }
        gLastKey = (int16_t)(wParam & 0xFF);
        gLastKeyVirtual = 1;
        return 0;
    case WM_CHAR:
        gLastKey = (int16_t)(wParam & 0xFF);
        gLastKeyVirtual = 0;
        return 0;
    case WM_MOUSEMOVE:
        TakeMousePosition(lParam);
        break;
    case WM_LBUTTONDOWN:
        TakeMousePosition(lParam);
        RegisterMouseClick(1, 0, 0);
        break;
    case WM_RBUTTONDOWN:
        TakeMousePosition(lParam);
        RegisterMouseClick(0, 1, 0);
        break;
    case WM_MBUTTONDOWN:
        TakeMousePosition(lParam);
        RegisterMouseClick(0, 0, 1);
        break;
    default:
        if (message >= media::WM_SOUND_EVENT_BASE &&
            message < media::WM_SOUND_EVENT_BASE + media::SOUND_CHANNEL_COUNT)
            HandleSoundEvent((int)(message - media::WM_SOUND_EVENT_BASE));
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
