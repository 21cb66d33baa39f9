// The map editor's notices (see editor_notice.h), printed through the game's text output on pane
// slot 3 and timed by the platform clock (the virtual clock on the headless backend).
#include "apps/hexforge/editor_notice.h"

#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "shell/waits.h"

constexpr int NOTICE_COLOUR = 12;
constexpr uint32_t PROGRESS_FRAME_MS = 30;

static uint8_t gProgressShown = 0;   // a line of the current run was shown
static uint32_t gProgressLastMs = 0; // when it was shown

static void PrintOnMessageBar(int x, int y, const char* text) {
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], NOTICE_COLOUR);
    PrintTextAt(x, y, "%s", text);
    PumpAndPresent();
}

void ShowEditorNotice(const char* text, uint32_t ms) {
    PrintOnMessageBar(3, 3, text);
    DelayMs(ms);
}

void StartEditorProgress() {
    gProgressShown = 0;
}

void ShowEditorProgress(const char* text, bool last) {
    const uint32_t now = timeGetTime();
    // Unsigned difference: a clock that wraps still counts forward.
    if (!last && gProgressShown && now - gProgressLastMs < PROGRESS_FRAME_MS) return;
    gProgressShown = 1;
    gProgressLastMs = now;
    PrintOnMessageBar(2, 2, text);
}
