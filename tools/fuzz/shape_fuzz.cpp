// libFuzzer target for shape tables and their draws: each input is a shape table of the game
// folder, read into the game heap as the screens read theirs, every shape measured and drawn
// plain, through the translation table and turned and scaled as units are, tiled as the screen
// background, and used as a level-4 terrain file from which the zoom builder makes the other
// levels (scaled draws encoded anew).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "gamedata/data_paths.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/map_view.h"
#include "shell/resource_cache.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"
#include "tools/fuzz/fuzz_game.h"

namespace {

constexpr int kShapesDrawn = 16;

void DrawEveryWay(const void* table) {
    struct {
        int rotation;
        int32_t xScale, yScale;
    } const ways[] = {{0, 65536, 65536},     {450, 65536, 65536},   {900, 32768, 32768},
                      {1800, -65536, 65536}, {3150, 131072, 98304}, {0, 6554, 6554},
                      {2700, 65536, -65536}};
    const int count = VfxShapeCount(table);
    for (int n = 0; n < count && n < kShapesDrawn; ++n) {
        VfxShapeSize(table, n);
        VfxShapeOrigin(table, n);
        DrawShapeFrame(gDrawPane, table, n, 100, 100);
        VfxSetShapeTranslation(gShadowTable);
        VfxDrawShapeTranslated(gDrawPane, table, n, 320, 240);
        for (const auto& w : ways)
            VfxDrawShapeTransformed(gDrawPane, table, n, 200, 200, nullptr, w.rotation, w.xScale,
                                    w.yScale, n & 1);
    }
}

// The zoom builder from a fresh cache: every level but 4 built from the input as terrain file 1.
void BuildZoomLevels() {
    FreeResourceCache();
    std::memset(gZoomedTerrain, 0, sizeof gZoomedTerrain);
    if (InitResourceCache(RESOURCE_CACHE_SLOTS, GameHeapAlloc, GameHeapFree, GetDataFileSize,
                          ResourceFileName, ReadFileToBuffer) < 1)
        return;
    CreateShapeCacheGroups();
    for (int16_t z : {0, 1, 2, 3, 5}) {
        SetZoomLevel(z);
        const int32_t built = gZoomBuildCount;
        BuildZoomedTerrainShapes(1);
        // A built table is the heap's, not the cache's; the game keeps it for the whole run.
        if (gZoomBuildCount != built)
            gZoomedTerrain[z][1] = static_cast<uint8_t*>(GameHeapFree(gZoomedTerrain[z][1]));
    }
    SetZoomLevel(ZOOM_NORMAL);
    // The game keeps its cache to the end; here every resident file goes before the next input.
    while (EvictLruResource(-1)) {
    }
    FreeResourceCache();
    std::memset(gZoomedTerrain, 0, sizeof gZoomedTerrain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    const int32_t heapBefore = GameHeapUsedBytes();
    gZoomBuildDelayMs = 0;
    if (!fuzz::PutGameFile("game data/graphics/fuzz.shp", data, size)) return 0;
    if (void* table = LoadGraphicsFile("fuzz.shp")) {
        DrawEveryWay(table);
        GameHeapFree(table);
    }
    if (!fuzz::PutGameFile("game data/graphics/background.shp", data, size)) return 0;
    DrawBackground(0);

    for (int z : {0, 1, 2, 3, 5}) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/graphics/ter01z%d.shp", z);
        std::string real;
        if (paths::ResolveGamePath(name, &real)) std::remove(real.c_str());
    }
    if (!fuzz::PutGameFile("game data/graphics/ter01z4.shp", data, size)) return 0;
    BuildZoomLevels();
    fuzz::ExpectHeapAsBefore(heapBefore);
    return 0;
}
