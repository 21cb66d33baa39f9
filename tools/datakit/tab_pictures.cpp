// The launcher's four tab pictures "game data/pictures/interface/jyrpic.jpg", "jyrpic1.jpg",
// "jyrpic2.jpg" and "jyrpic3.jpg", 607 x 423: a night landscape (Main), a dimmed hex map (Misc),
// a blueprint of a tank (Utilities) and a contour map (Help). Each is kept dark where the
// launcher puts its yellow labels and white captions, so they read on it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/glyph_raster.h"
#include "tools/datakit/kit_jpeg.h"
#include "tools/datakit/products.h"

namespace {

// Paints four dark pictures in code and stores them as JPEG files. WriteTabPictures names each
// file and its painter; WriteTabPicture hands the painter a black canvas, then encodes and writes
// the result. The painters work from back to front through TabPictureRec::Put, which blends onto
// what is already there, so the order of passes matters. Textures come from seeded noise instead
// of a running random generator, which makes the pictures the same on each run.
constexpr int TAB_W = 607;
constexpr int TAB_H = 423;

struct TabPictureRec {
    std::vector<uint8_t> px = std::vector<uint8_t>(TAB_W * TAB_H * 3, 0);
    void Put(int x, int y, double r, double g, double b, double a = 1.0) {
        // Points outside the picture are dropped, so painters may run over the edge without
        // checking.
        if (x < 0 || x >= TAB_W || y < 0 || y >= TAB_H) return;
        uint8_t* p = &px[(size_t(y) * TAB_W + size_t(x)) * 3];
        const double rgb[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
            // Moves the old value towards the new one by the share a: 100 towards 0 with a = 0.5
            // gives 50. The clamp is needed because painters add noise to their colours, and a
            // value out of range would not fit a byte.
            p[c] = uint8_t(std::clamp(p[c] + (rgb[c] - p[c]) * a, 0.0, 255.0));
        }
    }
};

// A fixed pseudo-random value 0..1 per lattice point, and smooth noise between the points.
double Lattice(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps round by definition, so overflow is part of the mixing.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Both ends can occur, so a caller that scales the result can get the full size itself.
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double Noise(double x, double y, uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // Eases the position so that the slope is zero at the lattice points: 0.25 becomes about 0.16.
    // Straight blending would show the lattice as creases.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top =
        Lattice(ix, iy, seed) + (Lattice(ix + 1, iy, seed) - Lattice(ix, iy, seed)) * sx;
    const double bottom = Lattice(ix, iy + 1, seed) +
                          (Lattice(ix + 1, iy + 1, seed) - Lattice(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double Fractal(double x, double y, uint32_t seed) {
    // The weights add up to 1, so the sum stays within 0..1. A call also uses the next two seeds.
    // The uneven factors keep the three lattices from lining up regularly.
    return 0.55 * Noise(x, y, seed) + 0.3 * Noise(x * 2.1, y * 2.1, seed + 1) +
           0.15 * Noise(x * 4.3, y * 4.3, seed + 2);
}

// Distance-to-edge test of a pointy-top hex lattice of the given side, in pixels.
bool OnHexEdge(double x, double y, double side, double width) {
    const double w = std::sqrt(3.0) * side;
    const int row = int(std::floor(y / (1.5 * side)));
    double d1 = 1e9, d2 = 1e9;
    // The two nearest centres lie among the three rows and three columns searched, so no wider
    // search is needed. Odd rows are shifted by half a hex.
    for (int j = row - 1; j <= row + 1; ++j) {
        const double shift = (j & 1) ? w / 2 : 0;
        const int col = int(std::floor((x - shift) / w));
        for (int i = col - 1; i <= col + 1; ++i) {
            const double d = std::hypot(x - (i * w + shift), y - j * 1.5 * side);
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    // On an edge the two nearest centres are equally far. Moving one pixel straight off the middle
    // of an edge changes the difference by about two, so width is roughly the thickness of the
    // line.
    return d2 - d1 < width;
}

// Darkens the picture toward its left side, where the labels stand.
void ShadeLabelColumn(TabPictureRec* pic, int right) {
    // The shade is 0.45 at the left edge and fades to nothing at right: with right = 260, x = 130
    // gets 0.225.
    for (int y = 0; y < TAB_H; ++y)
        for (int x = 0; x < right; ++x) pic->Put(x, y, 0, 0, 0, 0.45 * (1.0 - double(x) / right));
}

void DrawWatermark(TabPictureRec* pic, const char* font, int size, const char* text, int cx, int y,
                   double r, double g, double b, double alpha) {
    std::vector<uint8_t> cov;
    int w = 0, h = 0;
    // If the text can't be drawn, the picture simply goes without it.
    if (!RasteriseGreyText(font, size, text, &cov, &w, &h)) return;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (cov[size_t(yy) * w + xx] > 0)
                pic->Put(cx - w / 2 + xx, y + yy, r, g, b,
                         alpha * cov[size_t(yy) * w + xx] / 255.0);
}

// Main: a night sky over two ridges, a faint hex grid on the ground and a tank on the ridge.
void DrawNightLandscape(TabPictureRec* pic) {
    for (int y = 0; y < TAB_H; ++y) {
        const double t = double(y) / TAB_H;
        for (int x = 0; x < TAB_W; ++x) {
            // Clouds thin out towards the horizon through the factor 1 - t.
            const double cloud = Fractal(x / 90.0, y / 40.0, 7) * 18 * (1 - t);
            pic->Put(x, y, 14 + 30 * t + cloud, 20 + 24 * t + cloud, 44 + 10 * t + cloud);
        }
    }
    for (int i = 0; i < 90; ++i) {
        // Rows 1, 2 and 3 of the lattice serve as x, y and brightness of star i. Stars stay above
        // y = 200, and the far ridge never rises above 227, so none is painted over.
        const int x = int(Lattice(i, 1, 3) * TAB_W), y = int(Lattice(i, 2, 3) * 200);
        pic->Put(x, y, 200, 200, 180, 0.3 + 0.5 * Lattice(i, 3, 3));
    }
    for (int x = 0; x < TAB_W; ++x) {
        const int far = int(250 + 16 * std::sin(x * 0.012 + 0.7) + 7 * std::sin(x * 0.041));
        const int near = int(300 + 20 * std::sin(x * 0.008 + 2.1) + 9 * std::sin(x * 0.027));
        for (int y = far; y < TAB_H; ++y) pic->Put(x, y, 34, 36, 40);
        // Painted after the far ridge, so it covers it wherever the two overlap.
        for (int y = near; y < TAB_H; ++y) {
            const double d = double(y - near) / double(TAB_H - near + 1);
            const double grain = Fractal(x / 14.0, y / 9.0, 11) * 10;
            pic->Put(x, y, 30 - 12 * d + grain, 36 - 12 * d + grain, 24 - 8 * d + grain / 2);
            // Stretching y by 1.7 before the test squeezes the hexes on screen, so the grid seems
            // to lie flat on the ground.
            if (OnHexEdge(x, y * 1.7, 26, 1.1)) pic->Put(x, y, 110, 130, 80, 0.18 * (1 - d / 2));
        }
    }
    // Repeats the near ridge's formula at x = 505 to stand the tank on the crest; a change to the
    // ridge has to be made here too.
    const int tx = 505,
              ty = int(300 + 20 * std::sin(505 * 0.008 + 2.1) + 9 * std::sin(505 * 0.027));
    for (int y = -22; y <= 1; ++y)
        for (int x = -36; x <= 36; ++x) {
            // Below y = -3 the hull narrows by two pixels a row on either side, from a half-width
            // of 33 to 25 at y = 1.
            const bool hull = y > -10 && std::abs(x) < 33 - (y > -3 ? (y + 3) * 2 : 0);
            const bool turret = y <= -10 && y > -18 && x > -16 && x < 11;
            const bool gun = y >= -16 && y <= -14 && x >= 11 && x < 40;
            if (hull || turret || gun) pic->Put(tx + x, ty + y, 8, 9, 11);
        }
    ShadeLabelColumn(pic, 260);
    DrawWatermark(pic, "DejaVuSerif-Bold.ttf", 34, "KORVAN", 313, 356, 200, 170, 90, 0.55);
}

// Misc: a hex map of muted ground colours under a dark glaze.
void DrawHexMap(TabPictureRec* pic) {
    static const double kGround[5][3] = {
        {52, 70, 38}, {70, 64, 40}, {30, 48, 30}, {34, 50, 70}, {62, 62, 56}};
    for (int y = 0; y < TAB_H; ++y)
        for (int x = 0; x < TAB_W; ++x) {
            const double n = Fractal(x / 120.0, y / 120.0, 21);
            // Neighbouring bands of smooth noise become neighbouring grounds, so they form patches
            // that don't follow the hexes. n = 0.5, for example, picks row 2.
            const int g = n < 0.3 ? 3 : n < 0.45 ? 0 : n < 0.58 ? 2 : n < 0.7 ? 1 : 4;
            const double grain = Fractal(x / 6.0, y / 6.0, 23) * 12 - 6;
            pic->Put(x, y, kGround[g][0] + grain, kGround[g][1] + grain, kGround[g][2] + grain);
            if (OnHexEdge(x, y, 22, 0.9)) pic->Put(x, y, 12, 14, 12, 0.55);
        }
    // A second pass, so the glaze also covers the hex lines: a red of 70 drops to 38.
    for (int y = 0; y < TAB_H; ++y)
        for (int x = 0; x < TAB_W; ++x) pic->Put(x, y, 6, 8, 12, 0.5);
    ShadeLabelColumn(pic, 300);
}

// Help: contour lines of a survey map on dark brown paper.
void DrawContourMap(TabPictureRec* pic) {
    for (int y = 0; y < TAB_H; ++y)
        for (int x = 0; x < TAB_W; ++x) {
            const double h = Fractal(x / 150.0, y / 150.0, 31) * 14;
            // Height runs from 0 to 14, and the part just above each whole number becomes a line.
            // Lines therefore widen on gentle slopes and crowd together on steep ones.
            const double frac = h - std::floor(h);
            const double paper = Fractal(x / 5.0, y / 5.0, 33) * 8;
            pic->Put(x, y, 48 + paper, 36 + paper, 24 + paper / 2);
            if (frac < 0.07) pic->Put(x, y, 140, 100, 50, 0.35);
            if ((x % 76) == 0 || (y % 76) == 0) pic->Put(x, y, 120, 110, 90, 0.15);
        }
    ShadeLabelColumn(pic, 220);
    DrawWatermark(pic, "DejaVuSerif-Bold.ttf", 22, "Field Manual", 460, 385, 190, 150, 90, 0.4);
}

// Utilities: a blueprint with a grid and the side view of a tank.
void DrawBlueprint(TabPictureRec* pic) {
    for (int y = 0; y < TAB_H; ++y)
        for (int x = 0; x < TAB_W; ++x) {
            const double shade = Fractal(x / 200.0, y / 200.0, 41) * 14;
            pic->Put(x, y, 10 + shade / 2, 26 + shade, 58 + shade);
            if (x % 20 == 0 || y % 20 == 0) pic->Put(x, y, 90, 130, 180, 0.16);
            // Each hundredth line is also a twentieth, so it is blended twice and stands out.
            if (x % 100 == 0 || y % 100 == 0) pic->Put(x, y, 120, 160, 210, 0.2);
        }
    // Hull, turret, gun and road wheels as outlines.
    auto line = [pic](double x0, double y0, double x1, double y1) {
        // At least one step per pixel leaves no gaps, and the added one avoids dividing by zero
        // when both ends are the same point.
        const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            pic->Put(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), 150, 190, 230, 0.45);
        }
    };
    // The first corner is repeated at the end to close the outline.
    const double hull[][2] = {{120, 300}, {150, 262}, {440, 262}, {480, 292},
                              {450, 322}, {150, 322}, {120, 300}};
    for (int i = 0; i + 1 < 7; ++i) line(hull[i][0], hull[i][1], hull[i + 1][0], hull[i + 1][1]);
    // Left open below, as its foot lies on the hull's top edge at y = 262.
    const double turret[][2] = {{230, 262}, {250, 228}, {360, 228}, {380, 262}};
    for (int i = 0; i + 1 < 4; ++i)
        line(turret[i][0], turret[i][1], turret[i + 1][0], turret[i + 1][1]);
    line(360, 240, 560, 236);
    line(360, 248, 560, 244);
    for (int w = 0; w < 6; ++w) {
        // The wheels' centres lie on the hull's lower edge, 54 pixels apart, which leaves 14
        // between their rims.
        const double cx = 170 + w * 54, cy = 322, r = 20;
        for (int a = 0; a < 360; a += 2) {
            const double rad = a * 3.14159265358979 / 180;
            pic->Put(int(cx + r * std::cos(rad)), int(cy + r * std::sin(rad)), 150, 190, 230, 0.4);
        }
    }
}

void WriteTabPicture(const KitOutput& out, const char* name, void (*draw)(TabPictureRec*)) {
    // A new canvas for each picture, so nothing carries over from the one before.
    TabPictureRec pic;
    draw(&pic);
    WriteKitFile(out, std::string("game data/pictures/interface/") + name,
                 EncodeKitJpeg(pic.px, TAB_W, TAB_H));
}

} // namespace

void WriteTabPictures(const KitOutput& out) {
    WriteTabPicture(out, "jyrpic.jpg", DrawNightLandscape);
    WriteTabPicture(out, "jyrpic1.jpg", DrawHexMap);
    WriteTabPicture(out, "jyrpic2.jpg", DrawContourMap);
    WriteTabPicture(out, "jyrpic3.jpg", DrawBlueprint);
}
