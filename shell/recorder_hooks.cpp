// What the recorder watches while combat runs: the strings drawn into the panes of slots 1..9,
// every frame presented, the pane wipes of WipePaneRecorded and the sounds of combat. A text or
// present hook that was installed before the recorder's (a capture of the duel tool or a test)
// goes on receiving everything behind the recorder's and is put back when they come off.
#include "platform/vfx/font_format.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/text_output.h"

static TextDrawHook gOuterTextHook = nullptr;
static PresentHook gOuterPresentHook = nullptr;

bool RecorderHooksOn() {
    return gTextDrawHook == RecordTextHook && gPresentHook == RecordPresentHook;
}

void SetRecorderHooks(int on) {
    if (on) {
        if (gTextDrawHook != RecordTextHook) gOuterTextHook = gTextDrawHook;
        if (gPresentHook != RecordPresentHook) gOuterPresentHook = gPresentHook;
        SetTextDrawHook(RecordTextHook);
        SetPresentHook(RecordPresentHook);
        return;
    }
    if (gTextDrawHook == RecordTextHook) SetTextDrawHook(gOuterTextHook);
    if (gPresentHook == RecordPresentHook) SetPresentHook(gOuterPresentHook);
    gOuterTextHook = nullptr;
    gOuterPresentHook = nullptr;
}

void RecordTextHook(VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
    if (gOuterTextHook) gOuterTextHook(pane, x, y, colours, text);
    const int slot = FindPaneSlot(pane);
    if (slot < 1 || !text) return;
    RecordEvent(REC_EVENT_TEXT, slot, x, y, colours ? (int32_t)colours[FONT_PIXEL_INK] : 0, text);
}

void RecordPresentHook(int slot) {
    if (gOuterPresentHook) gOuterPresentHook(slot);
    RecordEvent(REC_EVENT_PRESENT, slot);
}

void PlayRecordedSound(int16_t sound) {
    PlaySoundEffect(sound);
    RecordEvent(REC_EVENT_SOUND, sound);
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
