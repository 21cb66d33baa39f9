// Ground tiles and edge overlays: a toned texture of the file's look filling the hex, with the
// details of its kind (tufts, stones, ripples, pools, furrows, paving); an edge overlay is the
// same ground kept in a ragged band along the covered sides, with a shore line on water, a kerb
// on paving and a contour line on raised ground.
#include <algorithm>
#include <cmath>

#include "tools/datakit/terrain_art.h"

// Five extra pixels each way leave a margin of two before the hex origin, so tile coordinates
// start at -2. KitHexPixel uses the same sizes and offset, and they must change together.
KitImageRec MakeHexImage() {
    return MakeKitImage(KIT_HEX_W + 5, KIT_HEX_H + 5, 2, 2);
}

int KitGroundTone(const KitTerrainFileRec& file, double x, double y, uint32_t seed) {
    const KitGroundLookRec& look = file.look;
    const uint32_t at = KitHash(seed, 21);
    double n = KitNoiseTexture(int(x) + int(at & 255), int(y) + int(at >> 8 & 255));
    n = std::clamp((n - 0.5) * 1.7 + 0.5, 0.0, 0.999);
    int i = int(n * look.toneCount);
    if (file.raised) ++i;
    return look.tones[std::clamp(i, 0, look.toneCount - 1)];
}

static int Tone(const KitGroundLookRec& look, int i) {
    return look.tones[std::clamp(i, 0, look.toneCount - 1)];
}

bool KitHexPixel(int x, int y, bool wide) {
    // Image pixels from (-2, -2); the masks are worked out once.
    constexpr int W = KIT_HEX_W + 5, H = KIT_HEX_H + 5;
    // Both masks are filled on the first call and only read afterwards. Index 0 is the narrow hex
    // that ground uses, index 1 the wide one that linear pieces paint through.
    static const auto masks = [] {
        static bool m[2][H][W];
        for (int j = 0; j < H; ++j) {
            for (int i = 0; i < W; ++i) {
                // The 2 turns an array index into a tile coordinate, and the 0.5 tests the pixel's
                // centre instead of its corner.
                m[0][j][i] = KitInsideHex(i - 2 + 0.5, j - 2 + 0.5, 0.6);
                m[1][j][i] = KitInsideHex(i - 2 + 0.5, j - 2 + 0.5, 1.5);
            }
        }
        return &m;
    }();
    x += 2, y += 2;
    if (x < 0 || y < 0 || x >= W || y >= H) return false;
    return (*masks)[wide ? 1 : 0][y][x];
}

// This has to run before any detail is drawn: Dot paints only over existing ground, so details on
// an empty image would vanish.
static void FillHex(KitImageRec* img, const KitTerrainFileRec& file, uint32_t seed) {
    for (int y = -1; y <= KIT_HEX_H; ++y) {
        for (int x = -1; x <= KIT_HEX_W; ++x) {
            if (KitHexPixel(x, y, false)) PutKitPixel(img, x, y, KitGroundTone(file, x, y, seed));
        }
    }
}

// Details are drawn only on ground already there, so they never leave the hex.
static void Dot(KitImageRec* img, int x, int y, int colour) {
    if (KitPixelAt(*img, x, y) >= 0 && KitPixelAt(*img, x, y) != PALETTE_TRANSPARENT)
        PutKitPixel(img, x, y, colour);
}

static void Stroke(KitImageRec* img, double x0, double y0, double x1, double y1, int colour) {
    // One step more than the longer axis keeps samples less than a pixel apart, so strokes have no
    // gaps, and a stroke of no length still divides by 1. From (10, 20) to (11, 18) there are
    // three steps, at rows 20, 19, 18 and 18.
    const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int s = 0; s <= steps; ++s) {
        const double t = double(s) / steps;
        Dot(img, int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), colour);
    }
}

// The box is a pixel larger than the ellipse on each side, and the test on pixel centres decides
// the shape. Both radii must be above zero, as they are divisors.
static void Blob(KitImageRec* img, double cx, double cy, double rx, double ry, int colour) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y) {
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Dot(img, x, y, colour);
        }
    }
}

static void Boulder(KitImageRec* img, const KitGroundLookRec& look, double x, double y, double r) {
    // The order matters: the body covers most of the shadow and leaves a sliver at the lower
    // right, then the small highlight goes on the upper left.
    Blob(img, x + 1, y + 1, r, r * 0.8, PALETTE_SHADOW);
    Blob(img, x, y, r, r * 0.8, look.detail);
    Blob(img, x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.4, look.detail2);
}

// The variant sets the angle and the row spacing: variant 4 runs at 120 degrees with rows 6 pixels
// apart. Both repeat after six variants, and from then on only the seed tells tiles apart. A
// negative variant would index before the angle table.
static void DrawRows(KitImageRec* img, const KitGroundLookRec& look, int variant, uint32_t seed) {
    static constexpr double kAngles[] = {0, 30, 60, 90, 120, 150};
    const double a = kAngles[variant % 6] * 3.14159265358979 / 180;
    const double c = std::cos(a), s = std::sin(a), period = 5.0 + variant % 3;
    for (int y = 0; y < KIT_HEX_H; ++y) {
        for (int x = 0; x < KIT_HEX_W; ++x) {
            // u counts rows across their direction, shifted by the seed, and f is the position
            // within one row. Taking floor keeps f between 0 and 1 where u is negative.
            const double u = (x * s - y * c) / period + KitHashUnit(seed) * 3;
            const double f = u - std::floor(u);
            // At a spacing of 5 the solid furrow is about 1.4 pixels wide. A half-dotted edge
            // follows it, and farther on a sparse scatter of the last tone.
            if (f < 0.28)
                Dot(img, x, y, look.detail);
            else if (f < 0.4 && KitHashUnit(x, y, seed) < 0.5)
                Dot(img, x, y, look.detail2);
            else if (f > 0.6 && f < 0.8 && KitHashUnit(x, y, seed + 9) < 0.15)
                Dot(img, x, y, Tone(look, look.toneCount - 1));
        }
    }
}

// Positions come from one random sequence seeded by the tile, so an extra draw inside a case moves
// every later detail of that case. Spots that fall in the corners outside the hex are dropped by
// Dot, so the loop counts are upper limits on what shows.
static void DrawDetails(KitImageRec* img, const KitTerrainFileRec& file, int variant,
                        uint32_t seed) {
    const KitGroundLookRec& look = file.look;
    KitRandomRec r = MakeKitRandom(seed, 77);
    auto rx = [&] { return r.Range(1, KIT_HEX_W - 1); };
    auto ry = [&] { return r.Range(1, KIT_HEX_H - 1); };
    const int dark = Tone(look, 0), light = Tone(look, look.toneCount - 1);
    switch (look.kind) {
    case GK_GRASS:
    case GK_MEADOW:
        for (int i = 0; i < 55; ++i) {
            const double x = rx(), y = ry();
            Stroke(img, x, y, x + r.Range(-1, 1), y - 2, i % 3 ? look.detail : dark);
            // The tip goes on after the stroke, because it recolours the pixel where the stroke
            // ended.
            Dot(img, int(x), int(y) - 2, light);
        }
        if (look.kind == GK_MEADOW) {
            for (int i = 0; i < 18; ++i)
                Dot(img, int(rx()), int(ry()), i % 2 ? look.detail : look.detail2);
        }
        break;
    case GK_TALL_GRASS:
        for (int i = 0; i < 110; ++i) {
            const double x = rx(), y = ry(), lean = r.Range(-2, 2);
            Stroke(img, x, y, x + lean, y - 4, i % 4 == 0 ? look.detail2 : look.detail);
            Dot(img, int(x + lean), int(y) - 4, light);
        }
        break;
    case GK_EARTH:
        for (int i = 0; i < 45; ++i) {
            const int x = int(rx()), y = int(ry());
            Dot(img, x, y, look.detail);
            Dot(img, x + 1, y, look.detail);
            Dot(img, x, y - 1, look.detail2);
        }
        break;
    case GK_MUD:
        for (int i = 0; i < 4; ++i) {
            const double x = rx(), y = ry(), w = r.Range(3, 6);
            // The dark blob is one pixel larger and one lower, so the pool drawn over it leaves a
            // rim at the sides and below: w = 4 gives a 5 by 3 rim under a 4 by 2 pool (radii).
            Blob(img, x, y + 1, w + 1, w * 0.5 + 1, dark);
            Blob(img, x, y, w, w * 0.5, look.detail);
        }
        for (int t = 0; t < 2; ++t) {
            const double y = r.Range(12, 44);
            for (int x = 0; x < KIT_HEX_W; x += 2)
                Dot(img, x, int(y + 2 * std::sin(x / 7.0)) + t * 4, look.detail2);
        }
        break;
    case GK_SAND: {
        // Wind ripples: long, gently bent lines broken up by the noise.
        const double phase = r.Range(0, 6);
        const int off = r.Below(256);
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                const double bend =
                    std::sin(x * 0.11 + phase) * 2.5 + KitNoiseTexture(x + off, y) * 4;
                // Ripples repeat about every 11 pixels down the tile (2 pi / 0.55). The thresholds
                // sit so near the peaks that a light line is about 0.9 pixels thick and a dark one
                // about 0.6.
                const double w = std::sin(y * 0.55 + bend);
                // A finer sample of the noise blanks parts of the ripples, which breaks them into
                // short pieces.
                if (KitNoiseTexture(x * 2 + off, y * 2 + 70) < 0.45) continue;
                if (w > 0.97)
                    Dot(img, x, y, light);
                else if (w < -0.985)
                    Dot(img, x, y, dark);
            }
        }
        for (int i = 0; i < 8; ++i) Dot(img, int(rx()), int(ry()), look.detail);
        for (int i = 0; i < 3; ++i) {
            const double x = rx(), y = ry();
            Blob(img, x, y, 1.6, 1.2, look.detail2);
        }
        break;
    }
    case GK_ROUGH:
        // The variant gives 9 to 12 boulders. The specks come afterwards and may land on them.
        for (int i = 0; i < 9 + variant % 4; ++i) Boulder(img, look, rx(), ry(), r.Range(1.5, 3.8));
        for (int i = 0; i < 25; ++i) Dot(img, int(rx()), int(ry()), look.detail);
        break;
    case GK_SNOW:
    case GK_DRIFT: {
        const double phase = r.Range(0, 6);
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                // The x + y * 0.5 term slants the drifts and the inner sine bends them. Crests
                // above 0.9 take detail2, with a thin light flank on both sides. Both snow kinds
                // share this code and differ only through their looks.
                const double w = std::sin((x + y * 0.5) * 0.3 + std::sin(y * 0.15 + phase) * 2.5);
                if (w > 0.9)
                    Dot(img, x, y, look.detail2);
                else if (w > 0.8)
                    Dot(img, x, y, light);
            }
        }
        for (int i = 0; i < 10; ++i) Dot(img, int(rx()), int(ry()), look.detail);
        break;
    }
    case GK_FROST:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                // Sampling three pixels apart makes the patches small. Values below 0.28 form the
                // core of a patch, and those up to 0.33 its border.
                const double n = KitNoiseTexture(x * 3 + int(seed & 255), y * 3 + 40);
                if (n < 0.28)
                    Dot(img, x, y, look.detail);
                else if (n < 0.33)
                    Dot(img, x, y, look.detail2);
            }
        }
        for (int i = 0; i < 20; ++i) {
            const double x = rx(), y = ry();
            Stroke(img, x, y, x, y - 2, look.detail2);
        }
        break;
    case GK_FOREST_FLOOR:
        for (int i = 0; i < 70; ++i)
            Dot(img, int(rx()), int(ry()), i % 2 ? look.detail : look.detail2);
        for (int i = 0; i < 6; ++i) {
            const double x = rx(), y = ry();
            Stroke(img, x, y, x + r.Range(-4, 4), y + r.Range(-3, 3), PAL_TIMBER);
        }
        break;
    case GK_WATER:
    case GK_SHALLOW:
        for (int i = 0; i < 14; ++i) {
            const double x = rx(), y = ry(), w = r.Range(2, 5);
            // Water uses three palette entries in a row from look.detail, so a look of these kinds
            // needs the two entries after it to be fitting colours as well.
            Stroke(img, x - w, y, x + w, y, look.detail + i % 3);
        }
        break;
    case GK_ICE:
        for (int c = 0; c < 4; ++c) {
            double x = rx(), y = ry();
            for (int s = 0; s < 8; ++s) {
                // Each segment starts where the last one ended, so a crack is one connected walk
                // of eight segments. It may wander off the hex, where Dot drops it.
                const double nx = x + r.Range(-4, 4), ny = y + r.Range(-4, 4);
                Stroke(img, x, y, nx, ny, look.detail);
                x = nx, y = ny;
            }
        }
        for (int i = 0; i < 12; ++i) Dot(img, int(rx()), int(ry()), look.detail2);
        break;
    case GK_SWAMP:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                const double n = KitNoiseTexture(x * 2 + int(seed & 255), y * 2 + 50);
                const bool winter = file.season == SEASON_WINTER_ART;
                // Pools lie where the noise is low, with a dark margin up to 0.4. In winter they
                // take one flat colour; otherwise each pixel picks one of five entries from
                // PALETTE_WATER on. The reeds are drawn later so that they stand in the pools.
                if (n < 0.36)
                    Dot(img, x, y,
                        winter ? look.detail2 : PALETTE_WATER + int(KitHash(x, y, seed) % 5));
                else if (n < 0.4)
                    Dot(img, x, y, dark);
            }
        }
        for (int i = 0; i < 40; ++i) {
            const double x = rx(), y = ry();
            Stroke(img, x, y, x + r.Range(-1, 1), y - 3, i % 2 ? look.detail : look.detail2);
        }
        break;
    case GK_PAVED:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                // Slabs are 10 by 7 pixels including the joint, and odd rows shift by half a slab.
                // Row 0 has joints at x = 9 and 19, row 1 at x = 4 and 14.
                const int row = y / 7, shift = (row % 2) * 5;
                if (y % 7 == 6 || (x + shift) % 10 == 9)
                    Dot(img, x, y, look.detail);
                else if (KitHashUnit((x + shift) / 10, row, seed) < 0.2)
                    Dot(img, x, y, look.tones[0]);
            }
        }
        for (int i = 0; i < 4; ++i) Blob(img, rx(), ry(), r.Range(1, 2.5), 1, look.detail2);
        break;
    case GK_BRICK:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                const int row = y / 3, shift = (row % 2) * 3;
                if (y % 3 == 2 || (x + shift) % 6 == 5)
                    Dot(img, x, y, look.detail);
                else
                    Dot(img, x, y, Tone(look, int(KitHash((x + shift) / 6, row, seed) % 3)));
            }
        }
        break;
    case GK_COBBLE:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                const int row = y / 4, shift = (row % 2) * 2;
                // Each 4 by 4 cell is a 3 by 3 stone with its joint on the right and below; the
                // stone's upper left pixel is lit.
                const int cx = (x + shift) % 4, cy = y % 4;
                if (cy == 3 || cx == 3)
                    Dot(img, x, y, look.detail);
                else if (cx == 0 && cy == 0)
                    Dot(img, x, y, Tone(look, look.toneCount - 1));
            }
        }
        break;
    case GK_FIELD_ROWS:
        DrawRows(img, look, variant, seed);
        break;
    case GK_PADDY: {
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                // Banks form a grid of 17 by 15 pixels that slides with the variant: for variant 1
                // they lie at x = 14 and y = 10. Plants stand every third pixel between them.
                const int px = (x + variant * 3) % 17, py = (y + variant * 5) % 15;
                if (px == 0 || py == 0)
                    Dot(img, x, y, look.detail2);
                else if (px % 3 == 1 && py % 3 == 1)
                    Dot(img, x, y, look.detail);
            }
        }
        break;
    }
    case GK_IMPASSABLE:
        for (int y = 0; y < KIT_HEX_H; ++y) {
            for (int x = 0; x < KIT_HEX_W; ++x) {
                const double n = KitNoiseTexture(x * 3 + int(seed & 255), y * 3 + 60);
                // A narrow band around the middle value follows the contour lines of the noise,
                // which gives thin winding cracks rather than patches.
                if (std::fabs(n - 0.5) < 0.035) Dot(img, x, y, look.detail);
            }
        }
        for (int i = 0; i < 7; ++i) Boulder(img, look, rx(), ry(), r.Range(2.5, 5));
        break;
    case GK_NONE:
        break;
    }
}

// The seed depends only on the file and the variant. The last hash argument differs from the one
// in DrawEdgeTile, so ground and edge frames of the same number don't share a seed.
KitImageRec DrawGroundTile(const KitTerrainFileRec& file, int variant) {
    KitImageRec img = MakeHexImage();
    const uint32_t seed = KitHash(file.file, uint32_t(variant), 1);
    // GK_NONE leaves before FillHex, so such a look's tones are not read.
    if (file.look.kind == GK_NONE) return DrawNoGroundTile();
    FillHex(&img, file, seed);
    DrawDetails(&img, file, variant, seed);
    return img;
}

// The band's depth along a side varies smoothly, so overlays look like ground, not rulers.
static double BandDepth(double along, int side, uint32_t seed) {
    // Noise of 0.5 gives a band 9 pixels deep. The side number moves to another row of the noise,
    // so the sides of one tile have different outlines.
    return 6.5 + 5.0 * KitNoiseTexture(int(along * 2.5) + int(seed & 255),
                                       side * 37 + int(seed >> 8 & 255));
}

// Bit d of the mask stands for hex side d: frame 0 has mask 4, side 2 alone, frame 6 has mask 6,
// sides 1 and 2, and frame 30 has all six. A frame outside the table gets mask 0 and an empty
// image. The colours are copied from full at the same coordinates, so the overlay matches that
// ground tile pixel for pixel.
KitImageRec DrawEdgeTile(const KitTerrainFileRec& file, int frame, const KitImageRec& full) {
    static constexpr uint8_t kMasks[KIT_EDGE_FRAMES] = {4,  8,  16, 32, 1,  2,  6,  12, 24, 48, 33,
                                                        3,  14, 28, 56, 49, 35, 7,  30, 60, 57, 51,
                                                        39, 15, 31, 62, 61, 59, 55, 47, 63};
    const int mask = frame >= 0 && frame < KIT_EDGE_FRAMES ? kMasks[frame] : 0;
    const uint32_t seed = KitHash(file.file, uint32_t(frame), 2);
    KitImageRec img = MakeHexImage();
    // -1 means no rim. The ground kind is tested before the raised flag, so raised paving gets the
    // kerb colour and not the shadow.
    int rim = -1;
    if (file.look.kind == GK_WATER)
        rim = PAL_SAND + 5;
    else if (file.look.kind == GK_PAVED || file.look.kind == GK_BRICK ||
             file.look.kind == GK_COBBLE)
        rim = PAL_CONCRETE;
    else if (file.raised)
        rim = PALETTE_SHADOW;
    for (int y = -1; y <= KIT_HEX_H; ++y) {
        for (int x = -1; x <= KIT_HEX_W; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!KitHexPixel(x, y, false)) continue;
            double best = 1e9; // how far inside the band (negative outside every band)
            for (int d = 0; d < 6; ++d) {
                if (!(mask & (1 << d))) continue;
                const KitVec a = kKitHexCorners[(d + 1) % 6];
                // Distance from the side's corner stands for the position along the side, and the
                // d * 40 sets the sides farther apart in the noise.
                const double along = std::hypot(px - a.x, py - a.y) + d * 40;
                // With a band 9 pixels deep, a pixel 4 from the side is 5 inside, and one 10 away
                // gives -1 and is left out unless another side covers it.
                const double inside = BandDepth(along, d, seed) - KitDistanceToSide(px, py, d);
                // The first covered side replaces the 1e9 marker even with a negative value; later
                // sides keep the larger one. The bands thus join into one shape, and no rim is
                // drawn across the corner where two of them overlap.
                best = best > 1e8 ? inside : std::max(best, inside);
            }
            if (best > 1e8 || best < 0) continue;
            const int colour = KitPixelAt(full, x, y);
            if (colour < 0 || colour == PALETTE_TRANSPARENT) continue;
            // The rim takes the last 1.2 pixels before the band's inner edge. A pixel 8.5 from the
            // side in a band 9 deep is 0.5 inside and becomes rim.
            PutKitPixel(&img, x, y, rim >= 0 && best < 1.2 ? rim : colour);
        }
    }
    return img;
}
