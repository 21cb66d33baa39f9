// The resident order-of-battle file: one nation's file at a time, read whole into gOobBuffer.
#pragma once

#include <cstdint>

constexpr int OOB_FILE_BYTES = 175080;

extern int16_t gOobLoaded;                 // nation of the resident file, 0 none
extern uint8_t gOobBuffer[OOB_FILE_BYTES]; // the resident file

// Makes the nation's file resident (no reading when it already is); the buffer, null on failure.
uint8_t* LoadOobFile(int nation);
