// The battle recorder's channels and events.
#include "shell/recorder.h"

#include "shell/game_heap.h"

uint8_t gRecorderEnabled = 1;
RecChannelRec gRecChannel[REC_CHANNEL_COUNT];
uint8_t* gRecChannelBuffer[REC_CHANNEL_COUNT];

// A buffer is given back even when its channel is marked closed, so that no block of the game heap
// is left behind by a channel whose state and buffer disagree.
void FreeRecorderChannel(int channel) {
    if (channel < 0 || channel >= REC_CHANNEL_COUNT) return;
    if (gRecChannelBuffer[channel])
        gRecChannelBuffer[channel] =
            static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[channel]));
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
