// The cache runs of the icon files and of the six zoom levels' terrain files, and their names.
#include "shell/zoomed_terrain.h"

#include <cstdio>
#include <cstring>

#include "shell/resource_cache.h"

uint8_t* gZoomedTerrain[ZOOM_LEVEL_COUNT][TERRAIN_FILE_COUNT];
uint8_t* gIconShapes[ICON_FILE_COUNT];
int32_t gTerrainCacheGroup[ZOOM_LEVEL_COUNT] = {-1, -1, -1, -1, -1, -1};
int32_t gIconCacheGroup = -1;
uint8_t* gZoomBuildSource = nullptr;

void CreateShapeCacheGroups() {
    gIconCacheGroup =
        ReserveCacheSlots(ICON_FILE_COUNT, -1, reinterpret_cast<void**>(gIconShapes), 1);
    for (int z = 0; z < ZOOM_LEVEL_COUNT; z++)
        gTerrainCacheGroup[z] = ReserveCacheSlots(TERRAIN_FILE_COUNT, -1,
                                                  reinterpret_cast<void**>(gZoomedTerrain[z]), 1);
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

// Not built yet. The zoom builder is not there; the data kit writes every zoom level's files.
void BuildAllZoomedTerrainShapes() {}
