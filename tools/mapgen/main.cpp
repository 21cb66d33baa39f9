// mapgen: `mapgen --out DIR [--game FOLDER] [--region N] [--size WxH] [--date YEAR/MONTH]
// [--seed N] [--season auto|desert|summer|winter] [--width D] [--rail PERCENT] [--slot N]`
// generates a map headless as a new battle would (season and climate from the region), writes
// DIR/map_zoom0.png (the whole map at the smallest hexes) and DIR/map_zoom4.png (up to 40 x 40
// hexes from the map's middle at the artists' size), optionally map slot N under DIR/maps, and
// prints the map's table hash. The terrain art comes from the game folder the kit wrote.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/save_container.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_generator.h"
#include "maps/map_hash.h"
#include "maps/region_season.h"
#include "platform/backend/png.h"
#include "platform/paths/paths.h"
#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/random.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"

namespace {

// The settings of one run, preset to the values used for options not given. The year counts from
// 1900, so 44 is 1944, and a slot of -1 means that no map file is written.
struct OptionsRec {
    std::string out, game = "build/game";
    int region = 0, width = 60, height = 40, year = 44, month = 6, seed = 1;
    int season = -1; // -1 from the region
    int riverWidth = 3, rail = 0, slot = -1;
};

int Usage() {
    std::fprintf(
        stderr,
        "usage: mapgen --out DIR [--game FOLDER] [--region 0..250] [--size WxH]\n"
        "              [--date YEAR/MONTH] [--seed N] [--season auto|desert|summer|winter]\n"
        "              [--width 0..9] [--rail 0..100] [--slot 0..99]\n");
    return 2;
}

// Accepts the string only if all of it is a decimal number within lo..hi, and leaves *out alone
// otherwise. "12x" stops at the x and fails; an empty string would pass the *end test, so s[0] is
// tested first.
bool ParseInt(const char* s, int lo, int hi, int* out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (!s[0] || *end || v < lo || v > hi) return false;
    *out = static_cast<int>(v);
    return true;
}

// Arguments are consumed in pairs, so an option at the end without its value fails. A repeated
// option overwrites the earlier one, and only --out is required. On failure the record may be half
// filled, which does no harm as main then only prints the usage.
bool ParseOptions(int argc, char** argv, OptionsRec* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--out") {
            o->out = v;
        } else if (a == "--game") {
            o->game = v;
        } else if (a == "--region") {
            if (!ParseInt(v, 0, BATTLE_REGION_AUTHORED - 1, &o->region)) return false;
        } else if (a == "--size") {
            if (std::sscanf(v, "%dx%d", &o->width, &o->height) != 2) return false;
            if (o->width < MAP_MIN_SIZE || o->width > MAP_MAX_X || o->height < MAP_MIN_SIZE ||
                o->height > MAP_MAX_Y)
                return false;
        } else if (a == "--date") {
            if (std::sscanf(v, "%d/%d", &o->year, &o->month) != 2) return false;
            // A full year is brought to the offset form first: 1944 becomes 44, while 44 stays as
            // it is. The limit of 255 that follows is what fits the uint8_t main casts the year
            // to.
            if (o->year >= 1900) o->year -= 1900;
            if (o->year < 0 || o->year > 255 || o->month < 1 || o->month > 12) return false;
        } else if (a == "--seed") {
            if (!ParseInt(v, 0, 2147483647, &o->seed)) return false;
        } else if (a == "--season") {
            const std::string s = v;
            if (s == "auto")
                o->season = -1;
            else if (s == "desert")
                o->season = SEASON_DESERT;
            else if (s == "summer")
                o->season = SEASON_SUMMER;
            else if (s == "winter")
                o->season = SEASON_WINTER;
            else
                return false;
        } else if (a == "--width") {
            if (!ParseInt(v, 0, 9, &o->riverWidth)) return false;
        } else if (a == "--rail") {
            if (!ParseInt(v, 0, 100, &o->rail)) return false;
        } else if (a == "--slot") {
            if (!ParseInt(v, 0, 99, &o->slot)) return false;
        } else {
            return false;
        }
    }
    return !o->out.empty();
}

// The terrain shape files by file number, read on first use.
struct ArtRec {
    std::string folder;
    std::map<int, std::vector<uint8_t>> files;
    // Opens each file at most once: a missing one is kept as an empty entry, so later hexes do not
    // try it again. The returned pointer stays valid as long as the ArtRec, because entries are
    // never erased and a std::map does not move its elements.
    const uint8_t* File(int n) {
        auto it = files.find(n);
        if (it == files.end()) {
            char name[64];
            std::snprintf(name, sizeof name, "/game data/graphics/ter%02dz4.shp", n);
            std::vector<uint8_t> bytes;
            if (FILE* f = std::fopen((folder + name).c_str(), "rb")) {
                uint8_t buffer[65536];
                size_t got;
                while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                    bytes.insert(bytes.end(), buffer, buffer + got);
                std::fclose(f);
            }
            it = files.emplace(n, std::move(bytes)).first;
            if (!it->second.empty()) VfxRegisterImageBytes(it->second.data(), it->second.size());
        }
        return it->second.size() >= 8 ? it->second.data() : nullptr;
    }
    // The quotient picks the file and the remainder the shape in it: tile 2 * TILES_PER_FILE + 5
    // is shape 5 of ter02z4.shp. A tile that is negative as a 16-bit value, a file that did not
    // load or a shape number past the table's count draws nothing.
    void Draw(VfxPane pane, int tile, int sx, int sy) {
        if (static_cast<int16_t>(tile) < 0) return;
        const uint8_t* table = File(tile / TILES_PER_FILE);
        if (table && tile % TILES_PER_FILE < VfxShapeCount(table))
            VfxDrawShape(pane, table, tile % TILES_PER_FILE, sx, sy);
    }
};

// Pixel steps of the full-size hexes: columns lie 52 apart, rows 44, and odd rows are shifted
// right by 26. The last row is given 56 pixels of height, 12 more than the row step.
constexpr int HEX_W = 52, HEX_R = 44, HEX_S = 26, HEX_SIZE = 56;

// Hexes x0..x1-1, y0..y1-1 drawn layer by layer as the map view draws them.
KitCanvas DrawHexes(ArtRec& art, int x0, int y0, int x1, int y1) {
    // Room for the shifted odd rows and the full last row, plus 4 spare pixels: 40 x 40 hexes need
    // 2110 x 1776.
    const int w = (x1 - x0) * HEX_W + HEX_S + 4, h = (y1 - y0 - 1) * HEX_R + HEX_SIZE + 4;
    KitCanvas c = OpenCanvas(w, h);
    FillRect(c, 0, 0, w, h, PALETTE_BLACK);
    // One call runs a whole layer over all the hexes, so a tile reaching into a neighbouring hex
    // is not covered by that neighbour's lower layers.
    auto each = [&](auto draw) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The shift follows the map's own row number, not the row within the canvas, so a
                // cut-out staggers as the whole map does.
                const int sx = (x - x0) * HEX_W + ((y & 1) ? HEX_S : 0), sy = (y - y0) * HEX_R;
                draw(HexIndex(x, y), sx, sy);
            }
    };
    each([&](int i, int sx, int sy) { art.Draw(c.pane, gTerrain[i], sx, sy); });
    each([&](int i, int sx, int sy) {
        for (int k = 0; k < gEdge[i].count && k < 6; ++k)
            art.Draw(c.pane, gEdge[i].tile[k], sx, sy);
    });
    each([&](int i, int sx, int sy) { art.Draw(c.pane, gRiver[i], sx, sy); });
    each([&](int i, int sx, int sy) { art.Draw(c.pane, gRoad[i], sx, sy); });
    // Paving is drawn in two passes around the fields: hexes without a building get theirs before
    // the field layer, hexes with one after it, so there the paving tile lies on top.
    each([&](int i, int sx, int sy) {
        if (!(gBlock[i].flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)))
            art.Draw(c.pane, gPaved[i], sx, sy);
    });
    each([&](int i, int sx, int sy) { art.Draw(c.pane, gField[i], sx, sy); });
    each([&](int i, int sx, int sy) {
        if (gBlock[i].flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING))
            art.Draw(c.pane, gPaved[i], sx, sy);
    });
    // The caller owns the canvas and must close it with CloseCanvas.
    return c;
}

// A shrinkW of 0 or less writes the canvas at full size. Otherwise single pixels are picked rather
// than blended, since they are palette indices and an average of two would be an unrelated colour.
bool WriteCanvas(const KitCanvas& c, const std::string& path, int shrinkW, int shrinkH) {
    int w = 0, h = 0, pitch = 0;
    const uint8_t* px = VfxWindowPixels(c.window, &w, &h, &pitch);
    if (!px) return false;
    if (shrinkW <= 0) return backend::WritePng8(path.c_str(), px, w, h, pitch, KitPalette());
    // The whole map at the smallest hexes: 11 x 7 pixels a hex, each sampled from the big one.
    std::vector<uint8_t> small(static_cast<size_t>(shrinkW) * shrinkH);
    for (int y = 0; y < shrinkH; ++y)
        for (int x = 0; x < shrinkW; ++x) {
            const int bx = std::min(w - 1, x * HEX_W / 11), by = std::min(h - 1, y * HEX_R / 7);
            small[static_cast<size_t>(y) * shrinkW + x] = px[by * pitch + bx];
        }
    return backend::WritePng8(path.c_str(), small.data(), shrinkW, shrinkH, shrinkW, KitPalette());
}

} // namespace

int main(int argc, char** argv) {
    OptionsRec o;
    if (!ParseOptions(argc, argv, &o)) return Usage();
    std::error_code ec;
    // Makes DIR as well as DIR/maps, which the slot file needs later; folders that already exist
    // are no error.
    std::filesystem::create_directories(o.out + "/maps", ec);
    if (ec) {
        std::fprintf(stderr, "mapgen: cannot make %s\n", o.out.c_str());
        return 1;
    }
    InitGameHeap(40'000'000);
    ResetGeneratorState();
    gRandomClockReseedEnabled = 0;
    SeedRandom(static_cast<uint32_t>(o.seed));
    gMaxX = o.width;
    gMaxY = o.height;
    gScenario.locationId = static_cast<uint16_t>(o.region);
    gScenario.year = static_cast<uint8_t>(o.year);
    gScenario.month = static_cast<uint8_t>(o.month);
    SetSeasonFromRegion(o.region, o.month, 0);
    // Must come after SetSeasonFromRegion to override the season it chose; the climate is still
    // the region's.
    if (o.season >= 0) gSeason = static_cast<uint8_t>(o.season);
    const MapRegionRec& row = RegionMapRow(o.region);
    gWideRiver = row.mapKind == REGION_MAP_RIVER ? 1 : 0;
    gBeach = 0;
    gRiverWidthRequest = static_cast<int16_t>(o.riverWidth);
    SetGeneratorPercent(o.rail);
    GenerateMapForRegion(0);
    const uint64_t hash = HashMapTables();
    ArtRec art{o.game, {}};
    {
        KitCanvas whole = DrawHexes(art, 0, 0, gMaxX, gMaxY);
        const bool ok = WriteCanvas(whole, o.out + "/map_zoom0.png", gMaxX * 11 + 6, gMaxY * 7 + 4);
        CloseCanvas(&whole);
        if (!ok) return 1;
    }
    {
        const int cw = std::min(40, gMaxX), ch = std::min(40, gMaxY);
        // Halving and doubling again rounds the first row down to an even one, so the cut-out
        // starts on an unshifted row: with 62 rows, 22 / 2 = 11 becomes 10.
        const int x0 = (gMaxX - cw) / 2, y0 = (gMaxY - ch) / 2 / 2 * 2;
        KitCanvas part = DrawHexes(art, x0, y0, x0 + cw, y0 + ch);
        const bool ok = WriteCanvas(part, o.out + "/map_zoom4.png", 0, 0);
        CloseCanvas(&part);
        if (!ok) return 1;
    }
    if (o.slot >= 0) {
        // Sends the save below DIR instead of the game folder. The terrain art is unaffected, as
        // ArtRec opens its files by the folder path it was given.
        paths::SetGameRoot(o.out);
        if (!WriteSaveFile(SAVE_KIND_MAP, o.slot, 0, gMapSaveBlockList)) {
            std::fprintf(stderr, "mapgen: %s\n", gSaveFault);
            return 1;
        }
    }
    std::printf("region %d (%s) %dx%d season %d climate %d month %d: hash %016llx\n", o.region,
                gRegionNames[o.region], gMaxX, gMaxY, gSeason, gClimate, o.month,
                static_cast<unsigned long long>(hash));
    return 0;
}
