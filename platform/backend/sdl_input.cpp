// SDL2 events as Win32 input messages: a key press gives WM_KEYDOWN with the Windows virtual-key
// code and then, as TranslateMessage would, WM_CHAR for keys with a character (typed text, and
// Esc, Enter, Backspace and Tab); mouse messages carry frame coordinates; closing asks WM_CLOSE.
#include <SDL.h>

#include "platform/backend/backend_internal.h"
#include "platform/win32/win32.h"

namespace {

// Turns SDL's event stream into Win32-style messages, handed out one at a time. SdlPollInput pulls
// SDL events only while the ring buffer gPending is empty; Translate maps each one and Push
// appends the zero, one or several messages it makes, which later polls return in order. Mouse
// positions pass through FramePoint, so messages hold frame pixels and not window pixels.
// SdlKeyDown stands apart from that queue: it asks SDL for the present key state and consumes
// nothing.
constexpr int PENDING_SIZE = 64;

struct KeyMapRec {
    SDL_Keycode key;
    int vk;
};

// Keys whose code is not their character; letters and digits map to their upper-case ASCII.
constexpr KeyMapRec KEY_MAP[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// The keypad's digits and point: with Num Lock off they are the cursor keys, as on Windows.
constexpr SDL_Keycode KEYPAD_DIGITS[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                           SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
// Indexed by the digit on the key: keypad 7 gives VK_HOME, and keypad 5 gives VK_CLEAR.
constexpr int KEYPAD_UNLOCKED[10] = {VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                     VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

// A ring: head is the slot of the oldest message and count the number waiting. The free slot is
// worked out from both, so a full ring and an empty one cannot be confused.
struct PendingRec {
    backend::InputEvent events[PENDING_SIZE];
    int head, count;
};

PendingRec gPending;

void Push(UINT message, WPARAM wParam, LPARAM lParam) {
    if (gPending.count >= PENDING_SIZE) return; // a flood between two pumps loses its tail
    // With head 62 and count 3 the message goes to slot 65 % 64 = 1.
    gPending.events[(gPending.head + gPending.count++) % PENDING_SIZE] = {message, wParam, lParam};
}

// Returns 0 for a key without a mapping, which callers take as "send nothing". The modifiers
// matter only for the keypad's digits and point.
int VirtualKey(SDL_Keycode key, Uint16 modifiers) {
    // SDL's letter keycodes are lower-case ASCII, so SDLK_c gives 'A' + 2 = 'C', whether or not
    // Shift is held.
    if (key >= SDLK_a && key <= SDLK_z) return int('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return int(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + int(key - SDLK_F1);
    for (int d = 0; d < 10; ++d)
        if (key == KEYPAD_DIGITS[d])
            return (modifiers & KMOD_NUM) ? VK_NUMPAD0 + d : KEYPAD_UNLOCKED[d];
    if (key == SDLK_KP_PERIOD) return (modifiers & KMOD_NUM) ? VK_DECIMAL : VK_DELETE;
    for (const KeyMapRec& k : KEY_MAP)
        if (k.key == key) return k.vk;
    return 0;
}

// The character Windows makes for a key that typed text does not report.
int ControlCharacter(int vk) {
    switch (vk) {
    case VK_ESCAPE:
        return 27;
    case VK_RETURN:
        return 13;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    default:
        return 0;
    }
}

WPARAM MouseButtonsHeld() {
    Uint32 state = SDL_GetMouseState(nullptr, nullptr);
    WPARAM held = 0;
    if (state & SDL_BUTTON_LMASK) held |= MK_LBUTTON;
    if (state & SDL_BUTTON_RMASK) held |= MK_RBUTTON;
    if (state & SDL_BUTTON_MMASK) held |= MK_MBUTTON;
    return held;
}

LPARAM FramePoint(int windowX, int windowY) {
    int x = 0, y = 0;
    backend::detail::SdlWindowPointToFrame(windowX, windowY, &x, &y);
    return MAKELPARAM_XY(x, y);
}

// Typed text is UTF-8; the game reads one byte a character, so Latin-1 is kept and the rest
// dropped.
void PushText(const char* text) {
    // Unsigned bytes are needed: with a signed char, bytes from 0x80 up would be negative and pass
    // the ASCII test below.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; p[i] != 0 && i < SDL_TEXTINPUTEVENT_TEXT_SIZE;) {
        unsigned c = p[i];
        if (c < 0x80) {
            // Codes below 32 are skipped because Translate already sends those characters with the
            // key press.
            if (c >= 32) Push(WM_CHAR, c, 1);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && (p[i + 1] & 0xC0) == 0x80) {
            // Two bytes carry 5 + 6 bits: C3 A9 gives (3 << 6) | 0x29 = 233, which is é in
            // Latin-1. Codes from 256 up are dropped.
            unsigned code = ((c & 0x1F) << 6) | (p[i + 1] & 0x3F);
            if (code < 256) Push(WM_CHAR, code, 1);
            i += 2;
        } else {
            // Steps over the lead byte and all its continuation bytes, so a three-byte character
            // such as E2 82 AC vanishes whole and leaves no stray bytes.
            ++i;
            while (p[i] != 0 && (p[i] & 0xC0) == 0x80) ++i;
        }
    }
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: {
        int vk = VirtualKey(e.key.keysym.sym, e.key.keysym.mod);
        if (vk == 0) break;
        // Repeat count 1 in the low word, the low byte of SDL's scancode in bits 16 to 23: the A
        // key, scancode 4, gives 0x00040001.
        LPARAM info = 1 | LPARAM(e.key.keysym.scancode & 0xFF) << 16;
        Push(WM_KEYDOWN, WPARAM(vk), info);
        if (int ch = ControlCharacter(vk)) Push(WM_CHAR, WPARAM(ch), info);
        break;
    }
    case SDL_KEYUP: {
        int vk = VirtualKey(e.key.keysym.sym, e.key.keysym.mod);
        if (vk != 0) Push(WM_KEYUP, WPARAM(vk), 1);
        break;
    }
    case SDL_TEXTINPUT:
        PushText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        Push(WM_MOUSEMOVE, MouseButtonsHeld(), FramePoint(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        UINT message = 0;
        if (e.button.button == SDL_BUTTON_LEFT)
            message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else if (e.button.button == SDL_BUTTON_MIDDLE)
            message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        // Buttons other than left, right and middle leave message at 0 and send nothing.
        if (message != 0) Push(message, MouseButtonsHeld(), FramePoint(e.button.x, e.button.y));
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED)
            backend::detail::SdlRedraw();
        break;
    // Closing the only window (or Ctrl+C in the terminal) arrives as SDL_QUIT.
    case SDL_QUIT:
        Push(WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace

namespace backend::detail {

// Events that make no message, such as a redraw, are passed over until one does, SDL has no more,
// or 1024 have been read; that limit keeps one call from running on without end.
bool SdlPollInput(InputEvent* out) {
    if (gPending.count == 0 && SdlWindowHandle() != nullptr) {
        SDL_Event event;
        for (int guard = 0; gPending.count == 0 && guard < 1024 && SDL_PollEvent(&event); ++guard)
            Translate(event);
    }
    if (gPending.count == 0) return false;
    *out = gPending.events[gPending.head];
    gPending.head = (gPending.head + 1) % PENDING_SIZE;
    --gPending.count;
    return true;
}

// The modifiers are answered first, from SDL's modifier state, because VK_SHIFT, VK_CONTROL and
// VK_MENU each stand for two keys and the table search below looks at one row only.
bool SdlKeyDown(int vk) {
    if (SdlWindowHandle() == nullptr) return false;
    SDL_Keymod mods = SDL_GetModState();
    if (vk == VK_SHIFT) return mods & KMOD_SHIFT;
    if (vk == VK_LSHIFT) return mods & KMOD_LSHIFT;
    if (vk == VK_RSHIFT) return mods & KMOD_RSHIFT;
    if (vk == VK_CONTROL) return mods & KMOD_CTRL;
    if (vk == VK_MENU) return mods & KMOD_ALT;
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (int key = SDLK_a; key <= SDLK_z; ++key)
        if (VirtualKey(key, mods) == vk) return state[SDL_GetScancodeFromKey(key)];
    // The first row with the code decides, so row order matters: VK_RETURN reads the main Enter
    // key, whose row precedes the keypad's.
    for (const KeyMapRec& k : KEY_MAP)
        if (k.vk == vk) return state[SDL_GetScancodeFromKey(k.key)];
    return false;
}

} // namespace backend::detail
