// Draws the side views of the unit types from their figures (see side_views.h). Vehicles face
// right on a ground line with their shadow under them; aircraft fly in an open sky; boats sit in
// water. Camouflage is laid over the body colour only, in a pattern fixed by the figures.
#include "tools/datakit/side_views.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/icon_frames.h"
#include "tools/datakit/kit_classes.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/unit_art.h"

namespace {

// Turns a catalogue type into a small side-view picture in palette indices. KitSideViewFigures
// first reduces the type's size, armour, weapons and year to a few pixel measures and counts; the
// drawing code then works from those figures and a paint scheme, without going back to the
// catalogue. DrawKitSideView paints a background, draws the subject on a second canvas, outlines
// it there and copies its opaque pixels over the background. Within a subject, later shapes cover
// earlier ones, and camouflage comes after the body has been filled because it recolours existing
// pixels. KitPicturePixels finally reads a canvas out as bytes for the encoder.
constexpr int PIC_W = KIT_PICTURE_W;
constexpr int PIC_H = KIT_PICTURE_H;
// The y of the ground line. Rows count downwards, so heights are subtracted from it, and the strip
// below it holds shadows and the front rank of soldiers.
constexpr int GROUND = 62;
constexpr int SKY_HIGH = PALETTE_LIGHT_BLUE;
// Also the colour of the glass in cabs, cabins and canopies, so a change here shows there too.
constexpr int SKY_LOW = PALETTE_HEADING_2;

struct PaintRec {
    // Palette indices. Only blotch1 is tested for -1, so a plain scheme must set that one, and a
    // scheme with blotches must set both.
    int body, dark, light, blotch1, blotch2; // blotches -1: plain
};

PaintRec PaintOf(int scheme) {
    switch (scheme) {
    case SCHEME_OLIVE:
        return {PAL_OLIVE, PAL_WOODS + 2, PAL_KHAKI, -1, -1};
    case SCHEME_DARK_GREEN:
        return {PAL_WOODS + 4, PAL_WOODS + 1, PAL_WOODS + 7, -1, -1};
    case SCHEME_CAMO_GREEN:
        return {PAL_WOODS + 5, PAL_WOODS + 1, PAL_WOODS + 7, PAL_EARTH + 2, PAL_NEAR_BLACK};
    case SCHEME_CAMO_SAND:
        return {PAL_SAND + 3, PAL_SAND, PAL_SAND + 6, PAL_EARTH + 3, PAL_OLIVE};
    case SCHEME_GREY:
        return {PALETTE_GREY_6, PALETTE_GREY_4, PALETTE_GREY_8, -1, -1};
    // Covers SCHEME_SILVER, which SchemeOf gives to early aircraft, and any value without a case
    // of its own.
    default:
        return {PALETTE_GREY_8, PALETTE_GREY_5, PALETTE_GREY_9, -1, -1};
    }
}

bool IsAir(int k) {
    return k == ART_JET || k == ART_BOMBER || k == ART_TRANSPORT_PLANE || k == ART_LIGHT_PLANE;
}
bool IsRotor(int k) {
    return k == ART_HELICOPTER || k == ART_ATTACK_HELICOPTER;
}
bool IsFoot(int k) {
    return k == ART_INFANTRY || k == ART_HQ;
}
bool IsTracked(int k) {
    switch (k) {
    case ART_TANK:
    case ART_LIGHT_TANK:
    case ART_RECCE_TANK:
    case ART_TRACKED_APC:
    case ART_IFV:
    case ART_AMPHIB:
    case ART_SP_GUN:
    case ART_SPAA:
        return true;
    default:
        return false;
    }
}
bool IsWheeled(int k) {
    switch (k) {
    case ART_WHEELED_APC:
    case ART_ARMOURED_CAR:
    case ART_SCOUT_CAR:
    case ART_JEEP:
    case ART_TRUCK:
    case ART_ROCKET_VEHICLE:
    case ART_SAM_VEHICLE:
    case ART_ATGM_VEHICLE:
        return true;
    default:
        return false;
    }
}

bool IsLauncherWeapon(const KitWeaponRec& w) {
    switch (w.weaponClass) {
    case 5:
    case 12:
    case 13:
    case 20:
    case 21:
    case 22:
    case 24:
        return true;
    // Class 2 is shared: with armour penetration the weapon counts as a launcher, without it as a
    // machine gun.
    case 2:
        return w.apMm != 0 || w.heatMm > 0;
    default:
        return false;
    }
}
bool IsMachineGun(const KitWeaponRec& w) {
    // Excluding launchers keeps the two groups apart, so a class 2 weapon is never counted in
    // both.
    return (w.weaponClass == 2 || w.weaponClass == 3) && !IsLauncherWeapon(w);
}
bool IsGuided(const KitWeaponRec& w) {
    // All four classes are also launcher classes, so a guided weapon passes both tests; code that
    // wants the two apart has to check both.
    return w.weaponClass == 12 || w.weaponClass == 13 || w.weaponClass == 20 || w.weaponClass == 21;
}

int SchemeOf(int kind, int firstYear) {
    // Aircraft and boats are settled before the year bands for ground types, and their schemes are
    // plain ones. The bands exclude their upper year: for a vehicle, 59 is olive, 60 is dark
    // green, 70 is green camouflage and 90 is sand.
    if (IsAir(kind)) return firstYear < 60 ? SCHEME_SILVER : SCHEME_GREY;
    if (kind == ART_BOAT || kind == ART_BARGE) return SCHEME_GREY;
    if (firstYear < 60) return SCHEME_OLIVE;
    if (firstYear < 70) return SCHEME_DARK_GREEN;
    if (firstYear < 90) return SCHEME_CAMO_GREEN;
    return SCHEME_CAMO_SAND;
}

// ---- drawing helpers

void FillEllipse(const KitCanvas& c, double cx, double cy, double rx, double ry, int colour) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y) {
        // Each row is measured at its centre. For the cloud at (30, 16) with radii 18 and 5, row
        // 11 gives t = -0.9 and a half width of about 7.8, so it fills x 22 to 37.
        const double t = (y + 0.5 - cy) / ry;
        // Truncation can add a row outside the ellipse, such as row 21 of that cloud with t = 1.1;
        // the square root below would have a negative argument there.
        if (t < -1 || t > 1) continue;
        const double half = rx * std::sqrt(1 - t * t);
        // The right and bottom edges of FillRect are exclusive, hence the + 1 on both.
        FillRect(c, static_cast<int>(cx - half), y, static_cast<int>(cx + half) + 1, y + 1, colour);
    }
}

void Poly(const KitCanvas& c, std::initializer_list<KitPoint> pts, int colour) {
    // Room for sixteen points; further ones are dropped. The largest shape drawn here has seven.
    KitPoint p[16];
    int n = 0;
    for (const KitPoint& q : pts)
        if (n < 16) p[n++] = q;
    FillKitPolygon(c, p, n, colour);
}

void Line(const KitCanvas& c, double x0, double y0, double x1, double y1, int colour) {
    DrawKitLine(c, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                static_cast<int>(y1), colour);
}

// A bar of the given thickness from (x0, y0) to (x1, y1).
void Bar(const KitCanvas& c, double x0, double y0, double x1, double y1, double thick, int colour) {
    // The lower limit on the length avoids a division by zero when both ends coincide.
    const double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-6, std::hypot(dx, dy));
    // The normal of the bar, scaled to half its thickness. A horizontal bar 10 long and 2 thick
    // gets (0, 1), so its corners lie one pixel above and below the axis.
    const double nx = -dy / len * thick / 2, ny = dx / len * thick / 2;
    Poly(c, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
         colour);
    // A polygon this thin may cover hardly any pixels, so the axis is drawn as well to keep the
    // bar unbroken.
    if (thick <= 1.5) Line(c, x0, y0, x1, y1, colour);
}

// A small integer hash for the camouflage pattern.
uint32_t Mix(uint32_t a, uint32_t b) {
    // Unsigned arithmetic wraps by definition, so the same inputs give the same pattern on every
    // run.
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// Blotches of camouflage over every body-coloured pixel of the box.
void Camouflage(const KitCanvas& c, const PaintRec& p, uint32_t seed, int x0, int y0, int x1,
                int y1) {
    if (p.blotch1 < 0) return;
    constexpr int kCell = 7;
    for (int y = std::max(0, y0); y < std::min(PIC_H, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(PIC_W, x1); ++x) {
            // Only pixels still in the body colour change. Tracks, glass, dark parts and
            // highlights keep theirs, and the call has to follow the shapes it should cover.
            if (VfxReadPixel(c.pane, x, y) != p.body) continue;
            // Cells skewed along the hull, with their own random centres, make irregular patches.
            const int cx = (x + y / 2) / kCell, cy = y / (kCell - 2);
            // Cells are 7 wide and 5 high, shifted sideways by half a pixel for each row. Pixel
            // (10, 8) has the skewed x 14, so it lies in cell (2, 1). All pixels of a cell get the
            // same hash, which fixes its centre and its colour.
            const uint32_t h = Mix(seed, static_cast<uint32_t>(cx * 131 + cy * 7919));
            const int ox = static_cast<int>(h % kCell), oy = static_cast<int>((h >> 8) % 5);
            const int dx = (x + y / 2) % kCell - ox, dy = y % (kCell - 2) - oy;
            // Keeps a flat oval round the centre, reaching 3 pixels sideways and 2 up or down. The
            // distance is taken within the cell, so an oval whose centre is near the edge is cut
            // off there.
            if (dx * dx + 2 * dy * dy > 10) continue;
            // Uses higher bits than the centre does. A pick of 0 leaves the cell in the body
            // colour, so roughly a third of the cells show no blotch.
            const int pick = static_cast<int>((h >> 16) % 3);
            if (pick == 1) FillRect(c, x, y, x + 1, y + 1, p.blotch1);
            if (pick == 2) FillRect(c, x, y, x + 1, y + 1, p.blotch2);
        }
}

// ---- backgrounds

void GroundScene(const KitCanvas& c) {
    for (int y = 0; y < GROUND; ++y) FillRect(c, 0, y, PIC_W, y + 1, y < 30 ? SKY_HIGH : SKY_LOW);
    // Far hills on the horizon, then the near ground.
    for (int x = 0; x < PIC_W; ++x) {
        // Two waves of different length keep the skyline from repeating visibly; the height stays
        // between 8 and 18 rows.
        const double h = 13 + 3 * std::sin(x * 0.045) + 2 * std::sin(x * 0.13 + 1.3);
        FillRect(c, x, GROUND - static_cast<int>(h), x + 1, GROUND, PAL_WOODS + 5);
    }
    for (int y = GROUND; y < PIC_H; ++y)
        FillRect(c, 0, y, PIC_W, y + 1, y < GROUND + 6 ? PAL_GRASS + 4 : PAL_GRASS + 2);
}

void SkyScene(const KitCanvas& c) {
    for (int y = 0; y < PIC_H; ++y) FillRect(c, 0, y, PIC_W, y + 1, y < 40 ? SKY_HIGH : SKY_LOW);
    FillEllipse(c, 30, 16, 18, 5, PAL_SNOW + 3);
    FillEllipse(c, 40, 13, 10, 5, PAL_SNOW + 5);
    FillEllipse(c, 128, 66, 22, 5, PAL_SNOW + 3);
    // A strip of land along the bottom edge, where the shadows of aircraft and helicopters fall.
    FillRect(c, 0, PIC_H - 4, PIC_W, PIC_H, PAL_GRASS + 1);
}

void WaterScene(const KitCanvas& c) {
    for (int y = 0; y < GROUND; ++y) FillRect(c, 0, y, PIC_W, y + 1, y < 30 ? SKY_HIGH : SKY_LOW);
    // The water starts three rows above GROUND and boat hulls end three rows below it, so a boat
    // sits in the water and not on its edge.
    FillRect(c, 0, GROUND - 3, PIC_W, PIC_H, PAL_BLUE);
    // Short wave strokes every fourth row. The starting x moves 2 pixels from one row to the next,
    // from 5 on row 62 to 7 on row 66, so the strokes do not line up in columns.
    for (int y = GROUND; y < PIC_H; y += 4)
        for (int x = (y * 7) % 13; x < PIC_W; x += 13) FillRect(c, x, y, x + 5, y + 1, PAL_NAVY);
}

// ---- vehicles

struct HullRec {
    // Since y grows downwards, top is the smaller number. The bow may be drawn a little past x1;
    // turrets and fittings are placed from these nominal ends.
    double x0, x1, base, top; // rear, front, bottom and top of the hull
};

void Shadow(const KitCanvas& c, double x0, double x1) {
    // Uses PALETTE_SHADOW so that the outlining step can tell it from the subject. It reaches a
    // little past both ends and is shifted to the right.
    FillEllipse(c, (x0 + x1) / 2 + 3, GROUND + 1.5, (x1 - x0) / 2 + 4, 3.5, PALETTE_SHADOW);
}

HullRec TrackedHull(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    // The hull is centred on x 80, whatever its length.
    const double x0 = 80 - f.length / 2.0, x1 = 80 + f.length / 2.0;
    const double trackTop = GROUND - 13;
    Shadow(c, x0, x1);
    // The track run with its rounded ends, then the road wheels, idler and sprocket.
    Poly(c,
         {{x0 + 2, trackTop},
          {x1 - 2, trackTop},
          {x1 + 2, trackTop + 5},
          {x1 - 6, GROUND - 0.5},
          {x0 + 6, GROUND - 0.5},
          {x0 - 2, trackTop + 5}},
         PAL_NEAR_BLACK);
    // Limits the radius so that the wheels fit side by side into the length less 18. A length of
    // 86 with 6 wheels allows 5.67 and is capped at 5.5; the centres are then 11.4 apart, just
    // more than a diameter.
    const double r = std::min(5.5, (f.length - 18.0) / (2.0 * f.wheels));
    for (int i = 0; i < f.wheels; ++i) {
        // The first and last wheel stay equally far from the two ends. The lower limit on the
        // divisor keeps a single wheel from dividing by zero.
        const double wx = x0 + 9 + r + i * (f.length - 18 - 2 * r) / std::max(1, f.wheels - 1);
        FillDisc(c, wx, GROUND - r - 1.5, r, PAL_ROCK + 1);
        FillDisc(c, wx, GROUND - r - 1.5, r * 0.4, PAL_ROCK);
    }
    FillDisc(c, x0 + 3, trackTop + 5, 3, PAL_ROCK);
    FillDisc(c, x1 - 3, trackTop + 5, 3, PAL_ROCK);
    // Only the earliest era shows return rollers, at the quarter points of the upper run.
    if (f.sloped == 0)
        for (int i = 1; i < 4; ++i)
            FillDisc(c, x0 + i * f.length / 4.0, trackTop + 1.5, 1.5, PAL_ROCK);
    // The hull: its glacis steeper with the era, the rear a little sloped.
    const double top = trackTop - f.height;
    // How far the front plate runs back from the bow to the roof. At height 11 that is 3.85, 11 or
    // 18.7 pixels for the three eras, so the later hulls look longer and flatter in front.
    const double glacis = f.height * (f.sloped == 0 ? 0.35 : f.sloped == 1 ? 1.0 : 1.7);
    const double nose = f.amphibious ? 8 : 4;
    Poly(c,
         {{x0 - 1, trackTop + 1},
          {x1 + nose, trackTop + 1},
          {x1 + nose - 2, trackTop - f.height * 0.35},
          {x1 - glacis, top},
          {x0 + 3, top},
          {x0 - 1, trackTop - f.height * 0.5}},
         p.body);
    Line(c, x0 + 3, top, x1 - glacis, top, p.light);
    Line(c, x0 - 1, trackTop + 1, x1 + nose, trackTop + 1, p.dark);
    // Drawn after the track and the hull, since the skirts have to cover both where they meet.
    if (f.sloped == 2) // side skirts over the upper run
        FillRect(c, static_cast<int>(x0 + 2), static_cast<int>(trackTop + 1),
                 static_cast<int>(x1 - 1), static_cast<int>(trackTop + 5), p.dark);
    return {x0, x1, trackTop + 1, top};
}

HullRec WheeledHull(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const double x0 = 80 - f.length / 2.0, x1 = 80 + f.length / 2.0;
    // Higher hulls get bigger wheels and so sit higher: a height of 12 gives a radius of 6.5, the
    // base at 53.5 and the top at 41.5.
    const double r = 4.5 + f.height / 6.0;
    const double base = GROUND - r - 2, top = base - f.height;
    Shadow(c, x0, x1);
    const double glacis = f.height * (f.sloped == 0 ? 0.3 : f.sloped == 1 ? 0.8 : 1.3);
    Poly(c,
         {{x0, base + 2},
          {x1 + 2, base + 2},
          {x1 + 3, base - f.height * 0.4},
          {x1 - glacis, top},
          {x0 + 2, top},
          {x0, base - f.height * 0.5}},
         p.body);
    Line(c, x0 + 2, top, x1 - glacis, top, p.light);
    // The wheels follow the hull so that they overlap its lower edge; in TrackedHull the order is
    // the reverse and the hull covers the track.
    for (int i = 0; i < f.wheels; ++i) {
        const double wx = x0 + r + 4 + i * (f.length - 2 * r - 8) / std::max(1, f.wheels - 1);
        FillDisc(c, wx, GROUND - r - 0.5, r, PAL_NEAR_BLACK);
        FillDisc(c, wx, GROUND - r - 0.5, r * 0.45, PAL_ROCK + 1);
    }
    return {x0, x1, base + 2, top};
}

void Gun(const KitCanvas& c, const KitSideFigures& f, double x, double y, const PaintRec& p) {
    // A barrel of 0 means no visible gun, so callers need not test for it.
    if (f.barrel <= 0) return;
    const double end = x + f.barrel;
    // The lower edge is the truncated upper edge plus the bore, so rounding cannot change the
    // thickness: y 40.3 with bore 3 fills rows 38 to 40.
    FillRect(c, static_cast<int>(x), static_cast<int>(y - f.bore / 2.0), static_cast<int>(end),
             static_cast<int>(y - f.bore / 2.0) + f.bore, PAL_NEAR_BLACK);
    if (f.bore >= 2 && f.sloped >= 1) // the fume extractor
        FillRect(c, static_cast<int>(x + f.barrel * 0.45), static_cast<int>(y - f.bore / 2.0 - 1),
                 static_cast<int>(x + f.barrel * 0.45 + 5),
                 static_cast<int>(y - f.bore / 2.0) + f.bore + 1, p.dark);
    if (f.bore >= 2 && f.sloped == 0) // the muzzle brake
        FillRect(c, static_cast<int>(end - 3), static_cast<int>(y - f.bore / 2.0 - 1),
                 static_cast<int>(end + 1), static_cast<int>(y - f.bore / 2.0) + f.bore + 1,
                 PAL_NEAR_BLACK);
}

// A turret on the hull top; returns the height of its gun.
double Turret(const KitCanvas& c, const KitSideFigures& f, const HullRec& h, const PaintRec& p) {
    // turretX counts from the rear of the hull, and the base lies one row inside the hull so that
    // no gap opens between them.
    const double cx = h.x0 + f.turretX, w = f.turretW, th = f.turretH, base = h.top + 1;
    const double top = base - th;
    // The shape follows the same three eras as the hull front: a box, a rounded casting, then a
    // wedge.
    if (f.sloped == 0) {
        Poly(c,
             {{cx - w / 2, base}, {cx + w / 2, base}, {cx + w / 2 - 2, top}, {cx - w / 2 + 2, top}},
             p.body);
    } else if (f.sloped == 1) { // a cast, rounded turret
        FillEllipse(c, cx, base - th / 2, w / 2, th / 2 + 0.5, p.body);
        FillRect(c, static_cast<int>(cx - w / 2), static_cast<int>(base - th / 2),
                 static_cast<int>(cx + w / 2), static_cast<int>(base), p.body);
    } else { // a flat wedge with a long sloped front and a bustle
        Poly(c,
             {{cx - w / 2 - 3, base - th * 0.3},
              {cx - w / 2, base},
              {cx + w / 2 + 3, base},
              {cx + w / 2 - th * 0.8, top},
              {cx - w / 2, top}},
             p.body);
    }
    // The light roof edge and the dark ring come after the body shape, which would otherwise paint
    // over them.
    Line(c, cx - w / 2 + 2, top, cx + w / 2 - 2, top, p.light);
    Line(c, cx - w / 2 + 1, base, cx + w / 2 - 1, base, p.dark); // the turret ring
    // A commander's cupola, and the roof gun.
    FillRect(c, static_cast<int>(cx - w / 6 - 2), static_cast<int>(top - 2),
             static_cast<int>(cx - w / 6 + 3), static_cast<int>(top), p.dark);
    if (f.machineGun) Line(c, cx - w / 6, top - 3, cx - w / 6 + 8, top - 4, PAL_NEAR_BLACK);
    for (int i = 0; i < f.tubes && i < 4; ++i) // missile tubes on the turret side
        FillRect(c, static_cast<int>(cx - w / 2 + 1), static_cast<int>(top - 4 - i * 3),
                 static_cast<int>(cx + w / 4), static_cast<int>(top - 2 - i * 3), p.dark);
    for (int i = 0; i < f.era; ++i) // reactive armour blocks
        FillRect(c, static_cast<int>(cx + w / 2 - 4 - i * 4), static_cast<int>(base - th * 0.7),
                 static_cast<int>(cx + w / 2 - 1 - i * 4), static_cast<int>(base - th * 0.3),
                 p.dark);
    // Slightly above the middle of the turret. DrawVehicle mounts the barrels at this y, so a
    // change of turret shape moves the gun with it.
    return base - th * 0.55;
}

void Era(const KitCanvas& c, const KitSideFigures& f, const HullRec& h, const PaintRec& p) {
    // One block for each unit of the count, set back from the front of the hull in steps of 5
    // pixels; a count of 0 draws nothing.
    for (int i = 0; i < f.era; ++i)
        FillRect(c, static_cast<int>(h.x1 - 6 - i * 5), static_cast<int>(h.top + 2),
                 static_cast<int>(h.x1 - 3 - i * 5), static_cast<int>(h.top + 5), p.dark);
}

void DrawVehicle(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const int k = f.kind;
    const HullRec h = IsTracked(k) ? TrackedHull(c, f, p) : WheeledHull(c, f, p);
    if (k == ART_HALFTRACK) { // the front axle on wheels: cover the front of the run
        FillDisc(c, h.x1 - 8, GROUND - 6, 6, PAL_NEAR_BLACK);
        FillDisc(c, h.x1 - 8, GROUND - 6, 2.5, PAL_ROCK + 1);
    }
    Era(c, f, h, p);
    // The turret width decides the layout: above 0 the gun belongs to the turret, otherwise the
    // superstructure and the gun depend on the kind.
    if (f.turretW > 0) {
        const double gy = Turret(c, f, h, p);
        if (k == ART_SPAA) {
            // The factors 0.8 and 0.6 raise the barrel without altering its length, since their
            // squares add up to 1. A barrel of 20 ends 16 to the right of the turret edge and 12
            // up; a second one runs parallel, 3 rows lower.
            Bar(c, h.x0 + f.turretX + f.turretW / 2.0 - 2, gy,
                h.x0 + f.turretX + f.turretW / 2.0 + f.barrel * 0.8, gy - f.barrel * 0.6, f.bore,
                PAL_NEAR_BLACK);
            Bar(c, h.x0 + f.turretX + f.turretW / 2.0 - 2, gy + 3,
                h.x0 + f.turretX + f.turretW / 2.0 + f.barrel * 0.8, gy + 3 - f.barrel * 0.6,
                f.bore, PAL_NEAR_BLACK);
        } else {
            // Starts one pixel inside the turret front so that the two shapes join.
            Gun(c, f, h.x0 + f.turretX + f.turretW / 2.0 - 1, gy, p);
        }
    } else {
        switch (k) {
        case ART_TRUCK: { // cab at the front, a canvas-covered bed behind
            const double cab = std::min(22.0, f.length * 0.25);
            FillRect(c, static_cast<int>(h.x1 - cab), static_cast<int>(h.top - 10),
                     static_cast<int>(h.x1 - 2), static_cast<int>(h.top + 1), p.body);
            FillRect(c, static_cast<int>(h.x1 - cab + 3), static_cast<int>(h.top - 8),
                     static_cast<int>(h.x1 - 5), static_cast<int>(h.top - 3), SKY_LOW);
            // The canvas takes the light colour, not the body colour, so Camouflage leaves it
            // plain while the cab receives blotches.
            Poly(c,
                 {{h.x0 + 1, h.top + 1},
                  {h.x1 - cab - 2, h.top + 1},
                  {h.x1 - cab - 2, h.top - 12},
                  {h.x0 + 4, h.top - 14},
                  {h.x0 + 1, h.top - 10}},
                 p.light);
            break;
        }
        case ART_JEEP:
            Line(c, h.x1 - 10, h.top, h.x1 - 14, h.top - 8, PAL_NEAR_BLACK);
            FillRect(c, static_cast<int>(h.x1 - 14), static_cast<int>(h.top - 8),
                     static_cast<int>(h.x1 - 12), static_cast<int>(h.top), SKY_LOW);
            break;
        case ART_SP_GUN: // casemate: the gun from the hull front
            Poly(c,
                 {{h.x1 - f.length * 0.6, h.top + 1},
                  {h.x1 - 4, h.top + 1},
                  {h.x1 - 10, h.top - 8},
                  {h.x1 - f.length * 0.55, h.top - 9}},
                 p.body);
            break;
        default:
            break;
        }
        if (k == ART_SP_GUN) Gun(c, f, h.x1 - 8, h.top - 3, p);
        if (k == ART_TRACKED_APC || k == ART_WHEELED_APC || k == ART_AMPHIB || k == ART_HALFTRACK ||
            k == ART_SCOUT_CAR) {
            // A hatch and the roof gun.
            FillRect(c, static_cast<int>(h.x0 + f.length * 0.55), static_cast<int>(h.top - 2),
                     static_cast<int>(h.x0 + f.length * 0.55 + 6), static_cast<int>(h.top), p.dark);
            if (f.machineGun)
                Bar(c, h.x0 + f.length * 0.58, h.top - 3, h.x0 + f.length * 0.58 + 10, h.top - 4,
                    1.5, PAL_NEAR_BLACK);
            Gun(c, f, h.x0 + f.length * 0.62, h.top - 3, p);
        }
        // Launcher tubes or rails raised over the rear deck.
        for (int i = 0; i < f.tubes; ++i) {
            // Tubes stack four high and then start a new column 3 pixels further forward. The
            // sixth, i = 5, lies in the second row of the second column, at h.top - 6 and h.x0 +
            // 9.
            const double y = h.top - 3 - (i % 4) * 3, x = h.x0 + 6 + (i / 4) * 3;
            const int colour = k == ART_SAM_VEHICLE ? PAL_WHITE : p.dark;
            Bar(c, x, y, x + f.length * 0.55, y - f.length * 0.14, 2, colour);
        }
    }
    // The seed comes from the figures alone, so a type gets the same pattern in every build; the
    // kind is part of it so that equal hulls of different kinds can differ.
    Camouflage(c, p, static_cast<uint32_t>(f.length * 31 + f.height * 7 + f.kind), 0, 0, PIC_W,
               GROUND + 2);
}

// ---- guns, soldiers

void Soldier(const KitCanvas& c, double x, double ground, double scale, int weapon,
             const PaintRec& p) {
    // weapon: 0 rifle, 1 machine gun, 2 launcher tube, 3 marksman's rifle, 4 radio aerial
    const double s = scale;
    // ground is the y of the soles, and the body is built upwards from it in multiples of s: about
    // 27 rows at scale 1 and 21 at 0.8. The shadow goes first so that the legs stand on it.
    FillEllipse(c, x, ground - 1, 4 * s, 1.2, PALETTE_SHADOW);
    FillRect(c, static_cast<int>(x - 3 * s), static_cast<int>(ground - 9 * s),
             static_cast<int>(x - 0.5 * s), static_cast<int>(ground), p.dark);
    FillRect(c, static_cast<int>(x + 0.5 * s), static_cast<int>(ground - 9 * s),
             static_cast<int>(x + 3 * s), static_cast<int>(ground), p.dark);
    FillRect(c, static_cast<int>(x - 3.5 * s), static_cast<int>(ground - 20 * s),
             static_cast<int>(x + 3.5 * s), static_cast<int>(ground - 9 * s), p.body);
    FillDisc(c, x, ground - 23 * s, 2.6 * s, PAL_TAN);
    FillEllipse(c, x, ground - 25 * s, 3.6 * s, 1.8 * s, p.dark); // helmet
    switch (weapon) {
    case 1: // a machine gun held low, with its bipod
        Bar(c, x - 3 * s, ground - 13 * s, x + 12 * s, ground - 14 * s, 2.2 * s, PAL_NEAR_BLACK);
        Line(c, x + 10 * s, ground - 13 * s, x + 12 * s, ground - 9 * s, PAL_NEAR_BLACK);
        break;
    case 2: // a launcher tube on the shoulder
        Bar(c, x - 8 * s, ground - 19 * s, x + 10 * s, ground - 21 * s, 3 * s, PAL_OLIVE);
        Line(c, x - 8 * s, ground - 19 * s, x + 10 * s, ground - 21 * s, PAL_NEAR_BLACK);
        break;
    case 3: // a long rifle with its sight
        Line(c, x - 2 * s, ground - 17 * s, x + 15 * s, ground - 20 * s, PAL_NEAR_BLACK);
        FillRect(c, static_cast<int>(x + 3 * s), static_cast<int>(ground - 21 * s),
                 static_cast<int>(x + 7 * s), static_cast<int>(ground - 19.5 * s), PAL_NEAR_BLACK);
        break;
    case 4: // a radio with its aerial
        FillRect(c, static_cast<int>(x - 6 * s), static_cast<int>(ground - 19 * s),
                 static_cast<int>(x - 3 * s), static_cast<int>(ground - 12 * s), PAL_NEAR_BLACK);
        Line(c, x - 5 * s, ground - 19 * s, x - 9 * s, ground - 38 * s, PAL_NEAR_BLACK);
        break;
    default: // a rifle held at the ready
        Line(c, x - 2 * s, ground - 15 * s, x + 9 * s, ground - 20 * s, PAL_NEAR_BLACK);
        break;
    }
}

void DrawSquad(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const int n = std::max(1, f.men);
    // More than six men form two ranks, the front one taking the odd man: nine become five in
    // front and four behind.
    const int front = n > 6 ? (n + 1) / 2 : n, back = n - front;
    // Weapons go to the men in front first: machine guns, launchers, marksmen, then rifles.
    int weapon[12] = {};
    // next moves through one shared list, so each man carries one weapon and the earlier groups
    // have priority when men run short. Those left over keep 0, the rifle.
    int next = 0;
    for (int i = 0; i < f.mgs && next < n; ++i) weapon[next++] = 1;
    for (int i = 0; i < f.launchers && next < n; ++i) weapon[next++] = 2;
    for (int i = 0; i < f.marksmen && next < n; ++i) weapon[next++] = 3;
    if (f.kind == ART_HQ && next < n) weapon[next++] = 4;
    // The rear rank is drawn first so that the front rank overlaps it. Its weapons start at index
    // front, which hands the special weapons to the front rank before the rear.
    for (int i = 0; i < back; ++i) // the rear rank, smaller and higher
        Soldier(c, 26 + (i + 0.5) * 110.0 / back, GROUND - 6, 0.8, weapon[front + i], p);
    // A single man stands at x 78, which also avoids dividing by front - 1 = 0. Five men stand
    // from 18 to 136, 29.5 apart.
    for (int i = 0; i < front; ++i)
        Soldier(c, 18 + (front == 1 ? 60 : i * 118.0 / (front - 1)), GROUND + 8, 1.0, weapon[i], p);
    if (f.kind == ART_HQ) {
        Line(c, 150, GROUND + 8, 150, GROUND - 30, PAL_NEAR_BLACK);
        FillRect(c, 136, GROUND - 30, 150, GROUND - 21, PAL_RED);
    }
}

void DrawGun(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const int k = f.kind;
    Shadow(c, 40, 110);
    if (k == ART_MORTAR) {
        const double len = f.barrel, x = 84, y = GROUND;
        FillRect(c, static_cast<int>(x - 8), static_cast<int>(y - 3), static_cast<int>(x + 4),
                 static_cast<int>(y), PAL_NEAR_BLACK);
        // The tube leans forward at about 63 degrees; 0.45 across and 0.9 up keep its drawn length
        // close to f.barrel.
        Bar(c, x - 2, y - 2, x + len * 0.45, y - len * 0.9, f.bore + 1, PAL_NEAR_BLACK);
        Line(c, x + len * 0.25, y - len * 0.5, x + len * 0.35, y, PAL_NEAR_BLACK);
    } else {
        // The carriage is built round the axle, and the wheel radius sets its height above the
        // ground: a height of 12 gives radius 8 and the axle at y 54.
        const double r = 4 + f.height / 3.0, axle = 78, wy = GROUND - r;
        Bar(c, 30, GROUND - 1, axle, wy - 2, 3, p.dark); // the trail
        if (k == ART_AA_GUN) {
            FillRect(c, static_cast<int>(axle - 12), static_cast<int>(wy - 8),
                     static_cast<int>(axle + 12), static_cast<int>(wy), p.body);
            // At least one barrel, raised at 45 degrees; each further one is moved 3 right and 2
            // up so that it shows beside the first.
            for (int i = 0; i < std::max(1, f.tubes); ++i)
                Bar(c, axle + i * 3, wy - 8 - i * 2, axle + f.barrel * 0.7 + i * 3,
                    wy - 8 - f.barrel * 0.7 - i * 2, f.bore, PAL_NEAR_BLACK);
        } else {
            // The shield, the recoil cradle and the barrel.
            FillRect(c, static_cast<int>(axle - 6), static_cast<int>(wy - f.height - 2),
                     static_cast<int>(axle - 2), static_cast<int>(wy + 2), p.body);
            FillRect(c, static_cast<int>(axle - 8), static_cast<int>(wy - 7),
                     static_cast<int>(axle + 10), static_cast<int>(wy - 2), p.dark);
            Bar(c, axle, wy - 5, axle + f.barrel, wy - 5 - f.barrel * 0.12, f.bore, PAL_NEAR_BLACK);
            if (f.sloped == 0 && f.bore >= 2)
                FillRect(c, static_cast<int>(axle + f.barrel - 3),
                         static_cast<int>(wy - 6 - f.barrel * 0.12 - f.bore / 2.0),
                         static_cast<int>(axle + f.barrel + 1),
                         static_cast<int>(wy - 4 - f.barrel * 0.12 + f.bore / 2.0), PAL_NEAR_BLACK);
        }
        // The wheel comes after the trail, the mounting and the barrel because it stands in front
        // of them.
        FillDisc(c, axle, wy, r, PAL_NEAR_BLACK);
        FillDisc(c, axle, wy, r * 0.45, PAL_ROCK + 1);
    }
    // The crew beside the piece.
    for (int i = 0; i < std::min(f.men, 4); ++i) Soldier(c, 22 + i * 14.0, GROUND + 8, 0.8, 0, p);
    // Runs after the crew is drawn, so the jackets, which use the body colour, take blotches along
    // with the gun.
    Camouflage(c, p, static_cast<uint32_t>(f.barrel * 13 + f.bore), 0, 0, PIC_W, GROUND + 2);
}

// ---- aircraft, helicopters, boats

void DrawHelicopter(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const double len = f.length, x0 = 80 - len / 2, x1 = 80 + len / 2, y = 40;
    FillEllipse(c, 84, PIC_H - 4, len * 0.35, 2, PALETTE_SHADOW);
    const bool attack = f.kind == ART_ATTACK_HELICOPTER;
    // A gunship keeps its length but gets 70 percent of the height, which gives it the narrow
    // outline.
    const double body = attack ? f.height * 0.7 : f.height;
    // Cabin, tail boom, fin and tail rotor.
    Poly(c,
         {{x0 + len * 0.35, y - body / 2},
          {x1 - 8, y - body / 2},
          {x1, y + body * 0.1},
          {x1 - 6, y + body / 2},
          {x0 + len * 0.38, y + body / 2},
          {x0 + len * 0.3, y}},
         p.body);
    Bar(c, x0 + 4, y - 2, x0 + len * 0.36, y, 3, p.body);
    Poly(c, {{x0 + 2, y - 1}, {x0 - 1, y - 10}, {x0 + 4, y - 10}, {x0 + 8, y - 1}}, p.dark);
    FillDisc(c, x0 + 2, y - 6, 4, PALETTE_GREY_7);
    // Glazing: a tandem canopy on a gunship, a wide one on a transport.
    if (attack) {
        Poly(c,
             {{x1 - 22, y - body / 2},
              {x1 - 8, y - body / 2},
              {x1 - 4, y - body / 2 + 3},
              {x1 - 22, y - body / 2 + 3}},
             SKY_LOW);
    } else {
        FillRect(c, static_cast<int>(x1 - 14), static_cast<int>(y - body / 2 + 2),
                 static_cast<int>(x1 - 4), static_cast<int>(y + 1), SKY_LOW);
    }
    // Rotor mast and blades (two rotors on a tandem lifter), skids or stub wings.
    const int rotors = f.wheels;
    // For helicopters the wheels figure holds the number of rotors. One mast stands at 60 percent
    // of the length, two at 30 and 85 percent, so that their blades overlap.
    for (int i = 0; i < rotors; ++i) {
        const double mx = rotors == 1 ? x0 + len * 0.6 : x0 + len * (0.3 + 0.55 * i);
        FillRect(c, static_cast<int>(mx - 1), static_cast<int>(y - body / 2 - 5),
                 static_cast<int>(mx + 2), static_cast<int>(y - body / 2), PAL_NEAR_BLACK);
        Bar(c, mx - len * 0.55, y - body / 2 - 5, mx + len * 0.55, y - body / 2 - 6, 1.5,
            PAL_NEAR_BLACK);
    }
    // The stub wing appears only when there are stores to hang on it, and at most four are drawn
    // below it.
    if (f.tubes > 0) {
        Bar(c, x0 + len * 0.5, y + body / 2 - 1, x0 + len * 0.72, y + body / 2 - 1, 2, p.dark);
        for (int i = 0; i < f.tubes && i < 4; ++i)
            FillRect(c, static_cast<int>(x0 + len * 0.48 + i * 5), static_cast<int>(y + body / 2),
                     static_cast<int>(x0 + len * 0.48 + i * 5 + 4),
                     static_cast<int>(y + body / 2 + 3), PAL_NEAR_BLACK);
    }
    Line(c, x0 + len * 0.4, y + body / 2 + 6, x1 - 6, y + body / 2 + 6, PAL_NEAR_BLACK);
    Line(c, x0 + len * 0.48, y + body / 2, x0 + len * 0.45, y + body / 2 + 6, PAL_NEAR_BLACK);
    Line(c, x1 - 12, y + body / 2, x1 - 10, y + body / 2 + 6, PAL_NEAR_BLACK);
    if (f.machineGun) Bar(c, x1 - 4, y + body / 2 - 1, x1 + 6, y + body / 2, 1.5, PAL_NEAR_BLACK);
    Camouflage(c, p, static_cast<uint32_t>(len * 3 + body), 0, 0, PIC_W, PIC_H);
}

void DrawAircraft(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const double len = f.length, x0 = 80 - len / 2, x1 = 80 + len / 2, y = 36, body = f.height;
    const int k = f.kind;
    FillEllipse(c, 90, PIC_H - 8, len * 0.3, 1.5, PALETTE_SHADOW);
    // A jet tapers over 16 pixels, the others over 6; the canopy is placed from the same value and
    // so moves back with a longer nose.
    const double nose = k == ART_JET ? 16 : 6;
    Poly(c,
         {{x0, y - body * 0.3},
          {x1 - nose, y - body / 2},
          {x1, y},
          {x1 - nose, y + body / 2},
          {x0 + 6, y + body / 2},
          {x0, y + body * 0.1}},
         p.body);
    Line(c, x0, y + body * 0.1, x1, y, p.dark);
    // The fin, swept with the era, and the tailplane.
    const double sweep = f.sloped == 0 ? 4 : f.sloped == 1 ? 10 : 14;
    Poly(c,
         {{x0 + 1, y - body * 0.3},
          {x0 + 2, y - body * 0.3 - 14},
          {x0 + 8, y - body * 0.3 - 14},
          {x0 + 8 + sweep, y - body * 0.3}},
         p.dark);
    Poly(c, {{x0 + 2, y + 1}, {x0 + 14, y + 1}, {x0 + 10, y + 4}, {x0 + 2, y + 4}}, p.dark);
    // The wing: high on a transport, swept on a jet.
    const double wy = k == ART_TRANSPORT_PLANE ? y - body / 2 : y + body * 0.2;
    const double wx = x0 + len * 0.45;
    // The lower edge moves back by the sweep, which also shapes the fin, so wing and tail change
    // together with the era.
    Poly(c, {{wx, wy}, {wx + 22, wy}, {wx + 18 - sweep, wy + 6}, {wx - sweep, wy + 6}}, p.dark);
    // Engines: propellers in front on piston types, pods under the wing on the big ones.
    for (int i = 0; i < f.wheels; ++i) {
        // For aircraft the wheels figure counts engines. The pods are 10 long at a spacing of 8,
        // so neighbours overlap into a row.
        const double ex = wx + 4 + i * 8;
        FillRect(c, static_cast<int>(ex), static_cast<int>(wy + 5), static_cast<int>(ex + 10),
                 static_cast<int>(wy + 9), PALETTE_GREY_4);
    }
    // Only the earliest era gets a propeller, and a jet never does.
    if (f.sloped == 0 && k != ART_JET) {
        Line(c, x1 + 1, y - 9, x1 + 1, y + 9, PAL_NEAR_BLACK);
        FillDisc(c, x1, y, 2, PAL_NEAR_BLACK);
    }
    // Canopy.
    Poly(c,
         {{x1 - nose - 14, y - body / 2},
          {x1 - nose - 2, y - body / 2},
          {x1 - nose + 3, y - body / 2 + 3},
          {x1 - nose - 16, y - body / 2 + 1}},
         SKY_LOW);
    // Stores under the wing: one for each weapon.
    for (int i = 0; i < f.tubes; ++i) {
        const double sx = wx - 6 + i * 7;
        FillEllipse(c, sx + 3, wy + 12, 3.5, 1.5, PAL_NEAR_BLACK);
        Line(c, sx + 3, wy + 6, sx + 3, wy + 11, PAL_NEAR_BLACK);
    }
    Camouflage(c, p, static_cast<uint32_t>(len * 5 + body), 0, 0, PIC_W, PIC_H);
}

void DrawBoat(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    const double len = f.length, x0 = 80 - len / 2, x1 = 80 + len / 2;
    const double deck = GROUND - f.height;
    const bool barge = f.kind == ART_BARGE;
    // The bottom lies below GROUND, under the water line of WaterScene. A barge has a square bow
    // and its own hull colour; a boat's bow rises 3 rows and reaches 8 pixels further.
    Poly(c,
         {{x0, deck},
          {x1 + (barge ? 0 : 8), deck - (barge ? 0 : 3)},
          {x1 - 6, GROUND + 3},
          {x0 + 4, GROUND + 3}},
         barge ? PAL_STONE : p.body);
    Line(c, x0, deck, x1, deck, p.light);
    if (barge) {
        FillRect(c, static_cast<int>(x0 + 4), static_cast<int>(deck - 12),
                 static_cast<int>(x0 + 22), static_cast<int>(deck), p.dark);
        FillRect(c, static_cast<int>(x1 - 4), static_cast<int>(deck - 10), static_cast<int>(x1),
                 static_cast<int>(deck + 4), p.dark); // the ramp
    } else {
        FillRect(c, static_cast<int>(x0 + len * 0.3), static_cast<int>(deck - 8),
                 static_cast<int>(x0 + len * 0.55), static_cast<int>(deck), p.dark);
        // Shows only the heads of the men aboard, six at most, forward of the cabin.
        for (int i = 0; i < std::min(f.men, 6); ++i)
            FillDisc(c, x0 + len * 0.6 + i * 5, deck - 3, 2, PAL_TAN);
    }
    if (f.machineGun) Bar(c, x1 - 10, deck - 4, x1 + 2, deck - 6, 1.5, PAL_NEAR_BLACK);
}

void DrawSite(const KitCanvas& c, const KitSideFigures& f, const PaintRec& p) {
    Shadow(c, 40, 120);
    FillRect(c, 40, GROUND - 8, 120, GROUND, p.body);
    FillRect(c, 40, GROUND - 8, 120, GROUND - 7, p.light);
    // At least one missile is drawn, and all are parallel, each 10 pixels further right. They are
    // white, so Camouflage marks the base beneath them but not the missiles.
    for (int i = 0; i < std::max(1, f.tubes); ++i)
        Bar(c, 56 + i * 10, GROUND - 8, 90 + i * 10, GROUND - 34, 3, PAL_WHITE);
    Line(c, 112, GROUND - 8, 112, GROUND - 24, PAL_NEAR_BLACK);
    FillEllipse(c, 112, GROUND - 28, 7, 4, PALETTE_GREY_7); // the radar dish
    Camouflage(c, p, static_cast<uint32_t>(f.tubes), 0, 0, PIC_W, GROUND + 2);
}

} // namespace

// Measures all weapons and armour first, then fills in the figures for one family of kinds and
// returns. The same field can mean different things by family, such as wheels for road wheels,
// rotors or engines, so the drawing function for a kind has to read it in the sense set here.
KitSideFigures KitSideViewFigures(const KitCatalogueRec& cat, const KitTypeRec& t) {
    KitSideFigures f;
    const int k = KitArtKindOf(t);
    f.kind = k;
    f.scheme = SchemeOf(k, t.firstYear);
    double calibre = 0;
    int sabot = 0, guided = 0, mgs = 0, launchers = 0, marksmen = 0, slots = 0;
    for (const KitSlotRec& s : t.slot) {
        // A slot without a valid weapon index is skipped, so slots counts only the weapons
        // actually carried.
        if (s.weapon < 0 || s.weapon >= static_cast<int>(cat.weapons.size())) continue;
        const KitWeaponRec& w = cat.weapons[s.weapon];
        ++slots;
        if (IsGuided(w)) ++guided;
        if (IsMachineGun(w)) ++mgs;
        if (IsLauncherWeapon(w)) ++launchers;
        if (w.weaponClass == 1 && w.accuracy >= 18) ++marksmen;
        // Only what remains after guided weapons, machine guns, launchers and class 1 sets the
        // calibre, so a missile of large diameter does not produce a thick gun barrel.
        if (!IsGuided(w) && !IsMachineGun(w) && w.weaponClass != 1 && !IsLauncherWeapon(w)) {
            calibre = std::max(calibre, w.calibre);
            // The two maxima are independent and may come from different weapons.
            sabot = std::max(sabot, w.sabotMm);
        }
    }
    const int size = std::clamp(t.size, 1, 6);
    const int front = std::clamp(t.ke[0], 0, 900), turretFront = std::clamp(t.ke[3], 0, 900);
    // Calibre becomes a thickness in pixels: 20 gives 1, 30 gives 2, 75 gives 3, and 110 or more
    // gives 4. Zero means there is no gun to draw.
    const int bore = calibre <= 0 ? 0 : calibre < 30 ? 1 : calibre < 75 ? 2 : calibre < 110 ? 3 : 4;
    const int barrel =
        calibre <= 0 ? 0 : std::clamp(static_cast<int>(6 + calibre * 0.3 + sabot / 60.0), 6, 62);
    // The era of the shapes, with 55 and 78 as the first years of the second and third; the
    // drawing code picks hull fronts, turrets, fins and muzzles by it.
    const int sloped = t.firstYear < 55 ? 0 : t.firstYear < 78 ? 1 : 2;
    int era = 0;
    // Counts the protected faces, not how strong the protection is.
    for (int face : t.era) era += face > 0;
    if (IsFoot(k)) {
        // The upper limit of 12 matches the weapon array in DrawSquad; raise both together.
        f.men = std::clamp(t.men, 1, 12);
        f.mgs = std::min(mgs, 2);
        f.launchers = std::min(launchers, 2);
        f.marksmen = std::min(marksmen, 2);
        f.scheme = std::min<int>(f.scheme, SCHEME_CAMO_SAND);
        return f;
    }
    if (IsTracked(k) || IsWheeled(k)) {
        // Size gives most of the length. Only the last two digits of carry count, up to 20, for 5
        // pixels at most: size 4 with carry 12 gives 50 + 36 + 3 = 89.
        f.length = 50 + size * 9 + std::min(t.carry % 100, 20) / 4;
        f.height = 9 + front / 150 + (k == ART_TRUCK ? 4 : 0);
        f.tracked = IsTracked(k);
        // Tracked hulls get 4 to 8 road wheels: size 6 is longer than 100 and so has 4 + 3 + 1.
        // Wheeled ones show 2 up to size 3, 3 at size 4 and 4 above that.
        f.wheels = f.tracked ? 4 + size / 2 + (f.length > 100) : size <= 3 ? 2 : size == 4 ? 3 : 4;
        if (k == ART_HALFTRACK) f.wheels = 3;
        f.sloped = sloped;
        f.era = std::min(era, 4);
        f.amphibious = t.waterKmh > 0;
        f.machineGun = mgs > 0;
        f.barrel = barrel;
        f.bore = bore;
        if (IconKindHasTurret(k)) {
            // The turret grows with its gun and its front armour: calibre 105 and armour 450 give
            // 16 + 21 + 3 = 40, below the limit of 46. A width above 0 is also what makes
            // DrawVehicle draw a turret.
            f.turretW = std::min(46, 16 + static_cast<int>(calibre / 5) + turretFront / 150);
            f.turretH = 6 + turretFront / 200;
            f.turretX = k == ART_SP_GUN ? f.length * 35 / 100
                        : k == ART_TANK ? f.length * 55 / 100
                                        : f.length / 2;
        }
        f.tubes = guided + (k == ART_ROCKET_VEHICLE ? 3 + size : 0);
        // A missile vehicle without a guided weapon in its slots still gets two tubes, so that its
        // role can be seen.
        if (k == ART_SAM_VEHICLE && f.tubes == 0) f.tubes = 2;
        // Only turrets, casemates and carriers show a gun; only tracked hulls a swimming bow.
        const bool showsGun = f.turretW > 0 || k == ART_SP_GUN || k == ART_TRACKED_APC ||
                              k == ART_WHEELED_APC || k == ART_AMPHIB || k == ART_HALFTRACK ||
                              k == ART_SCOUT_CAR;
        if (!showsGun) f.barrel = f.bore = f.machineGun = 0;
        if (!f.tracked) f.amphibious = 0;
        return f;
    }
    if (k == ART_TOWED_GUN || k == ART_AA_GUN || k == ART_MORTAR) {
        f.men = std::clamp(t.men, 0, 4);
        f.height = 6 + size * 2;
        // The lower limits on barrel and bore make sure a gun is visible even when no weapon
        // supplied a calibre.
        f.barrel = std::max(barrel, 8);
        f.bore = std::max(bore, 1);
        f.sloped = sloped;
        // Anti-aircraft guns below calibre 30 are shown as twins, larger ones with a single
        // barrel.
        f.tubes = k == ART_AA_GUN ? std::min(4, 1 + (calibre < 30)) : 0;
        return f;
    }
    if (IsRotor(k)) {
        f.length = 70 + size * 10;
        f.height = 10 + size * 2;
        f.wheels = size >= 6 ? 2 : 1; // rotors
        f.tubes = std::min(4, guided + launchers);
        // A cannon counts here too: helicopters have no barrel figure, so any gun is shown as the
        // same short bar under the nose.
        f.machineGun = mgs > 0 || bore > 0;
        return f;
    }
    if (IsAir(k)) {
        f.length = 70 + size * 11;
        f.height = 6 + size * 2;
        f.sloped = sloped;
        // Engine pods for the two large kinds only: two up to size 4, then 3 at size 5 and 4 at
        // size 6.
        f.wheels = k == ART_BOMBER || k == ART_TRANSPORT_PLANE ? std::max(2, size - 2) : 0;
        f.tubes = std::min(6, slots);
        return f;
    }
    if (k == ART_BOAT || k == ART_BARGE) {
        f.length = 70 + size * 10;
        f.height = 6 + size;
        f.men = std::min(t.men, 6);
        f.machineGun = mgs > 0;
        return f;
    }
    if (k == ART_SAM_SITE) {
        f.tubes = std::clamp(slots, 1, 4);
        return f;
    }
    // Off-map support: shown as its gun.
    f.kind = ART_TOWED_GUN;
    f.men = std::clamp(t.men, 0, 4);
    f.height = 6 + size * 2;
    f.barrel = std::max(barrel, 20);
    f.bore = std::max(bore, 3);
    f.sloped = sloped;
    return f;
}

void DrawKitSideView(const KitCanvas& c, const KitCatalogueRec& cat, const KitTypeRec& t) {
    const KitSideFigures f = KitSideViewFigures(cat, t);
    const PaintRec p = PaintOf(f.scheme);
    const int k = f.kind;
    // Reads the kind from the figures, not from the type, because KitSideViewFigures may have
    // replaced it.
    if (IsAir(k) || IsRotor(k)) {
        SkyScene(c);
    } else if (k == ART_BOAT || k == ART_BARGE) {
        WaterScene(c);
    } else {
        GroundScene(c);
    }
    // The figure is drawn apart, so that its camouflage and outline touch nothing behind it.
    KitCanvas v = OpenCanvas(PIC_W, PIC_H);
    if (IsFoot(k)) {
        DrawSquad(v, f, p);
    } else if (IsTracked(k) || IsWheeled(k)) {
        DrawVehicle(v, f, p);
    } else if (k == ART_TOWED_GUN || k == ART_AA_GUN || k == ART_MORTAR) {
        DrawGun(v, f, p);
    } else if (IsRotor(k)) {
        DrawHelicopter(v, f, p);
    } else if (IsAir(k)) {
        DrawAircraft(v, f, p);
    } else if (k == ART_BOAT || k == ART_BARGE) {
        DrawBoat(v, f, p);
    } else if (k == ART_SAM_SITE) {
        DrawSite(v, f, p);
    }
    // Has to follow all drawing on v and precede the copy: on the shared canvas the rim could not
    // tell the subject from the background.
    OutlineCanvas(v, PAL_NEAR_BLACK, PALETTE_SHADOW); // the shadow keeps no rim
    for (int y = 0; y < PIC_H; ++y)
        for (int x = 0; x < PIC_W; ++x) {
            const int px = VfxReadPixel(v.pane, x, y);
            // Pixels still in the transparent index were never drawn on, so the background stays
            // visible there.
            if (px != PALETTE_TRANSPARENT) FillRect(c, x, y, x + 1, y + 1, px);
        }
    // v belongs to this function and is closed once its pixels are copied; c stays open for the
    // caller, who reads and closes it.
    CloseCanvas(&v);
}

std::vector<uint8_t> KitPicturePixels(const KitCanvas& c) {
    // One byte a pixel, row by row from the top, so the canvas must have the picture size. The
    // bytes are a copy and stay valid after the canvas is closed.
    std::vector<uint8_t> px(PIC_W * PIC_H);
    for (int y = 0; y < PIC_H; ++y)
        for (int x = 0; x < PIC_W; ++x)
            px[y * PIC_W + x] = static_cast<uint8_t>(VfxReadPixel(c.pane, x, y));
    return px;
}
