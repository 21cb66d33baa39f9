// Draws the unit art: the side-view picture of every catalogue type (tanks with their gun,
// carriers, trucks, guns, soldiers, helicopters, aircraft, boats) and the map sprites of each art
// kind seen from above in the three facing frames, in summer, winter and desert paint, with turrets
// apart.
#include "tools/datakit/unit_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/vfx/ilbm_write.h"
#include "platform/vfx/shape_file.h"
#include "shell/icon_frames.h"
#include "tools/datakit/kit_classes.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

namespace {

static_assert(ART_KINDS * 3 <= 100, "every kind's group must fit one icon file");
static_assert(ART_KINDS == ICON_ART_KINDS, "the game's icon table knows every kind");
static_assert(ART_TANK == 0 && ART_LIGHT_TANK == 1 && ART_RECCE_TANK == 2 && ART_IFV == 5 &&
                  ART_ARMOURED_CAR == 8 && ART_SP_GUN == 12 && ART_SPAA == 14,
              "the turreted kinds are where the game's icon table has them");

struct ArtNameRec {
    const char* name;
    ArtKind kind;
};
constexpr ArtNameRec kArtNames[] = {
    {"tank", ART_TANK},
    {"light_tank", ART_LIGHT_TANK},
    {"recce_tank", ART_RECCE_TANK},
    {"apc", ART_TRACKED_APC},
    {"wheeled_apc", ART_WHEELED_APC},
    {"ifv", ART_IFV},
    {"halftrack", ART_HALFTRACK},
    {"amphib", ART_AMPHIB},
    {"armoured_car", ART_ARMOURED_CAR},
    {"scout_car", ART_SCOUT_CAR},
    {"jeep", ART_JEEP},
    {"truck", ART_TRUCK},
    {"sp_gun", ART_SP_GUN},
    {"rocket", ART_ROCKET_VEHICLE},
    {"spaa", ART_SPAA},
    {"sam_vehicle", ART_SAM_VEHICLE},
    {"atgm_vehicle", ART_ATGM_VEHICLE},
    {"gun", ART_TOWED_GUN},
    {"aa_gun", ART_AA_GUN},
    {"mortar", ART_MORTAR},
    {"infantry", ART_INFANTRY},
    {"hq", ART_HQ},
    {"helicopter", ART_HELICOPTER},
    {"attack_helicopter", ART_ATTACK_HELICOPTER},
    {"jet", ART_JET},
    {"bomber", ART_BOMBER},
    {"transport_plane", ART_TRANSPORT_PLANE},
    {"light_plane", ART_LIGHT_PLANE},
    {"boat", ART_BOAT},
    {"barge", ART_BARGE},
    {"offmap", ART_OFFMAP},
    {"sam_site", ART_SAM_SITE},
};

ArtKind KindOf(const KitTypeRec& t) {
    for (const ArtNameRec& a : kArtNames)
        if (t.art == a.name) return a.kind;
    return KitClassArtKind(static_cast<uint8_t>(t.unitClass));
}

// Which kinds carry a turret is the game's icon table's to say, so the art and the table agree.
bool Turreted(ArtKind k) {
    return IconKindHasTurret(k);
}

int IconOf(const KitTypeRec& t, int file) {
    return file * 100 + KindOf(t) * 3;
}

// Paint schemes of the three icon files: body, darker detail, lighter top.
struct PaintRec {
    int body, dark, light;
};
constexpr PaintRec kPaint[3] = {
    {PAL_OLIVE, PAL_WOODS + 1, PAL_KHAKI},
    {PAL_SNOW + 2, PAL_ROCK, PAL_SNOW + 5},
    {PAL_TAN, PAL_EARTH + 2, PAL_SAND + 5},
};

// ---- top views for the map: a kind drawn pointing along +x, turned by the frame's angle

struct TurnRec {
    const KitCanvas* c;
    double cx, cy, cosA, sinA;
    KitPoint At(double x, double y) const {
        return {cx + x * cosA - y * sinA, cy + x * sinA + y * cosA};
    }
    void Box(double x0, double y0, double x1, double y1, int colour) const {
        const KitPoint p[4] = {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)};
        FillKitPolygon(*c, p, 4, colour);
    }
    void Poly(std::initializer_list<KitPoint> pts, int colour) const {
        KitPoint p[12];
        int n = 0;
        for (const KitPoint& q : pts)
            if (n < 12) p[n++] = At(q.x, q.y);
        FillKitPolygon(*c, p, n, colour);
    }
    void Disc(double x, double y, double r, int colour) const {
        const KitPoint p = At(x, y);
        FillDisc(*c, p.x, p.y, r, colour);
    }
};

void DrawTracks(const TurnRec& d, double len, double wid, const PaintRec& p) {
    d.Box(-len, -wid, len, -wid + 2.5, PAL_NEAR_BLACK);
    d.Box(-len, wid - 2.5, len, wid, PAL_NEAR_BLACK);
    d.Box(-len + 0.5, -wid + 2.5, len - 0.5, wid - 2.5, p.body);
}

void DrawWheeledBody(const TurnRec& d, double len, double wid, const PaintRec& p) {
    for (double x : {-len * 0.6, 0.0, len * 0.6}) {
        d.Box(x - 1.5, -wid - 1, x + 1.5, -wid + 1, PAL_NEAR_BLACK);
        d.Box(x - 1.5, wid - 1, x + 1.5, wid + 1, PAL_NEAR_BLACK);
    }
    d.Poly({{-len, -wid + 0.5},
            {len - 2, -wid + 0.5},
            {len, -wid + 2.5},
            {len, wid - 2.5},
            {len - 2, wid - 0.5},
            {-len, wid - 0.5}},
           p.body);
}

void DrawSoldiers(const TurnRec& d, int n, const PaintRec& p) {
    static const KitPoint kSpots[6] = {{4, 0}, {-1, -4}, {-1, 4}, {-6, -1}, {-5, 5}, {-6, -6}};
    for (int i = 0; i < n && i < 6; ++i) {
        d.Disc(kSpots[i].x, kSpots[i].y, 2.0, PAL_NEAR_BLACK);
        d.Disc(kSpots[i].x, kSpots[i].y, 1.3, p.body);
        d.Box(kSpots[i].x, kSpots[i].y - 0.4, kSpots[i].x + 3.5, kSpots[i].y + 0.4, PAL_NEAR_BLACK);
    }
}

void DrawHullTop(const TurnRec& d, ArtKind k, const PaintRec& p) {
    switch (k) {
    case ART_TANK:
        DrawTracks(d, 10, 6, p);
        d.Box(6, -4, 10, 4, p.dark);
        break;
    case ART_LIGHT_TANK:
    case ART_RECCE_TANK:
        DrawTracks(d, 8, 5, p);
        break;
    case ART_TRACKED_APC:
        DrawTracks(d, 8, 5, p);
        d.Box(-8, -3, -5, 3, p.dark);
        break;
    case ART_IFV:
        DrawTracks(d, 9, 5.5, p);
        d.Box(-9, -3, -6, 3, p.dark);
        break;
    case ART_HALFTRACK:
        DrawTracks(d, 5, 5, p);
        d.Box(-5, -3, 9, 3, p.body);
        d.Box(4, -3, 9, 3, p.dark);
        break;
    case ART_AMPHIB:
        d.Poly({{-9, -5}, {7, -5}, {10, 0}, {7, 5}, {-9, 5}}, p.body);
        break;
    case ART_WHEELED_APC:
        DrawWheeledBody(d, 9, 5, p);
        break;
    case ART_ARMOURED_CAR:
        DrawWheeledBody(d, 8, 4.5, p);
        break;
    case ART_SCOUT_CAR:
        DrawWheeledBody(d, 6, 4, p);
        d.Disc(0, 0, 2, p.dark);
        break;
    case ART_JEEP:
        DrawWheeledBody(d, 5, 3.5, p);
        d.Box(0, -3, 1, 3, p.dark);
        break;
    case ART_TRUCK:
        DrawWheeledBody(d, 9, 4, p);
        d.Box(5, -3.5, 9, 3.5, p.dark);
        d.Box(-9, -3.5, 4, 3.5, p.light);
        break;
    case ART_SP_GUN:
        DrawTracks(d, 9, 5.5, p);
        break;
    case ART_ROCKET_VEHICLE:
        DrawWheeledBody(d, 9, 4, p);
        for (int i = -2; i <= 2; ++i) d.Box(-9, i * 1.4 - 0.5, 2, i * 1.4 + 0.5, PAL_NEAR_BLACK);
        break;
    case ART_SPAA:
        DrawTracks(d, 9, 5.5, p);
        break;
    case ART_SAM_VEHICLE:
        DrawWheeledBody(d, 8, 4.5, p);
        d.Box(-6, -3, 2, -1, PAL_WHITE);
        d.Box(-6, 1, 2, 3, PAL_WHITE);
        break;
    case ART_ATGM_VEHICLE:
        DrawWheeledBody(d, 7, 4, p);
        d.Box(-2, -2.5, 6, -1, PAL_NEAR_BLACK);
        d.Box(-2, 1, 6, 2.5, PAL_NEAR_BLACK);
        break;
    case ART_TOWED_GUN:
        d.Box(-9, -4.5, 0, -3.5, PAL_NEAR_BLACK);
        d.Box(-9, 3.5, 0, 4.5, PAL_NEAR_BLACK);
        d.Box(-2, -4, 2, 4, p.body);
        d.Box(0, -0.7, 11, 0.7, PAL_NEAR_BLACK);
        DrawSoldiers(d, 2, p);
        break;
    case ART_AA_GUN:
        d.Disc(0, 0, 4, p.body);
        d.Box(0, -2, 9, -1, PAL_NEAR_BLACK);
        d.Box(0, 1, 9, 2, PAL_NEAR_BLACK);
        break;
    case ART_MORTAR:
        d.Disc(0, 0, 2.5, PAL_NEAR_BLACK);
        d.Box(0, -0.6, 5, 0.6, PAL_NEAR_BLACK);
        DrawSoldiers(d, 3, p);
        break;
    case ART_INFANTRY:
        DrawSoldiers(d, 5, p);
        break;
    case ART_HQ:
        DrawSoldiers(d, 3, p);
        d.Box(-8, -8, -7, -1, PAL_NEAR_BLACK);
        d.Box(-8, -8, -4, -5.5, PAL_RED);
        break;
    case ART_HELICOPTER:
    case ART_ATTACK_HELICOPTER: {
        const bool attack = k == ART_ATTACK_HELICOPTER;
        d.Poly({{-4, -2.5}, {6, -2}, {8, 0}, {6, 2}, {-4, 2.5}}, p.body);
        d.Box(-13, -0.8, -4, 0.8, p.body);
        d.Box(-13, -3, -11, 3, p.dark);
        if (attack) d.Box(-1, -5, 2, 5, p.dark);
        d.Box(-10, -0.5, 12, 0.5, PAL_NEAR_BLACK);
        d.Poly({{-0.5, -11}, {0.5, -11}, {0.5, 11}, {-0.5, 11}}, PAL_NEAR_BLACK);
        break;
    }
    case ART_JET:
        d.Poly({{12, 0},
                {6, -1.5},
                {-2, -2},
                {-2, -10},
                {-5, -10},
                {-7, -2},
                {-12, -2},
                {-13, -5},
                {-14, -5},
                {-14, 5},
                {-13, 5},
                {-12, 2}},
               p.body);
        d.Poly({{-7, 2}, {-5, 10}, {-2, 10}, {-2, 2}}, p.body);
        d.Box(3, -1, 7, 1, PALETTE_LIGHT_BLUE);
        break;
    case ART_BOMBER:
    case ART_TRANSPORT_PLANE:
        d.Box(-14, -2, 13, 2, p.body);
        d.Poly({{2, -15}, {5, -15}, {5, 15}, {2, 15}}, p.body);
        d.Box(-14, -6, -11, 6, p.body);
        if (k == ART_BOMBER) d.Box(8, -1, 12, 1, PALETTE_LIGHT_BLUE);
        break;
    case ART_LIGHT_PLANE:
        d.Box(-9, -1.5, 8, 1.5, p.body);
        d.Box(1, -10, 4, 10, p.body);
        d.Box(-9, -4, -7, 4, p.body);
        break;
    case ART_BOAT:
        d.Poly({{-8, -3}, {5, -3}, {10, 0}, {5, 3}, {-8, 3}}, p.light);
        break;
    case ART_BARGE:
        d.Poly({{-12, -6}, {9, -6}, {12, -3}, {12, 3}, {9, 6}, {-12, 6}}, PAL_STONE);
        d.Box(-10, -4, 8, 4, p.dark);
        break;
    case ART_OFFMAP:
        d.Box(-6, -6, 6, 6, p.body);
        d.Disc(0, 0, 3, PAL_RED);
        break;
    case ART_SAM_SITE:
        d.Box(-7, -6, 7, 6, p.dark);
        d.Box(-5, -4, 6, -2, PAL_WHITE);
        d.Box(-5, 2, 6, 4, PAL_WHITE);
        break;
    default:
        break;
    }
}

void DrawTurretTop(const TurnRec& d, ArtKind k, const PaintRec& p) {
    const double r = k == ART_TANK ? 4.5 : k == ART_SP_GUN ? 5 : 3.5;
    const double barrel = k == ART_TANK ? 13 : k == ART_SP_GUN ? 14 : k == ART_SPAA ? 9 : 9;
    if (k == ART_SPAA) {
        d.Box(0, -2.2, barrel, -1.2, PAL_NEAR_BLACK);
        d.Box(0, 1.2, barrel, 2.2, PAL_NEAR_BLACK);
    } else {
        d.Box(0, -0.8, barrel, 0.8, PAL_NEAR_BLACK);
    }
    d.Disc(-1, 0, r + 0.8, PAL_NEAR_BLACK);
    d.Disc(-1, 0, r, p.light);
}

constexpr int SPRITE = 32;
constexpr double kFrameAngle[3] = {-60, 0, 60}; // up, side, down

// One frame of a kind's hull or turret. A kind without a turret keeps a one-pixel placeholder in
// the turret files (its icons name no turret sprite), so every kind keeps its frame numbers.
std::vector<uint8_t> DrawSprite(ArtKind k, int frame, const PaintRec& p, bool turret) {
    if (turret && !Turreted(k)) {
        KitCanvas dot = OpenCanvas(1, 1);
        FillRect(dot, 0, 0, 1, 1, PALETTE_SHADOW);
        std::vector<uint8_t> shape = EncodeCanvas(dot, 0, 0);
        CloseCanvas(&dot);
        return shape;
    }
    KitCanvas c = OpenCanvas(SPRITE, SPRITE);
    const double a = kFrameAngle[frame] * M_PI / 180.0;
    const TurnRec d{&c, SPRITE / 2.0, SPRITE / 2.0, std::cos(a), std::sin(a)};
    if (turret) {
        DrawTurretTop(d, k, p);
    } else {
        DrawHullTop(d, k, p);
    }
    std::vector<uint8_t> shape = EncodeCanvas(c, SPRITE / 2, SPRITE / 2);
    CloseCanvas(&c);
    return shape;
}

// ---- side views for the unit card

constexpr int PIC_W = 160;
constexpr int PIC_H = 80;
constexpr int GROUND = 62;

void DrawWheels(const KitCanvas& c, std::initializer_list<double> xs, double r, int y) {
    for (double x : xs) {
        FillDisc(c, x, y - r, r, PAL_NEAR_BLACK);
        FillDisc(c, x, y - r, r * 0.45, PAL_ROCK + 1);
    }
}

void DrawSideTracked(const KitCanvas& c, const PaintRec& p, double len, double h) {
    const double x0 = 80 - len / 2, x1 = 80 + len / 2;
    const KitPoint run[6] = {{x0, GROUND - 10.0}, {x0 + 6, GROUND - 1.0}, {x1 - 6, GROUND - 1.0},
                             {x1, GROUND - 10.0}, {x1, GROUND - 13.0},    {x0, GROUND - 13.0}};
    FillKitPolygon(c, run, 6, PAL_NEAR_BLACK);
    const int wheels = static_cast<int>(len / 14);
    for (int i = 0; i <= wheels; ++i)
        FillDisc(c, x0 + 7 + i * (len - 14) / wheels, GROUND - 6, 4.5, PAL_ROCK);
    const KitPoint hull[4] = {{x0 - 2, GROUND - 12.0},
                              {x1 + 4, GROUND - 12.0},
                              {x1 - 6, GROUND - 12 - h},
                              {x0 + 2, GROUND - 12 - h}};
    FillKitPolygon(c, hull, 4, p.body);
}

void DrawSideWheeled(const KitCanvas& c, const PaintRec& p, double len, double h, int axles) {
    const double x0 = 80 - len / 2, x1 = 80 + len / 2;
    const KitPoint hull[5] = {{x0, GROUND - 8.0},
                              {x1, GROUND - 8.0},
                              {x1, GROUND - 8 - h * 0.6},
                              {x1 - 8, GROUND - 8 - h},
                              {x0, GROUND - 8 - h}};
    FillKitPolygon(c, hull, 5, p.body);
    for (int i = 0; i < axles; ++i)
        DrawWheels(c, {x0 + 9 + i * (len - 18) / std::max(1, axles - 1)}, 6, GROUND);
}

void DrawGunBarrel(const KitCanvas& c, double x, double y, double len, double thick) {
    FillRect(c, int(x), int(y - thick / 2), int(x + len), int(y + thick / 2 + 1), PAL_NEAR_BLACK);
}

void DrawSoldierSide(const KitCanvas& c, double x, const PaintRec& p) {
    FillDisc(c, x, GROUND - 23, 2.5, PAL_TAN);
    FillRect(c, int(x - 3), GROUND - 20, int(x + 3), GROUND - 9, p.body);
    FillRect(c, int(x - 3), GROUND - 9, int(x - 1), GROUND, p.dark);
    FillRect(c, int(x + 1), GROUND - 9, int(x + 3), GROUND, p.dark);
    FillRect(c, int(x - 4), GROUND - 26, int(x + 4), GROUND - 24, p.dark);
    DrawKitLine(c, int(x - 2), GROUND - 16, int(x + 9), GROUND - 21, PAL_NEAR_BLACK);
}

void DrawSideView(const KitCanvas& c, const KitCatalogueRec& cat, const KitTypeRec& t) {
    const PaintRec& p = kPaint[0];
    // Sky and ground.
    for (int y = 0; y < PIC_H; ++y)
        FillRect(c, 0, y, PIC_W, y + 1, y < GROUND ? PALETTE_LIGHT_BLUE : PAL_GRASS + 3);
    const ArtKind k = KindOf(t);
    double calibre = 0;
    for (const KitSlotRec& s : t.slot)
        if (s.weapon >= 0) calibre = std::max(calibre, cat.weapons[s.weapon].calibre);
    const double barrel = std::clamp(calibre * 0.4, 8.0, 55.0);
    switch (k) {
    case ART_TANK:
    case ART_LIGHT_TANK:
    case ART_RECCE_TANK:
    case ART_SP_GUN:
    case ART_SPAA:
    case ART_IFV: {
        const double len = k == ART_TANK ? 96 : 84;
        DrawSideTracked(c, p, len, k == ART_TANK ? 12 : 14);
        const double tx = k == ART_SP_GUN ? 66 : 74, ty = GROUND - 26 - (k == ART_TANK ? 0 : 2);
        const KitPoint turret[4] = {
            {tx - 18, ty + 2}, {tx + 16, ty + 2}, {tx + 12, ty - 9}, {tx - 14, ty - 9}};
        FillKitPolygon(c, turret, 4, p.light);
        if (k == ART_SPAA) {
            DrawGunBarrel(c, tx + 10, ty - 6, 30, 2);
            DrawKitLine(c, int(tx + 10), int(ty - 3), int(tx + 38), int(ty - 14), PAL_NEAR_BLACK);
        } else {
            DrawGunBarrel(c, tx + 14, ty - 3, barrel, calibre >= 100 ? 3 : 2);
        }
        break;
    }
    case ART_TRACKED_APC:
    case ART_AMPHIB:
    case ART_HALFTRACK:
    case ART_ROCKET_VEHICLE:
        if (k == ART_HALFTRACK) {
            DrawSideWheeled(c, p, 90, 20, 2);
        } else {
            DrawSideTracked(c, p, 88, 20);
        }
        if (k == ART_ROCKET_VEHICLE)
            for (int i = 0; i < 4; ++i) DrawGunBarrel(c, 40, GROUND - 36 + i * 3, 50, 1);
        break;
    case ART_WHEELED_APC:
    case ART_ARMOURED_CAR:
    case ART_SCOUT_CAR:
    case ART_ATGM_VEHICLE:
    case ART_SAM_VEHICLE:
        DrawSideWheeled(c, p, k == ART_WHEELED_APC ? 100 : 80, 20, k == ART_WHEELED_APC ? 4 : 2);
        if (k == ART_ARMOURED_CAR) {
            FillRect(c, 66, GROUND - 36, 92, GROUND - 28, p.light);
            DrawGunBarrel(c, 92, GROUND - 32, barrel, 2);
        }
        if (k == ART_ATGM_VEHICLE || k == ART_SAM_VEHICLE)
            FillRect(c, 60, GROUND - 38, 100, GROUND - 32,
                     k == ART_SAM_VEHICLE ? PAL_WHITE : p.dark);
        break;
    case ART_JEEP:
    case ART_TRUCK: {
        const bool truck = k == ART_TRUCK;
        DrawSideWheeled(c, p, truck ? 110 : 70, truck ? 26 : 14, truck ? 3 : 2);
        FillRect(c, truck ? 108 : 88, GROUND - (truck ? 36 : 24), truck ? 124 : 98, GROUND - 20,
                 PALETTE_LIGHT_BLUE + 0);
        if (truck) FillRect(c, 26, GROUND - 40, 104, GROUND - 20, p.light);
        break;
    }
    case ART_TOWED_GUN:
    case ART_AA_GUN:
    case ART_MORTAR:
        if (k == ART_MORTAR) {
            DrawKitLine(c, 70, GROUND - 2, 86, GROUND - 30, PAL_NEAR_BLACK);
            DrawKitLine(c, 71, GROUND - 2, 87, GROUND - 30, PAL_NEAR_BLACK);
            FillRect(c, 62, GROUND - 3, 76, GROUND, PAL_NEAR_BLACK);
        } else {
            DrawKitLine(c, 40, GROUND - 1, 76, GROUND - 14, PAL_NEAR_BLACK);
            FillRect(c, 70, GROUND - 26, 82, GROUND - 12, p.body);
            DrawWheels(c, {76}, 7, GROUND);
            if (k == ART_AA_GUN) {
                DrawKitLine(c, 78, GROUND - 20, 110, GROUND - 48, PAL_NEAR_BLACK);
                DrawKitLine(c, 80, GROUND - 19, 112, GROUND - 47, PAL_NEAR_BLACK);
            } else {
                DrawGunBarrel(c, 80, GROUND - 20, barrel + 10, calibre >= 100 ? 3 : 2);
            }
        }
        DrawSoldierSide(c, 54, p);
        break;
    case ART_INFANTRY:
    case ART_HQ:
    case ART_OFFMAP: {
        const int n = std::clamp(t.men, 1, 6);
        for (int i = 0; i < n; ++i)
            DrawSoldierSide(c, 28 + i * 104.0 / std::max(1, n - 1) * (n > 1), p);
        if (k == ART_HQ) {
            DrawKitLine(c, 128, GROUND - 1, 128, GROUND - 40, PAL_NEAR_BLACK);
            FillRect(c, 129, GROUND - 40, 145, GROUND - 31, PAL_RED);
        }
        break;
    }
    case ART_HELICOPTER:
    case ART_ATTACK_HELICOPTER: {
        const KitPoint body[5] = {{50, 30}, {104, 28}, {116, 40}, {104, 48}, {54, 46}};
        FillKitPolygon(c, body, 5, p.body);
        FillRect(c, 14, 34, 52, 38, p.body);
        FillRect(c, 12, 26, 17, 38, p.dark);
        FillRect(c, 30, 22, 150, 24, PAL_NEAR_BLACK);
        FillRect(c, 80, 24, 84, 29, PAL_NEAR_BLACK);
        FillRect(c, 96, 31, 110, 38, PALETTE_LIGHT_BLUE);
        FillRect(c, 60, 50, 110, 52, PAL_NEAR_BLACK);
        break;
    }
    case ART_JET:
    case ART_BOMBER:
    case ART_TRANSPORT_PLANE:
    case ART_LIGHT_PLANE: {
        const KitPoint body[6] = {{14, 34}, {132, 32}, {152, 38}, {132, 44}, {20, 44}, {10, 40}};
        FillKitPolygon(c, body, 6, p.body);
        const KitPoint fin[4] = {{14, 34}, {10, 12}, {20, 12}, {34, 34}};
        FillKitPolygon(c, fin, 4, p.dark);
        const KitPoint wing[4] = {{60, 40}, {98, 40}, {84, 50}, {66, 50}};
        FillKitPolygon(c, wing, 4, p.dark);
        FillRect(c, 118, 33, 136, 37, PALETTE_LIGHT_BLUE);
        break;
    }
    case ART_BOAT:
    case ART_BARGE: {
        FillRect(c, 0, GROUND - 4, PIC_W, PIC_H, PALETTE_WATER + 2);
        const KitPoint hull[4] = {
            {20, GROUND - 16.0}, {146, GROUND - 16.0}, {132, GROUND + 2.0}, {30, GROUND + 2.0}};
        FillKitPolygon(c, hull, 4, k == ART_BARGE ? PAL_STONE : p.light);
        if (k == ART_BARGE) FillRect(c, 110, GROUND - 32, 132, GROUND - 16, p.dark);
        break;
    }
    case ART_SAM_SITE:
        FillRect(c, 50, GROUND - 14, 110, GROUND, p.dark);
        DrawKitLine(c, 60, GROUND - 14, 110, GROUND - 40, PAL_WHITE);
        DrawKitLine(c, 60, GROUND - 13, 110, GROUND - 39, PAL_WHITE);
        break;
    default:
        break;
    }
}

std::vector<uint8_t> PicturePixels(const KitCanvas& c) {
    std::vector<uint8_t> px(PIC_W * PIC_H);
    for (int y = 0; y < PIC_H; ++y)
        for (int x = 0; x < PIC_W; ++x)
            px[y * PIC_W + x] = static_cast<uint8_t>(VfxReadPixel(c.pane, x, y));
    return px;
}

} // namespace

int KitUnitIcon(const KitTypeRec& t) {
    return IconOf(t, ICON_FILE_SUMMER);
}
int KitUnitWinterIcon(const KitTypeRec& t) {
    return IconOf(t, ICON_FILE_WINTER);
}
int KitUnitDesertIcon(const KitTypeRec& t) {
    return IconOf(t, ICON_FILE_DESERT);
}

int KitIconTurretSprite(int icon) {
    return icon >= 0 && icon < ICON_NUMBER_COUNT ? gIconFrames[icon][1] : -1;
}

void WriteUnitArt(const KitOutput& out) {
    const KitCatalogueRec* cat = KitCatalogue(out);
    if (!cat) return;
    for (int scheme = 0; scheme < 3; ++scheme) {
        for (int turret = 0; turret < 2; ++turret) {
            std::vector<std::vector<uint8_t>> shapes;
            for (int k = 0; k < ART_KINDS; ++k)
                for (int f = 0; f < 3; ++f)
                    shapes.push_back(
                        DrawSprite(static_cast<ArtKind>(k), f, kPaint[scheme], turret));
            char name[64];
            std::snprintf(name, sizeof name, "game data/graphics/icon%04d.shp",
                          ICON_FILE_SUMMER + scheme + turret * ICON_TURRET_FILES);
            WriteKitFile(out, name, BuildShapeTable(shapes));
        }
    }
    for (const KitTypeRec& t : cat->types) {
        KitCanvas c = OpenCanvas(PIC_W, PIC_H);
        DrawSideView(c, *cat, t);
        const std::vector<uint8_t> px = PicturePixels(c);
        CloseCanvas(&c);
        char name[64];
        std::snprintf(name, sizeof name, "game data/pictures/pm%05d.lbm", t.picture);
        WriteKitFile(out, name, EncodeIlbmPbm(px.data(), PIC_W, PIC_H, KitPalette()));
    }
}

void DrawKitSideView(const KitCanvas& c, const KitCatalogueRec& cat, const KitTypeRec& t) {
    DrawSideView(c, cat, t);
}

std::vector<uint8_t> KitPicturePixels(const KitCanvas& c) {
    return PicturePixels(c);
}
