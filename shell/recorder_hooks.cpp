// What the recorder watches while combat runs: the strings drawn into the panes of slots 1..9,
// every frame presented, and the pane wipes of WipePaneRecorded.
#include "platform/vfx/font_format.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/text_output.h"

void SetRecorderHooks(int on) {
    SetTextDrawHook(on ? RecordTextHook : nullptr);
    SetPresentHook(on ? RecordPresentHook : nullptr);
}

void RecordTextHook(VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
    const int slot = FindPaneSlot(pane);
    if (slot < 1 || !text) return;
    RecordEvent(REC_EVENT_TEXT, slot, x, y, colours ? (int32_t)colours[FONT_PIXEL_INK] : 0, text);
}

void RecordPresentHook(int slot) {
    RecordEvent(REC_EVENT_PRESENT, slot);
}

void WipePaneRecorded(VfxPane pane, int colour) {
    if (!pane) return;
    VfxWipePane(pane, colour);
    const int slot = FindPaneSlot(pane);
    if (gPresentHook && slot >= 0) RecordEvent(REC_EVENT_WIPE, slot, colour);
}

void RecordShownFrame() {
    RecordEvent(REC_EVENT_VIEW);
    RecordEvent(REC_EVENT_PRESENT, PANE_SLOT_MAP);
}
