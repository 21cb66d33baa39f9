// Speed of spotting on the largest map with hills, woods and smoke and 2 x 300 units without
// ammunition: the end-of-turn pass (every unit, what it sees), one mover's step (both ways, with
// reaction fire decided), the unit view of one unit and the move range of a fast unit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "combat/update_unit_spotting.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "screens/clear_hex_highlights.h"
#include "screens/show_move_range.h"
#include "shell/random.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int kUnits = 600;

void SpottingMap() {
    (void)kHeadless;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    SeedRandom(19);
    std::memset(gBlock, 0, sizeof gBlock);
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gTerrain[i] = 31; // open ground, so that the move range has somewhere to go
        gTerId[i] = 1;
        gWire[i] = gMine[i] = gDragon[i] = gMineDetect[i] = 0;
    }
    for (int x = 0; x < MAP_MAX_X; ++x)
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            HexRec& h = gBlock[HexIndex(x, y)];
            const int roll = RandomBelow(20);
            if (roll < 3) {
                h.flags = HEX_TREES;
                h.obstacleHeight = 4;
                h.density = 3;
            }
            if (roll == 3) h.smoke = 40;
            // Rolling hills every 20 columns.
            h.height = static_cast<int16_t>((x % 20 < 5 ? 6 : 0) + (y % 25 < 4 ? 4 : 0));
        }
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gLosList, 0, sizeof gLosList);
    gUnitCount = kUnits;
    gScenario.visibility = 20;
    gScenario.turn = 3;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    gPref[PREF_HIDDEN_FIRE] = 1;
    gPref[PREF_MOVE_RADIUS] = 1;
    for (int u = 0; u < kUnits; ++u) {
        UnitRec& r = gUnit[u];
        r.inUse = 1;
        r.side = static_cast<uint8_t>(u % 2);
        r.unitClass = 13;
        r.moveClass = MOVE_TRACK;
        r.isVehicle = 1;
        r.speed = 40;
        r.men = 4;
        r.size = 3;
        r.experience = 70;
        r.carrier = r.loadLink = r.target = -1;
        for (int s = 0; s < 4; ++s) r.weapon[s] = -1;
        gLoc[u].x = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_X - 2));
        gLoc[u].y = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_Y - 2));
        gLoc[u].side = r.side;
        gLoc[u].hidden = 1;
        gLoc[u].turretSprite = -1;
    }
}

void BM_EndOfTurnSpotting(benchmark::State& state) {
    SpottingMap();
    for (auto _ : state)
        for (int16_t u = 0; u < kUnits; ++u) UpdateUnitSpotting(u, 3, 0);
}
BENCHMARK(BM_EndOfTurnSpotting)->Unit(benchmark::kMillisecond);

void BM_MoverStep(benchmark::State& state) {
    SpottingMap();
    for (auto _ : state) UpdateUnitSpotting(0, 1, 0);
}
BENCHMARK(BM_MoverStep)->Unit(benchmark::kMicrosecond);

void BM_MarkVisibleHexes(benchmark::State& state) {
    SpottingMap();
    for (auto _ : state) MarkVisibleHexes(0);
}
BENCHMARK(BM_MarkVisibleHexes)->Unit(benchmark::kMillisecond);

void BM_ShowMoveRange(benchmark::State& state) {
    SpottingMap();
    for (auto _ : state) ShowMoveRange(0);
    int reached = 0;
    for (int x = 0; x < MAP_MAX_X; ++x)
        for (int y = 0; y < MAP_MAX_Y; ++y) reached += gMoveRangeLeft[HexIndex(x, y)] >= 0;
    state.counters["hexes"] = reached; // what the search reached, so a blocked unit shows
}
BENCHMARK(BM_ShowMoveRange)->Unit(benchmark::kMillisecond);

} // namespace
