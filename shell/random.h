// The game's one random source: a 64-bit linear congruential generator and the draws every rule
// makes from it (RandomIndex, RandomBelow, RandomOneToN). Screens reseed it from the processor
// clock; tests seed it with SeedRandom and switch the clock reseeds off.
#pragma once

#include <cstdint>

// Generator state, 1 when the program starts; never saved, so a reloaded game does not repeat
// its rolls.
extern uint64_t gRandomState;

// 1 (the default): ReseedRandomFromClock and ReseedRandomFromCalendar reseed. Tests set it to 0
// so that a fixed seed survives the screens that would reseed.
extern uint8_t gRandomClockReseedEnabled;

// Upper word 0, lower word s * 0x015A4E35 + 1.
void SeedRandom(uint32_t seed);
// Seeds with the processor-clock count (QueryPerformanceCounter, low 32 bits).
void ReseedRandomFromClock();
// Seeds with the calendar time in seconds (the closing screen's reseed).
void ReseedRandomFromCalendar();

// The generator's next value, 0 .. 2^31 - 1.
int32_t NextRandomValue();
// 0 when n is 0, else the next value modulo n with the sign of the dividend: 0 .. |n| - 1.
int32_t RandomIndex(int32_t n);
// 0 .. n - 1 (0 .. |n| - 1 for a negative n); 0 without a draw when n is 0.
int16_t RandomBelow(int16_t n);
// 1 .. n (1 .. |n| for a negative n); 0 without a draw when n is 0.
int16_t RandomOneToN(int16_t n);
