// Drawing shapes of a table: plain, through the translation table, and transformed (rotated
// about the origin, scaled, mirrored) by inverse mapping to the nearest source pixel. A shape's
// origin lands on the point given; 255 is never drawn.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/vfx/vfx_internal.h"

static const uint8_t* gTranslation = nullptr;

void VfxSetShapeTranslation(const uint8_t* colourTable) {
    gTranslation = colourTable;
}

// A run's bytes copied whole; runs are short (a tile's row), so in fixed-size pieces the compiler
// makes plain moves of, not through a library call. From 4 to 16 bytes, two pieces that overlap in
// the middle (writing those bytes twice) serve for every length.
static inline void CopyRun(uint8_t* to, const uint8_t* from, size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (size_t k = 0; k < n; ++k) to[k] = from[k];
    }
}

// Draws the shape's rows with the top-left at window (left, top), each pixel through the
// table when one is given.
static void DrawRows(const VfxTargetRec& t, const VfxShapeRec& s, int64_t left, int64_t top,
                     const uint8_t* table) {
    const uint8_t* row = s.rows;
    if (!table && s.opaque && left >= t.x0 && left + s.width <= t.x1 && top >= t.y0 &&
        top + s.height <= t.y1) {
        // Wholly inside the clip with no transparent pixel: each run is copied as it stands.
        uint8_t* line = t.surface.pixels + top * t.surface.pitch + left;
        for (int y = 0; y < s.height; ++y, line += t.surface.pitch) {
            const uint8_t* run = row + 2;
            row = run + VfxGetU16(row);
            for (uint8_t* to = line; run < row;) {
                to += run[0];
                const int count = run[1];
                CopyRun(to, run + 2, size_t(count));
                VfxOwnRun(t.surface, left + (to - line), top + y, count);
                to += count;
                run += 2 + count;
            }
        }
        return;
    }
    for (int y = 0; y < s.height; ++y) {
        size_t rowBytes = VfxGetU16(row);
        const uint8_t* run = row + 2;
        row = run + rowBytes;
        int64_t wy = top + y;
        if (wy < t.y0) continue;
        if (wy >= t.y1) break;
        uint8_t* line = t.surface.pixels + wy * t.surface.pitch;
        uint32_t* owners = VfxOwnerRow(t.surface, wy);
        int64_t x = left;
        for (const uint8_t* end = row; run < end;) {
            x += run[0];
            int count = run[1];
            const uint8_t* px = run + 2;
            run = px + count;
            int64_t a = std::max<int64_t>(x, t.x0), b = std::min<int64_t>(x + count, t.x1);
            if (!table && s.opaque && a < b) {
                CopyRun(line + a, px + (a - x), size_t(b - a));
                VfxOwnRun(t.surface, a, wy, b - a);
                a = b;
            }
            for (int64_t wx = a; wx < b; ++wx) {
                uint8_t v = px[wx - x];
                if (table) v = table[v];
                if (v == 255) continue;
                line[wx] = v;
                if (owners) owners[wx] = gVfxDrawOwner;
            }
            x += count;
        }
    }
}

static bool DrawShapeThrough(VfxPane pane, const void* table, int n, int x, int y,
                             const uint8_t* colours) {
    VfxShapeRec s;
    VfxTargetRec t;
    if (VfxResolvePaneUnmarked(pane, &t) && VfxFindShape(table, n, &s)) {
        const int64_t left = t.originX + x - s.xOrigin, top = t.originY + y - s.yOrigin;
        VfxMarkDrawn(pane->window, t, left, top, left + s.width, top + s.height);
        DrawRows(t, s, left, top, colours);
        return true;
    }
    // Nothing drawn: the table may still hold a shape n (a damaged one, or the pane is off its
    // window); the count says.
    return n >= 0 && n < VfxShapeCount(table);
}

bool VfxDrawShape(VfxPane pane, const void* table, int n, int x, int y) {
    return DrawShapeThrough(pane, table, n, x, y, nullptr);
}

bool VfxDrawShapeTranslated(VfxPane pane, const void* table, int n, int x, int y) {
    return DrawShapeThrough(pane, table, n, x, y, gTranslation);
}

// A shape too large for the store of unpacked shapes is read as plain pixel rows (255 where
// transparent), unpacked as they are first needed into a scratch cache of bounded size that
// keeps only as many rows as it holds, so no draw asks for memory in proportion to the shape.
constexpr size_t SHAPE_SCRATCH_BYTES = size_t(4) << 20;

struct RowCacheRec {
    const VfxShapeRec* shape;
    std::vector<uint32_t> rowAt; // offset of each encoded row from the shape's rows
    std::vector<int32_t> held;   // the source row each slot holds, -1 none
    std::vector<uint8_t> pixels; // slots of one row each
    int slots;
};

static void StartRowCache(RowCacheRec* c, const VfxShapeRec& s) {
    c->shape = &s;
    c->rowAt.resize(size_t(s.height));
    uint32_t at = 0;
    for (int y = 0; y < s.height; ++y) {
        c->rowAt[size_t(y)] = at;
        at += 2 + VfxGetU16(s.rows + at);
    }
    c->slots = int(std::min<size_t>(size_t(s.height), SHAPE_SCRATCH_BYTES / size_t(s.width)));
    c->held.assign(size_t(c->slots), -1);
    c->pixels.resize(size_t(c->slots) * size_t(s.width));
}

static const uint8_t* CachedRow(RowCacheRec* c, int v) {
    const VfxShapeRec& s = *c->shape;
    const size_t slot = size_t(v % c->slots);
    uint8_t* line = c->pixels.data() + slot * size_t(s.width);
    if (c->held[slot] == v) return line;
    c->held[slot] = v;
    std::memset(line, 255, size_t(s.width));
    const uint8_t* run = s.rows + c->rowAt[size_t(v)];
    const uint8_t* end = run + 2 + VfxGetU16(run);
    int x = 0;
    for (run += 2; run < end;) {
        x += run[0];
        int count = run[1];
        std::memcpy(line + x, run + 2, size_t(count));
        run += 2 + count;
        x += count;
    }
    return line;
}

// Sine and cosine of a clockwise rotation in tenths of a degree; right angles exact so a
// quarter turn moves every pixel exactly.
static void Turn(int rotation, double* sine, double* cosine) {
    int r = rotation % 3600;
    if (r < 0) r += 3600;
    static const double quarter[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    if (r % 900 == 0) {
        *sine = quarter[r / 900][0];
        *cosine = quarter[r / 900][1];
        return;
    }
    // Each turn's pair is worked out the first time it is asked for and kept (a unit's sprites
    // are drawn at a handful of turns, over and over).
    static double kept[3600][2];
    static bool known[3600];
    if (!known[r]) {
        const double a = r * (std::numbers::pi / 1800.0);
        kept[r][0] = std::sin(a);
        kept[r][1] = std::cos(a);
        known[r] = true;
    }
    *sine = kept[r][0];
    *cosine = kept[r][1];
}

// The bounds, relative to the anchor, of the pixels a transformed shape may cover: where the
// bitmap's corners land, one pixel of margin round them.
struct TurnBoundsRec {
    double minX, minY, maxX, maxY;
};

static TurnBoundsRec TurnBounds(const VfxShapeRec& s, double sine, double cosine, double kx,
                                double ky) {
    TurnBoundsRec b{1e300, 1e300, -1e300, -1e300};
    for (int c = 0; c < 4; ++c) {
        double u = ((c & 1) ? s.width : 0) - s.xOrigin, v = ((c & 2) ? s.height : 0) - s.yOrigin;
        double px = u * kx * cosine - v * ky * sine, py = u * kx * sine + v * ky * cosine;
        b.minX = std::min(b.minX, px), b.maxX = std::max(b.maxX, px);
        b.minY = std::min(b.minY, py), b.maxY = std::max(b.maxY, py);
    }
    return b;
}

// Draws shape s (whose unpacked bitmap is given, or null to read it through the row cache)
// turned and scaled with its origin at window point (anchorX, anchorY), an integer point.
static void DrawTurned(const VfxTargetRec& t, const VfxShapeRec& s, const uint8_t* bitmap,
                       double anchorX, double anchorY, double sine, double cosine, double kx,
                       double ky, const uint8_t* colours) {
    const TurnBoundsRec b = TurnBounds(s, sine, cosine, kx, ky);
    int64_t x0 = std::max<double>(t.x0, std::floor(anchorX + b.minX) - 1);
    int64_t x1 = std::min<double>(t.x1, std::ceil(anchorX + b.maxX) + 1);
    int64_t y0 = std::max<double>(t.y0, std::floor(anchorY + b.minY) - 1);
    int64_t y1 = std::min<double>(t.y1, std::ceil(anchorY + b.maxY) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    static RowCacheRec rows;
    if (!bitmap) StartRowCache(&rows, s);
    // Inverse of "scale, then turn": the source point of each target pixel's centre.
    const double ux = cosine / kx, uy = sine / kx, vx = -sine / ky, vy = cosine / ky;
    if (sine == 0 && cosine == 1) {
        // Scaled only: a pixel's source column depends on its column alone and its source row
        // on its row alone (the zero terms change no sum), so each is worked out once.
        static std::vector<int64_t> columns;
        columns.resize(size_t(x1 - x0));
        for (int64_t wx = x0; wx < x1; ++wx) {
            double u = std::floor(s.xOrigin + (double(wx) + 0.5 - anchorX) * ux);
            columns[size_t(wx - x0)] = u < 0 || u >= s.width ? -1 : int64_t(u);
        }
        for (int64_t wy = y0; wy < y1; ++wy) {
            double v = std::floor(s.yOrigin + (double(wy) + 0.5 - anchorY) * vy);
            if (v < 0 || v >= s.height) continue;
            const uint8_t* source =
                bitmap ? bitmap + size_t(v) * size_t(s.width) : CachedRow(&rows, int(v));
            uint8_t* line = t.surface.pixels + wy * t.surface.pitch;
            uint32_t* owners = VfxOwnerRow(t.surface, wy);
            for (int64_t wx = x0; wx < x1; ++wx) {
                const int64_t u = columns[size_t(wx - x0)];
                if (u < 0) continue;
                uint8_t c = source[u];
                if (c == 255) continue;
                if (colours) c = colours[c];
                if (c == 255) continue;
                line[wx] = c;
                if (owners) owners[wx] = gVfxDrawOwner;
            }
        }
        return;
    }
    // A column's terms are the same in every row, so they are worked out once; each sum keeps the
    // order "origin + column term + row term", so every pixel takes the same source pixel.
    static std::vector<double> columnTerms;
    columnTerms.resize(2 * size_t(x1 - x0));
    for (int64_t wx = x0; wx < x1; ++wx) {
        double dx = double(wx) + 0.5 - anchorX;
        columnTerms[2 * size_t(wx - x0)] = s.xOrigin + dx * ux;
        columnTerms[2 * size_t(wx - x0) + 1] = s.yOrigin + dx * vx;
    }
    const double width = s.width, height = s.height;
    const int64_t columns = x1 - x0;
    const double firstDx = double(x0) + 0.5 - anchorX;
    auto inside = [&](int64_t k, double rowU, double rowV) {
        const double u = columnTerms[2 * size_t(k)] + rowU,
                     v = columnTerms[2 * size_t(k) + 1] + rowV;
        return u >= 0 && v >= 0 && u < width && v < height;
    };
    // Columns k of the row whose source coordinate c + k * step (roughly) lies in [0, size), with
    // two columns of margin each side; all of them when the coordinate barely moves along the row.
    auto roughSpan = [&](double c, double step, double size, double* lo, double* hi) {
        if (std::fabs(step) < 1e-9) return;
        const double inverse = 1 / step; // the span is rough: a product serves as a quotient
        double a = (0 - c) * inverse, b = (size - c) * inverse;
        if (a > b) std::swap(a, b);
        *lo = std::max(*lo, a - 2);
        *hi = std::min(*hi, b + 2);
    };
    for (int64_t wy = y0; wy < y1; ++wy) {
        double dy = double(wy) + 0.5 - anchorY;
        const double rowU = dy * uy, rowV = dy * vy;
        // Each source coordinate moves one way only along the row (every step of its sum rounds
        // monotonically), so the columns inside the bitmap are one run: found from a rough span
        // by the exact test at its ends, then drawn without a test.
        double lo = 0, hi = double(columns);
        roughSpan(s.xOrigin + firstDx * ux + rowU, ux, width, &lo, &hi);
        roughSpan(s.yOrigin + firstDx * vx + rowV, vx, height, &lo, &hi);
        if (!(lo < hi)) continue;
        int64_t first = int64_t(std::floor(std::max(lo, 0.0)));
        int64_t end = std::min<int64_t>(columns, int64_t(std::ceil(std::min(hi, double(columns)))));
        while (first < end && !inside(first, rowU, rowV)) ++first;
        while (end > first && !inside(end - 1, rowU, rowV)) --end;
        uint8_t* line = t.surface.pixels + wy * t.surface.pitch + x0;
        uint32_t* owners = t.surface.owners ? VfxOwnerRow(t.surface, wy) + x0 : nullptr;
        const double* terms = columnTerms.data() + 2 * first;
        for (int64_t k = first; k < end; ++k, terms += 2) {
            // floor(u) lies in [0, width) exactly when u does, and truncates to itself there.
            const size_t u = size_t(terms[0] + rowU), v = size_t(terms[1] + rowV);
            uint8_t c = bitmap ? bitmap[v * size_t(s.width) + u] : CachedRow(&rows, int(v))[u];
            if (c == 255) continue;
            if (colours) c = colours[c];
            if (c == 255) continue;
            line[k] = c;
            if (owners) owners[k] = gVfxDrawOwner;
        }
    }
}

void VfxDrawShapeTransformed(VfxPane pane, const void* table, int n, int x, int y, void*,
                             int rotation, int32_t xScale, int32_t yScale, int flags) {
    VfxShapeRec s;
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t) || !VfxFindShape(table, n, &s)) return;
    if (xScale == 0 || yScale == 0 || s.width == 0 || s.height == 0) return;
    const uint8_t* colours = (flags & 1) ? gTranslation : nullptr;
    if (rotation % 3600 == 0 && xScale == 65536 && yScale == 65536) {
        DrawRows(t, s, t.originX + x - s.xOrigin, t.originY + y - s.yOrigin, colours);
        return;
    }
    double sine, cosine;
    Turn(rotation, &sine, &cosine);
    const double kx = xScale / 65536.0, ky = yScale / 65536.0;
    const double anchorX = double(t.originX + x), anchorY = double(t.originY + y);
    // A pixel's source depends only on its offset from the anchor, so a turned shape of a kept
    // table is worked out once, as a shape of its own, and then drawn as plain runs.
    if (const VfxShapeRec* turned = VfxTurnedShape(table, n, s, rotation, xScale, yScale)) {
        DrawRows(t, *turned, t.originX + x - turned->xOrigin, t.originY + y - turned->yOrigin,
                 colours);
        return;
    }
    const uint8_t* bitmap = VfxUnpackedShape(table, n, s);
    // Worth keeping: drawn into a bitmap of the bounds, anchored inside it, then encoded.
    if (VfxImageBytesFrom(s.rows) != SIZE_MAX) {
        const TurnBoundsRec b = TurnBounds(s, sine, cosine, kx, ky);
        const double left = std::floor(b.minX) - 2, top = std::floor(b.minY) - 2;
        const double w = std::ceil(b.maxX) + 2 - left, h = std::ceil(b.maxY) + 2 - top;
        if (w > 0 && h > 0 && w * h <= double(TURNED_SHAPE_MAX_BYTES)) {
            static std::vector<uint8_t> canvas;
            canvas.assign(size_t(w) * size_t(h), 255);
            VfxTargetRec c{
                {canvas.data(), int(w), int(h), int(w), nullptr}, 0, 0, 0, 0, int(w), int(h)};
            DrawTurned(c, s, bitmap, -left, -top, sine, cosine, kx, ky, nullptr);
            if (const VfxShapeRec* kept =
                    VfxKeepTurnedShape(table, n, s, rotation, xScale, yScale, canvas.data(), int(w),
                                       int(h), int(-left), int(-top))) {
                DrawRows(t, *kept, t.originX + x - kept->xOrigin, t.originY + y - kept->yOrigin,
                         colours);
                return;
            }
        }
    }
    DrawTurned(t, s, bitmap, anchorX, anchorY, sine, cosine, kx, ky, colours);
}
