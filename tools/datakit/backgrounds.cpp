// "background.shp", the plate the game tiles over the page behind every menu, and the console
// pictures "biglcd.shp" .. "biglcd5.shp" that the set-up, report, list and help screens draw over
// it at the top-left of the centred screen. The wells follow where those screens print.
#include "tools/datakit/backgrounds.h"

#include <cstdint>
#include <string>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

constexpr int SCREEN_W = 640, SCREEN_H = 480;
constexpr int TILE_SIDE = 64;

// The top text line (status line, button help, prompts) of the full-screen screens.
static constexpr KitWellRec kTextLineWell = {62, 2, 576, 22};

void DrawDisplayWell(const KitCanvas& c, const KitWellRec& w) {
    DrawBevel(c, w.x0 - 2, w.y0 - 2, w.x1 + 2, w.y1 + 2, true, PALETTE_BLACK);
    FillRect(c, w.x0, w.y0, w.x1, w.y1, PALETTE_BLACK);
    // Faint rows, as on a display, in the darkest grey: light text stays readable on them.
    for (int y = w.y0 + 3; y < w.y1; y += 4) FillRect(c, w.x0, y, w.x1, y + 1, PALETTE_GREY_1);
}

void DrawConsoleScreen(const KitCanvas& c, const KitWellRec* wells, int count) {
    DrawBevel(c, 0, 0, c.w, c.h, false, 5);
    DrawBevel(c, 4, 24, c.w - 4, c.h - 4, false, 4);
    DrawDisplayWell(c, kTextLineWell);
    for (int i = 0; i < count; ++i) DrawDisplayWell(c, wells[i]);
    // Screw heads in the corners of the console.
    for (auto [x, y] : {std::pair{10, 10}, {c.w - 11, 10}, {10, c.h - 11}, {c.w - 11, c.h - 11}}) {
        FillDisc(c, x, y, 3.2, 2);
        FillDisc(c, x - 0.6, y - 0.6, 2.2, 7);
        DrawKitLine(c, x - 2, y, x + 2, y, 2);
    }
}

// The consoles by file: which screens draw them decides their wells.
struct ConsoleRec {
    const char* name;
    KitWellRec wells[3];
    int count;
};

static constexpr ConsoleRec kConsoles[] = {
    // Formation screen, encyclopaedia sort selection, reports: text left, the unit list right.
    {"biglcd.shp", {{24, 30, 456, 456}, {464, 30, 616, 456}}, 2},
    // The common set-up and list screens: one display.
    {"biglcd2.shp", {{24, 30, 616, 456}}, 1},
    // A display over a row of text buttons.
    {"biglcd3.shp", {{24, 30, 616, 300}, {24, 308, 616, 456}}, 2},
    // Change-unit screen: the type picture's window (the picture pane's default place), the
    // details left and the unit list right.
    {"biglcd4.shp", {{24, 30, 456, 456}, {464, 30, 616, 456}, {238, 38, 402, 122}}, 3},
    // Help pages: the page text left, the section buttons right, the paging buttons below.
    {"biglcd5.shp", {{24, 30, 440, 410}, {448, 30, 616, 410}, {24, 416, 616, 456}}, 3},
};

// A grey plate with a fine brushed grain, the same on every run.
static std::vector<uint8_t> DrawBackgroundTile() {
    KitCanvas c = OpenCanvas(TILE_SIDE, TILE_SIDE);
    if (!c.pane) return {};
    uint32_t seed = 0x2545F491u;
    for (int y = 0; y < TILE_SIDE; ++y)
        for (int x = 0; x < TILE_SIDE; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = (seed >> 24) % 7;
            VfxWritePixel(c.pane, x, y, grain == 0 ? 3 : grain == 1 ? 5 : 4);
        }
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

static std::vector<uint8_t> DrawConsole(const ConsoleRec& console) {
    KitCanvas c = OpenCanvas(SCREEN_W, SCREEN_H);
    if (!c.pane) return {};
    DrawConsoleScreen(c, console.wells, console.count);
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

void WriteBackgrounds(const KitOutput& out) {
    WriteKitFile(out, "game data/graphics/background.shp", BuildShapeTable({DrawBackgroundTile()}));
    for (const ConsoleRec& console : kConsoles)
        WriteKitFile(out, std::string("game data/graphics/") + console.name,
                     BuildShapeTable({DrawConsole(console)}));
}
