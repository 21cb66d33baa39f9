// The kit's terrain shape files: one shape table per terrain file, drawn at zoom level 4 (the
// level the map code's other levels are scaled from).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole level-4 shape table of terrain file 0..96.
std::vector<uint8_t> BuildTerrainFile(int file);
// "game data/graphics/ter%02dz%d.shp".
std::string TerrainFileName(int file, int level);
