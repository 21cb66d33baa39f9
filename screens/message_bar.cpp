// The map screens' message bar notes (see message_bar.h).
#include "screens/message_bar.h"

#include "platform/sal/sal.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Without a message pane it returns at once, skipping the hold as well. The text state is saved
// before the pane is switched and restored before the delay, so the caller's text settings come
// back.
void ShowBarMessage(const char* text, int x, int y, int ms, bool serveWindow) {
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(x, y, "%s", text);
    if (serveWindow)
        PumpAndPresent();
    else
        PresentScreen();
    RestoreTextState(saved);
    if (ms > 0) DelayMs(ms);
}
