// Test art for the map code: small terrain, cursor and icon shape files, with the map, unit and
// folder helpers of the fixture set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/test_files.h"

// --- Shape files for the map view's drawing tests and benchmarks -------------------------------
// Made with the drawing library's own encoder on a window of their own, written below a game root.

// One shape: draw(pane) paints on a 200 x 200 pane wiped to 255; the origin is (ox, oy).
template <class Draw> inline std::vector<uint8_t> MakeTestShape(int ox, int oy, Draw draw) {
    const VfxWindow window = VfxCreateWindow(200, 200);
    VfxPane pane = VfxCreatePane(window, 0, 0, 199, 199);
    VfxWipePane(pane, 255);
    draw(pane);
    std::vector<uint8_t> shape(
        static_cast<size_t>(VfxMakeShapeFromPane(pane, 255, ox, oy, nullptr)));
    if (!shape.empty()) VfxMakeShapeFromPane(pane, 255, ox, oy, shape.data());
    VfxDestroyPane(pane);
    VfxDestroyWindow(window);
    return shape;
}

inline void FillTestRect(VfxPane pane, int x0, int y0, int x1, int y1, int colour) {
    for (int y = y0; y <= y1; ++y) VfxDrawLine(pane, x0, y, x1, y, 0, colour);
}

// Whether (x, y) lies inside the level-4 hex (52 wide, 56 tall, point up) drawn from (0, 0).
inline bool InsideTestHex(int x, int y) {
    if (x < 0 || x > 52 || y < 0 || y > 56) return false;
    const int dx = x < 26 ? 26 - x : x - 26;
    if (y < 13) return dx * 13 <= y * 26;
    if (y > 44) return dx * 12 <= (56 - y) * 26;
    return true;
}

// The side (0..5, right, lower right, lower left, left, upper left, upper right) nearest to a point
// of the hex, and whether it lies within `depth` pixels of the hex's rim.
inline int NearestTestHexSide(int x, int y, int depth, bool* nearRim) {
    *nearRim = !InsideTestHex(x - depth, y) || !InsideTestHex(x + depth, y) ||
               !InsideTestHex(x, y - depth) || !InsideTestHex(x, y + depth);
    const int cx = x - 26, cy = y - 28;
    // Sector by angle: right side around 0 degrees, clockwise on screen.
    if (cy >= 0 && cx * 1 >= cy * 2) return 0;
    if (cy < 0 && cx * 1 >= -cy * 2) return 0;
    if (cx <= 0 && -cx * 1 >= (cy < 0 ? -cy : cy) * 2) return 3;
    if (cy > 0) return cx >= 0 ? 1 : 2;
    return cx >= 0 ? 5 : 4;
}

// A level-4 terrain file: frames 0..30 the edge overlays of the 31 side sets (a band of `edge`
// along those sides), frames 31..65 the 35 ground variants, whole hexes of colour base + 0..4 (a
// lighter speck pattern on the odd variants).
inline std::vector<uint8_t> TestTerrainTable(int base, int edge) {
    static constexpr uint8_t masks[31] = {4,  8,  16, 32, 1,  2,  6,  12, 24, 48, 33,
                                          3,  14, 28, 56, 49, 35, 7,  30, 60, 57, 51,
                                          39, 15, 31, 62, 61, 59, 55, 47, 63};
    std::vector<std::vector<uint8_t>> shapes;
    for (int k = 0; k < 31; ++k)
        shapes.push_back(MakeTestShape(0, 0, [&](VfxPane pane) {
            for (int y = 0; y <= 56; ++y)
                for (int x = 0; x <= 52; ++x) {
                    bool rim;
                    if (!InsideTestHex(x, y)) continue;
                    const int side = NearestTestHexSide(x, y, 7, &rim);
                    if (rim && (masks[k] >> side & 1)) VfxWritePixel(pane, x, y, edge);
                }
        }));
    for (int v = 0; v < 35; ++v)
        shapes.push_back(MakeTestShape(0, 0, [&](VfxPane pane) {
            for (int y = 0; y <= 56; ++y)
                for (int x = 0; x <= 52; ++x)
                    if (InsideTestHex(x, y))
                        VfxWritePixel(pane, x, y,
                                      (v & 1) && (x * 7 + y * 3) % 11 == 0 ? base + 3
                                                                           : base + v / 2);
        }));
    return BuildShapeTable(shapes);
}

// A cursor file: frame 1 an outline ring of the level-4 hex with its origin at (52, 52), so that
// drawn at (sx + w, sy + w) it covers the hex.
inline std::vector<uint8_t> TestCursorTable(int colour) {
    std::vector<std::vector<uint8_t>> shapes;
    shapes.push_back({});
    shapes.push_back(MakeTestShape(52, 52, [&](VfxPane pane) {
        for (int y = 0; y <= 56; ++y)
            for (int x = 0; x <= 52; ++x) {
                bool rim;
                NearestTestHexSide(x, y, 3, &rim);
                if (InsideTestHex(x, y) && rim) VfxWritePixel(pane, x, y, colour);
            }
    }));
    return BuildShapeTable(shapes);
}

// An icon file: sprite 0 a tank hull (frames 0 up, 1 sideways pointing +x, 2 down), sprite 3 its
// turret, sprite 6 a wreck; origins at the body centre.
inline std::vector<uint8_t> TestIconTable(int hull, int turret) {
    auto body = [&](int w, int h, int colour, bool barrel) {
        return MakeTestShape(100, 100, [=](VfxPane pane) {
            FillTestRect(pane, 100 - w / 2, 100 - h / 2, 100 + w / 2, 100 + h / 2, colour);
            FillTestRect(pane, 100 - w / 2, 100 - h / 2, 100 + w / 2, 100 - h / 2 + 1, 0);
            if (barrel) FillTestRect(pane, 100, 99, 100 + 16, 100, colour);
        });
    };
    std::vector<std::vector<uint8_t>> shapes;
    shapes.push_back(body(16, 26, hull, false));
    shapes.push_back(body(26, 16, hull, false));
    shapes.push_back(body(16, 26, hull, false));
    shapes.push_back(body(10, 10, turret, true));
    shapes.push_back(body(10, 10, turret, true));
    shapes.push_back(body(10, 10, turret, true));
    for (int k = 0; k < 3; ++k) shapes.push_back(body(20, 14, 83, false));
    return BuildShapeTable(shapes);
}

inline std::string TestTerrainPath(const std::string& root, int file, int zoom) {
    char name[64];
    std::snprintf(name, sizeof name, "/game data/graphics/ter%2.2dz%d.shp", file, zoom);
    return root + name;
}
