// Speed of the map view as a player sees it: the full redraw at each zoom level and the redraw
// after a one-hex scroll, at 640 x 480, 1024 x 768 and 1600 x 1200, and the overview panel. The
// battle is a generated-looking 160 x 200 map drawn in the data kit's own art: rolling hills,
// two rivers, roads, woods and towns with their names, and 300 units a side standing in stacks of
// one to three, the first side's labelled. Each benchmark starts the game on a private copy of the
// kit's game folder and takes everything down again afterwards.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "bench/bench_state.h"
#include "gamedata/preferences.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/sal/sal.h"
#include "shell/feature_tiles.h"
#include "shell/hex_edges.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/resource_cache.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

namespace {

constexpr int kUnitsPerSide = 300;
constexpr int kCentreX = 80, kCentreY = 100;

// Smooth rolling ground: 0..15 from a few long waves.
int HillLevel(int x, int y) {
    const double h = std::sin(x * 0.11) * std::cos(y * 0.07) + 0.6 * std::sin((x + 2 * y) * 0.045) +
                     0.4 * std::cos((3 * x - y) * 0.09);
    const int level = int((h + 2.0) * 4.0);
    return level < 0 ? 0 : (level > 15 ? 15 : level);
}

// A river winding down the map from (x0, 0): a stream hex at each row.
void LayRiver(int x0, double wave, double phase) {
    for (int y = 0; y < MAP_MAX_Y; ++y) {
        const int x = x0 + int(std::lround(std::sin(y * wave + phase) * 9.0 + y * 0.05));
        if (!HexOnMap(x, y)) continue;
        gRiver[HexIndex(x, y)] = uint16_t(TerrainIconId(133));
        gBlock[HexIndex(x, y)].flags |= HEX_STREAM;
    }
}

// A road from (x0, y0) eastwards, wandering a row up or down now and then.
void LayRoad(int y0, int seed) {
    int y = y0;
    for (int x = 0; x < MAP_MAX_X; ++x) {
        if ((x * 7 + seed) % 13 == 0) y += ((x + seed) / 13) % 2 ? 1 : -1;
        if (!HexOnMap(x, y)) continue;
        gRoad[HexIndex(x, y)] = uint16_t(MapObjectIconId(936));
        gBlock[HexIndex(x, y)].flags |= HEX_ROAD;
    }
}

void PlantWood(int cx, int cy, int radius) {
    for (int x = cx - radius; x <= cx + radius; ++x)
        for (int y = cy - radius; y <= cy + radius; ++y) {
            const int dx = x - cx, dy = y - cy;
            if (!HexOnMap(x, y) || dx * dx + dy * dy > radius * radius + (x * y) % 5) continue;
            gField[HexIndex(x, y)] = uint16_t(gGroundTypes[17].tileFile * 250 + (x + y) % 8);
            gBlock[HexIndex(x, y)].flags |= HEX_TREES;
        }
}

void BuildTown(int cx, int cy, int label, const char* name) {
    for (int x = cx - 2; x <= cx + 2; ++x)
        for (int y = cy - 2; y <= cy + 2; ++y) {
            if (!HexOnMap(x, y) || (x + y) % 3 == 0) continue;
            gPaved[HexIndex(x, y)] = uint16_t(gGroundTypes[51].tileFile * 250 + 30 + (x + y) % 6);
            gBlock[HexIndex(x, y)].flags |= HEX_STONE_BUILDING;
        }
    std::snprintf(gMapText[label], MAP_TEXT_LENGTH, "%s", name);
    gBlock[HexIndex(cx, cy)].label = uint8_t(label);
}

void PaintBattleMap() {
    ClearGameTables();
    SeedRandom(11);
    ResetWholeMap();
    for (int x = 0; x < MAP_MAX_X; ++x)
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            const int level = HillLevel(x, y);
            SetHexGround(int16_t(x), int16_t(y), GroundFamilyMember(1, int16_t(level)));
            gBlock[HexIndex(x, y)].height = int16_t(level * 10);
        }
    LayRiver(40, 0.06, 0.0);
    LayRiver(118, 0.045, 1.7);
    for (int k = 0; k < 6; ++k) LayRoad(15 + k * 33, k * 5);
    for (int k = 0; k < 24; ++k) PlantWood(7 + k * 37 % 150, 9 + k * 53 % 185, 2 + k % 4);
    static const char* const kTowns[] = {"Altdorf", "Brenner", "Castel", "Dunmere",
                                         "Eckhart", "Felsen",  "Gradna", "Holm"};
    for (int k = 0; k < 8; ++k) BuildTown(20 + k * 59 % 120, 22 + k * 71 % 160, k + 1, kTowns[k]);
    BuildHexEdges();
}

// Side 0 holds formations 0..99, side 1 formations 200..299; each formation three units, formation
// 0 the first side's company headquarters, selected, so every unit of that side is labelled.
void DeployUnits() {
    static const int kIcons[] = {100, 133, 166, 103, 136, 169};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < kUnitsPerSide; ++k) {
            const int u = s * kUnitsPerSide + k, f = s * 200 + k / 3;
            // Stacks of one to three round the centre, thicker near it.
            const int stack = k / 2, spread = 6 + stack % 40;
            const int x = kCentreX + (stack * 37 % (2 * spread + 1)) - spread;
            const int y = kCentreY + (s ? 4 : -4) + (stack * 53 % (spread + 1)) * (s ? 1 : -1);
            UnitRec& unit = gUnit[u];
            unit.inUse = 1;
            unit.status = UNIT_STATUS_READY;
            unit.side = uint8_t(s);
            unit.carrier = -1;
            unit.formation = int16_t(f);
            unit.formSlot = uint8_t(k % 3);
            unit.icon = uint16_t(kIcons[k % 6]);
            unit.hullAngle = int16_t(k * 37 % 360);
            unit.turretAngle = int16_t(k * 53 % 360);
            FormationRec& form = gForm[f];
            form.inUse = 1;
            form.side = int16_t(s);
            form.number = int16_t(k / 3);
            form.hqUnit = int16_t(s * kUnitsPerSide + k / 3 * 3);
            form.higherHq = int16_t(s * kUnitsPerSide);
            form.commandLevel = k / 3 == 0 ? 1 : 0;
            gLoc[u].hidden = 0;
            gLoc[u].side = int16_t(s);
            if (gUnitCount < u + 1) gUnitCount = int16_t(u + 1);
            SetUnitIconFrames(s, u);
            SetObjectLocation(int16_t(u), int16_t(x), int16_t(y));
        }
    gForm[0].higherHq = gForm[200].higherHq = -1;
    gSelectedFormation = 0;
    gShowUnitLabels = 1;
}

// The game started on a private copy of the kit's folder at one screen size, with the battle laid
// out; taken down again, tables and all, when the scene ends.
struct BattleScene {
    BenchFolder folder{"map-view", true};
    bool ready = false;

    BattleScene(int width, int height) {
        if (!folder.Ready() || !SalStartup(nullptr, "bench", 0, nullptr)) return;
        gWaitsEnabled = 1;
        gRequestedWidth = width;
        gRequestedHeight = height;
        if (SetDisplayMode(0) != 1) return;
        StartUpGameData();
        UploadPalette();
        gSeason = 1;
        gClimate = 1;
        gScenario.month = 6;
        PaintBattleMap();
        ResetMapView();
        DeployUnits();
        gPref[PREF_HEX_SIDE] = 1;
        gOverviewDisabled = 0;
        gZoomBuildDelayMs = 0;
        ready = gLoc[0].sprite >= 0 && gLoc[kUnitsPerSide].sprite >= 0;
    }
    ~BattleScene() {
        gZoomBuildDelayMs = 50;
        gShowUnitLabels = 0;
        gSelectedFormation = -1;
        FreeGameData();
        FreeResourceCache();
        ReleaseScreenSurfaces();
        SalShutdown();
        ClearGameTables();
    }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // The view at the zoom level centred on the battle, drawn once so every file is resident.
    void Look(int zoom) {
        SetZoomLevel(int16_t(zoom));
        CentreViewOnHex(kCentreX, kCentreY, 0, 0);
    }
};

void ScreenSizes(benchmark::internal::Benchmark* b) {
    for (const auto& size : {std::pair{640, 480}, {1024, 768}, {1600, 1200}})
        for (int zoom = 0; zoom < ZOOM_LEVELS; ++zoom) b->Args({size.first, size.second, zoom});
    b->ArgNames({"w", "h", "zoom"})->Unit(benchmark::kMillisecond);
}

void BM_RedrawMapView(benchmark::State& state) {
    BattleScene scene(int(state.range(0)), int(state.range(1)));
    if (!scene.ready) return state.SkipWithError("the game did not start on the kit's folder");
    scene.Look(int(state.range(2)));
    for (auto _ : state) RedrawMapView(0, 0);
}
BENCHMARK(BM_RedrawMapView)->Apply(ScreenSizes);

// A step of one hex to the right and back, each followed by the redraw the scroll asks for.
void BM_ScrollMapViewOneHex(benchmark::State& state) {
    BattleScene scene(int(state.range(0)), int(state.range(1)));
    if (!scene.ready) return state.SkipWithError("the game did not start on the kit's folder");
    scene.Look(int(state.range(2)));
    RedrawMapView(0, 0);
    const int32_t speed = ScrollSpeed;
    ScrollSpeed = 0;
    int step = 1;
    for (auto _ : state) {
        ScrollView(step, 0);
        step = -step;
        RedrawMapView(0, 0);
    }
    ScrollSpeed = speed;
}
BENCHMARK(BM_ScrollMapViewOneHex)->Apply(ScreenSizes);

void BM_DrawOverviewMap(benchmark::State& state) {
    BattleScene scene(1024, 768);
    if (!scene.ready) return state.SkipWithError("the game did not start on the kit's folder");
    scene.Look(ZOOM_NORMAL);
    for (auto _ : state) DrawOverviewMap(0, 0);
}
BENCHMARK(BM_DrawOverviewMap)->Unit(benchmark::kMillisecond);

} // namespace
