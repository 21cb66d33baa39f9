// The ground type table, one row a line: {edgeClass, unused, unused, variantCount, family, level,
// tileFile}. Families are laid out split (levels 0..3 then twelve raised ids elsewhere),
// contiguous (id f + level) or as fields (the level-0 row on its own, the raised ids elsewhere).
#include "maps/ground_types.h"

// clang-format off
constexpr GroundTypeRec gGroundTypes[GROUND_TYPE_COUNT] = {
    {   0, 0, 0,   0,   -1,  0, 23}, //   0 no ground
    {  22, 0, 0,  35,    1,  0,  0}, //   1 summer base ground, level 0
    {  22, 0, 0,  35,    1,  1,  1}, //   2 summer base ground, level 1
    {  22, 0, 0,  35,    1,  2,  1}, //   3 summer base ground, level 2
    {  22, 0, 0,  35,    1,  3,  1}, //   4 summer base ground, level 3
    {  62, 0, 0,  15,    5,  0,  2}, //   5 rough, level 0
    {  62, 0, 0,  15,    5,  1,  3}, //   6 rough, level 1
    {  62, 0, 0,  15,    5,  2,  3}, //   7 rough, level 2
    {  62, 0, 0,  15,    5,  3,  3}, //   8 rough, level 3
    {  95, 0, 0,   5,    9,  0,  4}, //   9 green crops (field), level 0
    {  79, 0, 0,   5,   -1,  0,  5}, //  10 swamp
    {  -1, 0, 0,   0,   -1,  0,  6}, //  11 stream tiles
    {  44, 0, 0,  20,   12,  0,  7}, //  12 high grass, level 0
    {  44, 0, 0,  20,   12,  1,  8}, //  13 high grass, level 1
    {  44, 0, 0,  20,   12,  2,  8}, //  14 high grass, level 2
    {  44, 0, 0,  20,   12,  3,  8}, //  15 high grass, level 3
    {  -1, 0, 0,   0,   -1,  0, 24}, //  16 road tiles
    {  -1, 0, 0,  18,   -1,  0,  9}, //  17 tree overlay: summer
    {  53, 0, 0,  20,   18,  0, 10}, //  18 winter base ground, level 0
    {  53, 0, 0,  20,   18,  1, 11}, //  19 winter base ground, level 1
    {  53, 0, 0,  20,   18,  2, 11}, //  20 winter base ground, level 2
    {  53, 0, 0,  20,   18,  3, 11}, //  21 winter base ground, level 3
    {  70, 0, 0,  15,   22,  0, 12}, //  22 winter rough, level 0
    {  70, 0, 0,  15,   22,  1, 13}, //  23 winter rough, level 1
    {  70, 0, 0,  15,   22,  2, 13}, //  24 winter rough, level 2
    {  70, 0, 0,  15,   22,  3, 13}, //  25 winter rough, level 3
    {  46, 0, 0,  15,   26,  0, 14}, //  26 soft sand, level 0
    {  46, 0, 0,  15,   26,  1, 15}, //  27 soft sand, level 1
    {  46, 0, 0,  15,   26,  2, 15}, //  28 soft sand, level 2
    {  46, 0, 0,  15,   26,  3, 15}, //  29 soft sand, level 3
    {  73, 0, 0,   5,   -1,  0, 16}, //  30 winter swamp
    {  85, 0, 0,   5,   31,  0, 17}, //  31 light snow field, level 0
    {  65, 0, 0,  15,   32,  0, 18}, //  32 desert rough, level 0
    {  65, 0, 0,  15,   32,  1, 19}, //  33 desert rough, level 1
    {  65, 0, 0,  15,   32,  2, 19}, //  34 desert rough, level 2
    {  65, 0, 0,  15,   32,  3, 19}, //  35 desert rough, level 3
    {  17, 0, 0,  35,   36,  0, 20}, //  36 desert base ground, level 0
    {  17, 0, 0,  35,   36,  1, 21}, //  37 desert base ground, level 1
    {  17, 0, 0,  35,   36,  2, 21}, //  38 desert base ground, level 2
    {  17, 0, 0,  35,   36,  3, 21}, //  39 desert base ground, level 3
    { 120, 0, 0,   5,   40,  0, 22}, //  40 open water, level 0
    { 120, 0, 0,   5,   40,  1, 22}, //  41 open water, level 1
    { 120, 0, 0,   5,   40,  2, 22}, //  42 open water, level 2
    { 120, 0, 0,   5,   40,  3, 22}, //  43 open water, level 3
    {   0, 0, 0,   0,   -1,  0, 25}, //  44 single-hex building tiles
    {  -1, 0, 0,   9,   -1, 45, 26}, //  45 multi-hex building tiles: wooden
    {  -1, 0, 0,  23,   -1, 46, 27}, //  46 multi-hex building tiles: stone
    {  50, 0, 0,   5,   47,  0, 28}, //  47 paved town ground; map border tiles, level 0
    {  50, 0, 0,   5,   47,  1, 28}, //  48 paved town ground; map border tiles, level 1
    {  50, 0, 0,   5,   47,  2, 28}, //  49 paved town ground; map border tiles, level 2
    {  50, 0, 0,   5,   47,  3, 28}, //  50 paved town ground; map border tiles, level 3
    {  -1, 0, 0, 100,   -1,  0, 29}, //  51 single-hex building tiles
    {  -1, 0, 0,  18,   -1,  0, 30}, //  52 tree overlay: snow-covered
    {  -1, 0, 0,  18,   -1,  0, 31}, //  53 tree overlay: jungle and desert
    {  -1, 0, 0,  30,   54,  0, 32}, //  54 tiles read by the battle and combat code
    {  98, 0, 0,   5,   55,  0, 33}, //  55 wheat (field), level 0
    { 110, 0, 0,   5,   26,  0, 34}, //  56 stream-shore ground, level 0
    {  22, 0, 0,  35,    1,  4,  1}, //  57 summer base ground, level 4
    {  22, 0, 0,  35,    1,  5,  1}, //  58 summer base ground, level 5
    {  22, 0, 0,  35,    1,  6,  1}, //  59 summer base ground, level 6
    {  22, 0, 0,  35,    1,  7,  1}, //  60 summer base ground, level 7
    {  22, 0, 0,  35,    1,  8,  1}, //  61 summer base ground, level 8
    {  22, 0, 0,  35,    1,  9,  1}, //  62 summer base ground, level 9
    {  22, 0, 0,  35,    1, 10,  1}, //  63 summer base ground, level 10
    {  22, 0, 0,  35,    1, 11,  1}, //  64 summer base ground, level 11
    {  22, 0, 0,  35,    1, 12,  1}, //  65 summer base ground, level 12
    {  22, 0, 0,  35,    1, 13,  1}, //  66 summer base ground, level 13
    {  22, 0, 0,  35,    1, 14,  1}, //  67 summer base ground, level 14
    {  22, 0, 0,  35,    1, 15,  1}, //  68 summer base ground, level 15
    {  62, 0, 0,  15,    5,  4,  3}, //  69 rough, level 4
    {  62, 0, 0,  15,    5,  5,  3}, //  70 rough, level 5
    {  62, 0, 0,  15,    5,  6,  3}, //  71 rough, level 6
    {  62, 0, 0,  15,    5,  7,  3}, //  72 rough, level 7
    {  62, 0, 0,  15,    5,  8,  3}, //  73 rough, level 8
    {  62, 0, 0,  15,    5,  9,  3}, //  74 rough, level 9
    {  62, 0, 0,  15,    5, 10,  3}, //  75 rough, level 10
    {  62, 0, 0,  15,    5, 11,  3}, //  76 rough, level 11
    {  62, 0, 0,  15,    5, 12,  3}, //  77 rough, level 12
    {  62, 0, 0,  15,    5, 13,  3}, //  78 rough, level 13
    {  62, 0, 0,  15,    5, 14,  3}, //  79 rough, level 14
    {  62, 0, 0,  15,    5, 15,  3}, //  80 rough, level 15
    {  44, 0, 0,  20,   12,  4,  8}, //  81 high grass, level 4
    {  44, 0, 0,  20,   12,  5,  8}, //  82 high grass, level 5
    {  44, 0, 0,  20,   12,  6,  8}, //  83 high grass, level 6
    {  44, 0, 0,  20,   12,  7,  8}, //  84 high grass, level 7
    {  44, 0, 0,  20,   12,  8,  8}, //  85 high grass, level 8
    {  44, 0, 0,  20,   12,  9,  8}, //  86 high grass, level 9
    {  44, 0, 0,  20,   12, 10,  8}, //  87 high grass, level 10
    {  44, 0, 0,  20,   12, 11,  8}, //  88 high grass, level 11
    {  44, 0, 0,  20,   12, 12,  8}, //  89 high grass, level 12
    {  44, 0, 0,  20,   12, 13,  8}, //  90 high grass, level 13
    {  44, 0, 0,  20,   12, 14,  8}, //  91 high grass, level 14
    {  44, 0, 0,  20,   12, 15,  8}, //  92 high grass, level 15
    {  53, 0, 0,  20,   18,  4, 11}, //  93 winter base ground, level 4
    {  53, 0, 0,  20,   18,  5, 11}, //  94 winter base ground, level 5
    {  53, 0, 0,  20,   18,  6, 11}, //  95 winter base ground, level 6
    {  53, 0, 0,  20,   18,  7, 11}, //  96 winter base ground, level 7
    {  53, 0, 0,  20,   18,  8, 11}, //  97 winter base ground, level 8
    {  53, 0, 0,  20,   18,  9, 11}, //  98 winter base ground, level 9
    {  53, 0, 0,  20,   18, 10, 11}, //  99 winter base ground, level 10
    {  53, 0, 0,  20,   18, 11, 11}, // 100 winter base ground, level 11
    {  53, 0, 0,  20,   18, 12, 11}, // 101 winter base ground, level 12
    {  53, 0, 0,  20,   18, 13, 11}, // 102 winter base ground, level 13
    {  53, 0, 0,  20,   18, 14, 11}, // 103 winter base ground, level 14
    {  53, 0, 0,  20,   18, 15, 11}, // 104 winter base ground, level 15
    {  70, 0, 0,  15,   22,  4, 13}, // 105 winter rough, level 4
    {  70, 0, 0,  15,   22,  5, 13}, // 106 winter rough, level 5
    {  70, 0, 0,  15,   22,  6, 13}, // 107 winter rough, level 6
    {  70, 0, 0,  15,   22,  7, 13}, // 108 winter rough, level 7
    {  70, 0, 0,  15,   22,  8, 13}, // 109 winter rough, level 8
    {  70, 0, 0,  15,   22,  9, 13}, // 110 winter rough, level 9
    {  70, 0, 0,  15,   22, 10, 13}, // 111 winter rough, level 10
    {  70, 0, 0,  15,   22, 11, 13}, // 112 winter rough, level 11
    {  70, 0, 0,  15,   22, 12, 13}, // 113 winter rough, level 12
    {  70, 0, 0,  15,   22, 13, 13}, // 114 winter rough, level 13
    {  70, 0, 0,  15,   22, 14, 13}, // 115 winter rough, level 14
    {  70, 0, 0,  15,   22, 15, 13}, // 116 winter rough, level 15
    {  46, 0, 0,  15,   26,  4, 15}, // 117 soft sand, level 4
    {  46, 0, 0,  15,   26,  5, 15}, // 118 soft sand, level 5
    {  46, 0, 0,  15,   26,  6, 15}, // 119 soft sand, level 6
    {  46, 0, 0,  15,   26,  7, 15}, // 120 soft sand, level 7
    {  46, 0, 0,  15,   26,  8, 15}, // 121 soft sand, level 8
    {  46, 0, 0,  15,   26,  9, 15}, // 122 soft sand, level 9
    {  46, 0, 0,  15,   26, 10, 15}, // 123 soft sand, level 10
    {  46, 0, 0,  15,   26, 11, 15}, // 124 soft sand, level 11
    {  46, 0, 0,  15,   26, 12, 15}, // 125 soft sand, level 12
    {  46, 0, 0,  15,   26, 13, 15}, // 126 soft sand, level 13
    {  46, 0, 0,  15,   26, 14, 15}, // 127 soft sand, level 14
    {  46, 0, 0,  15,   26, 15, 15}, // 128 soft sand, level 15
    {  17, 0, 0,  35,   36,  4, 21}, // 129 desert base ground, level 4
    {  17, 0, 0,  35,   36,  5, 21}, // 130 desert base ground, level 5
    {  17, 0, 0,  35,   36,  6, 21}, // 131 desert base ground, level 6
    {  17, 0, 0,  35,   36,  7, 21}, // 132 desert base ground, level 7
    {  17, 0, 0,  35,   36,  8, 21}, // 133 desert base ground, level 8
    {  17, 0, 0,  35,   36,  9, 21}, // 134 desert base ground, level 9
    {  17, 0, 0,  35,   36, 10, 21}, // 135 desert base ground, level 10
    {  17, 0, 0,  35,   36, 11, 21}, // 136 desert base ground, level 11
    {  17, 0, 0,  35,   36, 12, 21}, // 137 desert base ground, level 12
    {  17, 0, 0,  35,   36, 13, 21}, // 138 desert base ground, level 13
    {  17, 0, 0,  35,   36, 14, 21}, // 139 desert base ground, level 14
    {  17, 0, 0,  35,   36, 15, 21}, // 140 desert base ground, level 15
    {  65, 0, 0,  15,   32,  4, 19}, // 141 desert rough, level 4
    {  65, 0, 0,  15,   32,  5, 19}, // 142 desert rough, level 5
    {  65, 0, 0,  15,   32,  6, 19}, // 143 desert rough, level 6
    {  65, 0, 0,  15,   32,  7, 19}, // 144 desert rough, level 7
    {  65, 0, 0,  15,   32,  8, 19}, // 145 desert rough, level 8
    {  65, 0, 0,  15,   32,  9, 19}, // 146 desert rough, level 9
    {  65, 0, 0,  15,   32, 10, 19}, // 147 desert rough, level 10
    {  65, 0, 0,  15,   32, 11, 19}, // 148 desert rough, level 11
    {  65, 0, 0,  15,   32, 12, 19}, // 149 desert rough, level 12
    {  65, 0, 0,  15,   32, 13, 19}, // 150 desert rough, level 13
    {  65, 0, 0,  15,   32, 14, 19}, // 151 desert rough, level 14
    {  65, 0, 0,  15,   32, 15, 19}, // 152 desert rough, level 15
    {  56, 0, 0,  15,  153,  0, 35}, // 153 winter grass (clear), level 0
    {  56, 0, 0,  15,  153,  1, 36}, // 154 winter grass (clear), level 1
    {  56, 0, 0,  15,  153,  2, 36}, // 155 winter grass (clear), level 2
    {  56, 0, 0,  15,  153,  3, 36}, // 156 winter grass (clear), level 3
    {  56, 0, 0,  15,  153,  4, 36}, // 157 winter grass (clear), level 4
    {  56, 0, 0,  15,  153,  5, 36}, // 158 winter grass (clear), level 5
    {  56, 0, 0,  15,  153,  6, 36}, // 159 winter grass (clear), level 6
    {  56, 0, 0,  15,  153,  7, 36}, // 160 winter grass (clear), level 7
    {  56, 0, 0,  15,  153,  8, 36}, // 161 winter grass (clear), level 8
    {  56, 0, 0,  15,  153,  9, 36}, // 162 winter grass (clear), level 9
    {  56, 0, 0,  15,  153, 10, 36}, // 163 winter grass (clear), level 10
    {  56, 0, 0,  15,  153, 11, 36}, // 164 winter grass (clear), level 11
    {  56, 0, 0,  15,  153, 12, 36}, // 165 winter grass (clear), level 12
    {  56, 0, 0,  15,  153, 13, 36}, // 166 winter grass (clear), level 13
    {  56, 0, 0,  15,  153, 14, 36}, // 167 winter grass (clear), level 14
    {  56, 0, 0,  15,  153, 15, 36}, // 168 winter grass (clear), level 15
    {  95, 0, 0,   5,    9,  1, 39}, // 169 green crops (field), level 1
    {  95, 0, 0,   5,    9,  2, 39}, // 170 green crops (field), level 2
    {  95, 0, 0,   5,    9,  3, 39}, // 171 green crops (field), level 3
    {  95, 0, 0,   5,    9,  4, 39}, // 172 green crops (field), level 4
    {  95, 0, 0,   5,    9,  5, 39}, // 173 green crops (field), level 5
    {  95, 0, 0,   5,    9,  6, 39}, // 174 green crops (field), level 6
    {  95, 0, 0,   5,    9,  7, 39}, // 175 green crops (field), level 7
    {  95, 0, 0,   5,    9,  8, 39}, // 176 green crops (field), level 8
    {  95, 0, 0,   5,    9,  9, 39}, // 177 green crops (field), level 9
    {  95, 0, 0,   5,    9, 10, 39}, // 178 green crops (field), level 10
    {  95, 0, 0,   5,    9, 11, 39}, // 179 green crops (field), level 11
    {  95, 0, 0,   5,    9, 12, 39}, // 180 green crops (field), level 12
    {  95, 0, 0,   5,    9, 13, 39}, // 181 green crops (field), level 13
    {  95, 0, 0,   5,    9, 14, 39}, // 182 green crops (field), level 14
    {  95, 0, 0,   5,    9, 15, 39}, // 183 green crops (field), level 15
    {  98, 0, 0,   5,   55,  1, 40}, // 184 wheat (field), level 1
    {  98, 0, 0,   5,   55,  2, 40}, // 185 wheat (field), level 2
    {  98, 0, 0,   5,   55,  3, 40}, // 186 wheat (field), level 3
    {  98, 0, 0,   5,   55,  4, 40}, // 187 wheat (field), level 4
    {  98, 0, 0,   5,   55,  5, 40}, // 188 wheat (field), level 5
    {  98, 0, 0,   5,   55,  6, 40}, // 189 wheat (field), level 6
    {  98, 0, 0,   5,   55,  7, 40}, // 190 wheat (field), level 7
    {  98, 0, 0,   5,   55,  8, 40}, // 191 wheat (field), level 8
    {  98, 0, 0,   5,   55,  9, 40}, // 192 wheat (field), level 9
    {  98, 0, 0,   5,   55, 10, 40}, // 193 wheat (field), level 10
    {  98, 0, 0,   5,   55, 11, 40}, // 194 wheat (field), level 11
    {  98, 0, 0,   5,   55, 12, 40}, // 195 wheat (field), level 12
    {  98, 0, 0,   5,   55, 13, 40}, // 196 wheat (field), level 13
    {  98, 0, 0,   5,   55, 14, 40}, // 197 wheat (field), level 14
    {  98, 0, 0,   5,   55, 15, 40}, // 198 wheat (field), level 15
    {  85, 0, 0,   5,   31,  1, 41}, // 199 light snow field, level 1
    {  85, 0, 0,   5,   31,  2, 41}, // 200 light snow field, level 2
    {  85, 0, 0,   5,   31,  3, 41}, // 201 light snow field, level 3
    {  85, 0, 0,   5,   31,  4, 41}, // 202 light snow field, level 4
    {  85, 0, 0,   5,   31,  5, 41}, // 203 light snow field, level 5
    {  85, 0, 0,   5,   31,  6, 41}, // 204 light snow field, level 6
    {  85, 0, 0,   5,   31,  7, 41}, // 205 light snow field, level 7
    {  85, 0, 0,   5,   31,  8, 41}, // 206 light snow field, level 8
    {  85, 0, 0,   5,   31,  9, 41}, // 207 light snow field, level 9
    {  85, 0, 0,   5,   31, 10, 41}, // 208 light snow field, level 10
    {  85, 0, 0,   5,   31, 11, 41}, // 209 light snow field, level 11
    {  85, 0, 0,   5,   31, 12, 41}, // 210 light snow field, level 12
    {  85, 0, 0,   5,   31, 13, 41}, // 211 light snow field, level 13
    {  85, 0, 0,   5,   31, 14, 41}, // 212 light snow field, level 14
    {  85, 0, 0,   5,   31, 15, 41}, // 213 light snow field, level 15
    {  55, 0, 0,  15,  214,  0, 37}, // 214 winter snowdrifts, level 0
    {  55, 0, 0,  15,  214,  1, 38}, // 215 winter snowdrifts, level 1
    {  55, 0, 0,  15,  214,  2, 38}, // 216 winter snowdrifts, level 2
    {  55, 0, 0,  15,  214,  3, 38}, // 217 winter snowdrifts, level 3
    {  55, 0, 0,  15,  214,  4, 38}, // 218 winter snowdrifts, level 4
    {  55, 0, 0,  15,  214,  5, 38}, // 219 winter snowdrifts, level 5
    {  55, 0, 0,  15,  214,  6, 38}, // 220 winter snowdrifts, level 6
    {  55, 0, 0,  15,  214,  7, 38}, // 221 winter snowdrifts, level 7
    {  55, 0, 0,  15,  214,  8, 38}, // 222 winter snowdrifts, level 8
    {  55, 0, 0,  15,  214,  9, 38}, // 223 winter snowdrifts, level 9
    {  55, 0, 0,  15,  214, 10, 38}, // 224 winter snowdrifts, level 10
    {  55, 0, 0,  15,  214, 11, 38}, // 225 winter snowdrifts, level 11
    {  55, 0, 0,  15,  214, 12, 38}, // 226 winter snowdrifts, level 12
    {  55, 0, 0,  15,  214, 13, 38}, // 227 winter snowdrifts, level 13
    {  55, 0, 0,  15,  214, 14, 38}, // 228 winter snowdrifts, level 14
    {  55, 0, 0,  15,  214, 15, 38}, // 229 winter snowdrifts, level 15
    {  88, 0, 0,   5,  230,  0, 42}, // 230 rice paddies, level 0
    {  88, 0, 0,   5,  230,  1, 43}, // 231 rice paddies, level 1
    {  88, 0, 0,   5,  230,  2, 43}, // 232 rice paddies, level 2
    {  88, 0, 0,   5,  230,  3, 43}, // 233 rice paddies, level 3
    {  88, 0, 0,   5,  230,  4, 43}, // 234 rice paddies, level 4
    {  88, 0, 0,   5,  230,  5, 43}, // 235 rice paddies, level 5
    {  88, 0, 0,   5,  230,  6, 43}, // 236 rice paddies, level 6
    {  88, 0, 0,   5,  230,  7, 43}, // 237 rice paddies, level 7
    {  88, 0, 0,   5,  230,  8, 43}, // 238 rice paddies, level 8
    {  88, 0, 0,   5,  230,  9, 43}, // 239 rice paddies, level 9
    {  88, 0, 0,   5,  230, 10, 43}, // 240 rice paddies, level 10
    {  88, 0, 0,   5,  230, 11, 43}, // 241 rice paddies, level 11
    {  88, 0, 0,   5,  230, 12, 43}, // 242 rice paddies, level 12
    {  88, 0, 0,   5,  230, 13, 43}, // 243 rice paddies, level 13
    {  88, 0, 0,   5,  230, 14, 43}, // 244 rice paddies, level 14
    {  88, 0, 0,   5,  230, 15, 43}, // 245 rice paddies, level 15
    {  26, 0, 0,  15,  246,  0, 44}, // 246 mud, level 0
    {  26, 0, 0,  15,  246,  1, 45}, // 247 mud, level 1
    {  26, 0, 0,  15,  246,  2, 45}, // 248 mud, level 2
    {  26, 0, 0,  15,  246,  3, 45}, // 249 mud, level 3
    {  26, 0, 0,  15,  246,  4, 45}, // 250 mud, level 4
    {  26, 0, 0,  15,  246,  5, 45}, // 251 mud, level 5
    {  26, 0, 0,  15,  246,  6, 45}, // 252 mud, level 6
    {  26, 0, 0,  15,  246,  7, 45}, // 253 mud, level 7
    {  26, 0, 0,  15,  246,  8, 45}, // 254 mud, level 8
    {  26, 0, 0,  15,  246,  9, 45}, // 255 mud, level 9
    {  26, 0, 0,  15,  246, 10, 45}, // 256 mud, level 10
    {  26, 0, 0,  15,  246, 11, 45}, // 257 mud, level 11
    {  26, 0, 0,  15,  246, 12, 45}, // 258 mud, level 12
    {  26, 0, 0,  15,  246, 13, 45}, // 259 mud, level 13
    {  26, 0, 0,  15,  246, 14, 45}, // 260 mud, level 14
    {  26, 0, 0,  15,  246, 15, 45}, // 261 mud, level 15
    {  -1, 0, 0,  18,   -1,  0, 46}, // 262 orchard overlay: in leaf
    {  -1, 0, 0,  18,   -1,  0, 47}, // 263 orchard overlay: bare
    {  82, 0, 0,   5,  264,  0, 48}, // 264 impassable ground, level 0
    {  82, 0, 0,   5,  264,  1, 49}, // 265 impassable ground, level 1
    {  82, 0, 0,   5,  264,  2, 49}, // 266 impassable ground, level 2
    {  82, 0, 0,   5,  264,  3, 49}, // 267 impassable ground, level 3
    {  82, 0, 0,   5,  264,  4, 49}, // 268 impassable ground, level 4
    {  82, 0, 0,   5,  264,  5, 49}, // 269 impassable ground, level 5
    {  82, 0, 0,   5,  264,  6, 49}, // 270 impassable ground, level 6
    {  82, 0, 0,   5,  264,  7, 49}, // 271 impassable ground, level 7
    {  82, 0, 0,   5,  264,  8, 49}, // 272 impassable ground, level 8
    {  82, 0, 0,   5,  264,  9, 49}, // 273 impassable ground, level 9
    {  82, 0, 0,   5,  264, 10, 49}, // 274 impassable ground, level 10
    {  82, 0, 0,   5,  264, 11, 49}, // 275 impassable ground, level 11
    {  82, 0, 0,   5,  264, 12, 49}, // 276 impassable ground, level 12
    {  82, 0, 0,   5,  264, 13, 49}, // 277 impassable ground, level 13
    {  82, 0, 0,   5,  264, 14, 49}, // 278 impassable ground, level 14
    {  82, 0, 0,   5,  264, 15, 49}, // 279 impassable ground, level 15
    {  -1, 0, 0,   0,   -1,  0, 50}, // 280 hedgerow tiles: summer
    {  -1, 0, 0,   0,   -1,  0, 51}, // 281 hedgerow tiles: winter
    {  -1, 0, 0,   0,   -1,  0, 52}, // 282 trench tiles: summer
    {  -1, 0, 0,   0,   -1,  0, 54}, // 283 trench tiles: desert
    {  -1, 0, 0,   0,   -1,  0, 53}, // 284 trench tiles: winter
    {  18, 0, 0,   5,  285,  0, 55}, // 285 black volcanic sand, level 0
    {  18, 0, 0,   5,  285,  1, 56}, // 286 black volcanic sand, level 1
    {  18, 0, 0,   5,  285,  2, 56}, // 287 black volcanic sand, level 2
    {  18, 0, 0,   5,  285,  3, 56}, // 288 black volcanic sand, level 3
    {  18, 0, 0,   5,  285,  4, 56}, // 289 black volcanic sand, level 4
    {  18, 0, 0,   5,  285,  5, 56}, // 290 black volcanic sand, level 5
    {  18, 0, 0,   5,  285,  6, 56}, // 291 black volcanic sand, level 6
    {  18, 0, 0,   5,  285,  7, 56}, // 292 black volcanic sand, level 7
    {  18, 0, 0,   5,  285,  8, 56}, // 293 black volcanic sand, level 8
    {  18, 0, 0,   5,  285,  9, 56}, // 294 black volcanic sand, level 9
    {  18, 0, 0,   5,  285, 10, 56}, // 295 black volcanic sand, level 10
    {  18, 0, 0,   5,  285, 11, 56}, // 296 black volcanic sand, level 11
    {  18, 0, 0,   5,  285, 12, 56}, // 297 black volcanic sand, level 12
    {  18, 0, 0,   5,  285, 13, 56}, // 298 black volcanic sand, level 13
    {  18, 0, 0,   5,  285, 14, 56}, // 299 black volcanic sand, level 14
    {  18, 0, 0,   5,  285, 15, 56}, // 300 black volcanic sand, level 15
    {  92, 0, 0,   5,  301,  0, 58}, // 301 tilled field, level 0
    {  92, 0, 0,   5,  301,  1, 59}, // 302 tilled field, level 1
    {  92, 0, 0,   5,  301,  2, 59}, // 303 tilled field, level 2
    {  92, 0, 0,   5,  301,  3, 59}, // 304 tilled field, level 3
    {  92, 0, 0,   5,  301,  4, 59}, // 305 tilled field, level 4
    {  92, 0, 0,   5,  301,  5, 59}, // 306 tilled field, level 5
    {  92, 0, 0,   5,  301,  6, 59}, // 307 tilled field, level 6
    {  92, 0, 0,   5,  301,  7, 59}, // 308 tilled field, level 7
    {  92, 0, 0,   5,  301,  8, 59}, // 309 tilled field, level 8
    {  92, 0, 0,   5,  301,  9, 59}, // 310 tilled field, level 9
    {  92, 0, 0,   5,  301, 10, 59}, // 311 tilled field, level 10
    {  92, 0, 0,   5,  301, 11, 59}, // 312 tilled field, level 11
    {  92, 0, 0,   5,  301, 12, 59}, // 313 tilled field, level 12
    {  92, 0, 0,   5,  301, 13, 59}, // 314 tilled field, level 13
    {  92, 0, 0,   5,  301, 14, 59}, // 315 tilled field, level 14
    {  92, 0, 0,   5,  301, 15, 59}, // 316 tilled field, level 15
    { 101, 0, 0,   5,  317,  0, 60}, // 317 snow-covered field, level 0
    { 101, 0, 0,   5,  317,  1, 61}, // 318 snow-covered field, level 1
    { 101, 0, 0,   5,  317,  2, 61}, // 319 snow-covered field, level 2
    { 101, 0, 0,   5,  317,  3, 61}, // 320 snow-covered field, level 3
    { 101, 0, 0,   5,  317,  4, 61}, // 321 snow-covered field, level 4
    { 101, 0, 0,   5,  317,  5, 61}, // 322 snow-covered field, level 5
    { 101, 0, 0,   5,  317,  6, 61}, // 323 snow-covered field, level 6
    { 101, 0, 0,   5,  317,  7, 61}, // 324 snow-covered field, level 7
    { 101, 0, 0,   5,  317,  8, 61}, // 325 snow-covered field, level 8
    { 101, 0, 0,   5,  317,  9, 61}, // 326 snow-covered field, level 9
    { 101, 0, 0,   5,  317, 10, 61}, // 327 snow-covered field, level 10
    { 101, 0, 0,   5,  317, 11, 61}, // 328 snow-covered field, level 11
    { 101, 0, 0,   5,  317, 12, 61}, // 329 snow-covered field, level 12
    { 101, 0, 0,   5,  317, 13, 61}, // 330 snow-covered field, level 13
    { 101, 0, 0,   5,  317, 14, 61}, // 331 snow-covered field, level 14
    { 101, 0, 0,   5,  317, 15, 61}, // 332 snow-covered field, level 15
    {  76, 0, 0,   5,   -1,  0, 62}, // 333 jungle swamp and marsh
    {  12, 0, 0,  35,  334,  0, 63}, // 334 red sand, level 0
    {  12, 0, 0,  35,  334,  1, 64}, // 335 red sand, level 1
    {  12, 0, 0,  35,  334,  2, 64}, // 336 red sand, level 2
    {  12, 0, 0,  35,  334,  3, 64}, // 337 red sand, level 3
    {  12, 0, 0,  35,  334,  4, 64}, // 338 red sand, level 4
    {  12, 0, 0,  35,  334,  5, 64}, // 339 red sand, level 5
    {  12, 0, 0,  35,  334,  6, 64}, // 340 red sand, level 6
    {  12, 0, 0,  35,  334,  7, 64}, // 341 red sand, level 7
    {  12, 0, 0,  35,  334,  8, 64}, // 342 red sand, level 8
    {  12, 0, 0,  35,  334,  9, 64}, // 343 red sand, level 9
    {  12, 0, 0,  35,  334, 10, 64}, // 344 red sand, level 10
    {  12, 0, 0,  35,  334, 11, 64}, // 345 red sand, level 11
    {  12, 0, 0,  35,  334, 12, 64}, // 346 red sand, level 12
    {  12, 0, 0,  35,  334, 13, 64}, // 347 red sand, level 13
    {  12, 0, 0,  35,  334, 14, 64}, // 348 red sand, level 14
    {  12, 0, 0,  35,  334, 15, 64}, // 349 red sand, level 15
    {  14, 0, 0,  35,  350,  0, 65}, // 350 grey sand, level 0
    {  14, 0, 0,  35,  350,  1, 66}, // 351 grey sand, level 1
    {  14, 0, 0,  35,  350,  2, 66}, // 352 grey sand, level 2
    {  14, 0, 0,  35,  350,  3, 66}, // 353 grey sand, level 3
    {  14, 0, 0,  35,  350,  4, 66}, // 354 grey sand, level 4
    {  14, 0, 0,  35,  350,  5, 66}, // 355 grey sand, level 5
    {  14, 0, 0,  35,  350,  6, 66}, // 356 grey sand, level 6
    {  14, 0, 0,  35,  350,  7, 66}, // 357 grey sand, level 7
    {  14, 0, 0,  35,  350,  8, 66}, // 358 grey sand, level 8
    {  14, 0, 0,  35,  350,  9, 66}, // 359 grey sand, level 9
    {  14, 0, 0,  35,  350, 10, 66}, // 360 grey sand, level 10
    {  14, 0, 0,  35,  350, 11, 66}, // 361 grey sand, level 11
    {  14, 0, 0,  35,  350, 12, 66}, // 362 grey sand, level 12
    {  14, 0, 0,  35,  350, 13, 66}, // 363 grey sand, level 13
    {  14, 0, 0,  35,  350, 14, 66}, // 364 grey sand, level 14
    {  14, 0, 0,  35,  350, 15, 66}, // 365 grey sand, level 15
    {  67, 0, 0,  25,  366,  0, 67}, // 366 grey rough, level 0
    {  67, 0, 0,  25,  366,  1, 68}, // 367 grey rough, level 1
    {  67, 0, 0,  25,  366,  2, 68}, // 368 grey rough, level 2
    {  67, 0, 0,  25,  366,  3, 68}, // 369 grey rough, level 3
    {  67, 0, 0,  25,  366,  4, 68}, // 370 grey rough, level 4
    {  67, 0, 0,  25,  366,  5, 68}, // 371 grey rough, level 5
    {  67, 0, 0,  25,  366,  6, 68}, // 372 grey rough, level 6
    {  67, 0, 0,  25,  366,  7, 68}, // 373 grey rough, level 7
    {  67, 0, 0,  25,  366,  8, 68}, // 374 grey rough, level 8
    {  67, 0, 0,  25,  366,  9, 68}, // 375 grey rough, level 9
    {  67, 0, 0,  25,  366, 10, 68}, // 376 grey rough, level 10
    {  67, 0, 0,  25,  366, 11, 68}, // 377 grey rough, level 11
    {  67, 0, 0,  25,  366, 12, 68}, // 378 grey rough, level 12
    {  67, 0, 0,  25,  366, 13, 68}, // 379 grey rough, level 13
    {  67, 0, 0,  25,  366, 14, 68}, // 380 grey rough, level 14
    {  67, 0, 0,  25,  366, 15, 68}, // 381 grey rough, level 15
    {  -1, 0, 0,  18,   -1,  0, 69}, // 382 tree overlay: bare
    {  20, 0, 0,  35,  383,  0, 70}, // 383 early-spring and late-autumn ground, level 0
    {  20, 0, 0,  35,  383,  1, 71}, // 384 early-spring and late-autumn ground, level 1
    {  20, 0, 0,  35,  383,  2, 71}, // 385 early-spring and late-autumn ground, level 2
    {  20, 0, 0,  35,  383,  3, 71}, // 386 early-spring and late-autumn ground, level 3
    {  20, 0, 0,  35,  383,  4, 71}, // 387 early-spring and late-autumn ground, level 4
    {  20, 0, 0,  35,  383,  5, 71}, // 388 early-spring and late-autumn ground, level 5
    {  20, 0, 0,  35,  383,  6, 71}, // 389 early-spring and late-autumn ground, level 6
    {  20, 0, 0,  35,  383,  7, 71}, // 390 early-spring and late-autumn ground, level 7
    {  20, 0, 0,  35,  383,  8, 71}, // 391 early-spring and late-autumn ground, level 8
    {  20, 0, 0,  35,  383,  9, 71}, // 392 early-spring and late-autumn ground, level 9
    {  20, 0, 0,  35,  383, 10, 71}, // 393 early-spring and late-autumn ground, level 10
    {  20, 0, 0,  35,  383, 11, 71}, // 394 early-spring and late-autumn ground, level 11
    {  20, 0, 0,  35,  383, 12, 71}, // 395 early-spring and late-autumn ground, level 12
    {  20, 0, 0,  35,  383, 13, 71}, // 396 early-spring and late-autumn ground, level 13
    {  20, 0, 0,  35,  383, 14, 71}, // 397 early-spring and late-autumn ground, level 14
    {  20, 0, 0,  35,  383, 15, 71}, // 398 early-spring and late-autumn ground, level 15
    {  59, 0, 0,  20,  399,  0, 72}, // 399 dry grass, level 0
    {  59, 0, 0,  20,  399,  1, 73}, // 400 dry grass, level 1
    {  59, 0, 0,  20,  399,  2, 73}, // 401 dry grass, level 2
    {  59, 0, 0,  20,  399,  3, 73}, // 402 dry grass, level 3
    {  59, 0, 0,  20,  399,  4, 73}, // 403 dry grass, level 4
    {  59, 0, 0,  20,  399,  5, 73}, // 404 dry grass, level 5
    {  59, 0, 0,  20,  399,  6, 73}, // 405 dry grass, level 6
    {  59, 0, 0,  20,  399,  7, 73}, // 406 dry grass, level 7
    {  59, 0, 0,  20,  399,  8, 73}, // 407 dry grass, level 8
    {  59, 0, 0,  20,  399,  9, 73}, // 408 dry grass, level 9
    {  59, 0, 0,  20,  399, 10, 73}, // 409 dry grass, level 10
    {  59, 0, 0,  20,  399, 11, 73}, // 410 dry grass, level 11
    {  59, 0, 0,  20,  399, 12, 73}, // 411 dry grass, level 12
    {  59, 0, 0,  20,  399, 13, 73}, // 412 dry grass, level 13
    {  59, 0, 0,  20,  399, 14, 73}, // 413 dry grass, level 14
    {  59, 0, 0,  20,  399, 15, 73}, // 414 dry grass, level 15
    { 103, 0, 0,  40,  415,  0, 74}, // 415 crop stubble, level 0
    { 103, 0, 0,  30,  415,  1, 75}, // 416 crop stubble, level 1
    { 103, 0, 0,  30,  415,  2, 75}, // 417 crop stubble, level 2
    { 103, 0, 0,  30,  415,  3, 75}, // 418 crop stubble, level 3
    { 103, 0, 0,  30,  415,  4, 75}, // 419 crop stubble, level 4
    { 103, 0, 0,  30,  415,  5, 75}, // 420 crop stubble, level 5
    { 103, 0, 0,  30,  415,  6, 75}, // 421 crop stubble, level 6
    { 103, 0, 0,  30,  415,  7, 75}, // 422 crop stubble, level 7
    { 103, 0, 0,  30,  415,  8, 75}, // 423 crop stubble, level 8
    { 103, 0, 0,  30,  415,  9, 75}, // 424 crop stubble, level 9
    { 103, 0, 0,  30,  415, 10, 75}, // 425 crop stubble, level 10
    { 103, 0, 0,  30,  415, 11, 75}, // 426 crop stubble, level 11
    { 103, 0, 0,  30,  415, 12, 75}, // 427 crop stubble, level 12
    { 103, 0, 0,  30,  415, 13, 75}, // 428 crop stubble, level 13
    { 103, 0, 0,  30,  415, 14, 75}, // 429 crop stubble, level 14
    { 103, 0, 0,  30,  415, 15, 75}, // 430 crop stubble, level 15
    { 119, 0, 0,  10,  431,  0, 76}, // 431 thick ice, level 0
    {  -1, 0, 0,   0,   -1,  0, 77}, // 432 frozen stream tiles
    { 109, 0, 0,   5,  431,  0, 78}, // 433 winter stream-shore ground, level 0
    {  64, 0, 0,  25,  434,  0, 79}, // 434 red sand rough, level 0
    {  64, 0, 0,  25,  434,  1, 80}, // 435 red sand rough, level 1
    {  64, 0, 0,  25,  434,  2, 80}, // 436 red sand rough, level 2
    {  64, 0, 0,  25,  434,  3, 80}, // 437 red sand rough, level 3
    {  64, 0, 0,  25,  434,  4, 80}, // 438 red sand rough, level 4
    {  64, 0, 0,  25,  434,  5, 80}, // 439 red sand rough, level 5
    {  64, 0, 0,  25,  434,  6, 80}, // 440 red sand rough, level 6
    {  64, 0, 0,  25,  434,  7, 80}, // 441 red sand rough, level 7
    {  64, 0, 0,  25,  434,  8, 80}, // 442 red sand rough, level 8
    {  64, 0, 0,  25,  434,  9, 80}, // 443 red sand rough, level 9
    {  64, 0, 0,  25,  434, 10, 80}, // 444 red sand rough, level 10
    {  64, 0, 0,  25,  434, 11, 80}, // 445 red sand rough, level 11
    {  64, 0, 0,  25,  434, 12, 80}, // 446 red sand rough, level 12
    {  64, 0, 0,  25,  434, 13, 80}, // 447 red sand rough, level 13
    {  64, 0, 0,  25,  434, 14, 80}, // 448 red sand rough, level 14
    {  64, 0, 0,  25,  434, 15, 80}, // 449 red sand rough, level 15
    {  11, 0, 0,  35,  450,  0, 81}, // 450 bare earth, level 0
    {  11, 0, 0,  35,  450,  1, 82}, // 451 bare earth, level 1
    {  11, 0, 0,  35,  450,  2, 82}, // 452 bare earth, level 2
    {  11, 0, 0,  35,  450,  3, 82}, // 453 bare earth, level 3
    {  11, 0, 0,  35,  450,  4, 82}, // 454 bare earth, level 4
    {  11, 0, 0,  35,  450,  5, 82}, // 455 bare earth, level 5
    {  11, 0, 0,  35,  450,  6, 82}, // 456 bare earth, level 6
    {  11, 0, 0,  35,  450,  7, 82}, // 457 bare earth, level 7
    {  11, 0, 0,  35,  450,  8, 82}, // 458 bare earth, level 8
    {  11, 0, 0,  35,  450,  9, 82}, // 459 bare earth, level 9
    {  11, 0, 0,  35,  450, 10, 82}, // 460 bare earth, level 10
    {  11, 0, 0,  35,  450, 11, 82}, // 461 bare earth, level 11
    {  11, 0, 0,  35,  450, 12, 82}, // 462 bare earth, level 12
    {  11, 0, 0,  35,  450, 13, 82}, // 463 bare earth, level 13
    {  11, 0, 0,  35,  450, 14, 82}, // 464 bare earth, level 14
    {  11, 0, 0,  35,  450, 15, 82}, // 465 bare earth, level 15
    {  13, 0, 0,  15,  466,  0, 83}, // 466 beach sand, level 0
    {  13, 0, 0,  15,  466,  1, 84}, // 467 beach sand, level 1
    {  13, 0, 0,  15,  466,  2, 84}, // 468 beach sand, level 2
    {  13, 0, 0,  15,  466,  3, 84}, // 469 beach sand, level 3
    {  13, 0, 0,  15,  466,  4, 84}, // 470 beach sand, level 4
    {  13, 0, 0,  15,  466,  5, 84}, // 471 beach sand, level 5
    {  13, 0, 0,  15,  466,  6, 84}, // 472 beach sand, level 6
    {  13, 0, 0,  15,  466,  7, 84}, // 473 beach sand, level 7
    {  13, 0, 0,  15,  466,  8, 84}, // 474 beach sand, level 8
    {  13, 0, 0,  15,  466,  9, 84}, // 475 beach sand, level 9
    {  13, 0, 0,  15,  466, 10, 84}, // 476 beach sand, level 10
    {  13, 0, 0,  15,  466, 11, 84}, // 477 beach sand, level 11
    {  13, 0, 0,  15,  466, 12, 84}, // 478 beach sand, level 12
    {  13, 0, 0,  15,  466, 13, 84}, // 479 beach sand, level 13
    {  13, 0, 0,  15,  466, 14, 84}, // 480 beach sand, level 14
    {  13, 0, 0,  15,  466, 15, 84}, // 481 beach sand, level 15
    {  48, 0, 0,   5,  482,  0, 85}, // 482 brick paving
    {  49, 0, 0,   5,  483,  0, 86}, // 483 cobblestones
    {  23, 0, 0,  35,  484,  0, 87}, // 484 short grass, level 0
    {  23, 0, 0,  35,  484,  1, 88}, // 485 short grass, level 1
    {  23, 0, 0,  35,  484,  2, 88}, // 486 short grass, level 2
    {  23, 0, 0,  35,  484,  3, 88}, // 487 short grass, level 3
    {  23, 0, 0,  35,  484,  4, 88}, // 488 short grass, level 4
    {  23, 0, 0,  35,  484,  5, 88}, // 489 short grass, level 5
    {  23, 0, 0,  35,  484,  6, 88}, // 490 short grass, level 6
    {  23, 0, 0,  35,  484,  7, 88}, // 491 short grass, level 7
    {  23, 0, 0,  35,  484,  8, 88}, // 492 short grass, level 8
    {  23, 0, 0,  35,  484,  9, 88}, // 493 short grass, level 9
    {  23, 0, 0,  35,  484, 10, 88}, // 494 short grass, level 10
    {  23, 0, 0,  35,  484, 11, 88}, // 495 short grass, level 11
    {  23, 0, 0,  35,  484, 12, 88}, // 496 short grass, level 12
    {  23, 0, 0,  35,  484, 13, 88}, // 497 short grass, level 13
    {  23, 0, 0,  35,  484, 14, 88}, // 498 short grass, level 14
    {  23, 0, 0,  35,  484, 15, 88}, // 499 short grass, level 15
    {  24, 0, 0,  35,  500,  0, 89}, // 500 short grass, second kind, level 0
    {  24, 0, 0,  35,  500,  1, 90}, // 501 short grass, second kind, level 1
    {  24, 0, 0,  35,  500,  2, 90}, // 502 short grass, second kind, level 2
    {  24, 0, 0,  35,  500,  3, 90}, // 503 short grass, second kind, level 3
    {  24, 0, 0,  35,  500,  4, 90}, // 504 short grass, second kind, level 4
    {  24, 0, 0,  35,  500,  5, 90}, // 505 short grass, second kind, level 5
    {  24, 0, 0,  35,  500,  6, 90}, // 506 short grass, second kind, level 6
    {  24, 0, 0,  35,  500,  7, 90}, // 507 short grass, second kind, level 7
    {  24, 0, 0,  35,  500,  8, 90}, // 508 short grass, second kind, level 8
    {  24, 0, 0,  35,  500,  9, 90}, // 509 short grass, second kind, level 9
    {  24, 0, 0,  35,  500, 10, 90}, // 510 short grass, second kind, level 10
    {  24, 0, 0,  35,  500, 11, 90}, // 511 short grass, second kind, level 11
    {  24, 0, 0,  35,  500, 12, 90}, // 512 short grass, second kind, level 12
    {  24, 0, 0,  35,  500, 13, 90}, // 513 short grass, second kind, level 13
    {  24, 0, 0,  35,  500, 14, 90}, // 514 short grass, second kind, level 14
    {  24, 0, 0,  35,  500, 15, 90}, // 515 short grass, second kind, level 15
    {  -1, 0, 0,  36,   -1,  0, 91}, // 516 tree overlay: autumn
    {  -1, 0, 0,  18,   -1,  0, 92}, // 517 orchard overlay: autumn
    {  30, 0, 0,  15,  518,  0, 93}, // 518 forest ground cover, level 0
    {  30, 0, 0,  15,  518,  1, 94}, // 519 forest ground cover, level 1
    {  30, 0, 0,  15,  518,  2, 94}, // 520 forest ground cover, level 2
    {  30, 0, 0,  15,  518,  3, 94}, // 521 forest ground cover, level 3
    {  30, 0, 0,  15,  518,  4, 94}, // 522 forest ground cover, level 4
    {  30, 0, 0,  15,  518,  5, 94}, // 523 forest ground cover, level 5
    {  30, 0, 0,  15,  518,  6, 94}, // 524 forest ground cover, level 6
    {  30, 0, 0,  15,  518,  7, 94}, // 525 forest ground cover, level 7
    {  30, 0, 0,  15,  518,  8, 94}, // 526 forest ground cover, level 8
    {  30, 0, 0,  15,  518,  9, 94}, // 527 forest ground cover, level 9
    {  30, 0, 0,  15,  518, 10, 94}, // 528 forest ground cover, level 10
    {  30, 0, 0,  15,  518, 11, 94}, // 529 forest ground cover, level 11
    {  30, 0, 0,  15,  518, 12, 94}, // 530 forest ground cover, level 12
    {  30, 0, 0,  15,  518, 13, 94}, // 531 forest ground cover, level 13
    {  30, 0, 0,  15,  518, 14, 94}, // 532 forest ground cover, level 14
    {  30, 0, 0,  15,  518, 15, 94}, // 533 forest ground cover, level 15
    {  10, 0, 0,  35,  534,  0, 95}, // 534 red earth, level 0
    {  10, 0, 0,  35,  534,  1, 96}, // 535 red earth, level 1
    {  10, 0, 0,  35,  534,  2, 96}, // 536 red earth, level 2
    {  10, 0, 0,  35,  534,  3, 96}, // 537 red earth, level 3
    {  10, 0, 0,  35,  534,  4, 96}, // 538 red earth, level 4
    {  10, 0, 0,  35,  534,  5, 96}, // 539 red earth, level 5
    {  10, 0, 0,  35,  534,  6, 96}, // 540 red earth, level 6
    {  10, 0, 0,  35,  534,  7, 96}, // 541 red earth, level 7
    {  10, 0, 0,  35,  534,  8, 96}, // 542 red earth, level 8
    {  10, 0, 0,  35,  534,  9, 96}, // 543 red earth, level 9
    {  10, 0, 0,  35,  534, 10, 96}, // 544 red earth, level 10
    {  10, 0, 0,  35,  534, 11, 96}, // 545 red earth, level 11
    {  10, 0, 0,  35,  534, 12, 96}, // 546 red earth, level 12
    {  10, 0, 0,  35,  534, 13, 96}, // 547 red earth, level 13
    {  10, 0, 0,  35,  534, 14, 96}, // 548 red earth, level 14
    {  10, 0, 0,  35,  534, 15, 96}, // 549 red earth, level 15
};
// clang-format on
