// The game palette the kit draws everything in and writes as "palette.lbm". Game code fixes the
// meaning of many indices (bevel greys, text colours, shadow, marked twins, cycling ramps, the
// transparent key); the constants below name the ones the kit's drawing code uses.
#pragma once

#include <cstdint>

// 768 bytes: 256 RGB triplets.
const uint8_t* KitPalette();

constexpr int PAL_BLACK = 0;
constexpr int PAL_GREY1 = 1; // darkest bevel grey; PAL_GREY1 + 8 is the lightest
constexpr int PAL_GREY9 = 9;
constexpr int PAL_TEXT = 10;
constexpr int PAL_HEADING = 11;
constexpr int PAL_PROMPT_BACK = 12;
constexpr int PAL_HEADING2 = 13;
constexpr int PAL_ALERT = 14;
constexpr int PAL_LABEL = 15;
constexpr int PAL_GRASS = 32;       // 8 greens, darkest first
constexpr int PAL_WOODS = 40;       // 8 dark greens
constexpr int PAL_EARTH = 48;       // 8 browns
constexpr int PAL_SAND = 56;        // 8 sand tones
constexpr int PAL_FIRE_STATIC = 64; // copies of the fire ramps 240..255 that do not cycle
constexpr int PAL_ROCK = 80;        // 3 greys
constexpr int PAL_SHADOW = 83;
constexpr int PAL_SNOW = 84; // 6 whites
constexpr int PAL_ASPHALT = 90;
constexpr int PAL_CONCRETE = 91;
constexpr int PAL_BRICK = 92;
constexpr int PAL_ROOF = 93;
constexpr int PAL_TIMBER = 94;
constexpr int PAL_STONE = 95;
constexpr int PAL_RED = 96;
constexpr int PAL_DARK_RED = 97;
constexpr int PAL_BLUE = 98;
constexpr int PAL_LIGHT_BLUE = 99;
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
constexpr int PAL_WATER = 112;       // cycling 112..116
constexpr int PAL_SPARKLE = 117;     // cycling 117..119
constexpr int PAL_DEEP_WATER = 120;  // cycling 120..127
constexpr int PAL_MARK_OFFSET = 112; // 16..127 have their marked (dimmed) twins 112 higher
constexpr int PAL_FIRE = 240;        // cycling 240..243, 244..249, 250..255
constexpr int PAL_TRANSPARENT = 255;
