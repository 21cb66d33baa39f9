// The battle recorder's channels and events.
#include "shell/recorder.h"

uint8_t gRecorderEnabled = 1;

// Not built yet. No channel is ever opened, so there is nothing to give back.
void FreeRecorderChannel(int) {}

// Not built yet. Nothing records.
int RecordEvent(int32_t, ...) {
    return 0;
}
