// Zoomed terrain and unit icon shape files: the resource-cache runs they are loaded through, their
// file names, and the start-up switch that builds every missing zoomed file.
#pragma once

#include <cstdint>

constexpr int ZOOM_LEVEL_COUNT = 6;
constexpr int TERRAIN_FILE_COUNT = 700;
constexpr int ICON_FILE_COUNT = 300;

extern uint8_t* gZoomedTerrain[ZOOM_LEVEL_COUNT][TERRAIN_FILE_COUNT];
extern uint8_t* gIconShapes[ICON_FILE_COUNT];
extern int32_t gTerrainCacheGroup[ZOOM_LEVEL_COUNT];
extern int32_t gIconCacheGroup;
extern uint8_t* gZoomBuildSource; // the level-4 table of the last build, given back at the end

void CreateShapeCacheGroups();
void ResourceFileName(char* path, int group, int index);
void BuildAllZoomedTerrainShapes();
