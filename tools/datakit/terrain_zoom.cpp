// The zoom levels 0, 1, 2, 3 and 5 of the kit's terrain files, made at kit time by the game's own
// zoom builder from the level-4 files just written, so the first zoom in a battle loads instead of
// building. The builder works on the game's heap, resource cache and drawing page below the game
// folder; they are set up for the run and given back afterwards. A process that writes several
// game folders (the tests) builds a file again only when its level-4 art changed: the builder
// gives the same bytes for the same art, so they are kept in memory, never on disk.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/data_paths.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/map_view.h"
#include "shell/resource_cache.h"
#include "shell/startup_layout.h"
#include "shell/zoomed_terrain.h"
#include "tools/datakit/products.h"
#include "tools/datakit/terrain_files.h"
#include "tools/datakit/terrain_looks.h"

static constexpr int kBuiltLevels[] = {0, 1, 2, 3, 5};
// Enough for a level-5 table and its source with room to spare; the cache gives older tables
// back when the heap runs short.
static constexpr int32_t kHeapBytes = 24 * 1024 * 1024;
static constexpr int32_t kCacheSlots = 8000;
// The builder's panes lie on the drawing page from its corner; the largest is 330 pixels.
static constexpr int kPageSide = 336;

// What the builder made of one level-4 file in this process.
struct ZoomMemoRec {
    std::vector<uint8_t> level4;
    std::vector<uint8_t> zoomed[std::size(kBuiltLevels)];
};
static ZoomMemoRec sMemo[KIT_TERRAIN_FILES];

// Runs the game's builder over the given files at every level; false when it could not run.
static bool RunZoomBuilder(const KitOutput& out, const std::vector<int>& files) {
    const std::string oldRoot = paths::GameRoot();
    const VfxWindow oldPage = gDrawWindow;
    const int32_t oldDelay = gZoomBuildDelayMs;
    const GameHeapOomRoutine oldOom = gHeapOomRoutine;
    bool ran = false;
    paths::SetGameRoot(out.root);
    gDrawWindow = VfxCreateWindow(kPageSide, kPageSide);
    gZoomBuildDelayMs = 0;
    if (gHeapReady || gCacheTable) {
        KitFail("the zoomed terrain files are built only where no game heap is in use");
    } else if (!gDrawWindow || !InitGameHeap(kHeapBytes)) {
        KitFail("no room to build the zoomed terrain files");
    } else {
        if (InitResourceCache(kCacheSlots, GameHeapAlloc, GameHeapFree, GetDataFileSize,
                              ResourceFileName, ReadFileToBuffer) < 1) {
            KitFail("no resource cache to build the zoomed terrain files");
        } else {
            CreateShapeCacheGroups();
            gHeapOomRoutine = FreeCacheForHeap;
            ran = true;
            for (int level : kBuiltLevels) {
                SetZoomLevel(int16_t(level));
                for (int file : files) {
                    if (!BuildZoomedTerrainShapes(int16_t(file)) || CurrentZoomIndex() != level)
                        KitFail("the zoom builder could not make " + TerrainFileName(file, level));
                }
            }
            SetZoomLevel(-1);
            FreeShapeCacheGroups();
        }
        ReleaseGameHeap();
    }
    if (gDrawWindow) VfxDestroyWindow(gDrawWindow);
    gDrawWindow = oldPage;
    gZoomBuildDelayMs = oldDelay;
    gHeapOomRoutine = oldOom;
    paths::SetGameRoot(oldRoot);
    return ran;
}

void WriteZoomedTerrainFiles(const KitOutput& out) {
    std::vector<int> changed;
    for (int file = 0; file < KIT_TERRAIN_FILES; ++file) {
        ZoomMemoRec& memo = sMemo[file];
        std::vector<uint8_t> level4 = ReadFileBytes(out.root + "/" + TerrainFileName(file, 4));
        if (!level4.empty() && level4 == memo.level4) {
            for (size_t i = 0; i < std::size(kBuiltLevels); ++i)
                WriteKitFile(out, TerrainFileName(file, kBuiltLevels[i]), memo.zoomed[i]);
            continue;
        }
        memo = ZoomMemoRec{};
        memo.level4 = std::move(level4);
        changed.push_back(file);
        // A file of an earlier run would be loaded instead of built: take it away first.
        for (int level : kBuiltLevels)
            std::remove((out.root + "/" + TerrainFileName(file, level)).c_str());
    }
    if (changed.empty() || !RunZoomBuilder(out, changed)) return;
    for (int file : changed) {
        ZoomMemoRec& memo = sMemo[file];
        for (size_t i = 0; i < std::size(kBuiltLevels); ++i) {
            memo.zoomed[i] = ReadFileBytes(out.root + "/" + TerrainFileName(file, kBuiltLevels[i]));
            if (memo.zoomed[i].empty()) memo.level4.clear(); // not built: try again next time
        }
    }
}
