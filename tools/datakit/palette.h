// The game palette the kit draws everything in and writes as "palette.lbm". Game code fixes the
// meaning of many indices (bevel greys, text colours, shadow, marked twins, cycling ramps, the
// transparent key) and names them in shell/palette_indices.h; the constants below name the kit's
// own ranges.
#pragma once

#include <cstdint>

#include "shell/palette_indices.h"

// 768 bytes: 256 RGB triplets.
const uint8_t* KitPalette();

constexpr int PAL_GRASS = 32;                 // 8 greens, darkest first
constexpr int PAL_WOODS = PALETTE_DARK_GREEN; // 8 dark greens, darkest first
constexpr int PAL_EARTH = 48;                 // 8 browns
constexpr int PAL_SAND = 56;        // 8 sand tones, darkest first; PALETTE_DARK_SAND is the third
constexpr int PAL_FIRE_STATIC = 64; // copies of the fire ramps 240..255 that do not cycle
constexpr int PAL_ROCK = 80;        // 3 greys
constexpr int PAL_SNOW = 84;        // 6 whites
constexpr int PAL_ASPHALT = 90;
constexpr int PAL_CONCRETE = 91;
constexpr int PAL_BRICK = 92;
constexpr int PAL_ROOF = 93;
constexpr int PAL_TIMBER = 94;
constexpr int PAL_STONE = 95;
constexpr int PAL_RED = 96;
constexpr int PAL_DARK_RED = 97;
constexpr int PAL_BLUE = 98;
constexpr int PAL_YELLOW = 100;
constexpr int PAL_GOLD = 101;
constexpr int PAL_WHITE = 102;
constexpr int PAL_NEAR_BLACK = 103;
constexpr int PAL_FLAG_GREEN = 104;
constexpr int PAL_ORANGE = 105;
constexpr int PAL_KHAKI = 106;
constexpr int PAL_OLIVE = 107;
constexpr int PAL_FIELD_GREY = 108;
constexpr int PAL_TAN = 109;
constexpr int PAL_NAVY = 110;
constexpr int PAL_PURPLE = 111;
