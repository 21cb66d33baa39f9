// The raster the kit's terrain and sprite art is drawn in: a byte image with its hot spot, plain
// fill operations, deterministic noise and placement draws, and the encoder that copies a
// finished image into a drawing-library pane and makes one shape of it (VfxMakeShapeFromPane).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datakit/palette.h"

// Pixels start transparent; (ox, oy) is the image point that becomes the shape's origin.
struct KitImageRec {
    int w = 0, h = 0;
    int ox = 0, oy = 0;
    std::vector<uint8_t> px;
};

KitImageRec MakeKitImage(int w, int h, int ox, int oy);

// Points are given relative to the origin, so the same drawing code serves any margin.
void PutKitPixel(KitImageRec* img, int x, int y, int colour);
int KitPixelAt(const KitImageRec& img, int x, int y); // -1 outside the image

struct KitVec {
    double x, y;
};
void FillKitImagePolygon(KitImageRec* img, const KitVec* p, int n, int colour);
void FillKitImageDisc(KitImageRec* img, double cx, double cy, double r, int colour);
void FillKitImageEllipse(KitImageRec* img, double cx, double cy, double rx, double ry, int colour);
// A line of the given half width with round ends.
void DrawKitImageLine(KitImageRec* img, double x0, double y0, double x1, double y1,
                      double halfWidth, int colour);

// Deterministic hashes: the same arguments give the same value on every run and machine.
uint32_t KitHash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
double KitHashUnit(uint32_t a, uint32_t b = 0, uint32_t c = 0); // 0 <= v < 1
// Smooth value noise in 0..1 with features about one unit apart.
double KitValueNoise(double x, double y, uint32_t seed);

// A 256 x 256 texture of fractal noise in 0..1 that wraps at its edges, worked out once; reading
// it at an offset per seed gives each tile its own look at the cost of a lookup.
double KitNoiseTexture(int x, int y);

// A small fixed-seed generator for placing details.
struct KitRandomRec {
    uint32_t state;
    uint32_t Next();
    int Below(int n); // 0..n-1, 0 for n below 1
    double Unit();    // 0 <= v < 1
    double Range(double a, double b);
};
KitRandomRec MakeKitRandom(uint32_t a, uint32_t b = 0, uint32_t c = 0);

// The image as one encoded shape; an image with no drawn pixel gives an empty shape (no bytes).
std::vector<uint8_t> EncodeKitImage(const KitImageRec& img);
