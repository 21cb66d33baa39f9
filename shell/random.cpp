// The game's one random source (see random.h). Every random decision of the game, the map
// generator and the editors goes through RandomIndex, RandomBelow or RandomOneToN.
#include "shell/random.h"

#include <ctime>

#include "platform/win32/win32.h"

uint64_t gRandomState = 1;
uint8_t gRandomClockReseedEnabled = 1;

static constexpr uint64_t RANDOM_MULTIPLIER = 0x0000015A00004E35ull;
static constexpr uint32_t RANDOM_SEED_MULTIPLIER = 0x015A4E35u;

void SeedRandom(uint32_t seed) {
    gRandomState = static_cast<uint32_t>(seed * RANDOM_SEED_MULTIPLIER + 1u);
}

void ReseedRandomFromClock() {
    if (!gRandomClockReseedEnabled) return;
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    SeedRandom(static_cast<uint32_t>(count.QuadPart));
}

void ReseedRandomFromCalendar() {
    if (!gRandomClockReseedEnabled) return;
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
}

int32_t NextRandomValue() {
    gRandomState = gRandomState * RANDOM_MULTIPLIER + 1u;
    return static_cast<int32_t>((gRandomState >> 32) & 0x7FFFFFFFu);
}

int32_t RandomIndex(int32_t n) {
    if (n == 0) return 0;
    // The value is never negative, so C++'s remainder already has the dividend's sign, and
    // INT32_MIN as divisor cannot overflow.
    return NextRandomValue() % n;
}

int16_t RandomBelow(int16_t n) {
    return static_cast<int16_t>(RandomIndex(n));
}

int16_t RandomOneToN(int16_t n) {
    if (n == 0) return 0;
    return static_cast<int16_t>(RandomBelow(n) + 1);
}
