// The title picture "game data/pictures/interface/splash.jpg" shown at start-up: a dusk sky over
// rolling hills with a hex grid and a tank on the skyline, and the game's name, drawn in RGB and
// written as a JPEG (kit_jpeg.h).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/datakit/glyph_raster.h"
#include "tools/datakit/kit_jpeg.h"
#include "tools/datakit/products.h"

constexpr int W = 640;
constexpr int H = 480;

struct RgbImageRec {
    std::vector<uint8_t> px = std::vector<uint8_t>(W * H * 3, 0);
    void Set(int x, int y, double r, double g, double b) {
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        uint8_t* p = &px[(y * W + x) * 3];
        p[0] = uint8_t(std::clamp(r, 0.0, 255.0));
        p[1] = uint8_t(std::clamp(g, 0.0, 255.0));
        p[2] = uint8_t(std::clamp(b, 0.0, 255.0));
    }
    void Blend(int x, int y, double r, double g, double b, double a) {
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        uint8_t* p = &px[(y * W + x) * 3];
        Set(x, y, p[0] + (r - p[0]) * a, p[1] + (g - p[1]) * a, p[2] + (b - p[2]) * a);
    }
};

static double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

static double Ridge(int x, double base, double a1, double f1, double a2, double f2) {
    return base + a1 * std::sin(x * f1 + 1.3) + a2 * std::sin(x * f2 + 0.4);
}

// True near the border of a pointy-top hex of a lattice with unit side: where the nearest and
// the second nearest hex centres are about as far.
static bool HexEdge(double u, double v) {
    const double w = std::sqrt(3.0);
    const int row = int(std::floor(v / 1.5));
    double d1 = 1e9, d2 = 1e9;
    for (int j = row - 1; j <= row + 1; ++j) {
        const double shift = (j & 1) ? w / 2 : 0;
        const int col = int(std::floor((u - shift) / w));
        for (int i = col - 1; i <= col + 1; ++i) {
            const double d = std::hypot(u - (i * w + shift), v - j * 1.5);
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    return d2 - d1 < 0.12;
}

static void DrawLandscape(RgbImageRec* img) {
    for (int y = 0; y < H; ++y) {
        const double t = double(y) / 300.0;
        for (int x = 0; x < W; ++x) {
            img->Set(x, y, Mix(18, 230, t * t), Mix(22, 120, t * t), Mix(60, 60, t));
        }
    }
    // Far and near hills.
    for (int x = 0; x < W; ++x) {
        const int far = int(Ridge(x, 300, 14, 0.011, 6, 0.037));
        const int near = int(Ridge(x, 340, 18, 0.007, 8, 0.023));
        for (int y = far; y < H; ++y) img->Set(x, y, 58, 52, 62);
        for (int y = near; y < H; ++y) {
            const double d = double(y - near) / double(H - near + 1);
            img->Set(x, y, Mix(44, 20, d), Mix(50, 30, d), Mix(34, 20, d));
        }
    }
    // A faint hex grid on the ground plane, seen in perspective from above the horizon.
    for (int y = 352; y < H; ++y) {
        const double below = y - 330.0;
        const double v = 260.0 / below; // ground depth
        for (int x = 0; x < W; ++x) {
            const double u = (x - W / 2) * v / 160.0;
            if (HexEdge(u, v * 1.6)) img->Blend(x, y, 130, 150, 95, std::min(0.35, below / 300));
        }
    }
    // A tank on the skyline at the right.
    const int gx = 470, gy = int(Ridge(470, 340, 18, 0.007, 8, 0.023));
    for (int y = -24; y <= 0; ++y) {
        for (int x = -40; x <= 40; ++x) {
            const bool hull = y > -12 && std::abs(x) < 36 - (y > -4 ? (y + 4) * 2 : 0);
            const bool turret = y <= -12 && y > -20 && x > -18 && x < 12;
            const bool gun = y >= -18 && y <= -16 && x >= 12 && x < 44;
            if (hull || turret || gun) img->Set(gx + x, gy + y, 14, 14, 16);
        }
    }
}

// Anti-aliased text centred at y, with a soft dark shadow.
static void DrawTitle(RgbImageRec* img, const char* font, int size, const std::string& text, int y,
                      double r, double g, double b) {
    std::vector<uint8_t> cov;
    int w = 0, h = 0;
    if (!RasteriseGreyText(font, size, text, &cov, &w, &h)) return;
    const int x0 = (W - w) / 2;
    for (int pass = 0; pass < 2; ++pass) {
        const int off = pass == 0 ? 3 : 0;
        for (int yy = 0; yy < h; ++yy) {
            for (int xx = 0; xx < w; ++xx) {
                const double a = cov[yy * w + xx] / 255.0;
                if (a <= 0) continue;
                if (pass == 0) {
                    img->Blend(x0 + xx + off, y + yy + off, 0, 0, 0, a * 0.7);
                } else {
                    const double shade = 1.0 - 0.35 * yy / double(h);
                    img->Blend(x0 + xx, y + yy, r * shade, g * shade, b * shade, a);
                }
            }
        }
    }
}

void WriteSplash(const KitOutput& out) {
    RgbImageRec img;
    DrawLandscape(&img);
    DrawTitle(&img, "DejaVuSerif-Bold.ttf", 96, "KORVAN", 90, 255, 214, 110);
    DrawTitle(&img, "DejaVuSans.ttf", 20, "The Vantor WorkShop", 215, 230, 230, 220);
    WriteKitFile(out, "game data/pictures/interface/splash.jpg", EncodeKitJpeg(img.px, W, H));
}
