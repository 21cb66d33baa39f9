// The resident order-of-battle file: one nation's file at a time, read whole into gOobBuffer by
// LoadOobFile. The purchase, encyclopaedia and unit card screens read its arrays in place (layout
// in oob_layout.h); the type caches copy what live units use.
#pragma once

#include <cstdint>

#include "gamedata/oob_layout.h"

constexpr int OOB_NATIONS = 1000; // the three digits of the file name

extern int16_t gOobLoaded;                 // nation of the resident file, -1 before the first load
extern uint8_t gOobBuffer[OOB_FILE_BYTES]; // the resident file
extern bool gOobDamageReported[OOB_NATIONS]; // the nation's damaged file was named this run

// Makes the nation's file resident (no reading when it already is); the buffer, null when the file
// is missing, unreadable or damaged, in which case the resident file stays as it was. A file of
// OOB_MIN_FILE_BYTES up to OOB_FILE_BYTES loads with the missing tail zero; a shorter or longer one
// is damaged and is named once in a message box.
uint8_t* LoadOobFile(int nation);

// The resident file's byte and little-endian word at a layout offset (0 outside the file).
inline uint8_t OobByteAt(int offset) {
    return offset >= 0 && offset < OOB_FILE_BYTES ? gOobBuffer[offset] : 0;
}
inline int16_t OobWordAt(int offset) {
    if (offset < 0 || offset + 1 >= OOB_FILE_BYTES) return 0;
    return static_cast<int16_t>(gOobBuffer[offset] | (gOobBuffer[offset + 1] << 8));
}
