// Map objects that are not units: craters and rubble that grow with each blast, dragon's teeth,
// minefields, barbed wire, emplacements and foxholes, wrecks (burning, smoking, knocked out), the
// plume of an aircraft going down (file 14); mission markers, numbered target points and the
// rally flag (file 18); parachutes (file 21).
#include <algorithm>
#include <cmath>

#include "tools/datakit/sprites_art.h"

// Paints the map's craters, obstacles, wrecks, mission markers and parachutes, one frame per call,
// each into a fresh image returned by value. DrawMarkerFrame is the entry: it picks a drawer by
// file number, and the drawer picks the shape by frame number, often through small helpers that
// paint round the point (0, 0) with y growing downwards. Later paint covers earlier paint, so the
// order of calls within a frame decides what lies in front. Random placing is seeded from file and
// frame number, so a frame comes out the same on each run and no state passes between frames.
static constexpr double kPi = 3.14159265358979;

// Crater frames of file 14 and their growth stage: large craters first, then small ones.
struct CraterRec {
    uint8_t frame, stage;
    bool large;
};
// Covers frames 0 to 20 without a gap. The two large series have the same six radii and differ
// only by seed; the last small series stops at stage 2. Frame order is not growth order: frame 19
// is stage 2 and stands between frames 1 and 2.
static constexpr CraterRec kCraters[] = {
    {0, 0, true},   {1, 1, true},   {19, 2, true},  {2, 3, true},   {3, 4, true},   {20, 5, true},
    {4, 0, true},   {5, 1, true},   {17, 2, true},  {6, 3, true},   {7, 4, true},   {18, 5, true},
    {8, 0, false},  {9, 1, false},  {10, 2, false}, {11, 3, false}, {12, 4, false}, {13, 5, false},
    {14, 0, false}, {15, 1, false}, {16, 2, false},
};

static void Crater(KitImageRec* img, double r, uint32_t seed) {
    KitRandomRec rnd = MakeKitRandom(seed);
    // The number of clods follows the radius: r = 12 throws 24, r = 3.5 throws 7. They are painted
    // first so that the rim covers the inner part of those lying close to it.
    for (int i = 0; i < int(r * 2); ++i) {
        const double a = rnd.Range(0, 2 * kPi), d = rnd.Range(r, r * 1.6);
        FillKitImageDisc(img, std::cos(a) * d, std::sin(a) * d, rnd.Range(0.6, 1.3), PAL_EARTH + 1);
    }
    FillKitImageDisc(img, 0, 0, r + 1.2, PAL_EARTH + 3);
    FillKitImageDisc(img, 0, 0, r, PAL_EARTH);
    // The shadow sits towards the lower right and the last disc towards the upper left, which
    // gives the flat discs depth. Both still fit inside the pit at the smallest radius used, 3.5.
    FillKitImageDisc(img, 0.6, 0.6, r * 0.6, PALETTE_SHADOW);
    FillKitImageDisc(img, -r * 0.5, -r * 0.5, r * 0.25, PAL_EARTH + 2);
}

static void Rubble(KitImageRec* img, bool stone, int pieces, uint32_t seed) {
    KitRandomRec rnd = MakeKitRandom(seed);
    for (int i = 0; i < pieces; ++i) {
        // w and h are half sizes, so a piece measures 4 to 10 by 3 to 7 pixels.
        const double x = rnd.Range(-13, 13), y = rnd.Range(-11, 11), w = rnd.Range(2, 5),
                     h = rnd.Range(1.5, 3.5);
        // Half a turn is enough, as a rectangle looks the same after the other half.
        const double a = rnd.Range(0, kPi), c = std::cos(a), s = std::sin(a);
        const KitVec p[4] = {{x - w * c + h * s, y - w * s - h * c},
                             {x + w * c + h * s, y + w * s - h * c},
                             {x + w * c - h * s, y + w * s + h * c},
                             {x - w * c - h * s, y - w * s + h * c}};
        const int colours[3] = {stone ? PAL_STONE : PAL_TIMBER,
                                stone ? PAL_ROCK + 1 : PAL_EARTH + 1,
                                stone ? PAL_BRICK : PAL_EARTH};
        // Colours go by turn, not by chance, so even the smallest heap of 8 pieces shows all
        // three.
        FillKitImagePolygon(img, p, 4, colours[i % 3]);
    }
}

static void Hulk(KitImageRec* img, double angle, int body, int shade) {
    const double c = std::cos(angle), s = std::sin(angle);
    // Turns a point of the vehicle's own axes, u forward and v sideways, into image coordinates;
    // angle is in radians.
    auto at = [&](double u, double v) { return KitVec{u * c - v * s, u * s + v * c}; };
    const KitVec hull[4] = {at(-11, -6), at(11, -6), at(11, 6), at(-11, 6)};
    FillKitImagePolygon(img, hull, 4, PAL_NEAR_BLACK);
    const KitVec top[4] = {at(-9, -4), at(9, -4), at(9, 4), at(-9, 4)};
    FillKitImagePolygon(img, top, 4, body);
    FillKitImageDisc(img, at(-1, 0).x, at(-1, 0).y, 3.5, shade);
    const KitVec gun = at(9, 0);
    // Three pixels past u = 9 puts the muzzle at u = 12, one pixel beyond the hull's edge at 11,
    // so the barrel stands clear of it.
    DrawKitImageLine(img, at(1, 0).x, at(1, 0).y, gun.x + c * 3, gun.y + s * 3, 0.8,
                     PAL_NEAR_BLACK);
}

static void Flames(KitImageRec* img, int count, double spread, uint32_t seed) {
    KitRandomRec rnd = MakeKitRandom(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rnd.Range(-spread, spread), y = rnd.Range(-spread, spread),
                     r = rnd.Range(2.5, 4.5);
        FillKitImageEllipse(img, x, y, r, r * 1.3, PALETTE_FIRE);
        // The inner layers move down as they shrink, which keeps the core near the foot of the
        // flame and leaves the outer colour as a tip above it.
        FillKitImageEllipse(img, x, y + r * 0.2, r * 0.65, r * 0.85, PALETTE_FIRE + 5);
        FillKitImageDisc(img, x, y + r * 0.3, r * 0.3, PALETTE_FIRE + 4);
    }
}

static void Puffs(KitImageRec* img, int count, double cx, double cy, double spread, uint32_t seed) {
    KitRandomRec rnd = MakeKitRandom(seed);
    for (int i = 0; i < count; ++i) {
        const double x = cx + rnd.Range(-spread, spread), y = cy + rnd.Range(-spread, spread);
        const double r = rnd.Range(3, 6);
        // int() cuts towards zero, so a negative edge would lose a row: -8.6 becomes -8. The extra
        // pixel on either side makes up for it, and the distance test drops what is too much.
        for (int py = int(y - r) - 1; py <= int(y + r) + 1; ++py) {
            for (int px = int(x - r) - 1; px <= int(x + r) + 1; ++px) {
                const double d = std::hypot(px + 0.5 - x, py + 0.5 - y) / r;
                // Solid out to 0.6 of the radius, then every other pixel as on a chessboard, so
                // whatever was painted before shows through the edge of the smoke.
                if (d <= 1 && ((px + py) % 2 == 0 || d < 0.6))
                    PutKitPixel(img, px, py, d < 0.5 ? 7 : 5);
            }
        }
    }
}

// A 3 by 5 pixel digit, for the target points.
static void Digit(KitImageRec* img, int x, int y, int digit, int colour) {
    static constexpr uint16_t kGlyphs[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                             0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Fifteen bits hold the glyph row by row from bit 14 at the top left: row 1, column 2
            // reads bit 14 - 3 - 2 = 9. Clear bits leave the background alone. The remainder keeps
            // the index in the table for digits that are not negative.
            if (kGlyphs[digit % 10] >> (14 - row * 3 - col) & 1)
                PutKitPixel(img, x + col, y + row, colour);
        }
    }
}

// The staff stands left of the middle and the cloth reaches from y = -10 to -1. A digit has to be
// drawn after this call, or the cloth would hide it.
static void Pennant(KitImageRec* img, int colour) {
    DrawKitImageLine(img, -4, -10, -4, 8, 0.6, PAL_NEAR_BLACK);
    const KitVec flag[3] = {{-4, -10}, {9, -5.5}, {-4, -1}};
    FillKitImagePolygon(img, flag, 3, colour);
    FillKitImageEllipse(img, -4, 8, 3, 1.5, PALETTE_SHADOW);
}

static KitImageRec DrawFile14(int frame) {
    KitImageRec img = MakeSpriteImage(48);
    // Frames of equal stage get different clods because the frame number goes into the seed.
    const uint32_t seed = KitHash(14, uint32_t(frame));
    for (const CraterRec& c : kCraters) {
        if (c.frame == frame) {
            // Large craters run from radius 6 to 12 in steps of 1.2, small ones from 3.5 to 7.5 in
            // steps of 0.8.
            Crater(&img, (c.large ? 6.0 : 3.5) + c.stage * (c.large ? 1.2 : 0.8), seed);
            return img;
        }
    }
    KitRandomRec rnd = MakeKitRandom(seed);
    if (frame >= 21 && frame <= 24) { // dragon's teeth, more of them with each frame
        static constexpr int kTeeth[4] = {3, 4, 6, 8};
        for (int i = 0; i < kTeeth[frame - 21]; ++i) {
            // The whole-number division i / 4 gives the row, and the second row is moved half a
            // step sideways. Tooth 5 lands at x = -3.5 + 3.5 = 0, y = 4, between teeth 1 and 2 of
            // the first row.
            const double x = (i % 4 - 1.5) * 7 + (i / 4) * 3.5, y = (i / 4 - 0.5) * 8;
            const KitVec base[4] = {{x, y - 3.5}, {x + 3.5, y}, {x, y + 3.5}, {x - 3.5, y}};
            FillKitImagePolygon(&img, base, 4, PAL_ROCK);
            // The two facets stop half a pixel short of the base, which leaves a rim; the upper
            // left one is the lit side.
            const KitVec lit[3] = {{x, y - 3}, {x, y}, {x - 3, y}};
            FillKitImagePolygon(&img, lit, 3, PALETTE_GREY_9);
            const KitVec side[3] = {{x, y}, {x + 3, y}, {x, y + 3}};
            FillKitImagePolygon(&img, side, 3, PAL_ROCK + 1);
        }
    } else if (frame >= 26 && frame <= 29) { // minefields by number of mines
        static constexpr int kMines[4] = {3, 5, 7, 10};
        for (int i = 0; i < kMines[frame - 26]; ++i) {
            // Mines may fall on one another, so the table gives the number drawn, not the number
            // that can be told apart.
            const double x = rnd.Range(-13, 13), y = rnd.Range(-11, 11);
            FillKitImageDisc(&img, x, y, 2.4, PAL_NEAR_BLACK);
            FillKitImageDisc(&img, x, y, 1.2, PAL_OLIVE);
        }
        // Drawn after the mines, since they can land where the sign stands.
        const KitVec sign[3] = {{10, -15}, {15, -6}, {5, -6}};
        FillKitImagePolygon(&img, sign, 3, PAL_RED);
        Digit(&img, 9, -12, 1, PAL_WHITE);   // an upright stroke: a warning mark
    } else if (frame >= 30 && frame <= 33) { // emplacements: a ring of sandbags open at the back
        const double r = 10 + (frame - 30) * 2;
        // Angles in radians from the right-hand side, so the opening is on the left. The loop lays
        // 22 bags at each size; at r = 16 they are about 3.5 pixels apart, still less than their
        // width of 4. A much larger ring would show gaps.
        for (double a = -2.4; a <= 2.4; a += 0.22) {
            const double x = std::cos(a) * r, y = std::sin(a) * r;
            FillKitImageEllipse(&img, x, y, 2.0, 2.0, PAL_EARTH + 1);
            FillKitImageEllipse(&img, x - 0.4, y - 0.4, 1.4, 1.4, PAL_KHAKI);
        }
    } else if (frame >= 48 && frame <= 60) { // rubble of wooden (to 55) and stone buildings
        // The remainder gives 8, 12, 16 or 20 pieces and then starts again: frame 51 has 20, frame
        // 52 has 8.
        Rubble(&img, frame > 55, 8 + (frame % 4) * 4, seed);
    } else if (frame >= 64 && frame <= 66) { // foxholes
        FillKitImageEllipse(&img, 0, 0, 8 + frame - 64, 6, PAL_EARTH + 3);
        FillKitImageEllipse(&img, 0, 0, 5 + frame - 64, 3.5, PAL_EARTH);
        FillKitImageEllipse(&img, 0.8, 0.8, 3.5, 2, PALETTE_SHADOW);
    } else if (frame >= 67 && frame <= 69) { // burning wrecks
        Hulk(&img, (frame - 67) * 0.7 - 0.4, PAL_NEAR_BLACK, PALETTE_SHADOW);
        Flames(&img, 4, 6, seed);
        // Smoke comes last so that it drifts in front of the flames; seed + 1 keeps its positions
        // from repeating theirs.
        Puffs(&img, 3, -6, -8, 4, seed + 1);
    } else if (frame >= 80 && frame <= 82) { // an aircraft going down: fire and a trail behind
        // The trail lies to the left, so the aircraft is heading right. Here the fire is painted
        // over the smoke.
        Puffs(&img, 6, -12, 0, 5, seed);
        Flames(&img, 3, 3, seed + 1);
    } else if (frame == 83) { // a smoking wreck
        FillKitImageEllipse(&img, 0, 0, 10, 7, PALETTE_SHADOW);
        Puffs(&img, 5, 0, -3, 6, seed);
    } else if (frame == 90) { // a knocked-out vehicle
        Hulk(&img, 0.35, PAL_FIELD_GREY, PAL_NEAR_BLACK);
    } else if (frame == 91) { // barbed wire coils
        for (int i = -3; i <= 3; ++i) {
            // Loops of radius 3 set 4 pixels apart overlap like a coil, and the outermost ones
            // reach x = -15 and 15, where the straight wire ends.
            for (double a = 0; a < 2 * kPi; a += 0.35) {
                PutKitPixel(&img, int(std::floor(i * 4 + std::cos(a) * 3)),
                            int(std::floor(std::sin(a) * 3)), PAL_ROCK);
            }
        }
        DrawKitImageLine(&img, -15, 0, 15, 0, 0.4, PAL_NEAR_BLACK);
    }
    // Frame numbers that no branch takes come back as an empty 48 pixel image.
    return img;
}

// The tests run upwards and each relies on the one before having taken the lower frames, so their
// order matters. Nothing is random here: frames 0 to 2 are identical, and so are 3 to 5.
static KitImageRec DrawFile18(int frame) {
    KitImageRec img = MakeSpriteImage(40);
    if (frame <= 2) { // bombardment target
        for (int t = 0; t < 2; ++t) {
            // A step of 0.05 at radius 9 moves less than half a pixel, so the ring has no holes.
            // Flooring instead of cutting towards zero keeps pixels on both sides of an axis from
            // falling into the same column or row.
            for (double a = 0; a < 2 * kPi; a += 0.05)
                PutKitPixel(&img, int(std::floor(std::cos(a) * (9 - t))),
                            int(std::floor(std::sin(a) * (9 - t))), PAL_RED);
        }
        DrawKitImageLine(&img, -12, 0, 12, 0, 0.5, PAL_RED);
        DrawKitImageLine(&img, 0, -12, 0, 12, 0.5, PAL_RED);
    } else if (frame <= 5) { // smoke mission
        for (int i = 0; i < 5; ++i)
            FillKitImageDisc(&img, std::cos(i * 1.3) * 5, std::sin(i * 1.3) * 4, 4,
                             PALETTE_GREY_9 - i % 2);
        for (double a = 0; a < 2 * kPi; a += 0.05)
            PutKitPixel(&img, int(std::floor(std::cos(a) * 11)), int(std::floor(std::sin(a) * 11)),
                        PAL_WHITE);
    } else if (frame <= 15) { // target points 1..10, drawn by their sideways frame
        // Frame 6 is point 1 and frame 15 is point 10, the only one that needs two digits; they
        // start 4 pixels apart to leave one empty column.
        const int n = frame - 5;
        Pennant(&img, PAL_YELLOW);
        if (n >= 10) {
            Digit(&img, -2, -9, 1, PAL_NEAR_BLACK);
            Digit(&img, 2, -9, 0, PAL_NEAR_BLACK);
        } else {
            Digit(&img, 0, -9, n, PAL_NEAR_BLACK);
        }
    } else if (frame == 16) { // drop or landing zone of transports
        for (double a = 0; a < 2 * kPi; a += 0.05)
            PutKitPixel(&img, int(std::floor(std::cos(a) * 10)), int(std::floor(std::sin(a) * 10)),
                        PAL_WHITE);
        const KitVec t[3] = {{0, -7}, {7, 5}, {-7, 5}};
        FillKitImagePolygon(&img, t, 3, PAL_ORANGE);
    } else if (frame == 17) { // light aircraft strike
        for (double a = 0; a < 2 * kPi; a += 0.05)
            PutKitPixel(&img, int(std::floor(std::cos(a) * 9)), int(std::floor(std::sin(a) * 9)),
                        PALETTE_LIGHT_BLUE);
        DrawKitImageLine(&img, -7, -7, 7, 7, 0.7, PALETTE_LIGHT_BLUE);
        DrawKitImageLine(&img, -7, 7, 7, -7, 0.7, PALETTE_LIGHT_BLUE);
    } else if (frame == 18) { // rally point
        Pennant(&img, PAL_FLAG_GREEN);
    }
    return img;
}

static KitImageRec DrawParachute(int frame) {
    KitImageRec img = MakeSpriteImage(40);
    // Frames 29 to 32 get radii 11, 9, 10 and 11. The first and last are equal in size but differ
    // in colour, as odd frames are white and even ones khaki.
    const double r = 9 + (frame % 3);
    FillKitImageDisc(&img, 0, 0, r + 0.8, PAL_ROCK);
    FillKitImageDisc(&img, 0, 0, r, frame % 2 ? PAL_WHITE : PAL_KHAKI);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        DrawKitImageLine(&img, 0, 0, std::cos(a) * r, std::sin(a) * r, 0.3, PAL_ROCK + 2);
    }
    FillKitImageDisc(&img, 0, 0, 1.6, PAL_OLIVE); // the man under the canopy
    return img;
}

KitImageRec DrawMarkerFrame(int file, int frame) {
    if (file == 14) return DrawFile14(frame);
    if (file == 18) return DrawFile18(frame);
    if (file == 21 && frame >= 29 && frame <= 32) return DrawParachute(frame);
    // Any other file, or a frame of file 21 outside 29 to 32, gets a small empty image, so the
    // caller has a picture for each number it asks for.
    return MakeSpriteImage(8);
}
