// Speed of a user campaign's battle merge: a node's file of 500 units (side 1's force and the
// designer's side 0) laid over a carried force of 200 core units, against the plain read of that
// file. The merge's own work is the difference of the two. The map is the kit's campaign size
// (80 x 60); the largest map (160 x 200) shows what the map fix-ups, which go over every hex,
// add on top.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_state.h"
#include "campaign/campaign_merge.h"
#include "gamedata/game_state.h"
#include "gamedata/save_block_table.h"
#include "gamedata/save_container.h"
#include "shell/game_heap.h"

namespace {

constexpr int kFileUnits = 500, kCoreUnits = 200, kPerFormation = 10;

// Units first..first+count-1 of the side in formations of ten from formation firstForm, on the
// map in rows from column x0, each formation's second unit carrying its first.
void MakeForce(int first, int count, int side, int firstForm, int x0) {
    for (int i = 0; i < count; ++i) {
        const int u = first + i, f = firstForm + i / kPerFormation;
        if (i % kPerFormation == 0) {
            gForm[f] = FormationRec{};
            gForm[f].inUse = 1;
            gForm[f].side = static_cast<int16_t>(side);
            gForm[f].number = static_cast<int16_t>(f - firstForm);
            gForm[f].hqUnit = gForm[f].leaderUnit = static_cast<int16_t>(u);
            gForm[f].higherHq = i == 0 ? -1 : static_cast<int16_t>(first);
        }
        PlaceTestTank(u, x0 + i / 40, 2 + i % 40, side);
        gUnit[u].formation = static_cast<int16_t>(f);
        gUnit[u].leader = static_cast<int16_t>(u);
        gUnit[u].core = side == 0 ? 1 : 0;
        gLeader[u].active = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        gUnitExp[u] = static_cast<uint16_t>(u);
        if (i % kPerFormation == 1) {
            gUnit[u].loadLink = static_cast<int16_t>(u - 1);
            gUnit[u - 1].carrier = static_cast<int16_t>(u);
        }
    }
}

void SaveTables(std::vector<uint8_t>* out) {
    out->clear();
    for (const GameStateBlockRec& row : gGameStateBlocks)
        if (row.data) {
            const auto* bytes = static_cast<const uint8_t*>(row.data);
            out->insert(out->end(), bytes, bytes + row.size);
        }
    const auto* exp = reinterpret_cast<const uint8_t*>(gUnitExp);
    out->insert(out->end(), exp, exp + sizeof gUnitExp);
}

void RestoreTables(const std::vector<uint8_t>& in) {
    size_t at = 0;
    for (const GameStateBlockRec& row : gGameStateBlocks)
        if (row.data) {
            std::memcpy(row.data, in.data() + at, static_cast<size_t>(row.size));
            at += static_cast<size_t>(row.size);
        }
    std::memcpy(gUnitExp, in.data() + at, sizeof gUnitExp);
}

// Campaign 1's node-1 file, written once, and the carried force in memory, kept to be put back
// before each merge.
struct CampaignMergeScene {
    BenchFolder folder{"campaign", true};
    std::vector<uint8_t> memory;
    bool ready = false;

    explicit CampaignMergeScene(int width, int height) {
        if (!folder.Ready() || gHeapReady || !InitGameHeap(40'000'000)) return;
        ClearGameTables();
        MakeTestMap(width, height);
        MakeForce(0, kFileUnits - 20, 1, 0, 60);
        MakeForce(kFileUnits - 20, 20, 0, 100, 5); // the designer's side 0
        CountSideUnits(-1);
        if (!WriteSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, 1, 1, nullptr)) return;
        ClearGameTables();
        MakeTestMap(width, height);
        MakeForce(0, kCoreUnits, 0, 0, 5);
        gCampNum = CAMPAIGN_USER;
        gScenario.battleKind = 1;
        gScenario.campaignNode = 1;
        CountSideUnits(-1);
        SaveTables(&memory);
        ready = true;
    }
    ~CampaignMergeScene() {
        ReleaseGameHeap();
        ClearGameTables();
        gCampNum = 0;
    }
    CampaignMergeScene(const CampaignMergeScene&) = delete;
    CampaignMergeScene& operator=(const CampaignMergeScene&) = delete;
};

void ReadCampaignBattleFile(benchmark::State& state, int width, int height) {
    CampaignMergeScene scene(width, height);
    if (!scene.ready) return state.SkipWithError("the campaign battle could not be saved");
    for (auto _ : state)
        if (!ReadSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, 1, 1, nullptr))
            return state.SkipWithError(gSaveFault);
}

void LoadCampaignBattleOver(benchmark::State& state, int width, int height) {
    CampaignMergeScene scene(width, height);
    if (!scene.ready) return state.SkipWithError("the campaign battle could not be saved");
    for (auto _ : state) {
        state.PauseTiming();
        RestoreTables(scene.memory);
        state.ResumeTiming();
        if (!LoadCampaignBattle(1, 1, 0)) return state.SkipWithError(gSaveFault);
    }
    if (gUnitCount != kCoreUnits + kFileUnits - 20)
        state.SkipWithError("the merge did not take the force and side 1");
}

void BM_ReadCampaignBattleFile(benchmark::State& state) {
    ReadCampaignBattleFile(state, 80, 60);
}
BENCHMARK(BM_ReadCampaignBattleFile)->Unit(benchmark::kMillisecond);

void BM_LoadCampaignBattle(benchmark::State& state) {
    LoadCampaignBattleOver(state, 80, 60);
}
BENCHMARK(BM_LoadCampaignBattle)->Unit(benchmark::kMillisecond);

void BM_ReadCampaignBattleFileLargestMap(benchmark::State& state) {
    ReadCampaignBattleFile(state, MAP_MAX_X, MAP_MAX_Y);
}
BENCHMARK(BM_ReadCampaignBattleFileLargestMap)->Unit(benchmark::kMillisecond);

void BM_LoadCampaignBattleLargestMap(benchmark::State& state) {
    LoadCampaignBattleOver(state, MAP_MAX_X, MAP_MAX_Y);
}
BENCHMARK(BM_LoadCampaignBattleLargestMap)->Unit(benchmark::kMillisecond);

} // namespace
