// The scramble of PBEM and tournament files: each byte of the file is combined with a key byte
// by exclusive-or, so the same pass scrambles and unscrambles. The save container runs it over a
// file's bytes in memory, so a PBEM file never lies on disk in plain form; the file passes here
// are for tools and tests.
#pragma once

#include <cstddef>
#include <cstdint>

// The scramble of one byte at its position in the file, for a slot.
uint8_t ScrambleSaveByte(uint8_t value, int32_t position, int slot);
// Scrambles (or unscrambles) n file bytes in place, position 0 being the file's first byte.
void ScramblePbemBytes(uint8_t* bytes, size_t n, int slot);
// The pass over the slot's PBEM file ("pbem games/qvemlNNN.dat") or, with tournament set, its
// tournament file: read whole, passed, written to a new file renamed over the old one. False,
// with the file untouched, when it cannot be read or written.
bool ScramblePbemFile(int slot, int tournament);
bool UnscramblePbemFile(int slot, int tournament);
