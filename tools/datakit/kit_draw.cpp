// The kit's drawing helpers over the drawing library.
#include "tools/datakit/kit_draw.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/vfx/font_format.h"
#include "tools/datakit/kit_output.h"
#include "tools/datakit/palette.h"

// Creates, paints, encodes and destroys small palette canvases. OpenCanvas comes first, and a null
// pane in its result means failure, which it has already reported through KitFail; the painting
// helpers do not test for that, so callers must. Shapes are built from single pixels and lines
// written to the pane, then EncodeCanvas reads them back as a shape, and CloseCanvas ends the
// canvas. Filled discs and polygons test pixel centres, half a pixel in from the integer position.
KitCanvas OpenCanvas(int w, int h) {
    KitCanvas c;
    c.w = w;
    c.h = h;
    c.window = VfxCreateWindow(w, h);
    // The pane's right and bottom edges are inclusive, hence the minus one.
    c.pane = c.window ? VfxCreatePane(c.window, 0, 0, w - 1, h - 1) : nullptr;
    if (!c.pane) {
        KitFail("cannot make a drawing window of " + std::to_string(w) + " x " + std::to_string(h));
        return c;
    }
    VfxWipePane(c.pane, PALETTE_TRANSPARENT);
    return c;
}

// The pane goes before the window it lies on. The canvas is then reset to empty, so closing it
// again does nothing.
void CloseCanvas(KitCanvas* c) {
    if (c->pane) VfxDestroyPane(c->pane);
    if (c->window) VfxDestroyWindow(c->window);
    *c = KitCanvas{};
}

std::vector<uint8_t> EncodeCanvas(const KitCanvas& c, int xOrigin, int yOrigin) {
    if (!c.pane) return {};
    // The first call has no buffer and only returns the size; the second fills a vector of that
    // size. Both need the same pane, colour and origin.
    const int bytes = VfxMakeShapeFromPane(c.pane, PALETTE_TRANSPARENT, xOrigin, yOrigin, nullptr);
    if (bytes <= 0) {
        KitFail("a shape could not be encoded");
        return {};
    }
    std::vector<uint8_t> shape(static_cast<size_t>(bytes));
    VfxMakeShapeFromPane(c.pane, PALETTE_TRANSPARENT, xOrigin, yOrigin, shape.data());
    return shape;
}

void FillRect(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) VfxWritePixel(c.pane, x, y, colour);
    }
}

// Line ends are inclusive while the rectangle's right and bottom edges are not, so those sides lie
// at x1 - 1 and y1 - 1.
void FrameRect(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour) {
    DrawKitLine(c, x0, y0, x1 - 1, y0, colour);
    DrawKitLine(c, x0, y1 - 1, x1 - 1, y1 - 1, colour);
    DrawKitLine(c, x0, y0, x0, y1 - 1, colour);
    DrawKitLine(c, x1 - 1, y0, x1 - 1, y1 - 1, colour);
}

void DrawKitLine(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour) {
    VfxDrawLine(c.pane, x0, y0, x1, y1, 0, colour);
}

void FillDisc(const KitCanvas& c, double cx, double cy, double r, int colour) {
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y) {
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            // A disc of radius 1 around (5, 5) takes the four pixels 4 and 5 each way, whose
            // centres are 0.71 away; the next centre, at 1.58, is outside.
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) VfxWritePixel(c.pane, x, y, colour);
        }
    }
}

// Even-odd filling: a pixel is inside when a ray from its centre to the right crosses the outline
// an odd number of times. The last point joins the first, and n must be at least 1.
void FillKitPolygon(const KitCanvas& c, const KitPoint* p, int n, int colour) {
    double minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::fmin(minY, p[i].y);
        maxY = std::fmax(maxY, p[i].y);
    }
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        const double py = y + 0.5;
        for (int x = 0; x < c.w; ++x) {
            const double px = x + 0.5;
            bool inside = false;
            for (int i = 0, j = n - 1; i < n; j = i++) {
                // The edge's ends must lie on different sides of py. This skips horizontal edges,
                // so the division never has a zero divisor, and counts a corner shared by two
                // edges properly.
                if ((p[i].y > py) != (p[j].y > py) &&
                    px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                    inside = !inside;
                }
            }
            if (inside) VfxWritePixel(c.pane, x, y, colour);
        }
    }
}

void DrawBevel(const KitCanvas& c, int x0, int y0, int x1, int y1, bool pressed, int face) {
    // The toolkit's bevel colours: top 8/6, bottom 3/1, left 9/7, right 4/2 (raised/pressed).
    const int t = pressed ? 1 : 2;
    const int top = pressed ? 6 : 8, bottom = pressed ? 1 : 3;
    const int left = pressed ? 7 : 9, right = pressed ? 2 : 4;
    // The face is laid over the whole rectangle and the edges over it, so the sides come last and
    // settle the corners.
    FillRect(c, x0, y0, x1, y1, face);
    FillRect(c, x0, y0, x1, y0 + t, top);
    FillRect(c, x0, y1 - t, x1, y1, bottom);
    // Each inner line is shorter by a pixel at both ends, which gives slanted corners. A raised
    // edge is two lines thick, a sunken one a single line.
    for (int i = 0; i < t; ++i) {
        DrawKitLine(c, x0 + i, y0 + i + 1, x0 + i, y1 - i - 2, left);
        DrawKitLine(c, x1 - 1 - i, y0 + i, x1 - 1 - i, y1 - i - 1, right);
    }
}

void DrawKitText(const KitCanvas& c, const KitGlyphSet& set, int x, int y, const std::string& text,
                 int ink, int outline) {
    // The unsigned type keeps bytes above 127 from becoming negative indexes. Glyph pixels are
    // stored row by row, advance wide, and a negative outline colour leaves the outline undrawn.
    for (unsigned char ch : text) {
        const KitGlyphRec& g = set.glyphs[ch];
        for (int gy = 0; gy < set.height && g.advance > 0; ++gy) {
            for (int gx = 0; gx < g.advance; ++gx) {
                const uint8_t v = g.pixels[size_t(gy) * g.advance + gx];
                if (v == FONT_PIXEL_INK) VfxWritePixel(c.pane, x + gx, y + gy, ink);
                if (v == FONT_PIXEL_OUTLINE && outline >= 0) {
                    VfxWritePixel(c.pane, x + gx, y + gy, outline);
                }
            }
        }
        x += g.advance;
    }
}

void OutlineCanvas(const KitCanvas& c, int colour, int ignore) {
    const auto solid = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= c.w || y >= c.h) return false;
        const int p = VfxReadPixel(c.pane, x, y);
        return p != PALETTE_TRANSPARENT && p != ignore;
    };
    // The rim is collected before any of it is painted. Painted at once, its pixels would count as
    // solid and the rim would spread across the canvas.
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!solid(x, y) &&
                (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                rim.push_back({x, y});
    for (const auto& [x, y] : rim) FillRect(c, x, y, x + 1, y + 1, colour);
}
