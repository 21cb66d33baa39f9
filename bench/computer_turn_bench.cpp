// Speed of the computer's turn: RunComputerTurn of one side in a battle of two computer sides
// of 300 units each on a generated 160 x 200 map, bought from the kit's pick lists and deployed
// by the computer, with the waits off: its first turn, and a turn in the middle of the battle
// after both sides have played and ended several turns, drawn on a 1024 x 768 screen as a player
// sees it; and a whole seeded battle drawn, with its longest computer turn. The counter
// "longest_pump_gap_ms" is the longest real time the turn went without calling the message pump;
// "frames_asked" and "frames_shown" count the presents the turn asked for and those that went out.
// Every call sets the game up as a fresh process has it, so that what an earlier benchmark left
// (preferences, who plays, the weapon cache) does not change the battle.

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
#include "platform/backend/backend.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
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

// The game's screen at 1024 x 768 with its data loaded, so that the turn draws and presents as
// in play; taken down again with the object. Without it nothing is drawn.
struct TurnScreen {
    bool open = false;

    explicit TurnScreen(bool drawing) {
        if (!drawing || !SalStartup(nullptr, "bench", 0, nullptr)) return;
        gRequestedWidth = 1024;
        gRequestedHeight = 768;
        if (SetDisplayMode(0) != 1) return;
        StartUpGameData();
        UploadPalette();
        open = true;
    }
    ~TurnScreen() {
        if (!open) return;
        FreeGameData();
        FreeResourceCache();
        ReleaseScreenSurfaces();
        SalShutdown();
    }
    TurnScreen(const TurnScreen&) = delete;
    TurnScreen& operator=(const TurnScreen&) = delete;
};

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
    uint64_t asked = 0, shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore();
        SeedRandom(9);
        const uint64_t askedBefore = VfxPresentCount(), shownBefore = backend::PresentCount();
        state.ResumeTiming();
        gLastPump = Clock::now();
        RunComputerTurn(0);
        TimePump();
        state.PauseTiming();
        asked += VfxPresentCount() - askedBefore;
        shown += backend::PresentCount() - shownBefore;
        state.ResumeTiming();
    }
    gSalPumpHook = nullptr;
    const double turns = double(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["longest_pump_gap_ms"] = gLongestGapMs;
    state.counters["units_on_map"] = units;
    state.counters["frames_asked"] = double(asked) / turns;
    state.counters["frames_shown"] = double(shown) / turns;
}

// The battle set up, played on through `played` whole turns of both sides, each ended, and then
// side 0's next turn timed. "slowest_turn_ms" is the longest of the computer turns played on the
// way (once, in the setting up).
void BenchTurnAfter(benchmark::State& state, const char* tag, int played, bool drawing) {
    BenchFolder folder(tag, true);
    const TurnScreen screen(folder.Ready() && drawing);
    if (!folder.Ready() || (drawing && !screen.open) || !SetUpBattle()) {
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
    BenchTurnAfter(state, "computer-turn", 0, false);
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMillisecond);

void BM_ComputerTurnMidBattle(benchmark::State& state) {
    BenchTurnAfter(state, "computer-turn-mid", 5, true);
}
BENCHMARK(BM_ComputerTurnMidBattle)->Unit(benchmark::kMillisecond);

// A seeded battle drawn at 1024 x 768, both sides played by the computer for the given number of
// turns (each side's turn and end of turn): "longest_turn_ms" is its slowest computer turn (the
// player's wait), "median_turn_ms" the middle one. One pass; it takes a minute.
void BM_ComputerBattle(benchmark::State& state) {
    BenchFolder folder("computer-battle", true);
    const TurnScreen screen(folder.Ready());
    if (!folder.Ready() || !screen.open || !SetUpBattle()) {
        state.SkipWithError("no game folder");
        return;
    }
    gWaitsEnabled = 0;
    std::vector<double> turns;
    for (auto _ : state) {
        SeedRandom(9);
        for (int turn = 0; turn < state.range(0); ++turn) {
            for (int side = 0; side < 2; ++side) {
                const Clock::time_point begun = Clock::now();
                RunComputerTurn(side);
                turns.push_back(MsSince(begun));
                RunEndOfTurn(side);
            }
            ++gScenario.turn;
        }
    }
    std::sort(turns.begin(), turns.end());
    if (!turns.empty()) {
        state.counters["longest_turn_ms"] = turns.back();
        state.counters["median_turn_ms"] = turns[turns.size() / 2];
        state.counters["computer_turns"] = double(turns.size());
    }
    gOobLoaded = -1;
    ClearGameTables();
}
// The argument keeps it out of the suite's run of every benchmark: it is long.
BENCHMARK(BM_ComputerBattle)->ArgName("turns")->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
