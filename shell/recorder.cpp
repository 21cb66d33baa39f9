// The battle recorder's channels and the writing of events: every event is made whole in a
// buffer of its own first and then appended to each recording channel that has room for all of
// it, so a full channel ends with a whole event and never with a torn one.
#include "shell/recorder.h"

#include <cstdarg>
#include <cstring>

#include "gamedata/game_state.h"
#include "shell/animate_shot.h"
#include "shell/game_heap.h"
#include "shell/map_view.h"

uint8_t gRecorderEnabled = 1;
RecChannelRec gRecChannel[REC_CHANNEL_COUNT];
uint8_t* gRecChannelBuffer[REC_CHANNEL_COUNT];
uint8_t gRecChannelRefused[REC_CHANNEL_COUNT];
uint8_t gRecPlaying = 0;

static bool IsChannelNumber(int channel) {
    return channel >= 0 && channel < REC_CHANNEL_COUNT;
}

bool IsChannelUsable(int channel) {
    return IsChannelNumber(channel) && gRecChannel[channel].open && gRecChannelBuffer[channel];
}

bool OpenRecorderChannel(int32_t capacity, int16_t channel, int recording) {
    if (!IsChannelNumber(channel)) return false;
    RecChannelRec& c = gRecChannel[channel];
    if (!IsChannelUsable(channel) && capacity > 0) {
        if (gRecChannelBuffer[channel]) FreeRecorderChannel(channel);
        auto* buffer = static_cast<uint8_t*>(GameHeapAllocZeroed(1, (uint32_t)capacity));
        if (buffer) {
            gRecChannelBuffer[channel] = buffer;
            c = {capacity, 0, 0, 0, 1, (uint8_t)(recording ? 1 : 0)};
            gRecChannelRefused[channel] = 0;
        }
    }
    return IsChannelUsable(channel);
}

// A buffer is given back even when its channel is marked closed, so that no block of the game heap
// is left behind by a channel whose state and buffer disagree.
void FreeRecorderChannel(int channel) {
    if (!IsChannelNumber(channel)) return;
    if (gRecChannelBuffer[channel])
        gRecChannelBuffer[channel] =
            static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[channel]));
    gRecChannel[channel].open = 0;
}

void EnableChannelRecording(int channel) {
    if (IsChannelNumber(channel) && gRecChannel[channel].open) gRecChannel[channel].recording = 1;
}

void DisableChannelRecording(int channel) {
    if (IsChannelNumber(channel) && gRecChannel[channel].open) gRecChannel[channel].recording = 0;
}

void SetChannelPositions(int channel, int32_t writePos, int32_t readPos) {
    if (!IsChannelNumber(channel) || !gRecChannel[channel].open) return;
    RecChannelRec& c = gRecChannel[channel];
    if (writePos >= 0) {
        c.writePos = writePos < c.capacity ? writePos : c.capacity;
        gRecChannelRefused[channel] = 0;
    }
    if (readPos >= 0) c.readPos = readPos < c.capacity ? readPos : c.capacity;
}

bool IsAnyChannelRecording() {
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ch++)
        if (IsChannelUsable(ch) && gRecChannel[ch].recording) return true;
    return false;
}

void StartRecordingChannel(int16_t side) {
    if (!gRecorderEnabled || side == gScenario.currentRecChannel) return;
    OpenRecorderChannel(REC_CHANNEL_BYTES, side, 0);
    SetChannelPositions(side, 0, 0);
    EnableChannelRecording(side);
    RecordAllUnits();
    gScenario.currentRecChannel = side;
}

void WriteChannelBytes(const void* data, int32_t n) {
    if (n <= 0) return;
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ch++) {
        RecChannelRec& c = gRecChannel[ch];
        if (!IsChannelUsable(ch) || !c.recording || gRecChannelRefused[ch]) continue;
        // The write stays strictly below the capacity.
        if (c.writePos < 0 || c.writePos >= c.capacity - n) {
            gRecChannelRefused[ch] = 1;
            continue;
        }
        std::memcpy(gRecChannelBuffer[ch] + c.writePos, data, (size_t)n);
        c.writePos += n;
    }
}

bool ReadChannelBytes(int channel, void* destination, int32_t n) {
    if (!IsChannelUsable(channel) || n < 0) return false;
    RecChannelRec& c = gRecChannel[channel];
    // As a write, a read ends strictly below the capacity, and never past what was written.
    const int32_t end = c.writePos < c.capacity - 1 ? c.writePos : c.capacity - 1;
    if (c.readPos < 0 || c.readPos > end - n) return false;
    std::memcpy(destination, gRecChannelBuffer[channel] + c.readPos, (size_t)n);
    c.readPos += n;
    return true;
}

namespace {

// The largest event: a text of the longest string the text buffer holds, with its fields.
constexpr int EVENT_BYTES_MOST = 4 + 10 + 1024;

struct EventBuilderRec {
    uint8_t bytes[EVENT_BYTES_MOST];
    int32_t n = 0;
    void Put(const void* p, int32_t size) {
        std::memcpy(bytes + n, p, (size_t)size);
        n += size;
    }
    void Word(int32_t v) {
        const uint16_t w = (uint16_t)v;
        Put(&w, 2);
    }
    void Byte(int32_t v) {
        const uint8_t b = (uint8_t)v;
        Put(&b, 1);
    }
    void Long(int32_t v) { Put(&v, 4); }
};

// The index and then the whole record; false for an index outside the table.
template <class T> bool PutRecord(EventBuilderRec& e, int32_t index, const T* table, int count) {
    if (index < 0 || index >= count) return false;
    e.Word(index);
    e.Put(&table[index], (int32_t)sizeof(T));
    return true;
}

} // namespace

int RecordEvent(int32_t type, ...) {
    if (gRecPlaying || !IsAnyChannelRecording()) return 0;
    EventBuilderRec e;
    e.Long(type);
    va_list args;
    va_start(args, type);
    bool whole = true;
    switch (type) {
    case REC_EVENT_TEXT: {
        for (int k = 0; k < 4; k++) e.Word(va_arg(args, int32_t));
        const char* text = va_arg(args, const char*);
        size_t length = text ? std::strlen(text) : 0;
        if (length > EVENT_BYTES_MOST - 16) length = EVENT_BYTES_MOST - 16;
        e.Word((int32_t)length);
        e.Put(text, (int32_t)length);
        break;
    }
    case REC_EVENT_SHOT:
        for (int k = 0; k < 4; k++) e.Word(va_arg(args, int32_t));
        e.Byte(va_arg(args, int32_t));
        e.Word(va_arg(args, int32_t));
        e.Word(va_arg(args, int32_t));
        e.Word(gImpactSound);
        break;
    case REC_EVENT_UNIT:
        whole = PutRecord(e, va_arg(args, int32_t), gUnit, MAX_UNITS);
        break;
    case REC_EVENT_LOCATION:
        whole = PutRecord(e, va_arg(args, int32_t), gLoc, MAX_MAP_OBJECTS);
        break;
    case REC_EVENT_LEADER:
        whole = PutRecord(e, va_arg(args, int32_t), gLeader, MAX_LEADERS);
        break;
    case REC_EVENT_PRESENT:
    case REC_EVENT_CENTRE:
    case REC_EVENT_SOUND:
        e.Word(va_arg(args, int32_t));
        break;
    case REC_EVENT_VIEW:
        e.Word(gViewX);
        e.Word(gViewY);
        break;
    case REC_EVENT_WIPE:
        e.Word(va_arg(args, int32_t));
        e.Word(va_arg(args, int32_t));
        break;
    case REC_EVENT_DELAY:
        e.Long(va_arg(args, int32_t));
        break;
    default:
        whole = false;
        break;
    }
    va_end(args);
    if (whole) WriteChannelBytes(e.bytes, e.n);
    return 0;
}

void RecordAllUnits() {
    for (int u = 0; u < gUnitCount && u < MAX_UNITS; u++)
        if (gUnit[u].inUse) RecordEvent(REC_EVENT_UNIT, u);
    for (int o = 0; o < MAX_MAP_OBJECTS; o++)
        if (gLoc[o].sprite >= 0 || gLoc[o].turretSprite >= 0) RecordEvent(REC_EVENT_LOCATION, o);
    for (int l = 0; l < MAX_LEADERS; l++)
        if (gLeader[l].active) RecordEvent(REC_EVENT_LEADER, l);
}

void ClearUnitsAndLocations() {
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitCount = 0;
    std::memset(gLoc, 0xFF, sizeof gLoc);
    std::memset(gLeader, 0, sizeof gLeader);
}
