// Speed of the battle recorder and the animation frame: appending events to two recording
// channels, a full snapshot of the tables, playing events back without drawing, and one frame of
// fifty objects over the map view at 1600 x 1200.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_state.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "shell/animation.h"
#include "shell/file_loader.h"
#include "shell/game_heap.h"
#include "shell/map_view_reset.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

namespace {

// Two recording channels in a heap of their own, the tables full: 1000 units of nation 1 in use,
// every map object on a hex with a picture, 1000 active leaders.
struct RecorderScene {
    BenchFolder folder{"recorder", true};
    bool ready = false;

    RecorderScene() {
        if (!folder.Ready() || gHeapReady || !InitGameHeap(40'000'000)) return;
        ClearGameTables();
        for (int u = 0; u < MAX_UNITS; ++u) {
            UnitRec& unit = gUnit[u];
            unit.inUse = 1;
            unit.side = uint8_t(u & 1);
            unit.oobNation = 1;
            unit.oobIndex = 1;
            unit.carrier = unit.loadLink = unit.leader = unit.crewLink = unit.target = -1;
            unit.aiUnit = unit.missionCaller = unit.aiBargeLink = unit.formation = -1;
            unit.typeCache = -1;
            for (int s = 0; s < 4; ++s) unit.weapon[s] = unit.secondWeapon[s] = -1;
        }
        gUnitCount = MAX_UNITS;
        for (int o = 0; o < MAX_MAP_OBJECTS; ++o) {
            gLoc[o].x = int16_t(o % 100);
            gLoc[o].y = int16_t(o / 100 % 100);
            gLoc[o].sprite = 100;
        }
        for (LeaderRec& l : gLeader) {
            l.active = 1;
            l.unit = -1;
        }
        for (int ch = 0; ch < 2; ++ch)
            if (!OpenRecorderChannel(REC_CHANNEL_BYTES, int16_t(ch), 1)) return;
        ready = true;
    }
    ~RecorderScene() {
        for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
            FreeRecorderChannel(ch);
            gRecChannel[ch] = {};
            gRecChannelRefused[ch] = 0;
        }
        ClearGameTables();
        ReleaseGameHeap();
    }
    RecorderScene(const RecorderScene&) = delete;
    RecorderScene& operator=(const RecorderScene&) = delete;

    static void Rewind() {
        for (int ch = 0; ch < 2; ++ch) SetChannelPositions(ch, 0, 0);
    }
};

// One event of the type after another (index k modulo the table), the channels rewound before
// they fill.
void RecordRepeatedly(benchmark::State& state, int32_t type, int32_t table, int32_t rewindAfter) {
    RecorderScene scene;
    if (!scene.ready) return state.SkipWithError("no heap for the channels");
    int32_t k = 0;
    for (auto _ : state) {
        RecordEvent(type, k % table);
        if (++k == rewindAfter) {
            k = 0;
            RecorderScene::Rewind();
        }
    }
}

void BM_RecordLocationEventOnTwoChannels(benchmark::State& state) {
    RecordRepeatedly(state, REC_EVENT_LOCATION, MAX_MAP_OBJECTS, 100000);
}
BENCHMARK(BM_RecordLocationEventOnTwoChannels);

void BM_RecordUnitEventOnTwoChannels(benchmark::State& state) {
    RecordRepeatedly(state, REC_EVENT_UNIT, MAX_UNITS, 20000);
}
BENCHMARK(BM_RecordUnitEventOnTwoChannels);

void BM_RecordAllUnits(benchmark::State& state) {
    RecorderScene scene;
    if (!scene.ready) return state.SkipWithError("no heap for the channels");
    for (auto _ : state) {
        RecorderScene::Rewind();
        RecordAllUnits();
    }
    state.counters["bytes"] = double(gRecChannel[0].writePos);
}
BENCHMARK(BM_RecordAllUnits)->Unit(benchmark::kMillisecond);

// Playback of one event type, recorded 20,000 times, without drawing.
void PlayBack(benchmark::State& state, int32_t type) {
    RecorderScene scene;
    if (!scene.ready) return state.SkipWithError("no heap for the channels");
    DisableChannelRecording(1);
    for (int32_t k = 0; k < 20000; ++k) RecordEvent(type, k % MAX_UNITS);
    DisableChannelRecording(0);
    gRecPlaying = 1;
    int played = 0;
    for (auto _ : state) {
        if (!PlayBackEvent(0)) {
            SetChannelPositions(0, -1, 0);
            PlayBackEvent(0);
        }
        ++played;
    }
    gRecPlaying = 0;
    benchmark::DoNotOptimize(played);
}

void BM_PlayBackLocationEvent(benchmark::State& state) {
    PlayBack(state, REC_EVENT_LOCATION);
}
BENCHMARK(BM_PlayBackLocationEvent);

void BM_PlayBackUnitEvent(benchmark::State& state) {
    PlayBack(state, REC_EVENT_UNIT);
}
BENCHMARK(BM_PlayBackUnitEvent)->Unit(benchmark::kMicrosecond);

// One frame of fifty objects at 1600 x 1200: the background copied back, the objects advanced and
// drawn, the screen presented. Each run is two frames (the second ends the objects); the headless
// clock does not wait between them.
void BM_AnimationFrameOfFiftyObjects(benchmark::State& state) {
    BenchFolder folder{"anim-frame", true};
    if (!folder.Ready() || !SalStartup(nullptr, "bench", 0, nullptr))
        return state.SkipWithError("no game folder");
    gWaitsEnabled = 1;
    gRequestedWidth = 1600;
    gRequestedHeight = 1200;
    if (SetDisplayMode(0) != 1) return state.SkipWithError("no display");
    StartUpGameData();
    ClearGameTables();
    ResetMapView();
    void* shapes = LoadFileToHeap("game data/graphics/anim0000.shp", nullptr, 0);
    if (!shapes) return state.SkipWithError("no anim0000.shp");
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < ANIM_OBJECT_COUNT; ++k) {
            // Two steps: the first drawn, the second ends the object on the next frame.
            AnimStepRec* s = MakeLinearAnimScript(0, 1, 2, 65536, 65536);
            if (s) s[1].frame = ANIM_FRAME_NONE;
            StartAnimation(gPanes[PANE_SLOT_MAP], 30 + k * 29, 40 + k * 21, 0, s, 0, 0, nullptr,
                           static_cast<const uint8_t*>(shapes));
        }
        GiveScriptsToAnimations(-1);
        state.ResumeTiming();
        RunAnimationFrames(); // two frames: one of fifty objects, one that ends them
    }
    state.counters["frames"] = 2;
    FreeAllAnimations();
    GameHeapFree(shapes);
    FreeGameData();
    FreeResourceCache();
    ReleaseScreenSurfaces();
    SalShutdown();
    ClearGameTables();
}
BENCHMARK(BM_AnimationFrameOfFiftyObjects)->Unit(benchmark::kMillisecond);

} // namespace
