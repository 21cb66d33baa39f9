// The kit's palette as a table, and "palette.lbm", a 32 by 32 PBM of the 256 colours whose CMAP
// is the palette the game loads at start-up.
#include "tools/datakit/palette.h"

#include <array>

#include "platform/vfx/ilbm_write.h"
#include "tools/datakit/products.h"

struct PaletteRowRec {
    uint8_t index;
    uint8_t r, g, b;
};

// The colours the kit picks; the twins 128..239 and the copies 16..31 and 64..79 are derived.
static constexpr PaletteRowRec kBaseColours[] = {
    {PALETTE_BLACK, 0, 0, 0},     // black
    {PALETTE_GREY_1, 36, 36, 40}, // bevel greys, dark to light
    {PALETTE_GREY_2, 56, 56, 60},
    {PALETTE_GREY_3, 76, 76, 80},
    {PALETTE_GREY_4, 100, 100, 104},
    {PALETTE_GREY_5, 124, 124, 128},
    {PALETTE_GREY_6, 148, 148, 150},
    {PALETTE_GREY_7, 172, 172, 174},
    {PALETTE_GREY_8, 198, 198, 200},
    {PALETTE_GREY_9, 228, 228, 230},
    {PALETTE_TEXT, 236, 236, 220},      // ordinary text
    {PALETTE_HEADING, 255, 222, 120},   // heading
    {PALETTE_PROMPT_BACK, 24, 32, 64},  // prompt background
    {PALETTE_HEADING_2, 150, 218, 255}, // second heading
    {PALETTE_ALERT, 255, 96, 64},       // alert
    {PALETTE_FRAME, 80, 88, 72},        // frames and labels
    {32, 52, 84, 36},                   // grass
    {33, 62, 96, 42},
    {34, 72, 108, 48},
    {35, 82, 118, 52},
    {36, 92, 128, 58},
    {37, 102, 138, 62},
    {38, 112, 148, 68},
    {39, 124, 158, 76},
    {PALETTE_DARK_GREEN, 22, 44, 18}, // woods
    {41, 28, 54, 22},
    {42, 34, 62, 26},
    {43, 40, 72, 30},
    {44, 48, 80, 34},
    {45, 56, 90, 40},
    {46, 64, 98, 46},
    {47, 74, 108, 52},
    {48, 72, 52, 32}, // earth
    {49, 86, 64, 40},
    {50, 100, 76, 48},
    {51, 114, 88, 56},
    {52, 128, 100, 64},
    {53, 140, 110, 72},
    {54, 152, 120, 80},
    {55, 164, 132, 90},
    {56, 150, 130, 90}, // sand
    {57, 162, 142, 100},
    {PALETTE_DARK_SAND, 174, 154, 110},
    {59, 186, 166, 120},
    {60, 198, 178, 130},
    {61, 208, 190, 142},
    {62, 218, 202, 154},
    {63, 228, 212, 164},
    {80, 96, 92, 88}, // rock
    {81, 120, 116, 110},
    {82, 146, 142, 134},
    {PALETTE_SHADOW, 16, 20, 16}, // shadow
    {84, 196, 204, 212},          // snow and ice
    {85, 208, 216, 224},
    {86, 220, 226, 232},
    {87, 230, 236, 240},
    {88, 240, 244, 248},
    {89, 250, 252, 255},
    {90, 70, 70, 74},    // asphalt
    {91, 150, 150, 146}, // concrete
    {92, 140, 64, 48},   // brick
    {93, 170, 80, 60},   // roof tiles
    {94, 110, 78, 50},   // timber
    {95, 170, 160, 140}, // stone
    {96, 200, 32, 32},   // flag and unit colours
    {97, 128, 16, 16},
    {98, 40, 64, 176},
    {PALETTE_LIGHT_BLUE, 96, 144, 220},
    {100, 240, 208, 40},
    {101, 200, 160, 40},
    {102, 244, 244, 240},
    {103, 24, 24, 24},
    {104, 24, 128, 48},
    {105, 232, 120, 24},
    {106, 176, 160, 112},
    {107, 96, 100, 56},
    {108, 110, 116, 104},
    {109, 196, 172, 120},
    {110, 24, 32, 80},
    {111, 104, 48, 128},
    {PALETTE_WATER, 48, 96, 144}, // shallow water, cycling
    {113, 56, 108, 156},
    {114, 68, 122, 170},
    {115, 80, 136, 184},
    {116, 62, 114, 160},
    {PALETTE_SPARKLE, 120, 190, 230}, // sparkle, cycling
    {PALETTE_SPARKLE_BLUE, 160, 215, 245},
    {119, 200, 235, 255},
    {PALETTE_DEEP_WATER, 24, 56, 110}, // deep water, cycling
    {121, 28, 62, 118},
    {122, 32, 68, 126},
    {123, 38, 76, 136},
    {124, 42, 82, 142},
    {PALETTE_DEEP_BLUE, 36, 72, 130},
    {126, 30, 64, 122},
    {127, 26, 58, 114},
    {PALETTE_FIRE, 255, 64, 0}, // fire, cycling
    {241, 255, 120, 0},
    {242, 255, 180, 32},
    {243, 220, 40, 0},
    {244, 255, 220, 80}, // flames, cycling
    {245, 255, 190, 40},
    {246, 255, 150, 20},
    {247, 240, 110, 10},
    {248, 255, 170, 30},
    {249, 255, 210, 60},
    {250, 120, 40, 16}, // embers, cycling; 255 is also the transparent key
    {251, 160, 56, 20},
    {252, 200, 80, 24},
    {253, 160, 56, 20},
    {254, 120, 40, 16},
    {PALETTE_TRANSPARENT, 90, 30, 12},
};

static constexpr PaletteRowRec kReportInks[] = {{16, 214, 214, 200}, {17, 196, 176, 120}};

// The marked twins are the colour at this brightness, so a marked hex reads as dimmed.
constexpr int kTwinPercent = 55;

static std::array<uint8_t, 768> BuildPalette() {
    std::array<uint8_t, 768> p{};
    for (const PaletteRowRec& row : kBaseColours) {
        p[row.index * 3] = row.r;
        p[row.index * 3 + 1] = row.g;
        p[row.index * 3 + 2] = row.b;
    }
    // 16..31 repeat 0..15 and 64..79 repeat 240..255, so the twins of those ranges (128..143,
    // 176..191) are also the dimmed forms of the interface colours and of the fire ramps.
    for (int i = 0; i < 16; ++i) {
        for (int c = 0; c < 3; ++c) {
            p[(16 + i) * 3 + c] = p[i * 3 + c];
            p[(64 + i) * 3 + c] = p[(240 + i) * 3 + c];
        }
    }
    for (int i = PALETTE_MARK_FIRST; i <= PALETTE_MARK_LAST; ++i) {
        for (int c = 0; c < 3; ++c) {
            p[(i + PALETTE_MARK_OFFSET) * 3 + c] = uint8_t(p[i * 3 + c] * kTwinPercent / 100);
        }
    }
    // The battle report writes its "Men" and "Soft Vehicles" rows in 16 and 17, on a black
    // panel: those two get colours of their own, after their twins took the dimmed black and
    // grey above.
    for (const PaletteRowRec& row : kReportInks) {
        p[row.index * 3] = row.r;
        p[row.index * 3 + 1] = row.g;
        p[row.index * 3 + 2] = row.b;
    }
    return p;
}

const uint8_t* KitPalette() {
    static const std::array<uint8_t, 768> palette = BuildPalette();
    return palette.data();
}

void WritePalette(const KitOutput& out) {
    uint8_t swatches[32 * 32];
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) swatches[y * 32 + x] = uint8_t((y / 2) * 16 + x / 2);
    }
    WriteKitFile(out, "game data/pictures/interface/palette.lbm",
                 EncodeIlbmPbm(swatches, 32, 32, KitPalette()));
}
