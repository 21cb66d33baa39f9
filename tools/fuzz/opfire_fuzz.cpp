// libFuzzer target for "game data/opfire.ini", the three standard op-fire filters: each input is
// the file, each filter read as the op-fire screen reads it, written back as it saves one, and
// read again: the filter read from what was written is the one written.
#include <cstdint>
#include <cstring>

#include "screens/op_fire_filter.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("game data/opfire.ini", data, size)) return 0;
    for (int n = 0; n <= 4; ++n) {
        OpFireFilterRec read{}, again{};
        ReadOpFirePreset(n, &read);
        if (!WriteOpFirePreset(n, read)) continue;
        ReadOpFirePreset(n, &again);
        fuzz::Expect(std::memcmp(&read, &again, sizeof read) == 0,
                     "an op-fire filter read back from its own file differs");
    }
    return 0;
}
