// Speed of the PBEM integrity code: a password check (its cost is the protection: 50-150 ms), the
// scramble of the largest file the format allows (16 MiB, under 20 ms), the full load check
// (under 3 ms) and a ledger update (under 5 ms) with the write that follows the save.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "battle/security_menu.h"
#include "bench/bench_state.h"
#include "gamedata/game_state.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_scramble.h"
#include "gamedata/pbem_seal.h"
#include "gamedata/pbem_security.h"

namespace {

void ClearPasswords() {
    std::memset(gEmail.password, 0, sizeof gEmail.password);
    ForgetPbemPasswords();
}

void BM_PasswordCheck(benchmark::State& state) {
    if (!StorePlayerPassword(0, "Alpha")) return state.SkipWithError("no hash");
    for (auto _ : state)
        if (!PlayerPasswordMatches(0, "ALPHA")) return state.SkipWithError("no match");
    ClearPasswords();
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

void BM_ScramblePbemFile16MiB(benchmark::State& state) {
    std::vector<uint8_t> bytes(16u << 20);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
    for (auto _ : state) {
        ScramblePbemBytes(bytes.data(), bytes.size(), 17);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ScramblePbemFile16MiB)->Unit(benchmark::kMillisecond);

// A game in player 1's turn whose ledger, sums and folder all agree, in a folder with the ledger
// and two order-of-battle files of full size.
struct PbemCheckScene {
    BenchFolder folder{"pbem"};
    bool ready = false;
    static constexpr int SLOT = 9;

    PbemCheckScene() {
        if (!folder.Ready()) return;
        for (int nation : {12, 44}) {
            const std::string dir = folder.root + "/game data/oobs";
            std::filesystem::create_directories(dir);
            std::ofstream(dir + "/obat0" + std::to_string(nation) + ".obf", std::ios::binary)
                << std::string(175080, static_cast<char>(nation));
        }
        std::memset(&gScenario, 0, sizeof gScenario);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gEmail.password[0][0] = gEmail.password[1][0] = '*';
        gPBEMMode = 0;
        CreateLedgerFile();
        gScenario.battlePhase = BATTLE_PHASE_BUY_P2;
        UpdatePbemLedger(SLOT, 0, 0, 0, -1);
        CommitPbemLedger(SLOT);
        gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
        ready = CheckPbemSecurity(SLOT) == PBEM_CHECK_OK;
    }
    ~PbemCheckScene() {
        std::memset(gEmail.password, 0, sizeof gEmail.password);
        std::memset(gPbemBlock, 0, sizeof gPbemBlock);
        std::memset(gPbemLoads, 0, sizeof gPbemLoads);
        std::memset(gPbemCounters, 0, sizeof gPbemCounters);
        std::memset(&gScenario, 0, sizeof gScenario);
    }
    PbemCheckScene(const PbemCheckScene&) = delete;
    PbemCheckScene& operator=(const PbemCheckScene&) = delete;
};

void BM_CheckPbemSecurityFull(benchmark::State& state) {
    PbemCheckScene scene;
    if (!scene.ready) return state.SkipWithError("the check did not pass");
    for (auto _ : state)
        if (CheckPbemSecurity(PbemCheckScene::SLOT) != PBEM_CHECK_OK)
            return state.SkipWithError("the check failed");
}
BENCHMARK(BM_CheckPbemSecurityFull)->Unit(benchmark::kMillisecond);

// A START TURN's update: the counters and the PBEM block; the slot's record waits for the save.
void BM_UpdatePbemLedger(benchmark::State& state) {
    PbemCheckScene scene;
    if (!scene.ready) return state.SkipWithError("no PBEM game");
    for (auto _ : state) UpdatePbemLedger(PbemCheckScene::SLOT, 0, 1, 0, -1);
}
BENCHMARK(BM_UpdatePbemLedger)->Unit(benchmark::kMicrosecond);

// The ledger write that follows the save: the record read, every filler drawn anew, the whole
// ledger written to a new file (flushed to disk) and renamed over the old, the time stamp set.
void BM_CommitPbemLedger(benchmark::State& state) {
    PbemCheckScene scene;
    if (!scene.ready) return state.SkipWithError("no PBEM game");
    for (auto _ : state) {
        UpdatePbemLedger(PbemCheckScene::SLOT, 0, 1, 0, -1);
        CommitPbemLedger(PbemCheckScene::SLOT);
    }
}
BENCHMARK(BM_CommitPbemLedger)->Unit(benchmark::kMillisecond);

} // namespace
