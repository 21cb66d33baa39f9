// The flag pictures of gamedata/nation_flags' numbering, from the stripe and emblem table
// data/oob/flags.txt: the emblem sheet "icon0095.shp" (emblem e is frame e; victory-hex flags are
// sprites 9500 + e, so emblems from 100 on are frames e - 100 of "icon0096.shp" as well) and the
// small flags over units, sprites 9700 + e in "icon0097.shp" and "icon0098.shp".
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gamedata/nation_flags.h"
#include "platform/vfx/shape_file.h"
#include "tools/datakit/flags.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

namespace {

// Reads a text table of flag descriptions and paints them as emblems, small flags on a pole and
// buttons. Flags loads the table through ReadFlags and keeps it for the rest of the run; a table
// that cannot be read gives a null pointer, which its callers turn into false, an empty picture or
// no files. DrawFlag paints the field for the layout, then the symbol, then the frame, with
// positions taken from the rectangle so that one description serves several sizes.
// KitFlagSheetFrames stands apart: it does not use the table and only pairs icon numbers.
constexpr int EMBLEMS = 153;

// One emblem's description. The colours are read by position, so their meaning depends on the
// layout: for "h3t" the first three are stripes and the fourth is the triangle. Colour supplies a
// value for positions the row leaves out.
struct FlagRec {
    bool own = false; // a row of its own in flags.txt
    std::string layout;
    std::vector<int> colours;
    std::string symbol;
    char at = 0; // where the symbol stands ("symbol@k" etc.); 0: the layout's own place
    int symbolColour = PAL_WHITE;
};

int ColourOf(const std::string& name) {
    static const std::map<std::string, int> kColours = {
        {"black", PAL_NEAR_BLACK},
        {"red", PAL_RED},
        {"darkred", PAL_DARK_RED},
        {"blue", PAL_BLUE},
        {"lightblue", PALETTE_LIGHT_BLUE},
        {"gold", PAL_GOLD},
        {"yellow", PAL_YELLOW},
        {"white", PAL_WHITE},
        {"green", PAL_FLAG_GREEN},
        {"orange", PAL_ORANGE},
        {"navy", PAL_NAVY},
        {"grey", PALETTE_GREY_6},
    };
    auto it = kColours.find(name);
    return it == kColours.end() ? -1 : it->second;
}

bool ReadFlags(const KitOutput& out, std::vector<FlagRec>* flags) {
    std::string text;
    if (!ReadKitSource(out, "oob/flags.txt", &text)) return false;
    flags->assign(EMBLEMS, FlagRec{});
    for (const std::vector<std::string>& t : SplitKitSource(text)) {
        const int e = std::atoi(t[0].c_str());
        if (t.size() < 3 || e < 0 || e >= EMBLEMS) {
            KitFail("oob/flags.txt: bad line " + t[0]);
            return false;
        }
        FlagRec& f = (*flags)[e];
        f.own = true;
        f.layout = t[1];
        // A word that is no colour is a symbol if a colour follows it. In "7 h2 red white star@f
        // gold" the stripes are red and white, and the star stands in the fly in gold; stepping i
        // past "gold" keeps it out of the stripe colours.
        for (size_t i = 2; i < t.size(); ++i) {
            const int c = ColourOf(t[i]);
            if (c >= 0) {
                f.colours.push_back(c);
            } else if (i + 1 < t.size() && ColourOf(t[i + 1]) >= 0) {
                f.symbol = t[i];
                const size_t at = f.symbol.find('@');
                if (at != std::string::npos) {
                    // The letter after the @ is the place, and a bare @ at the end leaves 0, the
                    // layout's own place. The resize then cuts the name back to what DrawSymbol
                    // compares.
                    f.at = at + 1 < f.symbol.size() ? f.symbol[at + 1] : 0;
                    f.symbol.resize(at);
                }
                f.symbolColour = ColourOf(t[++i]);
            } else {
                KitFail("oob/flags.txt: bad colour " + t[i] + " of emblem " + t[0]);
                return false;
            }
        }
    }
    // Numbers without a row of their own are no nation's flag; they are drawn crossed out.
    for (FlagRec& f : *flags)
        if (f.layout.empty()) f.layout = "none";
    return true;
}

// The table of the kit's source folder, read once per run.
const std::vector<FlagRec>* Flags(const KitOutput& out) {
    static std::map<std::string, std::vector<FlagRec>> cache;
    auto it = cache.find(out.dataDir);
    if (it == cache.end()) {
        std::vector<FlagRec> flags;
        // A failed read may leave a half-filled table, so it is emptied, and the empty entry is
        // cached too: later calls get null without reading the file or reporting again.
        if (!ReadFlags(out, &flags)) flags.clear();
        it = cache.emplace(out.dataDir, std::move(flags)).first;
    }
    // Map entries do not move when others are added, so the pointer stays valid for the rest of
    // the run.
    return it->second.empty() ? nullptr : &it->second;
}

// Positions past the end repeat the last colour, and a row without colours gives white. An "h3"
// flag with only red and white gets the stripes red, white, white.
int Colour(const FlagRec& f, size_t i) {
    return f.colours.empty() ? PAL_WHITE
                             : f.colours[i < f.colours.size() ? i : f.colours.size() - 1];
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it. The first is at
// -90 degrees, which is straight up because y grows downwards.
void DrawStar(const KitCanvas& c, double cx, double cy, double r, int colour) {
    KitPoint p[10];
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
        p[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
    }
    FillKitPolygon(c, p, 10, colour);
}

int PixelAt(const KitCanvas& c, double x, double y) {
    const int px = std::clamp(static_cast<int>(x), 0, c.w - 1);
    const int py = std::clamp(static_cast<int>(y), 0, c.h - 1);
    return VfxReadPixel(c.pane, px, py);
}

// A crescent opening to the fly with a star before it, cut from the ground it lies on.
void DrawCrescent(const KitCanvas& c, double cx, double cy, double r, int colour) {
    // Must be read before the first disc covers it. The second disc repaints this one colour over
    // the right part of the first, leaving a rim 0.48 r thick at the left and nothing at the
    // right, where it reaches 0.12 r further than the first.
    const int ground = PixelAt(c, cx + r * 0.3, cy);
    FillDisc(c, cx - r * 0.2, cy, r, colour);
    FillDisc(c, cx + r * 0.1, cy, r * 0.82, ground);
    DrawStar(c, cx + r * 0.75, cy, r * 0.42, colour);
}

// The six-pointed star drawn as two outlined triangles.
void DrawHexStar(const KitCanvas& c, double cx, double cy, double r, int colour) {
    const int ground = PixelAt(c, cx, cy);
    for (int up = 0; up < 2; ++up) {
        const double s = up ? -1 : 1;
        const KitPoint outer[3] = {
            {cx, cy - s * r}, {cx + r * 0.87, cy + s * r * 0.5}, {cx - r * 0.87, cy + s * r * 0.5}};
        FillKitPolygon(c, outer, 3, colour);
    }
    // The hollows are cut in a second pass, because the second full triangle would otherwise cover
    // part of the hollow of the first.
    for (int up = 0; up < 2; ++up) {
        const double s = up ? -1 : 1, q = r * 0.62;
        const KitPoint inner[3] = {
            {cx, cy - s * q}, {cx + q * 0.87, cy + s * q * 0.5}, {cx - q * 0.87, cy + s * q * 0.5}};
        FillKitPolygon(c, inner, 3, ground);
    }
}

// A maple leaf in thirteen points.
void DrawLeaf(const KitCanvas& c, double cx, double cy, double r, int colour) {
    static const KitPoint kLeaf[] = {{0, -1},       {0.22, -0.55}, {0.5, -0.65},  {0.4, -0.15},
                                     {0.85, -0.4},  {0.75, 0.05},  {0.95, 0.2},   {0.45, 0.5},
                                     {0.06, 0.55},  {0.06, 0.95},  {-0.06, 0.95}, {-0.06, 0.55},
                                     {-0.45, 0.5},  {-0.95, 0.2},  {-0.75, 0.05}, {-0.85, -0.4},
                                     {-0.4, -0.15}, {-0.5, -0.65}, {-0.22, -0.55}};
    KitPoint p[std::size(kLeaf)];
    for (size_t i = 0; i < std::size(kLeaf); ++i) p[i] = {cx + kLeaf[i].x * r, cy + kLeaf[i].y * r};
    FillKitPolygon(c, p, static_cast<int>(std::size(kLeaf)), colour);
}

// A sun: a disc with eight rays.
void DrawSun(const KitCanvas& c, double cx, double cy, double r, int colour) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, b = a + 0.25, d = a - 0.25;
        const KitPoint ray[3] = {{cx + r * std::cos(a), cy + r * std::sin(a)},
                                 {cx + r * 0.5 * std::cos(b), cy + r * 0.5 * std::sin(b)},
                                 {cx + r * 0.5 * std::cos(d), cy + r * 0.5 * std::sin(d)}};
        FillKitPolygon(c, ray, 3, colour);
    }
    FillDisc(c, cx, cy, r * 0.5, colour);
}

// The red and blue disc with the four black trigram bars around it.
void DrawTaeguk(const KitCanvas& c, int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, r = h * 0.24;
    FillDisc(c, cx, cy, r, PAL_BLUE);
    // The upper half of the blue disc is repainted red pixel by pixel. In a 36 by 24 flag the
    // centre is (18, 12) and r is 5.76, so rows 7 to 11 turn red; row 6 is 6 away from the centre
    // and fails the circle test.
    for (int yy = static_cast<int>(cy - r); yy < cy; ++yy)
        for (int xx = static_cast<int>(cx - r); xx <= cx + r; ++xx)
            if ((xx - cx) * (xx - cx) + (yy - cy) * (yy - cy) <= r * r)
                FillRect(c, xx, yy, xx + 1, yy + 1, PAL_RED);
    const int bw = std::max(2, w / 8), bh = std::max(1, h / 14);
    for (int corner = 0; corner < 4; ++corner) {
        const int bx = corner % 2 ? x + w - w / 5 - bw / 2 : x + w / 5 - bw / 2;
        const int by = corner / 2 ? y + h - h / 4 : y + h / 6;
        for (int bar = 0; bar < 3; ++bar)
            FillRect(c, bx, by + bar * 2 * bh, bx + bw, by + bar * 2 * bh + bh, PAL_NEAR_BLACK);
    }
}

// Horizontal (or vertical) stripes, one a colour from the first.
void DrawStripes(const KitCanvas& c, const FlagRec& f, size_t n, bool across, int x, int y, int w,
                 int h) {
    for (size_t i = 0; i < n; ++i) {
        // Each stripe ends where the next begins, since both use the same integer division, so
        // rounding leaves no gap: 8 rows in three stripes split at 2 and 5, giving heights 2, 3
        // and 3.
        const int a = static_cast<int>(i), b = static_cast<int>(n);
        if (across) {
            FillRect(c, x, y + h * a / b, x + w, y + h * (a + 1) / b, Colour(f, i));
        } else {
            FillRect(c, x + w * a / b, y, x + w * (a + 1) / b, y + h, Colour(f, i));
        }
    }
}

struct SymbolSpot {
    double x, y, r;
};

// Where a flag's symbol stands: the centre, the canton ("@k"), the fly ("@f") or the hoist ("@h").
SymbolSpot SpotOf(const FlagRec& f, int x, int y, int w, int h) {
    const std::string& l = f.layout;
    const bool cantoned = l == "canton" || l == "hsk" || l == "ensign";
    char at = f.at;
    // A place given in the table wins. Otherwise layouts with a canton put the symbol there, "v2"
    // puts it in the fly and the rest in the centre.
    if (at == 0) at = cantoned ? 'k' : l == "v2" ? 'f' : 'c';
    if (at == 'k') {
        // These must match the canton that DrawFlag paints for the layout. For "canton" at 36 by
        // 24 that is 14.4 by about 13.7, so the symbol centres near (7.2, 6.9) with a radius of
        // about 5.2.
        const double kw = l == "ensign" ? w / 2.0 : l == "hsk" ? w * 0.4 : w * 0.4;
        const double kh = l == "canton" ? h * 4 / 7.0 : h / 2.0;
        return {x + kw / 2, y + kh / 2, kh * 0.38};
    }
    if (at == 'f') return {x + w * (l == "v2" ? 0.62 : 0.72), y + h / 2.0, h * 0.28};
    if (at == 'h') return {x + w * 0.22, y + h / 2.0, h * 0.26};
    return {x + w / 2.0, y + h / 2.0, h * 0.28};
}

void DrawSymbol(const KitCanvas& c, const FlagRec& f, int x, int y, int w, int h) {
    const SymbolSpot s = SpotOf(f, x, y, w, h);
    // An empty or unknown name matches none of the tests and draws nothing. Some symbols, such as
    // "taeguk" and "china", take their places from the whole rectangle and ignore the spot.
    const std::string& m = f.symbol;
    const int k = f.symbolColour;
    if (m == "star") DrawStar(c, s.x, s.y, s.r, k);
    if (m == "disc") FillDisc(c, s.x, s.y, s.r * 0.8, k);
    if (m == "bar")
        FillRect(c, x + w / 5, y + h * 2 / 3, x + w * 4 / 5, y + h * 2 / 3 + std::max(1, h / 8), k);
    if (m == "crescent") DrawCrescent(c, s.x, s.y, s.r, k);
    if (m == "hexstar") DrawHexStar(c, s.x, s.y, s.r, k);
    if (m == "leaf") DrawLeaf(c, s.x, s.y, s.r * 1.2, k);
    if (m == "sun") DrawSun(c, s.x, s.y, s.r, k);
    if (m == "taeguk") DrawTaeguk(c, x, y, w, h);
    if (m == "redstar") {
        FillDisc(c, s.x, s.y, s.r, PAL_WHITE);
        DrawStar(c, s.x, s.y, s.r * 0.9, PAL_RED);
    }
    if (m == "tri") {
        const KitPoint t[3] = {
            {s.x, s.y - s.r}, {s.x + s.r, s.y + s.r * 0.7}, {s.x - s.r, s.y + s.r * 0.7}};
        FillKitPolygon(c, t, 3, k);
    }
    if (m == "2stars" || m == "3stars") {
        // The count is the first character of the name. Dividing by n + 1 leaves equal margins:
        // two stars in a 36 wide flag stand at x 12 and 24.
        const int n = m[0] - '0';
        for (int i = 0; i < n; ++i) {
            if (f.at == 'h') { // one above the other at the hoist
                DrawStar(c, x + w * 0.13, y + h * (i + 1.0) / (n + 1), h * 0.13, k);
            } else {
                DrawStar(c, x + w * (i + 1.0) / (n + 1), y + h / 2.0, h * 0.16, k);
            }
        }
    }
    if (m == "china") {
        DrawStar(c, x + w * 0.17, y + h * 0.27, h * 0.17, k);
        static const double kSmall[4][2] = {{0.33, 0.1}, {0.4, 0.2}, {0.4, 0.35}, {0.33, 0.45}};
        for (const auto& q : kSmall) DrawStar(c, x + w * q[0], y + h * q[1], h * 0.06 + 0.6, k);
    }
    if (m == "cross5") { // the southern cross in the fly, a large star under the canton
        DrawStar(c, x + w * 0.25, y + h * 0.75, h * 0.14, k);
        static const double kCross[5][2] = {
            {0.75, 0.2}, {0.62, 0.45}, {0.88, 0.4}, {0.75, 0.8}, {0.8, 0.55}};
        for (const auto& q : kCross) DrawStar(c, x + w * q[0], y + h * q[1], h * 0.07 + 0.6, k);
    }
}

// The flag in the rectangle (x, y, w, h).
void DrawFlag(const KitCanvas& c, const FlagRec& f, int x, int y, int w, int h) {
    const std::string& l = f.layout;
    if (l == "h2" || l == "h3" || l == "h3t" || l == "h2t") {
        const size_t n = l == "h2" || l == "h2t" ? 2 : 3;
        DrawStripes(c, f, n, true, x, y, w, h);
        if (l == "h3t" || l == "h2t") {
            const KitPoint tri[3] = {
                {double(x), double(y)}, {x + w * 0.4, y + h / 2.0}, {double(x), double(y + h)}};
            FillKitPolygon(c, tri, 3, Colour(f, n));
        }
    } else if (l == "hs" || l == "vs") {
        DrawStripes(c, f, std::max<size_t>(1, f.colours.size()), l == "hs", x, y, w, h);
    } else if (l == "hsk") {
        // Stripes of every colour but the last, the canton in the last.
        const size_t n = std::max<size_t>(1, f.colours.size() - 1);
        DrawStripes(c, f, n, true, x, y, w, h);
        FillRect(c, x, y, x + w * 2 / 5, y + h / 2, Colour(f, n));
    } else if (l == "v2" || l == "v3") {
        DrawStripes(c, f, l == "v2" ? 2 : 3, false, x, y, w, h);
    } else if (l == "bands") {
        // A field with a band near its top and its bottom edge.
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        // At height 24 the bands are 3 high and fill rows 2 to 4 and 19 to 21; at height 8 the
        // value of h / 9 is 0, so they move to the very edges.
        const int t = std::max(2, h / 7);
        FillRect(c, x, y + h / 9, x + w, y + h / 9 + t, Colour(f, 1));
        FillRect(c, x, y + h - h / 9 - t, x + w, y + h - h / 9, Colour(f, 1));
    } else if (l == "greece") {
        for (int i = 0; i < 9; ++i)
            FillRect(c, x, y + h * i / 9, x + w, y + h * (i + 1) / 9, Colour(f, i % 2));
        const int kw = h * 5 / 9, kh = h * 5 / 9, t = std::max(1, h / 9);
        FillRect(c, x, y, x + kw, y + kh, Colour(f, 0));
        FillRect(c, x, y + (kh - t) / 2, x + kw, y + (kh + t) / 2, Colour(f, 1));
        FillRect(c, x + (kw - t) / 2, y, x + (kw + t) / 2, y + kh, Colour(f, 1));
    } else if (l == "cross" || l == "swiss" || l == "cross2") {
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        const int t = std::max(2, h / 5);
        if (l == "cross2") {
            const int b = std::max(1, t / 3);
            // Both arms of the wider cross are laid down before the inner one, or the border of
            // the second arm would cut through the first.
            FillRect(c, x, y + (h - t) / 2 - b, x + w, y + (h + t) / 2 + b, Colour(f, 1));
            FillRect(c, x + w * 3 / 8 - t / 2 - b, y, x + w * 3 / 8 + (t + 1) / 2 + b, y + h,
                     Colour(f, 1));
            FillRect(c, x, y + (h - t) / 2, x + w, y + (h + t) / 2, Colour(f, 2));
            FillRect(c, x + w * 3 / 8 - t / 2, y, x + w * 3 / 8 + (t + 1) / 2, y + h, Colour(f, 2));
        } else if (l == "cross") {
            FillRect(c, x, y + (h - t) / 2, x + w, y + (h + t) / 2, Colour(f, 1));
            FillRect(c, x + w * 3 / 8 - t / 2, y, x + w * 3 / 8 + (t + 1) / 2, y + h, Colour(f, 1));
        } else {
            FillRect(c, x + w / 2 - h / 4, y + (h - t) / 2, x + w / 2 + h / 4, y + (h + t) / 2,
                     Colour(f, 1));
            FillRect(c, x + (w - t) / 2, y + h / 4, x + (w + t) / 2, y + h * 3 / 4, Colour(f, 1));
        }
    } else if (l == "union" || l == "ensign") {
        // A blue (or red) field with the cross of the union, in the canton for an ensign.
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        const int uw = l == "union" ? w : w / 2, uh = l == "union" ? h : h / 2;
        // Later strokes cover earlier ones: white diagonals, then the white cross, then the red
        // one on its middle. At 36 by 24, t is 4, so the white arms are 8 thick and leave 2 on
        // each side of the 4 thick red ones.
        DrawKitLine(c, x, y, x + uw - 1, y + uh - 1, PAL_WHITE);
        DrawKitLine(c, x, y + uh - 1, x + uw - 1, y, PAL_WHITE);
        const int t = std::max(1, uh / 6);
        FillRect(c, x, y + uh / 2 - t, x + uw, y + uh / 2 + t, PAL_WHITE);
        FillRect(c, x + uw / 2 - t, y, x + uw / 2 + t, y + uh, PAL_WHITE);
        FillRect(c, x, y + uh / 2 - t / 2, x + uw, y + uh / 2 + (t + 1) / 2, PAL_RED);
        FillRect(c, x + uw / 2 - t / 2, y, x + uw / 2 + (t + 1) / 2, y + uh, PAL_RED);
    } else if (l == "canton") {
        const int stripes = 7;
        for (int i = 0; i < stripes; ++i)
            FillRect(c, x, y + h * i / stripes, x + w, y + h * (i + 1) / stripes, Colour(f, i % 2));
        // h * 4 / 7 is also the lower edge of the fourth stripe, so the canton ends exactly on a
        // stripe.
        FillRect(c, x, y, x + w * 2 / 5, y + h * 4 / 7, Colour(f, 2));
        if (f.symbol.empty()) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j)
                    FillRect(c, x + 2 + i * w / 8, y + 2 + j * h / 5, x + 3 + i * w / 8,
                             y + 3 + j * h / 5, PAL_WHITE);
        }
    } else if (l == "diag") {
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        const KitPoint tri[3] = {
            {double(x), double(y + h)}, {double(x + w), double(y)}, {double(x + w), double(y + h)}};
        FillKitPolygon(c, tri, 3, Colour(f, 1));
        DrawKitLine(c, x, y + h - 1, x + w - 1, y, PAL_NEAR_BLACK);
    } else if (l == "diamond") {
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        const KitPoint d[4] = {{x + w / 2.0, y + 1.0},
                               {x + w - 2.0, y + h / 2.0},
                               {x + w / 2.0, y + h - 1.0},
                               {x + 2.0, y + h / 2.0}};
        FillKitPolygon(c, d, 4, Colour(f, 1));
    } else if (l == "none") {
        // An emblem no nation flies: grey, crossed out.
        FillRect(c, x, y, x + w, y + h, PALETTE_GREY_5);
        DrawKitLine(c, x, y, x + w - 1, y + h - 1, PALETTE_GREY_3);
        DrawKitLine(c, x, y + h - 1, x + w - 1, y, PALETTE_GREY_3);
    } else {
        // An unknown layout word is no error: the flag becomes a plain field in its first colour.
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
    }
    // The field must be finished first because the crescent and the hexstar read their ground
    // colour from the canvas; the frame comes last to cover whatever reaches the border.
    DrawSymbol(c, f, x, y, w, h);
    FrameRect(c, x, y, x + w, y + h, PAL_NEAR_BLACK);
}

// The emblem: a 36 x 24 flag with its origin at the centre.
std::vector<uint8_t> Emblem(const FlagRec& f) {
    KitCanvas c = OpenCanvas(36, 24);
    DrawFlag(c, f, 0, 0, 36, 24);
    std::vector<uint8_t> shape = EncodeCanvas(c, 18, 12);
    CloseCanvas(&c);
    return shape;
}

// The small flag over a unit: 12 x 8 on a pole, the origin at the pole's foot.
std::vector<uint8_t> SmallFlag(const FlagRec& f) {
    KitCanvas c = OpenCanvas(14, 18);
    DrawFlag(c, f, 1, 0, 12, 8);
    FillRect(c, 0, 0, 1, 18, PAL_NEAR_BLACK);
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 17);
    CloseCanvas(&c);
    return shape;
}

} // namespace

// False for a crossed-out number, although DrawFlagButton would still draw it, and also when the
// table could not be read.
bool KitHasFlag(const KitOutput& out, int emblem) {
    const std::vector<FlagRec>* flags = Flags(out);
    return flags && emblem >= 0 && emblem < EMBLEMS && (*flags)[emblem].own;
}

// Maps each icon number of a choice button to the number of the emblem it shows, by asking for
// both at every month from year 46 to 120. Nations between 92 and the neutral one are skipped. If
// a button comes up again with another emblem, the first pair stays, so lower nations and earlier
// dates win.
std::map<int, int> KitFlagSheetFrames() {
    std::map<int, int> frames;
    for (int nation = 0; nation <= FLAG_NATION_NEUTRAL; ++nation) {
        if (nation > 92 && nation < FLAG_NATION_NEUTRAL) continue;
        for (int year = 46; year <= 120; ++year)
            for (int month = 1; month <= 12; ++month)
                // First come, first kept: the neutral flag shares nation 43's button, which
                // shows nation 43's flag.
                frames.emplace(NationFlagIconAt(nation, FLAG_KIND_CHOICE, month, year),
                               NationFlagIconAt(nation, FLAG_KIND_EMBLEM, month, year));
    }
    return frames;
}

std::vector<uint8_t> DrawFlagButton(const KitOutput& out, int emblem, int state) {
    const std::vector<FlagRec>* flags = Flags(out);
    if (!flags || emblem < 0 || emblem >= EMBLEMS) return {};
    // 42 x 28: the nation grid's rows lie 29 pixels apart, so neighbouring buttons never overlap.
    KitCanvas c = OpenCanvas(42, 28);
    const bool pressed = state == 2 || state == 3;
    // States 2 and 3 are pressed, 1 and 3 pass 8 instead of 6 to the bevel, and 4 is hatched
    // below. A pressed button also shifts its flag by one pixel each way, since the bool adds 1.
    DrawBevel(c, 0, 0, 42, 28, pressed, state == 1 || state == 3 ? 8 : 6);
    DrawFlag(c, (*flags)[emblem], 3 + pressed, 3 + pressed, 36, 22);
    // Every second row of the flag, 3 to 23, is struck over, across exactly the columns 3 to 38
    // that the flag covers.
    if (state == 4)
        for (int y = 3; y < 25; y += 2) DrawKitLine(c, 3, y, 38, y, PALETTE_SHADOW);
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

void WriteFlagIcons(const KitOutput& out) {
    const std::vector<FlagRec>* table = Flags(out);
    if (!table) return;
    const std::vector<FlagRec>& flags = *table;
    // Both lists are indexed by emblem number, which the slices below rely on: emblem 120 becomes
    // frame 120 of icon0095 and frame 20 of icon0096, and its small flag frame 20 of icon0098.
    std::vector<std::vector<uint8_t>> emblems, small;
    for (const FlagRec& f : flags) {
        emblems.push_back(Emblem(f));
        small.push_back(SmallFlag(f));
    }
    const auto from = [](const std::vector<std::vector<uint8_t>>& v, size_t first, size_t last) {
        return std::vector<std::vector<uint8_t>>(v.begin() + first, v.begin() + last);
    };
    WriteKitFile(out, "game data/graphics/icon0095.shp", BuildShapeTable(emblems));
    WriteKitFile(out, "game data/graphics/icon0096.shp",
                 BuildShapeTable(from(emblems, 100, EMBLEMS)));
    WriteKitFile(out, "game data/graphics/icon0097.shp", BuildShapeTable(from(small, 0, 100)));
    WriteKitFile(out, "game data/graphics/icon0098.shp",
                 BuildShapeTable(from(small, 100, EMBLEMS)));
}
