// End-of-turn messages (see turn_messages.h).
#include "battle/turn_messages.h"

#include <cstdarg>
#include <cstdio>

#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

// Formats the text into a 160-byte buffer, so a longer message is cut at 159 characters, and puts
// the saved text state back only after the frame has been presented.
void ShowTurnMessage(int x, int y, const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintStringAt(x, y, text);
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
}
