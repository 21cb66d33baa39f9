// libFuzzer target for scenarios: each input is scenario slot 0, loaded as START on the main
// menu's scenario list loads it (LoadScenario: the read and checks, then the failure box or the
// side styles). A refused scenario must leave the tables as they were.
#include <cstdint>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("scenarios/qvscn000.dat", data, size)) return 0;
    static std::vector<uint8_t> before, after;
    fuzz::CopyGameTables(&before);
    if (LoadScenario(0)) return 0;
    fuzz::CopyGameTables(&after);
    fuzz::Expect(before == after, gSaveFault);
    fuzz::Expect(gSaveFault[0] != 0, "a refused scenario says nothing");
    return 0;
}
