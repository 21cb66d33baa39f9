// The kit's terrain shape files: one shape table per terrain file, drawn at zoom level 4 (the
// level the map code's other levels are scaled from).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole level-4 shape table of terrain file 0..96.
std::vector<uint8_t> BuildTerrainFile(int file);
// The other zoom levels of every terrain file, made from the level-4 files already written by
// the game's own zoom builder (terrain_zoom.cpp).
struct KitOutput;
void WriteZoomedTerrainFiles(const KitOutput& out);
// "game data/graphics/ter%02dz%d.shp".
std::string TerrainFileName(int file, int level);
