// The battle recorder's channels and events.
#include "shell/recorder.h"

#include "shell/game_heap.h"

uint8_t gRecorderEnabled = 1;
RecChannelRec gRecChannel[REC_CHANNEL_COUNT];
uint8_t* gRecChannelBuffer[REC_CHANNEL_COUNT];

void FreeRecorderChannel(int channel) {
    if (channel < 0 || channel >= REC_CHANNEL_COUNT || !gRecChannel[channel].open) return;
    gRecChannelBuffer[channel] = static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[channel]));
    gRecChannel[channel].open = 0;
}

// Not built yet. Nothing records.
int RecordEvent(int32_t, ...) {
    return 0;
}

// Not built yet. Wipes the pane; nothing is recorded.
void WipePaneRecorded(VfxPane pane, int colour) {
    if (pane) VfxWipePane(pane, colour);
}
