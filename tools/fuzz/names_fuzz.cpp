// libFuzzer target for the leader and rank name files: each input is nation 0's leader names and
// its rank names, read as the start-up reads them; leaders are then named from them as a purchase
// names them, and the rank names printed as the HQ menu prints them. Every name ends inside it.
#include <cstdint>
#include <cstring>

#include "frontend/leader_names.h"
#include "gamedata/game_state.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("game data/names/ldr00.dat", data, size)) return 0;
    if (!fuzz::PutGameFile("game data/ranks/rnk00.dat", data, size)) return 0;
    ReadLeaderNames();
    ReadRankNames();
    for (const auto& name : gLeaderNames[0])
        fuzz::Expect(std::memchr(name, 0, LEADER_NAME_BYTES) != nullptr, "a leader name's end");
    for (const auto& rank : gRankNames[0])
        fuzz::Expect(std::memchr(rank, 0, RANK_NAME_BYTES) != nullptr, "a rank name's end");
    gScenario.nation[0] = 0;
    ClearUsedLeaderNames();
    for (int16_t leader = 0; leader < 40; ++leader) {
        gLeader[leader] = {};
        PickLeaderName(0, leader);
        fuzz::Expect(std::memchr(gLeader[leader].name, 0, sizeof gLeader[leader].name) != nullptr,
                     "a leader's name without its end");
        TextPixelWidth(gLeader[leader].name);
    }
    for (const auto& rank : gRankNames[0]) PrintTextAt(10, 10, "%s", rank);
    ClearUsedLeaderNames();
    return 0;
}
