// Drawing helpers of the kit: a canvas is a Vfx window with one pane over it, cleared to the
// transparent colour; the helpers draw through the drawing library's own pixel and line
// operations and a finished canvas is encoded with VfxMakeShapeFromPane.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vfx/vfx.h"
#include "tools/datakit/glyph_raster.h"

struct KitCanvas {
    VfxWindow window = 0;
    VfxPane pane = nullptr;
    int w = 0;
    int h = 0;
};

KitCanvas OpenCanvas(int w, int h);
void CloseCanvas(KitCanvas* canvas);
// The canvas as one encoded shape with its origin (hot spot).
std::vector<uint8_t> EncodeCanvas(const KitCanvas& canvas, int xOrigin, int yOrigin);

// Rectangles have exclusive right and bottom edges.
void FillRect(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour);
void FrameRect(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour);
void DrawKitLine(const KitCanvas& c, int x0, int y0, int x1, int y1, int colour);
void FillDisc(const KitCanvas& c, double cx, double cy, double r, int colour);

struct KitPoint {
    double x, y;
};
void FillKitPolygon(const KitCanvas& c, const KitPoint* p, int n, int colour);

// A one-pixel rim of the colour around everything drawn on the canvas; pixels of the colour
// `ignore` (a shadow, say) count as empty.
void OutlineCanvas(const KitCanvas& c, int colour, int ignore = -1);

// The raised face of a button in the bevel greys; pressed gives the sunken look.
void DrawBevel(const KitCanvas& c, int x0, int y0, int x1, int y1, bool pressed, int face);

// Text in a glyph set: ink and outline pixels take the given colours, empty ones stay.
void DrawKitText(const KitCanvas& c, const KitGlyphSet& set, int x, int y, const std::string& text,
                 int ink, int outline);
