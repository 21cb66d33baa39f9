// Zoomed terrain and unit icon shape files: the resource-cache runs they are loaded through, their
// file names, the zoom builder that makes a missing zoom level's terrain file from its level-4 file
// (and writes it, so later runs load it), and the start-up switch that builds every missing file.
#pragma once

#include <cstdint>

constexpr int ZOOM_LEVEL_COUNT = 6;
constexpr int TERRAIN_FILE_COUNT = 700;
constexpr int ICON_FILE_COUNT = 300;

extern uint8_t* gZoomedTerrain[ZOOM_LEVEL_COUNT][TERRAIN_FILE_COUNT];
extern uint8_t* gIconShapes[ICON_FILE_COUNT];
extern int32_t gTerrainCacheGroup[ZOOM_LEVEL_COUNT];
extern int32_t gIconCacheGroup;
// The level-4 table of the build in progress; null between builds (the cache owns the table).
extern uint8_t* gZoomBuildSource;
// The pause after each shape the builder draws, so that its progress can be seen; the data kit,
// which builds every file at once, sets it to 0.
extern int32_t gZoomBuildDelayMs;
// Files built so far in this run. The builder draws on the drawing page, so a redraw that built a
// file paints the view again.
extern int32_t gZoomBuildCount;

void CreateShapeCacheGroups();
// Frees every table the cache holds and then the cache: no pointer to a cached file and no run of
// the freed cache stays behind.
void FreeShapeCacheGroups();
void ResourceFileName(char* path, int group, int index);
// True when terrain file i of the current zoom level is resident afterwards: loaded, or built from
// the level-4 file and written. False when the level-4 file is missing. Building ends the program
// with exit code 77 when the heap has no room for a shape's work buffer.
bool BuildZoomedTerrainShapes(int16_t file);
// With FLAGBuildAllTer set: every missing file of levels 0, 1, 2, 3 and 5; ends on level 5.
void BuildAllZoomedTerrainShapes();
