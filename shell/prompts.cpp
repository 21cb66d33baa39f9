// The line editor and the number prompts. The editor runs its own small loop: it serves the
// window messages, takes one key a pass from gLastKey and uses it up; no menu is polled meanwhile.
#include "shell/prompts.h"

#include <cstdio>
#include <cstring>

#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

static constexpr int KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27;
static void WipeCurrentPane() {
    if (gCurrentTextPane >= 0 && gCurrentTextPane < PANE_SLOT_COUNT)
        VfxWipePane(gPanes[gCurrentTextPane], PALETTE_PROMPT_BACK);
}

// The running length of the text already in the buffer, which is cut to fit the limit.
static int StartLength(char* buffer, int limit) {
    int length = 0;
    while (length < limit && buffer[length]) length++;
    buffer[length] = 0;
    return length;
}

// The editing loop of every entry; true when left with Enter.
static bool EditLine(char* buffer, int clearFirst, int maxLength, int x, int y, const char* prompt,
                     bool masked) {
    if (!buffer || maxLength < 1) return false;
    const int limit = maxLength - 1 < INPUT_TEXT_LIMIT ? maxLength - 1 : INPUT_TEXT_LIMIT;
    if (clearFirst == 1) buffer[0] = 0;
    int length = StartLength(buffer, limit);
    int key = 0;
    do {
        char echo[INPUT_TEXT_LIMIT + 1];
        std::memset(echo, '*', (size_t)length);
        echo[length] = 0;
        const char* shown = masked ? echo : buffer;
        if (prompt)
            PrintTextAt(x, y, "%s %s", prompt, shown);
        else
            PrintTextAt(x, y, "%s", shown);
        // gLastKey holds one key: a key that is waiting already (typed before the entry began)
        // is read before the next pump, and one pump a pass, so quick typing loses no key.
        if (gLastKey == 0)
            PumpAndPresent();
        else
            PresentScreen();
        Sleep(5);
        key = gLastKey;
        // Keys without a character (arrows, F1 as 112) would otherwise be typed as letters.
        if (gLastKeyVirtual && key != KEY_BACKSPACE && key != KEY_ENTER && key != KEY_ESCAPE)
            key = 0;
        gLastKey = 0;
        if (key >= 32 && key <= 122) {
            if (length < limit) {
                buffer[length++] = (char)key;
                buffer[length] = 0;
            }
        } else if (key == KEY_BACKSPACE) {
            if (length > 0) {
                buffer[--length] = 0;
                WipeCurrentPane();
            }
        } else if (key == KEY_ESCAPE) {
            length = 0;
            buffer[0] = 0;
        }
        PresentScreen();
    } while (key != KEY_ENTER && key != KEY_ESCAPE);
    return key == KEY_ENTER;
}

char* InputText(int /*slot*/, char* buffer, int clearFirst, int maxLength, int x, int y) {
    EditLine(buffer, clearFirst, maxLength, x, y, nullptr, false);
    return buffer;
}

char* InputTextMasked(int /*slot*/, char* buffer, int clearFirst, int maxLength, int x, int y) {
    EditLine(buffer, clearFirst, maxLength, x, y, nullptr, true);
    return buffer;
}

bool InputPasswordText(int /*slot*/, char* buffer, int maxLength, int x, int y) {
    return EditLine(buffer, 1, maxLength, x, y, nullptr, true);
}

char* InputTextAtCursor(int slot, char* buffer, int clearFirst, int maxLength) {
    return InputText(slot, buffer, clearFirst, maxLength, gTextCursorX, gTextCursorY);
}

bool InputTextWithPrompt(int /*slot*/, char* buffer, const char* prompt, int clearFirst,
                         int maxLength, int x, int y) {
    return EditLine(buffer, clearFirst, maxLength, x, y, prompt ? prompt : "", false);
}

int32_t ParseInt(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) text++;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') text++;
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; text++) {
        value = value * 10 + (*text - '0');
        if (value > (int64_t)INT32_MAX + 1) value = (int64_t)INT32_MAX + 1;
    }
    if (negative) value = -value;
    return value > INT32_MAX ? INT32_MAX : (int32_t)value;
}

// A number beyond 16 bits is held at the nearest limit rather than wrapped into another number.
static int16_t Saturate16(int32_t value) {
    return (int16_t)(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

static void StartPrompt(int slot) {
    gCurrentTextPane = slot;
    gTextLeftMargin = 1;
    WipeCurrentPane();
}

// PromptNumber and PromptUnsigned: an empty entry behind the prompt; false on Esc.
static bool AskNumber(int slot, const char* prompt, int32_t* value) {
    StartPrompt(slot);
    gLastKey = 0;
    char buffer[PROMPT_BUFFER_SIZE] = {};
    const bool entered = InputTextWithPrompt(slot, buffer, prompt, 1, PROMPT_BUFFER_SIZE, 3, 3);
    *value = ParseInt(buffer);
    return entered;
}

int16_t PromptNumber(int slot, const char* prompt) {
    int32_t value;
    if (!AskNumber(slot, prompt, &value)) return PROMPT_CANCELLED;
    return Saturate16(value);
}

uint16_t PromptUnsigned(int slot, const char* prompt) {
    int32_t value;
    if (!AskNumber(slot, prompt, &value)) return 0;
    return (uint16_t)(value < 0 ? 0 : value > 65535 ? 65535 : value);
}

// The default written out behind the prompt for the player to edit; Esc empties it, giving 0.
static bool AskNumberDefault(int slot, const char* prompt, int value, int32_t* typed) {
    StartPrompt(slot);
    PrintTextAt(3, 3, "%s", prompt ? prompt : "");
    PumpAndPresent();
    char buffer[PROMPT_BUFFER_SIZE];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    const bool entered =
        EditLine(buffer, 0, PROMPT_BUFFER_SIZE, gTextCursorX, gTextCursorY, nullptr, false);
    *typed = ParseInt(buffer);
    return entered;
}

static int32_t AskNumberDefault(int slot, const char* prompt, int value) {
    int32_t typed;
    AskNumberDefault(slot, prompt, value, &typed);
    return typed;
}

bool EditNumber(int slot, const char* prompt, int32_t* value) {
    return AskNumber(slot, prompt, value);
}

bool EditNumberDefault(int slot, const char* prompt, int value, int32_t* typed) {
    return AskNumberDefault(slot, prompt, value, typed);
}

int16_t PromptNumberDefault(int slot, const char* prompt, int16_t value) {
    return Saturate16(AskNumberDefault(slot, prompt, value));
}

uint8_t PromptByteDefault(int slot, const char* prompt, int value) {
    const int32_t v = AskNumberDefault(slot, prompt, value);
    return (uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v);
}
