// Speed of the scenario utility: Load and the unit report of a scenario of 1000 units without
// widgets (target 20 ms), and the CSV export over the 1000 slots, 50 of them used, through the
// main window on the offscreen platform (target 3 s). Both in a folder of their own holding the
// kit's order-of-battle files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "apps/plotsmith/form_scenutil_main.h"
#include "apps/plotsmith/scenario_report.h"
#include "apps/plotsmith/slot_files.h"
#include "bench/bench_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"

namespace {

// A scenario of 1000 units of nation 12 in slot 0, in the kit's folder; the tables and heap go
// again with the object.
struct ThousandUnitScenario {
    BenchFolder folder{"plotsmith", true};
    bool ready = false;

    ThousandUnitScenario() {
        if (!folder.Ready() || gHeapReady || !InitGameHeap(40'000'000)) return;
        ClearGameTables();
        gOobLoaded = -1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.turnLimit = 20;
        gScenario.homeEdge[1] = 1;
        for (int u = 0; u < MAX_UNITS; ++u) {
            PlaceTestUnit(u, u % 80, u / 80, u % 2, 13);
            UnitRec& unit = gUnit[u];
            std::snprintf(unit.name, sizeof unit.name, "Unit %d", u);
            unit.oobNation = 12;
            unit.oobIndex = static_cast<int16_t>(u % 50);
            for (int s = 0; s < 4; ++s) unit.weapon[s] = -1;
        }
        if (WriteSaveFile(SAVE_KIND_SCENARIO, 0, 0, nullptr) != 1) return;
        std::memset(gScenarioComment, 0, sizeof gScenarioComment);
        std::snprintf(gScenarioComment, sizeof gScenarioComment, "Bench scenario");
        WriteScenarioComment(0);
        ready = true;
    }
    ~ThousandUnitScenario() {
        ReleaseGameHeap();
        ClearGameTables();
        gOobLoaded = -1;
    }
    ThousandUnitScenario(const ThousandUnitScenario&) = delete;
    ThousandUnitScenario& operator=(const ThousandUnitScenario&) = delete;
};

void BM_PlotsmithLoadAndReport(benchmark::State& state) {
    ThousandUnitScenario scene;
    if (!scene.ready) return state.SkipWithError("the scenario could not be written");
    auto plotsmith = std::make_unique<ScenutilStateRec>();
    auto grid = std::make_unique<ReportGridRec>();
    for (auto _ : state) {
        if (!LoadScenarioSlot(plotsmith.get(), 0)) return state.SkipWithError(gSaveFault);
        ResetReportGrid(plotsmith.get(), grid.get());
        FillUnitReport(plotsmith.get(), grid.get());
    }
}
BENCHMARK(BM_PlotsmithLoadAndReport)->Unit(benchmark::kMillisecond);

QApplication* BenchApp() {
    static int argc = 1;
    static char name[] = "korvan_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

void BM_PlotsmithExportAllSlots(benchmark::State& state) {
    ThousandUnitScenario scene;
    if (!scene.ready) return state.SkipWithError("the scenario could not be written");
    // 50 used slots of 20 units each, spread over the 1000.
    for (int u = 20; u < MAX_UNITS; ++u) gUnit[u].inUse = 0;
    gUnitCount = 20;
    if (WriteSaveFile(SAVE_KIND_SCENARIO, 0, 0, nullptr) != 1)
        return state.SkipWithError(gSaveFault);
    for (int slot = 20; slot < SCENARIO_SLOTS; slot += 20)
        if (!CopyScenarioFiles(0, slot)) return state.SkipWithError(gSlotFileFault.c_str());
    BenchApp();
    TFormScenutilMain window;
    for (auto _ : state)
        if (!window.ExportScenarioDataCsv()) return state.SkipWithError("the export failed");
    state.counters["slots"] = SCENARIO_SLOTS;
}
BENCHMARK(BM_PlotsmithExportAllSlots)->Unit(benchmark::kMillisecond);

} // namespace

// Allocations the font configuration library keeps for the life of the process (the main window
// lays out its text); they are not the utility's, and LeakSanitizer would report them at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
