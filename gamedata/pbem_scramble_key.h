// The constants of the PBEM scramble's key: the table of key bytes and the rules that override it
// at the start of a file, at a period and inside a window. Every value here is part of the file
// format of PBEM and tournament files.
#pragma once

#include <cstdint>

constexpr int PBEM_KEY_ROWS = 250;
constexpr int PBEM_KEY_COLUMNS = 16; // a power of two: the column is the position's low bits
// Positions below this take a key byte from the position alone (never 0), so a scrambled header
// never reads as a plain one, whatever the slot.
constexpr int PBEM_KEY_POSITION_BYTES = 32;
// At multiples of the slot's period one of two fixed key bytes replaces the table's: the second
// where the position is also a multiple of PBEM_KEY_PERIOD_SECOND.
constexpr int PBEM_KEY_PERIOD_BASE = 61, PBEM_KEY_PERIOD_SPREAD = 53;
constexpr int PBEM_KEY_PERIOD_SECOND = 5;
constexpr uint8_t PBEM_KEY_PERIOD_FIRST_BYTE = 0x6d, PBEM_KEY_PERIOD_SECOND_BYTE = 0xb4;
// The window: from the slot plus PBEM_KEY_WINDOW_LOW to PBEM_KEY_WINDOW_HIGH plus the table's key
// byte minus the slot, the key byte is PBEM_KEY_WINDOW_BYTE (a few positions of the low slots).
constexpr int PBEM_KEY_WINDOW_LOW = 40, PBEM_KEY_WINDOW_HIGH = -150;
constexpr uint8_t PBEM_KEY_WINDOW_BYTE = 0x2f;

extern const uint8_t kPbemKeyTable[PBEM_KEY_ROWS][PBEM_KEY_COLUMNS];

constexpr uint8_t PbemPositionKey(int position) {
    return static_cast<uint8_t>((position * 151 + 97) % 255 + 1);
}
constexpr int PbemKeyRow(int slot) {
    return ((slot % PBEM_KEY_ROWS) + PBEM_KEY_ROWS) % PBEM_KEY_ROWS;
}
constexpr int PbemKeyPeriod(int slot) {
    return PBEM_KEY_PERIOD_BASE + PbemKeyRow(slot) * 7 % PBEM_KEY_PERIOD_SPREAD;
}
