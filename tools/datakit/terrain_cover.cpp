// Cover and buildings over the ground: tree and orchard overlays, single houses, town blocks that
// cover the hexes of their footprint, smoke and fire, the hex cursor and the empty ground. All
// are drawn over transparency; the map drawing adds their shadows itself.
#include <algorithm>
#include <cmath>

#include "tools/datakit/terrain_art.h"

static constexpr double kPi = 3.14159265358979;

// One crown seen from above: dark rim, body, a lit side towards the upper left.
static void Crown(KitImageRec* img, const uint8_t* tones, double x, double y, double r) {
    FillKitImageDisc(img, x, y, r, tones[0]);
    FillKitImageDisc(img, x - 0.5, y - 0.5, r - 1.0, tones[1]);
    FillKitImageDisc(img, x - r * 0.25, y - r * 0.25, r * 0.6, tones[2]);
    FillKitImageDisc(img, x - r * 0.4, y - r * 0.4, r * 0.3, tones[3]);
}

static void Palm(KitImageRec* img, const KitGroundLookRec& look, double x, double y, double r,
                 KitRandomRec* rnd) {
    const int fronds = 6 + rnd->Below(3);
    const double turn = rnd->Range(0, kPi);
    for (int f = 0; f < fronds; ++f) {
        const double a = turn + f * 2 * kPi / fronds;
        const double ex = x + std::cos(a) * r, ey = y + std::sin(a) * r;
        DrawKitImageLine(img, x, y, ex, ey, 1.1, look.tones[f % 2 ? 1 : 2]);
        DrawKitImageLine(img, x, y, (x + ex) / 2, (y + ey) / 2, 0.6, look.tones[3]);
    }
    FillKitImageDisc(img, x, y, 1.2, look.detail);
}

static void BareTree(KitImageRec* img, const KitGroundLookRec& look, double x, double y, double r,
                     KitRandomRec* rnd) {
    const int limbs = 5 + rnd->Below(3);
    for (int i = 0; i < limbs; ++i) {
        const double a = rnd->Range(0, 2 * kPi), l = r * rnd->Range(0.6, 1.0);
        const double ex = x + std::cos(a) * l, ey = y + std::sin(a) * l;
        DrawKitImageLine(img, x, y, ex, ey, 0.6, look.tones[i % 2]);
        const double b = a + rnd->Range(-0.8, 0.8);
        DrawKitImageLine(img, ex, ey, ex + std::cos(b) * l * 0.4, ey + std::sin(b) * l * 0.4, 0.5,
                         look.tones[2 + i % 2]);
    }
    FillKitImageDisc(img, x, y, 1.3, look.detail2);
}

KitImageRec DrawTreeTile(const KitTerrainFileRec& file, int variant) {
    KitImageRec img = MakeHexImage();
    KitRandomRec r = MakeKitRandom(file.file, uint32_t(variant), 5);
    // A wood fills most of its hex: a dozen or more crowns, the later ones between the first.
    const int count = 15 + variant % 6;
    for (int i = 0, placed = 0; i < 200 && placed < count; ++i) {
        const double rad = r.Range(5.0, 8.0);
        const double x = r.Range(4, KIT_HEX_W - 4), y = r.Range(5, KIT_HEX_H - 5);
        if (!KitInsideHex(x, y, -rad * 0.7)) continue;
        ++placed;
        const KitGroundLookRec& look = file.look;
        if (file.file == 31) {
            Palm(&img, look, x, y, rad + 1, &r);
        } else if (file.file == 69) {
            BareTree(&img, look, x, y, rad + 1, &r);
        } else if (file.season == SEASON_AUTUMN_ART) {
            // Autumn crowns in several colours, now and then one still green.
            uint8_t tones[4] = {PAL_EARTH, look.tones[r.Below(4)], look.tones[r.Below(3)],
                                PAL_YELLOW};
            if (r.Below(5) == 0) tones[1] = PAL_WOODS + 3, tones[2] = PAL_WOODS + 5;
            Crown(&img, tones, x, y, rad);
        } else if (file.season == SEASON_WINTER_ART) {
            const uint8_t tones[4] = {look.tones[0], look.tones[1], look.tones[2], look.tones[4]};
            Crown(&img, tones, x, y, rad);
            FillKitImageDisc(&img, x - rad * 0.3, y - rad * 0.35, rad * 0.55, look.detail);
            FillKitImageDisc(&img, x - rad * 0.45, y - rad * 0.45, rad * 0.25, look.detail2);
        } else {
            const uint8_t tones[4] = {look.tones[0], look.tones[1 + i % 2], look.tones[3],
                                      look.tones[4]};
            Crown(&img, tones, x, y, rad);
        }
    }
    return img;
}

KitImageRec DrawOrchardTile(const KitTerrainFileRec& file, int variant) {
    KitImageRec img = MakeHexImage();
    KitRandomRec r = MakeKitRandom(file.file, uint32_t(variant), 6);
    const double step = 10 + variant % 3, dx = variant % 5 * 2, dy = variant % 4 * 2;
    for (double y = 4 + dy; y < KIT_HEX_H - 2; y += step) {
        for (double x = 4 + dx; x < KIT_HEX_W - 2; x += step) {
            if (!KitInsideHex(x, y, -3)) continue;
            const double rad = r.Range(2.8, 3.6);
            if (file.season == SEASON_WINTER_ART) {
                BareTree(&img, file.look, x, y, rad + 0.5, &r);
                continue;
            }
            const uint8_t tones[4] = {file.look.tones[0], file.look.tones[1 + r.Below(2)],
                                      file.look.tones[3], file.look.tones[4]};
            Crown(&img, tones, x, y, rad);
            if (file.season == SEASON_SUMMER_ART && r.Below(2) == 0)
                PutKitPixel(&img, int(x + 1), int(y), file.look.detail); // fruit
        }
    }
    return img;
}

// A roof seen from above: a rectangle turned by `angle`, its two slopes in two shades split by
// the ridge, dark eaves round it.
static void Roof(KitImageRec* img, double cx, double cy, double len, double wid, double angle,
                 int dark, int lit, int shade) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto at = [&](double u, double v) { return KitVec{cx + u * c - v * s, cy + u * s + v * c}; };
    const double l = len / 2, w = wid / 2;
    const KitVec outline[4] = {at(-l, -w), at(l, -w), at(l, w), at(-l, w)};
    FillKitImagePolygon(img, outline, 4, dark);
    const KitVec upper[4] = {at(-l + 1, -w + 1), at(l - 1, -w + 1), at(l - 1, 0), at(-l + 1, 0)};
    FillKitImagePolygon(img, upper, 4, lit);
    const KitVec lower[4] = {at(-l + 1, 0), at(l - 1, 0), at(l - 1, w - 1), at(-l + 1, w - 1)};
    FillKitImagePolygon(img, lower, 4, shade);
    const KitVec a = at(-l + 1, 0), b = at(l - 1, 0);
    DrawKitImageLine(img, a.x, a.y, b.x, b.y, 0.4, dark);
}

// Stone roofs are tiles or slate, wooden ones timber or thatch.
static void RoofColours(bool stone, int pick, int* dark, int* lit, int* shade) {
    static constexpr int kStone[][3] = {{PAL_DARK_RED, PAL_ROOF, PAL_BRICK},
                                        {PAL_ROCK, PAL_CONCRETE, PAL_ROCK + 1},
                                        {PAL_NEAR_BLACK, PAL_STONE, PAL_ROCK + 2}};
    static constexpr int kWood[][3] = {{PAL_EARTH, PAL_TIMBER + 0, PAL_EARTH + 1},
                                       {PAL_EARTH + 1, PAL_SAND + 2, PAL_EARTH + 4},
                                       {PAL_DARK_RED, PAL_BRICK, PAL_EARTH + 2}};
    const int(*t)[3] = stone ? kStone : kWood;
    const int i = pick % 3;
    *dark = t[i][0];
    *lit = t[i][1];
    *shade = t[i][2];
}

KitImageRec DrawHouseTile(int frame) {
    KitImageRec img = MakeHexImage();
    const bool stone = frame < 30;
    KitRandomRec r = MakeKitRandom(uint32_t(frame), 7);
    int dark, lit, shade;
    RoofColours(stone, frame, &dark, &lit, &shade);
    const double angle = (r.Below(3) - 1) * kPi / 6 + (r.Below(2) ? kPi / 2 : 0);
    const double len = stone ? r.Range(30, 40) : r.Range(22, 30);
    const double wid = stone ? r.Range(20, 26) : r.Range(14, 18);
    Roof(&img, kKitHexCentre.x, kKitHexCentre.y, len, wid, angle, dark, lit, shade);
    if (frame % 4 == 1) {
        // A wing or a shed beside the main roof.
        const double c = std::cos(angle + kPi / 2), s = std::sin(angle + kPi / 2);
        Roof(&img, kKitHexCentre.x + c * wid * 0.8, kKitHexCentre.y + s * wid * 0.8, wid, len * 0.4,
             angle + kPi / 2, dark, lit, shade);
    }
    if (stone && frame % 5 == 0)
        FillKitImageDisc(&img, kKitHexCentre.x, kKitHexCentre.y, 3, PAL_ROCK); // a tower
    return img;
}

// Footprints of the town blocks, one row a mask: bit k is the cell in block column k % 4 and
// block row k / 4 that the building covers.
// clang-format off
static constexpr uint16_t kFootprints[60] = {
    0x060, 0x060, 0x063, 0x660, 0x060, 0x262, 0x0E3, 0x063, 0x023, 0x262,
    0x067, 0x003, 0x060, 0x262, 0x060, 0x262, 0x023, 0x760, 0x022, 0x073,
    0x772, 0x0E3, 0x7F2, 0x373, 0x060, 0x360, 0x061, 0x262, 0x6E6, 0x7F7,
    0x762, 0x7F7, 0x767, 0x7F7, 0xFF1, 0x1F3, 0x262, 0x77F, 0x7F7, 0x0F7,
    0x063, 0x363, 0x767, 0x7F7, 0x7F7, 0x777, 0x7F7, 0x063, 0x767, 0x370,
    0x333, 0x777, 0x363, 0x7F6, 0x7F7, 0x373, 0x001, 0x001, 0x001, 0x001,
};
// clang-format on

KitImageRec DrawBlockTile(bool stone, int frame) {
    // Wooden frames use footprint row f, stone frames row f + 9; past the table a single hex.
    int row = stone ? frame + 9 : frame;
    int cells = row < 60 ? kFootprints[row] : 0;
    if (!cells) cells = 1;
    KitImageRec img = MakeKitImage(4 * KIT_HEX_W + 30, 3 * 44 + KIT_HEX_H + 12, 24, 4);
    KitRandomRec r = MakeKitRandom(stone ? 1u : 0u, uint32_t(frame), 8);
    int dark, lit, shade;
    RoofColours(stone, frame, &dark, &lit, &shade);
    for (int k = 0; k < 12; ++k) {
        if (!(cells & (1 << k))) continue;
        const int col = k % 4, brow = k / 4;
        // Block row 1 lies half a hex west of rows 0 and 2, as the footprint's hexes do.
        const double cx = col * KIT_HEX_W + (brow == 1 ? -26 : 0) + kKitHexCentre.x;
        const double cy = brow * 44 + kKitHexCentre.y;
        const bool east = k % 4 < 3 && (cells & (1 << (k + 1)));
        const double len = east ? KIT_HEX_W + 8 : r.Range(30, 40);
        Roof(&img, cx + (east ? KIT_HEX_W / 2.0 - 4 : 0), cy, len, r.Range(24, 32), 0, dark, lit,
             shade);
        if (stone && r.Below(3) == 0) FillKitImageDisc(&img, cx, cy - 4, 2.5, PAL_ROCK);
    }
    return img;
}

KitImageRec DrawSmokeTile(int frame) {
    KitImageRec img = MakeHexImage();
    KitRandomRec r = MakeKitRandom(uint32_t(frame), 9);
    const bool fire = frame >= 20;
    // How much of the hex the cloud covers: fresh heavy clouds, thick, then thin smoke.
    const double cover = frame < 5 ? 0.95 : frame < 15 ? 0.7 : frame < 20 ? 0.35 : 0.45;
    const int puffs = frame < 5 ? 14 : frame < 15 ? 10 : 6;
    const uint32_t seed = KitHash(uint32_t(frame), 10);
    for (int i = 0; i < puffs; ++i) {
        const double x = r.Range(8, 44), y = r.Range(8, 48);
        const double rad = frame < 5    ? r.Range(10, 15)
                           : frame < 15 ? r.Range(8, 12)
                                        : r.Range(6, 11);
        for (int py = int(y - rad); py <= int(y + rad); ++py) {
            for (int px = int(x - rad); px <= int(x + rad); ++px) {
                const double d = std::hypot(px + 0.5 - x, py + 0.5 - y) / rad;
                if (d > 1 || !KitInsideHex(px + 0.5, py + 0.5, 0)) continue;
                // Thin smoke is dithered so the ground shows through.
                const bool hole = (px + py) % 2 == 0 && d > cover;
                if (hole || KitHashUnit(px + 60, py + 60, seed) > cover + 0.3) continue;
                const int tone = d < 0.5 ? 7 : d < 0.8 ? 6 : 5;
                PutKitPixel(&img, px, py, frame < 5 ? tone - 2 : tone);
            }
        }
    }
    if (fire) {
        const int flames = 3 + frame % 4;
        for (int i = 0; i < flames; ++i) {
            const double x = r.Range(12, 40), y = r.Range(16, 46), rad = r.Range(3.5, 6.5);
            FillKitImageEllipse(&img, x, y, rad, rad * 1.3, PALETTE_FIRE);
            FillKitImageEllipse(&img, x, y + rad * 0.2, rad * 0.7, rad * 0.9, PALETTE_FIRE + 5);
            FillKitImageEllipse(&img, x, y + rad * 0.4, rad * 0.35, rad * 0.5, PALETTE_FIRE + 4);
            for (int e = 0; e < 4; ++e) {
                PutKitPixel(&img, int(x + r.Range(-rad, rad)), int(y - rad * 1.4 - r.Range(0, 3)),
                            PALETTE_FIRE + 10 + r.Below(6));
            }
        }
    }
    return img;
}

KitImageRec DrawCursorTile() {
    // Drawn with its origin at the hex's far corner (column step, column step) from the top-left.
    KitImageRec img = MakeKitImage(KIT_HEX_W + 8, KIT_HEX_H + 8, KIT_HEX_W + 4, KIT_HEX_W + 4);
    KitVec p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = {kKitHexCorners[i].x - KIT_HEX_W, kKitHexCorners[i].y - KIT_HEX_W};
    for (int i = 0; i < 6; ++i) {
        const KitVec a = p[i], b = p[(i + 1) % 6];
        DrawKitImageLine(&img, a.x, a.y, b.x, b.y, 1.6, PAL_NEAR_BLACK);
    }
    for (int i = 0; i < 6; ++i) {
        const KitVec a = p[i], b = p[(i + 1) % 6];
        DrawKitImageLine(&img, a.x, a.y, b.x, b.y, 0.7, PAL_YELLOW);
    }
    return img;
}

KitImageRec DrawNoGroundTile() {
    KitImageRec img = MakeHexImage();
    for (int y = -1; y <= KIT_HEX_H; ++y) {
        for (int x = -1; x <= KIT_HEX_W; ++x) {
            if (KitHexPixel(x, y, false)) PutKitPixel(&img, x, y, PALETTE_BLACK);
        }
    }
    return img;
}
