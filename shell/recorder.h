// The battle recorder: its four channels (the channel records travel in saved games as one block,
// the buffers as two more) and what the start-up, the waits and the end of the program use.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"

constexpr int REC_CHANNEL_COUNT = 4;
constexpr int32_t REC_CHANNEL_BYTES = 6000000; // capacity of every channel the game opens

// One channel, also its on-disk form (save block 48 holds the four in order). The buffer itself
// is kept in gRecChannelBuffer: the address field is meaningless on disk and stays 0 in memory.
#pragma pack(push, 1)
struct RecChannelRec {
    int32_t capacity;
    int32_t writePos; // bytes recorded
    int32_t readPos;  // next byte to play back
    uint32_t bufferAddress;
    uint8_t open; // 1 while the channel owns a buffer
    uint8_t recording;
};
#pragma pack(pop)
static_assert(sizeof(RecChannelRec) == 18);

extern uint8_t gRecorderEnabled; // initially 1; start-up clears it when the heap is too small
extern RecChannelRec gRecChannel[REC_CHANNEL_COUNT];
extern uint8_t* gRecChannelBuffer[REC_CHANNEL_COUNT]; // game-heap blocks, null when closed

// Gives the channel's buffer back to the game heap and closes it; the recording flag stays.
void FreeRecorderChannel(int channel);
int RecordEvent(int32_t type, ...);
// Wipes a pane so that a battle recording replays it: combat and movement clear the message bar
// through it while the recorder watches.
void WipePaneRecorded(VfxPane pane, int colour);
