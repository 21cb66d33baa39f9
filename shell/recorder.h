// The battle recorder: four channels of typed events (a side's turn as it was shown: records of
// units, map objects and leaders, shots, sounds, messages, wipes, view moves, waits), their
// playback, and the replay of the other side's last turn. The channel records travel in saved
// games as one block, the buffers of channels 0 and 1 as two more.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"

constexpr int REC_CHANNEL_COUNT = 4;
constexpr int32_t REC_CHANNEL_BYTES = 6000000; // capacity of every channel the game opens
constexpr int REC_SCRATCH_CHANNEL = 2;         // the present state while a replay runs

// Event types: an i32 type, then the event's fields (words are the low 16 bits of the value).
constexpr int32_t REC_EVENT_TEXT = 1; // word slot 1..9, x, y, colour, length n, n bytes
constexpr int32_t REC_EVENT_SHOT = 2; // words a, b, c, d, byte exact, words effect, weapon, sound
constexpr int32_t REC_EVENT_UNIT = 3; // word index, the whole UnitRec
constexpr int32_t REC_EVENT_LOCATION = 4; // word index, the whole MapObjectRec
constexpr int32_t REC_EVENT_LEADER = 5;   // word index, the whole LeaderRec
constexpr int32_t REC_EVENT_PRESENT = 6;  // word slot
constexpr int32_t REC_EVENT_VIEW = 8;     // words gViewX, gViewY
constexpr int32_t REC_EVENT_WIPE = 9;     // words slot, colour
constexpr int32_t REC_EVENT_DELAY = 10;   // i32 milliseconds
constexpr int32_t REC_EVENT_CENTRE = 11;  // word map-object index
constexpr int32_t REC_EVENT_SOUND = 13;   // word sound number

constexpr int REC_TEXT_PLAYED = 119;     // characters of a recorded text that playback draws
constexpr int32_t REC_DELAY_MOST = 5000; // longer recorded waits are not waited on playback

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
// 1 once an event did not fit a channel: that channel takes nothing more until its write
// position is set again, so its stream never has a hole in it.
extern uint8_t gRecChannelRefused[REC_CHANNEL_COUNT];
// 1 while a channel plays back (or a loaded game is fixed up); nothing is recorded meanwhile.
extern uint8_t gRecPlaying;

// True when the channel (0..3) is open and holds a buffer.
bool IsChannelUsable(int channel);
// Opens a closed channel with a zeroed buffer; an open channel keeps everything. True when open.
bool OpenRecorderChannel(int32_t capacity, int16_t channel, int recording);
// Gives the channel's buffer back to the game heap and closes it; the recording flag stays.
void FreeRecorderChannel(int channel);
void EnableChannelRecording(int channel);
void DisableChannelRecording(int channel);
// A negative position leaves that position alone; only an open channel changes.
void SetChannelPositions(int channel, int32_t writePos, int32_t readPos);
bool IsAnyChannelRecording();
// The side's channel records from here on, starting with a snapshot of every unit, object and
// leader; nothing when the recorder is off or the side's channel is already the current one.
void StartRecordingChannel(int16_t side);

// Appends the event to every recording channel, whole or not at all; the fields follow the type
// as 32-bit values (a text event: slot, x, y, colour, then the text as const char*). Records of
// units, objects and leaders are taken from their tables; an index outside a table, or a type
// not in the list, writes nothing. Nothing while a channel plays back. Always 0.
int RecordEvent(int32_t type, ...);
// Events 3, 4 and 5 for every unit in use, every object with a picture and every active leader.
void RecordAllUnits();
// Empties the unit table (unit count 0) and the leader table and takes every object off the map.
void ClearUnitsAndLocations();
// n bytes to every recording channel that has room for all of them.
void WriteChannelBytes(const void* data, int32_t n);
// n bytes from the read position when that many were recorded there; false reads nothing.
bool ReadChannelBytes(int channel, void* destination, int32_t n);

// Plays events of the channel from its read position, at most max of them; the number played.
int PlayBackChannel(int channel, int32_t max);
// One event; false when the channel's stream ends (an unknown type ends it for good). Records
// that would not pass the checks of a loaded game are skipped, their bytes consumed.
bool PlayBackEvent(int channel);

// Installs (1) or removes (0) the text and present hooks through which combat is recorded; hooks
// installed before them keep receiving everything and are put back on removal.
void SetRecorderHooks(int on);
bool RecorderHooksOn();
void RecordTextHook(VfxPane pane, int x, int y, const uint8_t* colours, const char* text);
void RecordPresentHook(int slot);
// Notes the map as it is drawn now (the view, then a present of the map pane), so that a replay
// shows this frame: a move's steps are recorded so while the hooks are off.
void RecordShownFrame();
// Plays a sound effect and records it, so that the replay of the turn plays it too.
void PlayRecordedSound(int16_t sound);
// Wipes a pane so that a battle recording replays it: combat and movement clear the message bar
// through it while the recorder watches.
void WipePaneRecorded(VfxPane pane, int colour);

// The replay the orders screen offers to side: the other side's last turn plays back on the map,
// then the present comes back exactly (units, objects, leaders, unit count, view and the random
// source as they were). Nothing when the other side's channel is closed or the heap is short.
void ReplayOtherSideTurn(int16_t side);
