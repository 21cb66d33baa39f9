// Speed of the end of turn of one side on the largest map: 500 units of the side (100 of them
// routed, so they recover, surrender or fall back along a path), 100 of the other side, 200 hexes
// of wire and mines for the engineers, waits off, with the real spotting pass.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "battle/end_of_turn.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int kSide = 500, kOther = 100, kRouted = 100, kObstacles = 200;

void EndOfTurnMap() {
    (void)kHeadless;
    gWaitsEnabled = 0;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    SeedRandom(23);
    std::memset(gBlock, 0, sizeof gBlock);
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gTerrain[i] = 31;
        gTerId[i] = 1;
        gWire[i] = gMine[i] = gDragon[i] = gMineDetect[i] = 0;
    }
    for (int k = 0; k < kObstacles; ++k) {
        const int i = HexIndex(1 + RandomBelow(MAP_MAX_X - 2), 1 + RandomBelow(MAP_MAX_Y - 2));
        if (k % 2)
            gWire[i] = 1;
        else
            gMine[i] = 1;
    }
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gLosList, 0, sizeof gLosList);
    gScenario.visibility = 20;
    gScenario.turn = 4;
    gScenario.turnLimit = 20;
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    gPref[PREF_MORALE] = 1;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    for (int u = 0; u < kSide + kOther; ++u) {
        UnitRec& r = gUnit[u];
        const bool ours = u < kSide;
        r.inUse = 1;
        r.side = ours ? 0 : 1;
        r.unitClass = 1; // rifles
        r.moveClass = MOVE_FOOT;
        r.speed = 6;
        r.men = 9;
        r.size = 1;
        r.experience = 60;
        r.morale = 50;
        r.status = ours && u < kRouted ? UNIT_STATUS_ROUTED : UNIT_STATUS_READY;
        r.suppression = r.status == UNIT_STATUS_ROUTED ? 60 : 0;
        r.carrier = r.loadLink = r.target = r.crewLink = r.leader = -1;
        for (int s = 0; s < 4; ++s) r.weapon[s] = -1;
        gLoc[u].x = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_X - 2));
        gLoc[u].y = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_Y - 2));
        gLoc[u].side = r.side;
        gLoc[u].hidden = 1;
        gLoc[u].turretSprite = -1;
    }
    gUnitCount = kSide + kOther;
    CountSideUnits(-1);
}

void BM_RunEndOfTurn(benchmark::State& state) {
    EndOfTurnMap();
    const std::vector<UnitRec> units(gUnit, gUnit + MAX_UNITS);
    const std::vector<MapObjectRec> locs(gLoc, gLoc + MAX_UNITS);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(units.begin(), units.end(), gUnit);
        std::copy(locs.begin(), locs.end(), gLoc);
        state.ResumeTiming();
        RunEndOfTurn(0);
    }
    int left = 0;
    for (int u = 0; u < kSide; ++u) left += gUnit[u].offMap;
    state.counters["left_map"] = left; // the routers that fell back off the map
}
BENCHMARK(BM_RunEndOfTurn)->Unit(benchmark::kMillisecond);

} // namespace
