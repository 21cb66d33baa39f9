// The cache runs of the icon files and of the six zoom levels' terrain files, their names, and the
// zoom builder: a missing terrain file of a zoom level is made from the level-4 file by drawing
// every shape scaled into a pane of the drawing page and encoding it again, then written so that
// later runs load it. The start-up and the data kit build every missing file with it.
#include "shell/zoomed_terrain.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/waits.h"

uint8_t* gZoomedTerrain[ZOOM_LEVEL_COUNT][TERRAIN_FILE_COUNT];
uint8_t* gIconShapes[ICON_FILE_COUNT];
int32_t gTerrainCacheGroup[ZOOM_LEVEL_COUNT] = {-1, -1, -1, -1, -1, -1};
int32_t gIconCacheGroup = -1;
uint8_t* gZoomBuildSource = nullptr;
int32_t gZoomBuildDelayMs = 50;
int32_t gZoomBuildCount = 0;

static constexpr int EXIT_NO_SHAPE_BUFFER = 77;
// Side of the square pane each level's shapes are drawn into.
static constexpr int BUILD_PANE_SIDE[ZOOM_LEVEL_COUNT] = {90, 120, 150, 180, 220, 330};

void CreateShapeCacheGroups() {
    gIconCacheGroup =
        ReserveCacheSlots(ICON_FILE_COUNT, -1, reinterpret_cast<void**>(gIconShapes), 1);
    for (int z = 0; z < ZOOM_LEVEL_COUNT; z++)
        gTerrainCacheGroup[z] = ReserveCacheSlots(TERRAIN_FILE_COUNT, -1,
                                                  reinterpret_cast<void**>(gZoomedTerrain[z]), 1);
}

void FreeShapeCacheGroups() {
    for (auto& level : gZoomedTerrain)
        for (uint8_t*& table : level) table = static_cast<uint8_t*>(GameHeapFree(table));
    for (uint8_t*& table : gIconShapes) table = static_cast<uint8_t*>(GameHeapFree(table));
    FreeResourceCache();
    for (int32_t& group : gTerrainCacheGroup) group = -1;
    gIconCacheGroup = -1;
}

void ResourceFileName(char* path, int group, int index) {
    if (group < 0) return;
    if (group == gIconCacheGroup) {
        std::snprintf(path, CACHE_PATH_SIZE, "Game Data\\Graphics\\icon%4.4d.shp", index);
        return;
    }
    for (int z = 0; z < ZOOM_LEVEL_COUNT; z++)
        if (group == gTerrainCacheGroup[z]) {
            std::snprintf(path, CACHE_PATH_SIZE, "Game Data\\Graphics\\ter%2.2dz%1.1d.shp", index,
                          z);
            return;
        }
}

static int32_t ScaleByZoom(int32_t v) {
    return static_cast<int32_t>((static_cast<int64_t>(v) * gZoomScale) / 65536);
}

// Shows the builder's progress in the message bar and lets time pass between shapes.
static void ShowBuildProgress(int k, const char* mark) {
    if (k % 16 == 0) {
        PrintTextAtCursor("%s", mark);
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
    }
    PresentScreen();
    if (gZoomBuildDelayMs > 0) DelayMs(static_cast<uint32_t>(gZoomBuildDelayMs));
}

// Draws shape k of the source scaled into the pane and encodes it; output null only measures.
// The work buffer the drawing library once needed is still taken, so a heap too full for it ends
// the program as it always did.
static int DrawAndEncodeShape(VfxPane pane, const uint8_t* source, int k, void* output) {
    VfxWipePane(pane, PALETTE_TRANSPARENT);
    const int32_t origin = VfxShapeOrigin(source, k);
    const int32_t ox = ScaleByZoom(static_cast<int16_t>(origin >> 16));
    const int32_t oy = ScaleByZoom(static_cast<int16_t>(origin & 0xFFFF));
    const int32_t size = VfxShapeSize(source, k);
    // The buffer is never larger than the pane: a damaged file's huge shape would otherwise ask
    // the heap for gigabytes and end the program.
    const uint32_t paneBytes = static_cast<uint32_t>(pane->right - pane->left + 1) *
                               static_cast<uint32_t>(pane->bottom - pane->top + 1);
    const uint32_t bytes =
        std::min(static_cast<uint32_t>((size >> 16) & 0xFFFF) * (size & 0xFFFF), paneBytes);
    void* work = GameHeapAlloc(bytes > 0 ? bytes : 1);
    if (!work) {
        std::fputs("\nCan't create shape tranbuf\n", stdout);
        std::fflush(stdout);
        SalExit(EXIT_NO_SHAPE_BUFFER);
    }
    VfxDrawShapeTransformed(pane, source, k, ox, oy, nullptr, 0, gZoomScale, gZoomScale, 0);
    const int encoded = VfxMakeShapeFromPane(pane, 255, ox, oy, output);
    GameHeapFree(work);
    return encoded;
}

// Builds the table of level z from the locked source into a new heap block; null when the block
// cannot be had. *length receives the bytes of header and shapes.
static uint8_t* BuildTable(VfxPane pane, const uint8_t* source, size_t* length) {
    const int n = VfxShapeCount(source);
    std::vector<int32_t> sizes(static_cast<size_t>(n), 0);
    size_t total = 0;
    for (int k = 0; k < n; k++) {
        sizes[k] = DrawAndEncodeShape(pane, source, k, nullptr);
        total += static_cast<size_t>(sizes[k]);
        ShowBuildProgress(k, ">");
    }
    const size_t header = ShapeTableHeaderBytes(static_cast<size_t>(n));
    if (header + total > UINT32_MAX) return nullptr;
    uint8_t* table = static_cast<uint8_t*>(GameHeapAlloc(static_cast<uint32_t>(header + total)));
    if (!table) return nullptr;
    std::memcpy(table, SHAPE_TABLE_TAG, 4);
    const int32_t count = n;
    std::memcpy(table + 4, &count, 4);
    size_t offset = header;
    for (int k = 0; k < n; k++) {
        const int32_t entry[2] = {0, static_cast<int32_t>(offset)};
        std::memcpy(table + 8 + 8 * static_cast<size_t>(k), entry, sizeof entry);
        // The second drawing measures the same as the first; a shape that would not fit its
        // measured room is left empty rather than written past it.
        if (sizes[k] > 0 && DrawAndEncodeShape(pane, source, k, nullptr) == sizes[k]) {
            DrawAndEncodeShape(pane, source, k, table + offset);
            offset += static_cast<size_t>(sizes[k]);
        }
        ShowBuildProgress(k, ".");
    }
    *length = offset;
    return table;
}

bool BuildZoomedTerrainShapes(int16_t file) {
    if (file < 0 || file >= TERRAIN_FILE_COUNT) return false;
    const int z = CurrentZoomIndex();
    if (gZoomedTerrain[z][file]) return true;
    char writeName[CACHE_PATH_SIZE];
    std::snprintf(writeName, sizeof writeName, "Game Data\\Graphics\\TER%2.2dz%d.shp", file, z);
    const uint32_t group = static_cast<uint32_t>(gTerrainCacheGroup[z]);
    const uint32_t sourceGroup = static_cast<uint32_t>(gTerrainCacheGroup[ZOOM_NORMAL]);
    if (LoadCachedResource(group, static_cast<uint32_t>(file))) return true;
    if (z == ZOOM_NORMAL) return false; // level 4 is the artists' own: nothing to build it from
    if (!LoadCachedResource(sourceGroup, static_cast<uint32_t>(file)) ||
        !gZoomedTerrain[ZOOM_NORMAL][file])
        return false;
    const uint8_t* source = gZoomedTerrain[ZOOM_NORMAL][file];
    gZoomBuildSource = gZoomedTerrain[ZOOM_NORMAL][file];
    LockCacheSlot(group, static_cast<uint32_t>(file));
    LockCacheSlot(sourceGroup, static_cast<uint32_t>(file));

    // A build in the middle of a clipped redraw draws and reads its pane whole.
    const VfxClipRec clip = VfxSetDrawClip({});
    const int side = BUILD_PANE_SIDE[z];
    VfxPane pane = VfxCreatePane(gDrawWindow, 0, 0, side - 1, side - 1);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    PumpAndPresentPane(PANE_SLOT_MESSAGE);
    SetTextCursor(0, 0);

    size_t length = 0;
    uint8_t* table = pane ? BuildTable(pane, source, &length) : nullptr;
    if (table) {
        gZoomedTerrain[z][file] = table;
        gZoomBuildCount++;
        // Exactly header and shapes: the block's slack and guard stay out of the file.
        paths::WriteFileAtomic(writeName, table, length);
    }
    UnlockCacheSlot(group, static_cast<uint32_t>(file));
    UnlockCacheSlot(sourceGroup, static_cast<uint32_t>(file));
    // The source stays the cache's: holding it past the build would free it twice at the end.
    gZoomBuildSource = nullptr;
    if (pane) {
        VfxWipePane(pane, PALETTE_BLACK);
        VfxDestroyPane(pane);
    }
    VfxSetDrawClip(clip);
    if (!table) {
        SetZoomLevel(-1);
        return LoadCachedResource(sourceGroup, static_cast<uint32_t>(file));
    }
    return true;
}

void BuildAllZoomedTerrainShapes() {
    if (!FLAGBuildAllTer) return;
    for (int16_t z : {0, 1, 2, 3, 5}) {
        SetZoomLevel(z);
        for (int16_t file = 0; file < TERRAIN_FILE_COUNT; file++) BuildZoomedTerrainShapes(file);
    }
    SetZoomLevel(5);
}
