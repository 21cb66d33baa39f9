// Draws the unit art: the map sprites of each art kind seen from above in the three facing frames,
// in summer, winter and desert paint, with turrets apart, and writes the side-view picture of
// every catalogue type (side_views.cpp draws them).
#include "tools/datakit/unit_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/vfx/ilbm_write.h"
#include "platform/vfx/shape_file.h"
#include "shell/icon_frames.h"
#include "tools/datakit/kit_classes.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

namespace {

// Paints the kit's unit art from simple shapes. A type record becomes an art kind through KindOf;
// WriteUnitArt then walks paint scheme, hull or turret, kind and frame, and DrawSprite returns one
// encoded shape for each step. The drawing helpers work in a kind's own units and pass their
// points through TurnRec, which turns, scales and centres them on the canvas. The place of a shape
// in its file is kind x 3 + frame, and IconOf computes sprite ids from the same rule, so the loop
// order and IconOf must change together. The side-view pictures are a second pass over the
// catalogue and share only the canvas and palette helpers with the sprites.
static_assert(ART_KINDS * 3 <= 100, "every kind's group must fit one icon file");
static_assert(ART_KINDS == ICON_ART_KINDS, "the game's icon table knows every kind");
static_assert(ART_TANK == 0 && ART_LIGHT_TANK == 1 && ART_RECCE_TANK == 2 && ART_IFV == 5 &&
                  ART_ARMOURED_CAR == 8 && ART_SP_GUN == 12 && ART_SPAA == 14,
              "the turreted kinds are where the game's icon table has them");

// One accepted spelling of a type's art field and the kind it selects. The table is searched by
// name, so its order is free and need not follow the enum.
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

// An exact name match wins. An empty or unknown name is no error here: it falls through to the
// kind of the type's unit class.
ArtKind KindOf(const KitTypeRec& t) {
    for (const ArtNameRec& a : kArtNames)
        if (t.art == a.name) return a.kind;
    return KitClassArtKind(static_cast<uint8_t>(t.unitClass));
}

// Which kinds carry a turret is the game's icon table's to say, so the art and the table agree.
bool Turreted(ArtKind k) {
    return IconKindHasTurret(k);
}

// Gives the first frame (up) of the kind's group; side and down are the next two numbers. For kind
// 12 in file 2 this is 2 * 100 + 12 * 3 = 236, with 237 and 238 after it. The first assertion
// above keeps the last group from running into the next file's hundred.
int IconOf(const KitTypeRec& t, int file) {
    return file * 100 + KindOf(t) * 3;
}

// Paint schemes of the three icon files: body, darker detail, lighter top.
struct PaintRec {
    // Palette indices, not RGB values; the hull code fills large areas with body, and turret tops
    // take light.
    int body, dark, light;
};
// Indexed by scheme, 0 to 2, in the order of the icon files from ICON_FILE_SUMMER on. kGrounds in
// OutlineColour uses the same index, so a reordering has to be made in both.
constexpr PaintRec kPaint[3] = {
    {PAL_OLIVE, PAL_WOODS + 1, PAL_KHAKI},
    {PAL_SNOW + 2, PAL_ROCK, PAL_SNOW + 5},
    {PAL_TAN, PAL_EARTH + 2, PAL_SAND + 5},
};

// ---- top views for the map: a kind drawn pointing along +x, turned by the frame's angle

struct TurnRec {
    // Borrowed: the canvas must stay open as long as this record draws on it.
    const KitCanvas* c;
    double cx, cy, cosA, sinA;
    // The kinds are drawn in units of a 32-pixel sprite and scaled up to fill the hex of the
    // level-4 view (52 pixels across) as far as a stack of units leaves room.
    static constexpr double kScale = 1.5;
    // Turns the point about the kind's own origin first, then scales it and moves it to the
    // centre. With the 60 degree frame and a centre of 25, the point (10, 0) goes to x = 25 + 1.5
    // * 5 = 32.5 and y = 25 + 1.5 * 8.66 = 38, so the nose points right and down.
    KitPoint At(double x, double y) const {
        return {cx + kScale * (x * cosA - y * sinA), cy + kScale * (x * sinA + y * cosA)};
    }
    // The corners are turned one by one and filled as a polygon, because after a turn the box no
    // longer lies along the canvas axes.
    void Box(double x0, double y0, double x1, double y1, int colour) const {
        const KitPoint p[4] = {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)};
        FillKitPolygon(*c, p, 4, colour);
    }
    // Holds at most 12 points; further ones are dropped without a message, so a longer outline has
    // to be split into several calls.
    void Poly(std::initializer_list<KitPoint> pts, int colour) const {
        KitPoint p[12];
        int n = 0;
        for (const KitPoint& q : pts)
            if (n < 12) p[n++] = At(q.x, q.y);
        FillKitPolygon(*c, p, n, colour);
    }
    // Only the centre is turned, as a circle looks the same at any angle, but the radius still
    // needs the scale.
    void Disc(double x, double y, double r, int colour) const {
        const KitPoint p = At(x, y);
        FillDisc(*c, p.x, p.y, r * kScale, colour);
    }
};

// len and wid are half measures from the centre. For 10 and 6 the tracks cover y from 3.5 to 6 on
// both sides, and the body fills the space between them from x -9.5 to 9.5, so the track ends
// stick out by half a unit.
void DrawTracks(const TurnRec& d, double len, double wid, const PaintRec& p) {
    d.Box(-len, -wid, len, -wid + 2.5, PAL_NEAR_BLACK);
    d.Box(-len, wid - 2.5, len, wid, PAL_NEAR_BLACK);
    d.Box(-len + 0.5, -wid + 2.5, len - 0.5, wid - 2.5, p.body);
}

// The wheels go down first and the body covers their inner part: they reach from wid - 1 to wid +
// 1, the body ends at wid - 0.5, and 1.5 units stay visible along the straight sides. The front
// corners are cut off to show which way the vehicle points.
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

// Takes the first n spots, so a smaller group is a subset of a larger one; more than six are cut
// to six. Each figure is a dark disc with a smaller painted one on top, which leaves a 0.7 unit
// rim, and a weapon pointing forward.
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
        // The tracks end at x 5; this box carries the hull on to 9, and the dark one after it
        // marks the front part.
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
        // Five tubes, 1 unit wide and 1.4 apart, centred on y -2.8 to 2.8, so a strip of 0.4 units
        // of body colour shows between neighbours.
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
        // Tail boom and hull are already painted, so the two crossed rotor blades lie on top of
        // them.
        d.Box(-10, -0.5, 12, 0.5, PAL_NEAR_BLACK);
        d.Poly({{-0.5, -11}, {0.5, -11}, {0.5, 11}, {-0.5, 11}}, PAL_NEAR_BLACK);
        break;
    }
    case ART_JET:
        // These 12 points fill Poly's limit, which is why the wing on the other side is a separate
        // polygon below.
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
        // The light blue patch near the nose is the one difference between the two large planes.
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

// Drawn about the same origin as the hull, so the two sprites fit when laid on one point. The
// tank's barrel reaches x 13 and its hull ends at 10, so 3 units show in front. Kinds without a
// case of their own here get radius 3.5 and barrel 9.
void DrawTurretTop(const TurnRec& d, ArtKind k, const PaintRec& p) {
    const double r = k == ART_TANK ? 4.5 : k == ART_SP_GUN ? 5 : 3.5;
    const double barrel = k == ART_TANK ? 13 : k == ART_SP_GUN ? 14 : k == ART_SPAA ? 9 : 9;
    if (k == ART_SPAA) {
        d.Box(0, -2.2, barrel, -1.2, PAL_NEAR_BLACK);
        d.Box(0, 1.2, barrel, 2.2, PAL_NEAR_BLACK);
    } else {
        d.Box(0, -0.8, barrel, 0.8, PAL_NEAR_BLACK);
    }
    // Painted after the barrels to hide their inner ends; the wider dark disc leaves a 0.8 unit
    // ring around the top.
    d.Disc(-1, 0, r + 0.8, PAL_NEAR_BLACK);
    d.Disc(-1, 0, r, p.light);
}

// The outline of a paint scheme's sprites: near black or white, whichever stands further from
// the ground tones its season's maps are made of (grass and town, snow, sand), so that every
// sprite keeps a rim that shows on any of them.
int OutlineColour(int scheme) {
    static const std::vector<int> kGrounds[3] = {
        {PAL_GRASS, PAL_GRASS + 2, PAL_GRASS + 4, PAL_GRASS + 7, PAL_ASPHALT, PAL_CONCRETE},
        {PAL_SNOW, PAL_SNOW + 2, PAL_SNOW + 5, PAL_ASPHALT, PAL_CONCRETE},
        {PAL_SAND, PAL_SAND + 3, PAL_SAND + 7, PAL_ASPHALT, PAL_CONCRETE},
    };
    const uint8_t* rgb = KitPalette();
    const auto luma = [&](int i) {
        // Weighted brightness of a palette entry, three bytes each in the order red, green, blue.
        // Only differences are compared, so the scale of the bytes does not matter.
        return 0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2];
    };
    int best = PAL_NEAR_BLACK;
    double bestGap = -1;
    // A candidate is judged by its worst case, its smallest gap to a ground tone. With gaps of 40
    // and 90 for one and 15 and 160 for the other, the first wins by 40 to 15. On a tie near black
    // stays, because it is tried first and the comparison is strict.
    for (int candidate : {PAL_NEAR_BLACK, PAL_WHITE}) {
        double gap = 1e9;
        for (int g : kGrounds[scheme]) gap = std::min(gap, std::fabs(luma(candidate) - luma(g)));
        if (gap > bestGap) bestGap = gap, best = candidate;
    }
    return best;
}

constexpr int SPRITE = 50;
// Degrees, turned clockwise on the canvas because y grows downward there; hence the negative angle
// points up.
constexpr double kFrameAngle[3] = {-60, 0, 60}; // up, side, down

// One frame of a kind's hull or turret. A kind without a turret keeps a one-pixel placeholder in
// the turret files (its icons name no turret sprite), so every kind keeps its frame numbers.
std::vector<uint8_t> DrawSprite(ArtKind k, int frame, int scheme, bool turret) {
    const PaintRec& p = kPaint[scheme];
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
    // Has to follow the drawing, so that the rim runs around the finished silhouette and is not
    // painted over.
    OutlineCanvas(c, OutlineColour(scheme));
    // Passes the point the kind was turned about, the same for hull and turret. The bytes are
    // taken before the canvas is closed.
    std::vector<uint8_t> shape = EncodeCanvas(c, SPRITE / 2, SPRITE / 2);
    CloseCanvas(&c);
    return shape;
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
    // The range test comes before the table access, so any integer may be passed; one outside the
    // table gives -1 like a kind without a turret.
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
                    shapes.push_back(DrawSprite(static_cast<ArtKind>(k), f, scheme, turret));
            char name[64];
            // Numbers run from 1 to 6: winter turrets, for example, are 1 + 1 + 1 * 3 = 5, giving
            // icon0005.shp.
            std::snprintf(name, sizeof name, "game data/graphics/icon%04d.shp",
                          ICON_FILE_SUMMER + scheme + turret * ICON_TURRET_FILES);
            WriteKitFile(out, name, BuildShapeTable(shapes));
        }
    }
    for (const KitTypeRec& t : cat->types) {
        KitCanvas c = OpenCanvas(KIT_PICTURE_W, KIT_PICTURE_H);
        DrawKitSideView(c, *cat, t);
        // The pixels are copied out into their own vector, so the canvas can be closed before the
        // file is encoded.
        const std::vector<uint8_t> px = KitPicturePixels(c);
        CloseCanvas(&c);
        char name[64];
        std::snprintf(name, sizeof name, "game data/pictures/pm%05d.lbm", t.picture);
        WriteKitFile(out, name,
                     EncodeIlbmPbm(px.data(), KIT_PICTURE_W, KIT_PICTURE_H, KitPalette()));
    }
}

int KitArtKindOf(const KitTypeRec& t) {
    return KindOf(t);
}
