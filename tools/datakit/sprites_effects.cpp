// Effect sequences the animation plays frame after frame from a first frame: collapse dust,
// shell bursts of three sizes, machine-gun strikes and incendiary bursts (file 15), the big fire
// burst and the launch cloud (file 64); and the projectiles of "anim0000.shp", drawn along +x
// because the shot animation turns them to the bearing of their flight.
#include <algorithm>
#include <cmath>

#include "tools/datakit/sprites_art.h"

enum BurstKind { BURST_DUST, BURST_SHELL, BURST_STRIKES, BURST_FIRE, BURST_LAUNCH };

struct SequenceRec {
    uint8_t file, first, steps;
    BurstKind kind;
    double size;
};
// clang-format off
static constexpr SequenceRec kSequences[] = {
    {15,  0, 13, BURST_DUST,    16}, // building collapse, smoke screen
    {15, 13, 13, BURST_SHELL,    8}, // light shell
    {15, 26, 13, BURST_SHELL,   16}, // heavy shell
    {15, 48, 13, BURST_SHELL,   12}, // medium shell
    {15, 61, 13, BURST_STRIKES, 12}, // machine-gun fire
    {15, 74, 13, BURST_FIRE,    13}, // incendiary
    {64,  0, 13, BURST_FIRE,    20}, // fire burst
    {64, 15, 30, BURST_LAUNCH,  12}, // launch
};
// clang-format on

// A round cloud; thin parts are dithered so what lies under it shows.
static void Cloud(KitImageRec* img, double cx, double cy, double r, double density, int colour,
                  uint32_t seed) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y) {
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d > 1) continue;
            if (KitHashUnit(uint32_t(x + 99), uint32_t(y + 99), seed) > density * (1.2 - d))
                continue;
            PutKitPixel(img, x, y, colour);
        }
    }
}

static void Burst(KitImageRec* img, const SequenceRec& s, int step) {
    const double t = double(step) / std::max(1, s.steps - 1); // 0 .. 1
    const uint32_t seed = KitHash(s.file, s.first, uint32_t(step));
    KitRandomRec r = MakeKitRandom(s.file, s.first);
    const double size = s.size;
    switch (s.kind) {
    case BURST_DUST:
        for (int i = 0; i < 6; ++i) {
            const double a = r.Range(0, 6.28), d = size * 0.5 * t;
            Cloud(img, std::cos(a) * d, std::sin(a) * d, size * (0.3 + 0.5 * t), 1.0 - 0.6 * t,
                  i % 2 ? PAL_EARTH + 4 : PAL_ROCK + 1, seed + i);
        }
        break;
    case BURST_SHELL: {
        const double smoke = size * (0.4 + 0.7 * t),
                     fire = size * (t < 0.3 ? 0.3 + 2.0 * t : 0.9 - t);
        Cloud(img, 0, -t * size * 0.4, smoke, 1.1 - 0.7 * t, 5, seed);
        Cloud(img, 0, -t * size * 0.4, smoke * 0.7, 1.1 - 0.7 * t, 3, seed + 1);
        if (fire > 0) {
            FillKitImageDisc(img, 0, 0, fire, PAL_FIRE_STATIC);
            FillKitImageDisc(img, 0, 0, fire * 0.65, PAL_FIRE_STATIC + 2);
            FillKitImageDisc(img, 0, 0, fire * 0.35, PAL_FIRE_STATIC + 4);
        }
        if (step < 4) {
            for (int i = 0; i < 8; ++i) {
                const double a = r.Range(0, 6.28), d = size * (0.6 + t * 2);
                DrawKitImageLine(img, 0, 0, std::cos(a) * d, std::sin(a) * d, 0.5, PAL_EARTH + 2);
            }
        }
        break;
    }
    case BURST_STRIKES:
        for (int i = 0; i < 7; ++i) {
            const double x = r.Range(-size, size), y = r.Range(-size, size);
            if (step < 3) FillKitImageDisc(img, x, y, 1.2, PAL_YELLOW);
            Cloud(img, x, y - t * 3, 1.5 + 3 * t, 1.0 - 0.7 * t, PAL_EARTH + 4, seed + i);
        }
        break;
    case BURST_FIRE: {
        const double grow = t < 0.4 ? 0.4 + 1.5 * t : 1.0;
        for (int i = 0; i < 6; ++i) {
            const double x = r.Range(-size, size) * 0.6 * grow,
                         y = r.Range(-size, size) * 0.5 * grow;
            const double rad = size * 0.35 * grow * (1.1 - t * 0.5);
            FillKitImageEllipse(img, x, y, rad, rad * 1.3, PAL_FIRE_STATIC);
            FillKitImageEllipse(img, x, y + rad * 0.2, rad * 0.6, rad * 0.8, PAL_FIRE_STATIC + 5);
        }
        Cloud(img, 0, -size * 0.6 * t, size * (0.3 + 0.6 * t), 0.8 * t, PAL_NEAR_BLACK, seed);
        break;
    }
    case BURST_LAUNCH:
        if (step < 4) FillKitImageDisc(img, 0, 0, 3 + step, PAL_FIRE_STATIC + 4);
        Cloud(img, -t * size, 0, size * (0.3 + 0.8 * t), 1.0 - 0.6 * t, PALETTE_GREY_9, seed);
        Cloud(img, -t * size * 0.5, 0, size * (0.2 + 0.5 * t), 1.0 - 0.6 * t, 7, seed + 1);
        break;
    }
}

KitImageRec DrawEffectFrame(int file, int frame) {
    KitImageRec img = MakeSpriteImage(64);
    for (const SequenceRec& s : kSequences) {
        if (s.file == file && frame >= s.first && frame < s.first + s.steps) {
            Burst(&img, s, frame - s.first);
            break;
        }
    }
    return img;
}

KitImageRec DrawShotFrame(int frame) {
    KitImageRec img = MakeSpriteImage(24);
    if (frame == 0) { // shell: a glowing slug with a short trail
        DrawKitImageLine(&img, -7, 0, 0, 0, 0.6, PAL_FIRE_STATIC + 1);
        FillKitImageEllipse(&img, 1, 0, 2.5, 1.4, PAL_FIRE_STATIC + 4);
        FillKitImageDisc(&img, 1.5, 0, 0.8, PAL_WHITE);
    } else if (frame == 1) { // tracer
        DrawKitImageLine(&img, -5, 0, 3, 0, 0.55, PAL_YELLOW);
        DrawKitImageLine(&img, -1, 0, 3, 0, 0.5, PAL_WHITE);
    } else if (frame == 2) { // missile: body, fins and exhaust
        DrawKitImageLine(&img, -4, 0, 4, 0, 1.0, PAL_ROCK + 2);
        DrawKitImageLine(&img, -4, -2, -3, 2, 0.4, PAL_ROCK);
        FillKitImageEllipse(&img, -7, 0, 2.5, 1.2, PAL_FIRE_STATIC + 2);
        FillKitImageEllipse(&img, -6, 0, 1.2, 0.7, PAL_FIRE_STATIC + 4);
    }
    return img;
}
