// The pane primitives: copy between panes, wipe, pixels, lines and ellipse outlines. Every
// coordinate is relative to the pane's top-left and every pixel is clipped to the pane and to
// its window.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/vfx/vfx_internal.h"

// Longest line drawn step by step; longer ones are first cut to the clip rectangle.
constexpr int64_t LINE_DIRECT_STEPS = int64_t(1) << 16;
// Radii above this lie far outside any window and are not drawn.
constexpr int ELLIPSE_MAX_RADIUS = 1 << 14;

// A pixel known to lie in the clip, with its owner.
static inline void Put(const VfxTargetRec& t, int64_t wx, int64_t wy, uint8_t c) {
    const size_t at = size_t(wy) * size_t(t.surface.pitch) + size_t(wx);
    t.surface.pixels[at] = c;
    if (t.surface.owners) t.surface.owners[at] = gVfxDrawOwner;
}

static inline void Plot(const VfxTargetRec& t, int64_t wx, int64_t wy, uint8_t c) {
    if (wx < t.x0 || wx >= t.x1 || wy < t.y0 || wy >= t.y1) return;
    Put(t, wx, wy, c);
}

void VfxCopyPane(VfxPane source, int sx, int sy, VfxPane target, int tx, int ty, int transparent) {
    if (VfxCopyFrame(source, sx, sy, target, tx, ty, transparent)) return;
    VfxTargetRec s, t;
    if (!VfxResolvePaneArea(source, &s) || !VfxResolvePane(target, &t)) return;
    // Window positions of the first source and target pixel; the copy runs to the source
    // pane's right and bottom edge.
    int64_t srcX = s.originX + sx, srcY = s.originY + sy;
    int64_t dstX = t.originX + tx, dstY = t.originY + ty;
    int64_t w = int64_t(source->right) + 1 - srcX;
    int64_t h = int64_t(source->bottom) + 1 - srcY;
    // Cut to the source clip, then to the target clip, moving both starts together.
    int64_t cut = std::max<int64_t>({0, s.x0 - srcX, t.x0 - dstX});
    srcX += cut, dstX += cut, w -= cut;
    cut = std::max<int64_t>({0, s.y0 - srcY, t.y0 - dstY});
    srcY += cut, dstY += cut, h -= cut;
    w = std::min<int64_t>({w, s.x1 - srcX, t.x1 - dstX});
    h = std::min<int64_t>({h, s.y1 - srcY, t.y1 - dstY});
    if (w <= 0 || h <= 0) return;

    const uint8_t* from = s.surface.pixels + srcY * s.surface.pitch + srcX;
    uint8_t* to = t.surface.pixels + dstY * t.surface.pitch + dstX;
    // The owners go with the pixels; a source that keeps none gives the current owner.
    const uint32_t* fromOwners =
        s.surface.owners ? s.surface.owners + srcY * s.surface.pitch + srcX : nullptr;
    uint32_t* toOwners =
        t.surface.owners ? t.surface.owners + dstY * t.surface.pitch + dstX : nullptr;
    // Overlapping areas of one window go through a copy so no pixel is read after it was written.
    std::vector<uint8_t> staged;
    std::vector<uint32_t> stagedOwners;
    int fromPitch = s.surface.pitch;
    if (source->window == target->window) {
        staged.resize(size_t(w) * size_t(h));
        for (int64_t y = 0; y < h; ++y)
            std::memcpy(&staged[size_t(y * w)], from + y * fromPitch, size_t(w));
        from = staged.data();
        if (fromOwners && toOwners) {
            stagedOwners.resize(size_t(w) * size_t(h));
            for (int64_t y = 0; y < h; ++y)
                std::memcpy(&stagedOwners[size_t(y * w)], fromOwners + y * fromPitch,
                            size_t(w) * sizeof(uint32_t));
            fromOwners = stagedOwners.data();
        }
        fromPitch = int(w);
    }
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* a = from + y * fromPitch;
        uint8_t* b = to + y * t.surface.pitch;
        const uint32_t* ao = fromOwners ? fromOwners + y * fromPitch : nullptr;
        uint32_t* bo = toOwners ? toOwners + y * t.surface.pitch : nullptr;
        if (transparent < 0 || transparent > 255) {
            std::memcpy(b, a, size_t(w));
            if (bo && ao)
                std::memcpy(bo, ao, size_t(w) * sizeof(uint32_t));
            else if (bo)
                std::fill_n(bo, size_t(w), gVfxDrawOwner);
            continue;
        }
        for (int64_t x = 0; x < w; ++x) {
            if (a[x] == transparent) continue;
            b[x] = a[x];
            if (bo) bo[x] = ao ? ao[x] : gVfxDrawOwner;
        }
    }
}

// Any value fills with its low byte, so 0x40000000 (the value the game uses after creating a
// page) clears to 0.
void VfxWipePane(VfxPane pane, int colour) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return;
    for (int y = t.y0; y < t.y1; ++y) {
        std::memset(t.surface.pixels + size_t(y) * t.surface.pitch + t.x0, colour & 0xFF,
                    size_t(t.x1 - t.x0));
        VfxOwnRun(t.surface, t.x0, y, t.x1 - t.x0);
    }
}

int VfxReadPixel(VfxPane pane, int x, int y) {
    VfxTargetRec t;
    if (!VfxResolvePaneArea(pane, &t)) return -1;
    int64_t wx = t.originX + x, wy = t.originY + y;
    if (wx < t.x0 || wx >= t.x1 || wy < t.y0 || wy >= t.y1) return -1;
    return t.surface.pixels[size_t(wy) * t.surface.pitch + size_t(wx)];
}

void VfxWritePixel(VfxPane pane, int x, int y, int colour) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return;
    Plot(t, t.originX + x, t.originY + y, uint8_t(colour));
}

// Cuts a long segment to the clip rectangle widened by a pixel (Liang-Barsky); false when none
// of it is left.
static bool CutSegment(const VfxTargetRec& t, int64_t* x0, int64_t* y0, int64_t* x1, int64_t* y1) {
    double ax = double(*x0), ay = double(*y0), dx = double(*x1 - *x0), dy = double(*y1 - *y0);
    double lo = 0.0, hi = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - (t.x0 - 1), (t.x1) - ax, ay - (t.y0 - 1), (t.y1) - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        double r = q[i] / p[i];
        if (p[i] < 0.0) {
            lo = std::max(lo, r);
        } else {
            hi = std::min(hi, r);
        }
    }
    if (lo > hi) return false;
    *x0 = std::llround(ax + lo * dx);
    *y0 = std::llround(ay + lo * dy);
    *x1 = std::llround(ax + hi * dx);
    *y1 = std::llround(ay + hi * dy);
    return true;
}

// Bresenham, both ends drawn; the mode argument has one meaning (solid) in the game.
void VfxDrawLine(VfxPane pane, int x0, int y0, int x1, int y1, int, int colour) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return;
    uint8_t c = uint8_t(colour);
    int64_t ax = t.originX + x0, ay = t.originY + y0, bx = t.originX + x1, by = t.originY + y1;
    if (std::max(ax, bx) < t.x0 || std::min(ax, bx) >= t.x1 || std::max(ay, by) < t.y0 ||
        std::min(ay, by) >= t.y1) {
        return;
    }
    if (ay == by) { // rows are the common case (text backgrounds)
        int64_t l = std::max<int64_t>(std::min(ax, bx), t.x0);
        int64_t r = std::min<int64_t>(std::max(ax, bx), t.x1 - 1);
        std::memset(t.surface.pixels + size_t(ay) * t.surface.pitch + l, c, size_t(r - l + 1));
        VfxOwnRun(t.surface, l, ay, r - l + 1);
        return;
    }
    if (std::max(std::llabs(bx - ax), std::llabs(by - ay)) > LINE_DIRECT_STEPS &&
        !CutSegment(t, &ax, &ay, &bx, &by)) {
        return;
    }
    int64_t dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    int64_t stepX = ax < bx ? 1 : -1, stepY = ay < by ? 1 : -1;
    int64_t err = dx + dy;
    // Every point lies in the box of the ends: with both ends inside the clip, none needs a check.
    const bool inside = std::min(ax, bx) >= t.x0 && std::max(ax, bx) < t.x1 &&
                        std::min(ay, by) >= t.y0 && std::max(ay, by) < t.y1;
    if (inside && ax == bx) {
        uint8_t* p =
            t.surface.pixels + size_t(std::min(ay, by)) * size_t(t.surface.pitch) + size_t(ax);
        for (int64_t n = -dy; n >= 0; --n, p += t.surface.pitch) *p = c;
        for (int64_t y = std::min(ay, by), n = -dy; n >= 0; --n, ++y)
            VfxOwnRun(t.surface, ax, y, 1);
        return;
    }
    for (;;) {
        if (inside)
            Put(t, ax, ay, c);
        else
            Plot(t, ax, ay, c);
        if (ax == bx && ay == by) break;
        int64_t e2 = 2 * err;
        if (e2 >= dy) err += dy, ax += stepX;
        if (e2 <= dx) err += dx, ay += stepY;
    }
}

// Midpoint ellipse outline, all arithmetic scaled by 4 to stay in integers.
void VfxDrawEllipse(VfxPane pane, int cx, int cy, int rx, int ry, int colour) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return;
    int64_t a = std::llabs(int64_t(rx)), b = std::llabs(int64_t(ry));
    if (a > ELLIPSE_MAX_RADIUS || b > ELLIPSE_MAX_RADIUS) return;
    uint8_t c = uint8_t(colour);
    int64_t ox = t.originX + cx, oy = t.originY + cy;
    auto plot4 = [&](int64_t x, int64_t y) {
        Plot(t, ox + x, oy + y, c);
        Plot(t, ox - x, oy + y, c);
        Plot(t, ox + x, oy - y, c);
        Plot(t, ox - x, oy - y, c);
    };
    if (a == 0 || b == 0) {
        for (int64_t x = 0; x <= a; ++x) plot4(x, 0);
        for (int64_t y = 0; y <= b; ++y) plot4(0, y);
        return;
    }
    int64_t a2 = a * a, b2 = b * b;
    int64_t x = 0, y = b;
    int64_t px = 0, py = 2 * a2 * y;
    int64_t p = 4 * b2 - 4 * a2 * b + a2;
    while (px < py) {
        plot4(x, y);
        ++x;
        px += 2 * b2;
        if (p < 0) {
            p += 4 * (b2 + px);
        } else {
            --y;
            py -= 2 * a2;
            p += 4 * (b2 + px - py);
        }
    }
    p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plot4(x, y);
        --y;
        py -= 2 * a2;
        if (p > 0) {
            p += 4 * (a2 - py);
        } else {
            ++x;
            px += 2 * b2;
            p += 4 * (a2 - py + px);
        }
    }
}
