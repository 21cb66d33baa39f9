// The battle recorder: so far only what the start-up, the waits and the end of the program use.
#pragma once

#include <cstdint>

extern uint8_t gRecorderEnabled; // initially 1; start-up clears it when the heap is too small

void FreeRecorderChannel(int channel);
int RecordEvent(int32_t type, ...);
