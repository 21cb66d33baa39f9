// Speed of the computer's turn: RunComputerTurn of one side in a battle of two computer sides
// of 300 units each on a generated 160 x 200 map, bought from the kit's pick lists and deployed
// by the computer, with the waits off: its first turn, and a turn in the middle of the battle
// after both sides have played and ended several turns. The counter "longest_pump_gap_ms" is the
// longest real time the turn went without serving the window messages. Every call sets the game
// up as a fresh process has it, so that what an earlier benchmark left (preferences, who plays,
// the weapon cache) does not change the battle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "ai/ai_objectives.h"
#include "ai/computer_player.h"
#include "battle/end_of_turn.h"
#include "battle/start_lines.h"
#include "bench/bench_state.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/records.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "platform/sal/sal.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/ai/computer_sides.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int kUnitsPerSide = 300;

using Clock = std::chrono::steady_clock;
Clock::time_point gLastPump;
double gLongestGapMs = 0;

void TimePump() {
    const Clock::time_point now = Clock::now();
    gLongestGapMs =
        std::max(gLongestGapMs, std::chrono::duration<double, std::milli>(now - gLastPump).count());
    gLastPump = now;
}

// Everything the turn changes, kept to start every iteration from the same battle.
struct BattleCopy {
    std::vector<UnitRec> units{gUnit, gUnit + MAX_UNITS};
    std::vector<MapObjectRec> objects{gLoc, gLoc + MAX_MAP_OBJECTS};
    std::vector<FormationRec> formations{gForm, gForm + MAX_FORMATIONS};
    std::vector<HexRec> hexes{gBlock, gBlock + MAP_HEX_COUNT};
    std::vector<uint8_t> waypoints{reinterpret_cast<uint8_t*>(gWay),
                                   reinterpret_cast<uint8_t*>(gWay) + sizeof gWay};
    std::vector<uint8_t> smoke{reinterpret_cast<uint8_t*>(gSmoke),
                               reinterpret_cast<uint8_t*>(gSmoke) + sizeof gSmoke};
    ScenarioRec scenario = gScenario;
    void Restore() const {
        std::memcpy(gWay, waypoints.data(), waypoints.size());
        std::memcpy(gSmoke, smoke.data(), smoke.size());
        std::copy(units.begin(), units.end(), gUnit);
        std::copy(objects.begin(), objects.end(), gLoc);
        std::copy(formations.begin(), formations.end(), gForm);
        std::copy(hexes.begin(), hexes.end(), gBlock);
        gScenario = scenario;
        gAiObjectiveX[0] = gAiObjectiveX[1] = gAiObjectiveY[0] = gAiObjectiveY[1] = -1;
    }
};

// Buys both sides with points enough for 300 units each (units past 300 are dropped) and
// deploys them; false when the kit's files are missing.
bool SetUpBattle() {
    ResetGameTables();
    ResetTypeCaches();
    std::memset(gPref, 0, sizeof gPref);
    ClearGameTables();
    ResetGeneratorState();
    ResetBattleRegions();
    gGroundType = 1;
    gRandomClockReseedEnabled = 0;
    SeedRandom(5);
    gMaxX = 160;
    gMaxY = 200;
    gScenario.locationId = 62;
    gScenario.month = 6;
    SetSeasonFromRegion(62, 6, 0);
    gWideRiver = 0;
    SetGeneratorPercent(50);
    GenerateMapForRegion(0);
    gScenario.visibility = 30;
    BuyComputerSides({MISSION_ASSAULT, MISSION_DEFEND, 40000, 40000, 30});
    for (int side = 0; side < 2; ++side) {
        int kept = 0;
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == side && ++kept > kUnitsPerSide) {
                gUnit[i].inUse = 0;
                RemoveObjectFromMap(static_cast<int16_t>(i));
            }
    }
    PlaceVictoryHexes();
    DeployComputerSide(1);
    DeployComputerSide(0);
    gScenario.turn = 4;
    return gUnitCount > 0;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times RunComputerTurn(0) from the battle as it stands, restored before every iteration.
void TimeTurns(benchmark::State& state) {
    int units = 0;
    for (int i = 0; i < MAX_UNITS; ++i) units += gUnit[i].inUse && gLoc[i].x >= 0;
    const BattleCopy start;
    gLongestGapMs = 0;
    gSalPumpHook = TimePump;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore();
        SeedRandom(9);
        state.ResumeTiming();
        gLastPump = Clock::now();
        RunComputerTurn(0);
        TimePump();
    }
    gSalPumpHook = nullptr;
    state.counters["longest_pump_gap_ms"] = gLongestGapMs;
    state.counters["units_on_map"] = units;
}

// The battle set up, played on through `played` whole turns of both sides, each ended, and then
// side 0's next turn timed. "slowest_turn_ms" is the longest of the computer turns played on the
// way (once, in the setting up).
void BenchTurnAfter(benchmark::State& state, const char* tag, int played) {
    BenchFolder folder(tag, true);
    if (!folder.Ready() || !SetUpBattle()) {
        state.SkipWithError("no game folder");
        return;
    }
    gWaitsEnabled = 0;
    SeedRandom(9);
    double slowest = 0;
    for (int turn = 0; turn < played; ++turn) {
        for (int side = 0; side < 2; ++side) {
            const Clock::time_point begun = Clock::now();
            RunComputerTurn(side);
            slowest = std::max(slowest, MsSince(begun));
            RunEndOfTurn(side);
        }
        ++gScenario.turn;
    }
    TimeTurns(state);
    if (played > 0) state.counters["slowest_turn_ms"] = slowest;
    gOobLoaded = -1;
    ClearGameTables();
}

void BM_ComputerTurn(benchmark::State& state) {
    BenchTurnAfter(state, "computer-turn", 0);
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMillisecond);

void BM_ComputerTurnMidBattle(benchmark::State& state) {
    BenchTurnAfter(state, "computer-turn-mid", 5);
}
BENCHMARK(BM_ComputerTurnMidBattle)->Unit(benchmark::kMillisecond);

} // namespace
