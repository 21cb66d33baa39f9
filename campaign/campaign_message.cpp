// The campaign screens' message box (see campaign_message.h).
#include "campaign/campaign_message.h"

#include <cstdarg>
#include <cstdio>

#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// The box over the layout rectangle, one line or two centred in it.
void ShowBox(CampaignMessageKind kind, int x0, int y0, int x1, int y1, const char* line1,
             const char* line2) {
    if (!gPanes[PANE_SLOT_FULL]) return; // no display
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const int slot = AllocPaneSlot(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
    if (slot < 0) return;
    VfxPane pane = gPanes[slot];
    // Width and height are plain differences, so the default box is 450 - 190 = 260 by 55 - 41 =
    // 14, and its last column and row are w - 1 and h - 1.
    const int w = x1 - x0, h = y1 - y0;
    VfxWipePane(pane, kind == CAMPAIGN_MESSAGE_INFO ? PALETTE_PROMPT_BACK : PALETTE_FRAME);
    VfxDrawLine(pane, 0, 0, w - 1, 0, 0, PALETTE_ALERT);
    VfxDrawLine(pane, w - 1, 0, w - 1, h - 1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, w - 1, h - 1, 0, h - 1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 0, h - 1, 0, 0, 0, PALETTE_ALERT);
    // The text state is shared with the calling screen, so it is saved before the box changes
    // pane, back colour and ink, and put back below.
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    SetTextInk(kind == CAMPAIGN_MESSAGE_INFO ? PALETTE_TEXT : PALETTE_PROMPT_BACK);
    if (line2) {
        PrintTextCentred(0, 0, w, h / 2, "%s", line1);
        PrintTextCentred(0, h / 2, w, h, "%s", line2);
    } else {
        PrintTextCentred(0, 0, w, h, "%s", line1);
    }
    RestoreTextState(saved);
    // Shown without serving the messages: the key or click that ends the box is the wait's.
    PresentScreen();
    if (kind != CAMPAIGN_MESSAGE_KEY) DelayMsOrKey(1000);
    // CAMPAIGN_MESSAGE_WAIT passes through both waits, first the delay and then this one. Clicks
    // made earlier are dropped so that they cannot end it at once.
    if (kind == CAMPAIGN_MESSAGE_WAIT || kind == CAMPAIGN_MESSAGE_KEY) {
        ClearMouseClicks();
        WaitForKeyOrClick();
    }
    // The key or click that closed the box is discarded, otherwise the screen underneath would act
    // on it.
    gLastKey = 0;
    ClearMouseClicks();
    FreePaneSlot(slot);
}

} // namespace

void ShowCampaignMessage(CampaignMessageKind kind, const char* format, ...) {
    char text[200];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 199 characters and its end mark. ShowBox prints the result through
    // "%s", so a percent sign in it is harmless.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ShowBox(kind, 190, 41, 450, 55, text, nullptr);
}

void ShowCampaignLoadError(const char* file, const char* fault) {
    char text[120];
    std::snprintf(text, sizeof text, "Error loading %s [enter]!", file);
    if (fault && *fault)
        ShowBox(CAMPAIGN_MESSAGE_KEY, 40, 41, 600, 69, text, fault);
    else
        ShowBox(CAMPAIGN_MESSAGE_KEY, 190, 41, 450, 55, text, nullptr);
}
