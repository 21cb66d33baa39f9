// libFuzzer target for cycle.dat: each input is the palette cycling table, read over the built-in
// ranges as the start-up reads it, and cycled as the palette timer cycles it.
#include <cstdint>
#include <cstring>

#include "shell/startup.h"
#include "shell/startup_timers.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    static PaletteCycleRec builtIn[CYCLE_RANGE_COUNT];
    static const bool kept = (std::memcpy(builtIn, gCycleRanges, sizeof builtIn), true);
    (void)kept;
    std::memcpy(gCycleRanges, builtIn, sizeof gCycleRanges);
    if (!fuzz::PutGameFile("game data/cycle.dat", data, size)) return 0;
    ReadCycleTable();
    StartPaletteCycling();
    for (int tick = 0; tick < 12; ++tick) {
        gPaletteCycleCountdown = 0;
        CyclePalette();
    }
    StopPaletteCycling();
    return 0;
}
