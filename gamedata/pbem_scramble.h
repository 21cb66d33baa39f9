// The scramble of PBEM and tournament files: each byte of the file is combined with a key byte
// by exclusive-or, so the same pass scrambles and unscrambles. The save container runs it over a
// file's bytes in memory, so a PBEM file never lies on disk in plain form.
#pragma once

#include <cstddef>
#include <cstdint>

// The scramble of one byte at its position in the file, for a slot.
uint8_t ScrambleSaveByte(uint8_t value, int32_t position, int slot);
// Scrambles (or unscrambles) n file bytes in place, position 0 being the file's first byte.
void ScramblePbemBytes(uint8_t* bytes, size_t n, int slot);
