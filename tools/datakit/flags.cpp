// The flag pictures of gamedata/nation_flags' numbering, from the stripe and emblem table
// data/oob/flags.txt: the emblem sheet "icon0095.shp" (emblem e is frame e; victory-hex flags are
// sprites 9500 + e, so emblems from 100 on are frames e - 100 of "icon0096.shp" as well) and the
// small flags over units, sprites 9700 + e in "icon0097.shp" and "icon0098.shp".
#include <algorithm>
#include <cmath>
#include <cstdlib>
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

constexpr int EMBLEMS = 153;
constexpr int GENERIC_EMBLEM = 43;

struct FlagRec {
    bool own = false; // a row of its own in flags.txt
    std::string layout;
    std::vector<int> colours;
    std::string symbol;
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
        for (size_t i = 2; i < t.size(); ++i) {
            const int c = ColourOf(t[i]);
            if (c >= 0) {
                f.colours.push_back(c);
            } else if (i + 1 < t.size() && ColourOf(t[i + 1]) >= 0) {
                f.symbol = t[i];
                f.symbolColour = ColourOf(t[++i]);
            } else {
                KitFail("oob/flags.txt: bad colour " + t[i] + " of emblem " + t[0]);
                return false;
            }
        }
    }
    for (FlagRec& f : *flags)
        if (f.layout.empty()) f = (*flags)[GENERIC_EMBLEM], f.own = false;
    return true;
}

// The table of the kit's source folder, read once per run.
const std::vector<FlagRec>* Flags(const KitOutput& out) {
    static std::map<std::string, std::vector<FlagRec>> cache;
    auto it = cache.find(out.dataDir);
    if (it == cache.end()) {
        std::vector<FlagRec> flags;
        if (!ReadFlags(out, &flags)) flags.clear();
        it = cache.emplace(out.dataDir, std::move(flags)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

int Colour(const FlagRec& f, size_t i) {
    return f.colours.empty() ? PAL_WHITE
                             : f.colours[i < f.colours.size() ? i : f.colours.size() - 1];
}

void DrawStar(const KitCanvas& c, double cx, double cy, double r, int colour) {
    KitPoint p[10];
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
        p[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
    }
    FillKitPolygon(c, p, 10, colour);
}

// The flag in the rectangle (x, y, w, h).
void DrawFlag(const KitCanvas& c, const FlagRec& f, int x, int y, int w, int h) {
    const std::string& l = f.layout;
    if (l == "h2" || l == "h3" || l == "h3t") {
        const int n = l == "h2" ? 2 : 3;
        for (int i = 0; i < n; ++i)
            FillRect(c, x, y + h * i / n, x + w, y + h * (i + 1) / n, Colour(f, i));
        if (l == "h3t") {
            const KitPoint tri[3] = {
                {double(x), double(y)}, {x + w * 0.4, y + h / 2.0}, {double(x), double(y + h)}};
            FillKitPolygon(c, tri, 3, Colour(f, 3));
        }
    } else if (l == "v2" || l == "v3") {
        const int n = l == "v2" ? 2 : 3;
        for (int i = 0; i < n; ++i)
            FillRect(c, x + w * i / n, y, x + w * (i + 1) / n, y + h, Colour(f, i));
    } else if (l == "cross" || l == "swiss") {
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
        const int t = std::max(2, h / 5);
        if (l == "cross") {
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
        FillRect(c, x, y, x + w * 2 / 5, y + h * 4 / 7, Colour(f, 2));
        if (f.symbol.empty()) {
            for (int i = 0; i < 3; ++i)
                FillRect(c, x + 2 + i * w / 8, y + 2, x + 3 + i * w / 8, y + 3, PAL_WHITE);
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
    } else {
        FillRect(c, x, y, x + w, y + h, Colour(f, 0));
    }
    const double cx = f.layout == "canton" ? x + w / 5.0
                      : f.layout == "v2"   ? x + w * 0.62
                                           : x + w / 2.0;
    const double cy = f.layout == "canton" ? y + h * 2 / 7.0 : y + h / 2.0;
    if (f.symbol == "star") DrawStar(c, cx, cy, h * 0.28, f.symbolColour);
    if (f.symbol == "disc") FillDisc(c, cx, cy, h * 0.22, f.symbolColour);
    if (f.symbol == "bar")
        FillRect(c, x + w / 5, y + h * 2 / 3, x + w * 4 / 5, y + h * 2 / 3 + std::max(1, h / 8),
                 f.symbolColour);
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

bool KitHasFlag(const KitOutput& out, int emblem) {
    const std::vector<FlagRec>* flags = Flags(out);
    return flags && emblem >= 0 && emblem < EMBLEMS && (*flags)[emblem].own;
}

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
    DrawBevel(c, 0, 0, 42, 28, pressed, state == 1 || state == 3 ? 8 : 6);
    DrawFlag(c, (*flags)[emblem], 3 + pressed, 3 + pressed, 36, 22);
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
