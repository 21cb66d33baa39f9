// The kit's byte raster (see terrain_raster.h). Images are drawn in memory and handed to the
// drawing library only to be encoded, which keeps thousands of tiles fast to make.
#include "tools/datakit/terrain_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/vfx/vfx.h"
#include "tools/datakit/kit_output.h"

// Sizes below one are raised to one, so an image always has at least one pixel and its buffer is
// never empty.
KitImageRec MakeKitImage(int w, int h, int ox, int oy) {
    KitImageRec img;
    img.w = std::max(w, 1);
    img.h = std::max(h, 1);
    img.ox = ox;
    img.oy = oy;
    img.px.assign(size_t(img.w) * img.h, PALETTE_TRANSPARENT);
    return img;
}

// Clipping happens here, so the fill functions may run past the image edges. A colour outside
// 0..255 is dropped rather than cut down to a byte, which would draw some other colour.
void PutKitPixel(KitImageRec* img, int x, int y, int colour) {
    x += img->ox;
    y += img->oy;
    if (x < 0 || y < 0 || x >= img->w || y >= img->h || colour < 0 || colour > 255) return;
    img->px[size_t(y) * img->w + x] = uint8_t(colour);
}

// An undrawn pixel inside the image returns PALETTE_TRANSPARENT, which callers must tell apart
// from -1.
int KitPixelAt(const KitImageRec& img, int x, int y) {
    x += img.ox;
    y += img.oy;
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return -1;
    return img.px[size_t(y) * img.w + x];
}

// Scanline fill by the even-odd rule: each row is crossed with all edges and filled between pairs
// of crossings. Either winding works, and areas covered twice stay unfilled.
void FillKitImagePolygon(KitImageRec* img, const KitVec* p, int n, int colour) {
    if (n < 3) return;
    double minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    // Rows are limited to the image in origin-relative terms: with oy = 10 and h = 56 they run
    // from -10 to 45.
    const int y0 = std::max(int(std::floor(minY)), -img->oy);
    const int y1 = std::min(int(std::ceil(maxY)), img->h - img->oy - 1);
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        xs.clear();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            // Exactly one end must lie below the row's centre line. This counts a shared corner
            // once, keeping the crossings paired, and skips level edges, which would divide by
            // zero.
            if ((p[i].y > py) != (p[j].y > py)) {
                xs.push_back((p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x);
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // A pixel is filled when its centre lies in the span: crossings at 2.0 and 5.0 fill
            // pixels 2 to 4.
            const int xa = int(std::ceil(xs[k] - 0.5)), xb = int(std::floor(xs[k + 1] - 0.5));
            for (int x = xa; x <= xb; ++x) PutKitPixel(img, x, y, colour);
        }
    }
}

void FillKitImageEllipse(KitImageRec* img, double cx, double cy, double rx, double ry, int colour) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y) {
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) PutKitPixel(img, x, y, colour);
        }
    }
}

void FillKitImageDisc(KitImageRec* img, double cx, double cy, double r, int colour) {
    FillKitImageEllipse(img, cx, cy, r, r, colour);
}

void DrawKitImageLine(KitImageRec* img, double x0, double y0, double x1, double y1,
                      double halfWidth, int colour) {
    // A half width under 0.5 could slip between pixel centres and leave gaps.
    const double r = std::max(halfWidth, 0.5);
    const int xa = int(std::floor(std::min(x0, x1) - r)), xb = int(std::ceil(std::max(x0, x1) + r));
    const int ya = int(std::floor(std::min(y0, y1) - r)), yb = int(std::ceil(std::max(y0, y1) + r));
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // The position of the nearest point along the line, clamped to its ends, which rounds
            // them. A line of no length uses t = 0 and draws a disc.
            double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) PutKitPixel(img, x, y, colour);
        }
    }
}

// Relies on unsigned wraparound. Each argument has its own multiplier, so swapping arguments
// changes the result; altering any constant changes all art drawn from it.
uint32_t KitHash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double KitHashUnit(uint32_t a, uint32_t b, uint32_t c) {
    return KitHash(a, b, c) / 4294967296.0;
}

double KitValueNoise(double x, double y, uint32_t seed) {
    // Floor, not truncation, keeps the cells continuous across zero: -0.25 lies in cell -1 at
    // 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) { return KitHashUnit(uint32_t(i), uint32_t(j), seed); };
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

// Value noise on a lattice of the given spacing that repeats every 256 pixels.
static double WrappingNoise(int x, int y, int spacing, uint32_t seed) {
    // The spacing must divide 256 for the wrap to be seamless. With 16 there are 16 cells, and
    // lattice column 16 reads column 0 again.
    const int cells = 256 / spacing;
    const int ix = x / spacing, iy = y / spacing;
    double tx = double(x % spacing) / spacing, ty = double(y % spacing) / spacing;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) {
        return KitHashUnit(uint32_t(i % cells), uint32_t(j % cells), seed);
    };
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

double KitNoiseTexture(int x, int y) {
    static const std::vector<float> texture = [] {
        std::vector<float> t(256 * 256);
        for (int j = 0; j < 256; ++j) {
            for (int i = 0; i < 256; ++i) {
                // The weights add up to 1, so the sum stays within 0..1.
                t[size_t(j) * 256 + i] =
                    float(0.6 * WrappingNoise(i, j, 16, 11) + 0.3 * WrappingNoise(i, j, 4, 12) +
                          0.1 * KitHashUnit(uint32_t(i), uint32_t(j), 13));
            }
        }
        return t;
    }();
    // The mask wraps negative offsets too: -1 reads column 255.
    return texture[size_t(y & 255) * 256 + (x & 255)];
}

// A xorshift step. A zero state would stay zero for ever, which is why MakeKitRandom sets the
// lowest bit.
uint32_t KitRandomRec::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

int KitRandomRec::Below(int n) {
    // For n below 1 no number is drawn, so the sequence does not advance.
    return n < 1 ? 0 : int(Next() % uint32_t(n));
}

double KitRandomRec::Unit() {
    return Next() / 4294967296.0;
}

double KitRandomRec::Range(double a, double b) {
    return a + (b - a) * Unit();
}

KitRandomRec MakeKitRandom(uint32_t a, uint32_t b, uint32_t c) {
    KitRandomRec r{KitHash(a, b, c) | 1u};
    return r;
}

// One window serves every encoding; images are copied into its top-left corner.
constexpr int kEncodeSide = 512;

std::vector<uint8_t> EncodeKitImage(const KitImageRec& img) {
    static VfxWindow window = 0;
    // Created on first use and kept for later calls; a failed creation is tried again next time.
    if (!window) window = VfxCreateWindow(kEncodeSide, kEncodeSide);
    int ww = 0, wh = 0, pitch = 0;
    uint8_t* pixels = window ? VfxWindowPixels(window, &ww, &wh, &pitch) : nullptr;
    if (!pixels || img.w > ww || img.h > wh) {
        KitFail("a terrain or sprite image is too large to encode");
        return {};
    }
    for (int y = 0; y < img.h; ++y) {
        // Copied row by row because the window's pitch can differ from the image width.
        std::memcpy(pixels + size_t(y) * pitch, img.px.data() + size_t(y) * img.w, img.w);
    }
    // The pane's corners are inclusive, hence the minus one.
    VfxPane pane = VfxCreatePane(window, 0, 0, img.w - 1, img.h - 1);
    std::vector<uint8_t> shape;
    const int bytes =
        pane ? VfxMakeShapeFromPane(pane, PALETTE_TRANSPARENT, img.ox, img.oy, nullptr) : 0;
    if (bytes > 0) {
        shape.resize(size_t(bytes));
        VfxMakeShapeFromPane(pane, PALETTE_TRANSPARENT, img.ox, img.oy, shape.data());
    }
    if (pane) VfxDestroyPane(pane);
    return shape;
}
