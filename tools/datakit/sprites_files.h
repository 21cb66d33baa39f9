// The kit's sprite files with numbers fixed by the rules (figures, crews, obstacles, wrecks,
// markers, parachutes, effects) and the shot pictures; the unit types' own map icons and the
// flags are other products of the kit.
#pragma once

#include <string>
#include <vector>

// The icon files this product writes, in writing order.
std::vector<int> KitSpriteFiles();
// The shape table of one of them; empty for any other file.
std::vector<uint8_t> BuildSpriteFile(int file);
// "game data/graphics/icon%04d.shp".
std::string IconFileName(int file);
