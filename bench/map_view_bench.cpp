// Speed of the map view's full redraw of a 160 x 200 battle map at each zoom level (terrain, edges,
// roads, the grid, 200 units and their labels) and of the overview panel, on the headless backend
// with small test art in a temporary game folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gamedata/preferences.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "shell/hex_edges.h"
#include "shell/icon_frames.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"
#include "tests/fixtures/start_up_files.h"
#include "tests/shell/map_fixture.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);

// Once per run: a game folder with the start-up files and the test art, the game started on it,
// and a largest map with hills, a road and 200 units.
void PrepareBattleMap() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    (void)kHeadless;
    const std::string root =
        (std::filesystem::temp_directory_path() / "korvan-map-view-bench").string();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    paths::SetGameRoot(root);
    start_up_files::Write(root);
    SalStartup(nullptr, "bench", 0, nullptr);
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    SetDisplayMode(0);
    StartUpGameData();
    WriteTestFile(TestTerrainPath(root, gGroundTypes[1].tileFile, 4), TestTerrainTable(40, 44));
    WriteTestFile(TestTerrainPath(root, gGroundTypes[58].tileFile, 4), TestTerrainTable(56, 58));
    WriteTestFile(TestTerrainPath(root, gGroundTypes[47].tileFile, 4), TestTerrainTable(24, 26));
    WriteTestFile(TestTerrainPath(root, 23, 4), TestCursorTable(14));
    WriteTestFile(root + "/game data/graphics/icon0000.shp", TestIconTable(72, 96));

    MakeTestMap(MAP_MAX_X, MAP_MAX_Y);
    ResetWholeMap();
    ResetMapView();
    for (int x = 1; x < MAP_MAX_X - 1; x++)
        for (int y = 1; y < MAP_MAX_Y - 1; y++)
            if ((x / 6 + y / 5) % 3 == 0) {
                gTerId[HexIndex(x, y)] = 58;
                gTerrain[HexIndex(x, y)] =
                    static_cast<uint16_t>(gGroundTypes[58].tileFile * 250 + 31 + (x + y) % 35);
            }
    BuildHexEdges();
    gPref[PREF_HEX_SIDE] = 1;
    gIconFrames[1][0] = 0;
    gIconFrames[1][1] = 3;
    for (int u = 0; u < 200; u++) {
        const int x = 60 + u % 40, y = 80 + u / 40 * 3;
        PlaceTestUnit(u, x, y, u % 2);
        gLoc[u].hidden = 0;
        gUnit[u].side = static_cast<uint8_t>(u % 2);
        gUnit[u].icon = 1;
        gUnit[u].hullAngle = static_cast<int16_t>(u * 37 % 360);
        gUnit[u].turretAngle = static_cast<int16_t>(u * 53 % 360);
        gUnit[u].carrier = -1;
        SetUnitIconFrames(u % 2, u);
        SetObjectLocation(static_cast<int16_t>(u), static_cast<int16_t>(x),
                          static_cast<int16_t>(y));
    }
    gOverviewDisabled = 0;
    // Every zoom level's terrain files are built once here, as the data kit does.
    gZoomBuildDelayMs = 0;
    for (int16_t z = 0; z < ZOOM_LEVELS; z++) {
        SetZoomLevel(z);
        CentreViewOnHex(80, 90, 0, 0);
    }
}

void BM_RedrawMapView(benchmark::State& state) {
    PrepareBattleMap();
    SetZoomLevel(static_cast<int16_t>(state.range(0)));
    CentreViewOnHex(80, 90, 0, 0);
    for (auto _ : state) RedrawMapView(0, 0);
}
BENCHMARK(BM_RedrawMapView)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_DrawOverviewMap(benchmark::State& state) {
    PrepareBattleMap();
    for (auto _ : state) DrawOverviewMap(0, 0);
}
BENCHMARK(BM_DrawOverviewMap)->Unit(benchmark::kMillisecond);

} // namespace
