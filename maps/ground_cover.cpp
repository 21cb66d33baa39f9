// Ground cover passes (see ground_cover.h). The walks start inside the map and stop at its
// border; patches test the hexes they cover so that fields, woods and orchards never lie on
// roads, buildings, bridges, streams, water or marsh.
#include "maps/ground_cover.h"

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

// Lays the natural cover of a generated map in two styles. The scatter passes for grassland,
// pasture, lakes, marshes, rough ground and mud follow drifting random walks and paint hexes as
// they go. The patch passes for fields, woods and orchards draw a centre, then test each hex
// around it before painting. Passes communicate through the hex flags and the gField overlay:
// rough ground keeps fields off, fields keep woods off, and both fields and trees keep orchards
// off, so fields must run before woods, and woods before orchards.
int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

// Excludes the outermost ring of hexes as well as everything off the map, so a walk that reaches
// column 0 or gMaxX - 1 ends there.
bool InsideBorder(int x, int y) {
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

enum WalkPaint { WALK_PAINT_THEN_STEP, WALK_STEP_THEN_PAINT };

// Random walks from points inside the map, each up to `length` steps.
template <class Paint> void RandomWalks(int walks, int length, WalkPaint order, Paint paint) {
    for (int w = 0; w < walks; ++w) {
        // Starts fall in columns 4..gMaxX-5 and rows 4..gMaxY-5, a few hexes clear of the border.
        int16_t x = S16(RandomBelow(S16(gMaxX - 8)) + 4), y = S16(RandomBelow(S16(gMaxY - 8)) + 4);
        const int16_t e = RandomBelow(6);
        for (int steps = 0; InsideBorder(x, y) && steps < length; ++steps) {
            if (order == WALK_PAINT_THEN_STEP) paint(x, y);
            // Each step goes along the walk's fixed heading e or one direction to either side of
            // it, so the trail wanders but keeps drifting one way.
            const int16_t d = WrapDirection(S16(e + RandomBelow(3) - 1));
            StepHexInDirection(d, 1, x, y, &x, &y);
            // The step may have left the interior, so this order tests again before painting; the
            // starting hex itself is not painted before the first step.
            if (order == WALK_STEP_THEN_PAINT && InsideBorder(x, y)) paint(x, y);
        }
    }
}

// Draws one rough family for the season. In summer 366 and 5 are about equally likely; in ordinary
// desert 32 comes up 85 times in 99, otherwise 366.
int16_t RoughFamily() {
    if (gSeason == SEASON_SUMMER) return RandomBelow(99) >= 50 ? 366 : 5;
    if (gSeason == SEASON_WINTER) return 22;
    if (IsRockyDesertRegion(gScenario.locationId)) return 434;
    return RandomBelow(99) < 85 ? 32 : 366;
}

// Puts a tree overlay in gField and adds HEX_TREES to the flags already there. It tests nothing,
// so callers must have ruled out roads, buildings and water. The filled gField entry makes later
// tree lines and patch searches treat the hex as taken.
void PlantTree(int16_t x, int16_t y, int16_t g) {
    HexRec* h = HexAt(x, y);
    SetHexPlane(gField, x, y, OverlayTile(g, true));
    h->obstacleHeight = S16(RandomBelow(22) + 8);
    h->density = S16(RandomBelow(12) + 25);
    h->flags |= HEX_TREES;
}

bool HasAnyOverlay(int16_t x, int16_t y) {
    return GetHexPlane(gRiver, x, y) != TILE_NONE || GetHexPlane(gRoad, x, y) != TILE_NONE ||
           GetHexPlane(gPaved, x, y) != TILE_NONE || GetHexPlane(gField, x, y) != TILE_NONE;
}

constexpr uint32_t kBuiltOrWet = HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_STONE_BUILDING |
                                 HEX_WOOD_BUILDING | HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE |
                                 HEX_STONE_BRIDGE;

// A centre for a patch: drawn until the square is clear; every hundredth try uses up one of
// `budget`, and the search ends with the last candidate when the budget is gone.
void FindPatchCentre(int r, int* used, int budget, int16_t* x, int16_t* y) {
    // The loop always ends: with *used at 3 and a budget of 10, 700 failed tries bring it to 10
    // and the last candidate is returned although its square is not clear. Callers therefore have
    // to test every hex themselves.
    for (int tries = 1;; ++tries) {
        *x = RandomBelow(S16(gMaxX));
        *y = RandomBelow(S16(gMaxY));
        if (tries % 100 == 0) ++*used;
        if (IsSquareClearForFields(*x, *y, S16(r)) || *used >= budget) return;
    }
}

} // namespace

// Cases are settled in order of precedence: savannah or arid first, then winter, then desert
// riversides, then the bare (382) and autumn (516) trees of a temperate summer map. What is left
// reaches the switch, so winter never gets that far.
int16_t TreeGroundType(TreeGroundRule rule) {
    const int month = gScenario.month;
    if (gSavannah == 1 || gArid == 1) return 17;
    if (gSeason == SEASON_WINTER) return month >= 3 && month <= 11 ? 382 : 52;
    if (rule == TREES_RIVERSIDE && gSeason == SEASON_DESERT) return 53;
    // Riverside trees ask the climate where woods and tree lines ask the map's jungle option.
    const bool temperate = rule == TREES_RIVERSIDE ? gClimate != CLIMATE_JUNGLE : gJungleMap == 0;
    if (gSeason == SEASON_SUMMER && temperate) {
        if (month <= 3 || month >= 11) return 382;
        if (month == 10) return 516;
    }
    switch (rule) {
    case TREES_WOODS:
        return gSeason != SEASON_DESERT && gClimate != CLIMATE_JUNGLE ? 17 : 53;
    case TREES_LINE:
        return gJungleMap ? 53 : 17;
    default:
        return 17;
    }
}

// The level is the length of each of the 20 walks, so zero or a negative level paints nothing.
void ScatterGrassland(int16_t g) {
    RandomWalks(20, g, WALK_PAINT_THEN_STEP, PaintGrasslandHex);
}

void PaintPastureHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    const int16_t c = HexLevel(x, y);
    const int month = gScenario.month;
    h->flags = 0;
    h->obstacleHeight = 2;
    h->density = S16(9 + RandomBelow(2));
    h->smoke = 0;
    // Flags and cover are cleared before a ground is chosen. In winter outside months 3 to 10 none
    // is chosen, so the hex keeps its ground and height but still loses these.
    ClearHexCover(x, y, true);
    int16_t g = -1;
    if (gSeason == SEASON_DESERT) {
        g = S16(450 + c);
    } else if (gSeason == SEASON_WINTER) {
        if (month >= 3 && month <= 10) g = S16(484 + c);
    } else {
        // Summer pasture: short grass, meadow or bare earth.
        if (RandomBelow(99) < 40)
            g = S16(484 + c);
        else if (RandomBelow(99) < 70)
            g = S16(500 + c);
        else
            g = S16(450 + c);
    }
    if (g < 0) return;
    SetHexGround(x, y, g);
    // The height is redrawn within the same level: level 2 gives 21 to 23.
    h->height = S16(c * 10 + RandomOneToN(3));
    h->flags = 0;
    h->obstacleHeight = h->density = 0;
}

void ScatterPasture(int16_t g) {
    RandomWalks(20, g, WALK_PAINT_THEN_STEP, PaintPastureHex);
}

void ScatterLakes(int16_t n) {
    RandomWalks(20, n, WALK_STEP_THEN_PAINT, PaintLakeHex);
}

void ScatterMarshes(int16_t n) {
    RandomWalks(20, n, WALK_STEP_THEN_PAINT, PaintMarshHex);
}

void ScatterRoughGround(int16_t h) {
    const int16_t r = RoughFamily();
    // The count sets both the number of walks and their length, so doubling it quadruples the
    // steps: h = 5 gives 5 walks of 20 steps, or 10 walks of 40 on a map without urbanisation.
    const int walks = gGenUrbanisation == 0 ? h * 2 : h;
    RandomWalks(walks, 4 * walks, WALK_PAINT_THEN_STEP, [r](int16_t x, int16_t y) {
        // gGenRoughLevel acts as a percentage per visited hex, so lower levels leave gaps along
        // the trail.
        if (RandomBelow(100) >= gGenRoughLevel) return;
        HexRec* hex = HexAt(x, y);
        if (hex->height < 0) return;
        // A raised hex keeps its level; low ground is levelled at 2 and takes its ground last.
        const bool raised = hex->height > 5;
        if (raised)
            PaintHexByHeight(x, y, r);
        else
            hex->height = 2;
        hex->obstacleHeight = 2;
        hex->density = S16(RandomBelow(3) + 18);
        hex->flags |= HEX_ROUGH;
        if (!raised) SetHexGround(x, y, r);
    });
}

// A mud spot's hex held in columns 1..W-1 and rows 1..H-1, whatever side it left by.
static void PaintMudAt(int16_t x, int16_t y) {
    // Clamping is needed because ScatterMud tests the border once per round but then moves twice
    // and paints neighbours as well.
    x = S16(x < 1 ? 1 : (x > gMaxX - 1 ? gMaxX - 1 : x));
    y = S16(y < 1 ? 1 : (y > gMaxY - 1 ? gMaxY - 1 : y));
    PaintMudOrEarthHex(x, y);
}

void ScatterMud(int16_t n) {
    if (n <= 0) return;
    // Maps taller than 100 rows get longer walks: n = 20 on 200 rows gives 10 + 5 = 15 rounds.
    const int length = gMaxY > 100 ? n / 2 + (gMaxY - 100) / 20 : n / 2;
    for (int w = 0; w < 20; ++w) {
        int16_t x = S16(RandomBelow(S16(gMaxX - 8)) + 4), y = S16(RandomBelow(S16(gMaxY - 8)) + 4);
        const int16_t e = RandomBelow(6);
        for (int steps = 0; InsideBorder(x, y) && steps < length; ++steps) {
            PaintMudAt(x, y);
            StepHexInDirection(WrapDirection(S16(e + RandomBelow(3) - 1)), 1, x, y, &x, &y);
            PaintMudAt(x, y);
            const int16_t d = RandomBelow(6);
            StepHexInDirection(d, 1, x, y, &x, &y);
            PaintMudAt(x, y);
            int16_t dk = d;
            for (int k = 1; k <= 5; ++k) {
                // The growing stride picks neighbours unevenly and may repeat one: d = 2 gives
                // directions 3, 5, 0, 4, 0. This makes irregular blots rather than full rings.
                dk = S16(dk + k > 5 ? 0 : dk + k);
                int16_t nx = x, ny = y;
                StepHexInDirection(dk, 1, x, y, &nx, &ny);
                PaintMudAt(nx, ny);
            }
        }
    }
}

// Tests the square of radius r plus a margin of one hex, so r = 4 covers 11 x 11. Hexes off the
// map or in row or column 0 are skipped and count as clear. Roads and hex flags are not looked at
// here; the patch loops test those.
bool IsSquareClearForFields(int16_t x, int16_t y, int16_t r) {
    for (int i = x - (r + 1); i <= x + r + 1; ++i) {
        for (int j = y - (r + 1); j <= y + r + 1; ++j) {
            if (i < 1 || i >= gMaxX || j < 1 || j >= gMaxY) continue;
            if (HexAt(i, j)->height < 0 || gTownMask[HexIndex(i, j)] ||
                GetHexPlane(gField, i, j) != TILE_NONE)
                return false;
        }
    }
    return true;
}

void LayTreeLine(int16_t x, int16_t y, int16_t d) {
    const int16_t v = TreeGroundType(TREES_LINE);
    int count = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        // Stepping comes before planting, so the starting hex gets no tree. The line ends at the
        // first hex that is at the border, below height 0, overlaid, built on or wet; since trees
        // are overlays, it also ends on meeting another tree line.
        StepHexInDirection(d, 1, x, y, &x, &y);
        if (!InsideBorder(x, y) || HexAt(x, y)->height < 0 || HasAnyOverlay(x, y)) return;
        if (HexAt(x, y)->flags & kBuiltOrWet) return;
        ++count;
        if (RandomBelow(99) < 75) PlantTree(x, y, v);
        // After every ten hexes the line bends by one direction to either side, whether or not all
        // ten got a tree.
        if (count == 10) {
            count = 0;
            d = WrapDirection(S16(RandomBelow(99) < 50 ? d + 1 : d - 1));
        }
    }
}

void AddFieldEdgeTrees(int16_t x, int16_t y, int16_t u) {
    // With tree level 2, t is 4, so each line in the first table has a 40% chance and each in the
    // second 50%. The first table becomes certain at level 5, the second at level 4.
    const int t = 2 * gGenTreeLevel;
    struct LineRec {
        int dx, dy;
        int16_t d;
    };
    // Offsets are multiplied by u, placing the starts at the patch's corners and at the middles of
    // its left and right sides; d is the direction the line sets out in.
    static constexpr LineRec kTens[] = {{-1, -1, 4}, {1, -1, 5}, {-1, 0, 3},
                                        {1, 0, 0},   {1, 1, 1},  {-1, 1, 2}};
    static constexpr LineRec kEights[] = {{-1, -1, 0}, {-1, 1, 0}};
    for (const LineRec& l : kTens)
        if (RandomBelow(10) < t) LayTreeLine(S16(x + l.dx * u), S16(y + l.dy * u), l.d);
    for (const LineRec& l : kEights)
        if (RandomBelow(8) < t) LayTreeLine(S16(x + l.dx * u), S16(y + l.dy * u), l.d);
}

void ScatterFields(int16_t a) {
    if (gScenario.locationId == 240) return;
    const int month = gScenario.month;
    int16_t e = 9, f = 12;
    if (month >= 8 && month <= 10 && RandomBelow(99) < 67) e = 55;
    // Later assignments override earlier ones: in October on a map without the jungle option,
    // tilled ground (301) replaces any wheat (55) drawn above.
    if (gJungleMap == 0 && (month < 5 || month > 9)) e = 301;
    if (gSeason == SEASON_SUMMER && gJungleMap == 0 && (month < 4 || month > 10)) f = 399;
    if (gClimate == CLIMATE_JUNGLE) e = gJungleFieldsRequest == 1 ? 9 : 230;
    // The number of patches to lay: 9 to 20 at field level 0, and 8 to 12 at level 10, before the
    // seasonal halving and doubling below.
    int o = gFieldLevel == 0 ? RandomOneToN(12) + 8
                             : RandomOneToN(S16(gFieldLevel / 2)) + gFieldLevel / 2 + 2;
    bool skipGrowth = false;
    if (gSeason == SEASON_WINTER) {
        if (month >= 3 && month <= 11) {
            if (RandomBelow(99) < 40)
                f = 153, e = 31;
            else
                f = 399, e = 415;
        } else {
            f = 153, e = 317;
            skipGrowth = month <= 2;
        }
        o /= 2;
    }
    if (!skipGrowth && (month > 3 || gSeason == SEASON_DESERT)) o *= 2;
    // Desert maps get no fields, but they leave only after the draws above, so moving this test up
    // would shift the random sequence for the passes that follow.
    if (gSeason == SEASON_DESERT) return;
    // Patches are still laid, but as grass. Neither value matches a crop-change test below, so e
    // stays the same for the whole pass.
    if (gNoFieldsRequest == 1) e = f = gSeason == SEASON_WINTER ? 153 : 12;
    int sum = 0;
    bool cropChange = false;
    while (sum < o) {
        int16_t u = S16(RandomOneToN(2) + 2);
        int16_t x = 0, y = 0;
        FindPatchCentre(u, &sum, o, &x, &y);
        ++sum;
        const bool grassland = RandomBelow(100) < a;
        if (!grassland) {
            // The previous field was switched to green crops (9), so this one may draw a seasonal
            // crop again. If no draw succeeds outside the jungle climate, e stays 9 for the rest
            // of the pass, because 9 never triggers another change.
            if (cropChange) {
                if (month >= 7 && month <= 10 && RandomOneToN(4) == 2)
                    e = 55;
                else if (month == 3)
                    e = 301;
                else if (month >= 4 && month <= 6 && RandomOneToN(8) == 2)
                    e = 301;
                else if (month >= 8 && month <= 10 && RandomOneToN(8) == 2)
                    e = 301;
                if (gClimate == CLIMATE_JUNGLE) e = gJungleFieldsRequest == 1 ? 9 : 230;
                cropChange = false;
            }
            if ((e == 55 && month >= 7 && month <= 10 && RandomOneToN(4) == 2) ||
                (e == 301 && month >= 4 && month <= 6 && RandomOneToN(8) == 2) ||
                (e == 301 && month >= 8 && month <= 10 && RandomOneToN(8) == 2) ||
                (e == 230 && RandomOneToN(3) == 1)) {
                e = 9;
                cropChange = true;
            }
        }
        if (grassland)
            u = S16(u + RandomBelow(S16(u + 1)));
        else if (gGenTreeLevel > 0)
            AddFieldEdgeTrees(x, y, u);
        for (int i = x - u; i <= x + u; ++i) {
            for (int j = y - u; j <= y + u; ++j) {
                if (!InsideBorder(i, j)) continue;
                HexRec* h = HexAt(i, j);
                if (h->height < 0) continue;
                // The random extra hex of distance frays grassland into a rough disc, while crop
                // fields keep their full square, 7 x 7 for u = 3.
                if (grassland && HexDistance(S16(i), S16(j), x, y) + RandomBelow(2) > u) continue;
                if (h->flags & (kBuiltOrWet | HEX_IMPASSABLE | HEX_ROUGH)) continue;
                if (GetHexPlane(gTerId, i, j) == GROUND_THICK_ICE) continue;
                if (GetHexPlane(gRoad, i, j) != TILE_NONE || GetHexPlane(gPaved, i, j) != TILE_NONE)
                    continue;
                if (grassland) {
                    PaintGrasslandHex(S16(i), S16(j));
                    PaintGrassHex(S16(i), S16(j));
                } else {
                    PaintHexByTerrainCode(e, S16(i), S16(j));
                    // This replaces all the hex's flags. HEX_FIELD is what later keeps woods and
                    // orchards off; with f at 153 the hex is left without this mark.
                    if (f != 153) h->flags = HEX_FIELD;
                }
            }
        }
    }
}

void PaintWoodPatch(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0 || GetHexPlane(gRiver, x, y) != TILE_NONE) return;
    if (h->flags & (HEX_ROAD | HEX_PAVED_ROAD)) return;
    const int16_t c = HexLevel(x, y);
    const int month = gScenario.month;
    int16_t g = -1;
    // Forest floor (518) or red earth (534) is laid only for these climates and seasons; otherwise
    // the hex keeps its ground, flags and height and can still take a tree.
    if (gArid == 0 && gClimate <= 2) {
        if (gSeason == SEASON_SUMMER || (gSeason == SEASON_WINTER && month >= 3)) g = S16(518 + c);
    } else if (gArid == 0 && gSeason == SEASON_SUMMER && gClimate == CLIMATE_JUNGLE) {
        g = S16(534 + c);
    }
    if (g < 0) return;
    SetHexGround(x, y, g);
    h->flags = 0;
    h->height = S16(c * 10 + 1);
}

void ScatterWoods(int16_t t) {
    const int16_t c = TreeGroundType(TREES_WOODS);
    int count = t;
    if (gSeason != SEASON_DESERT) {
        // Outside the desert t = 3 gives 12 to 36 woods, and twice that without urbanisation.
        count = 2 * t * (RandomOneToN(3) + RandomOneToN(3));
        if (gGenUrbanisation == 0) count *= 2;
    }
    int draws = 0;
    for (int w = 0; w < count; ++w) {
        int16_t x = 0, y = 0;
        do {
            // Centres snap to the middle of a 10 x 10 sector: a draw of 37 becomes 35.
            x = S16((RandomBelow(S16(gMaxX)) / 10) * 10 + 5);
            y = S16((RandomBelow(S16(gMaxY)) / 10) * 10 + 5);
        } while ((HexAt(x, y)->flags & HEX_TREES) && ++draws < 1001);
        const int s = RandomOneToN(4), v = s + 4;
        for (int i = x - v; i <= x + v; ++i) {
            for (int j = y - v; j <= y + v; ++j) {
                if (!InsideBorder(i, j)) continue;
                if (HexDistance(S16(i), S16(j), x, y) + RandomBelow(3) > v) continue;
                if (HasAnyOverlay(S16(i), S16(j))) continue;
                HexRec* h = HexAt(i, j);
                if (h->flags & (kBuiltOrWet | HEX_FIELD | HEX_PAVED)) continue;
                if (GetHexPlane(gTerId, i, j) == GROUND_THICK_ICE) continue;
                // Leaves 3 in s + 5 hexes bare, so small woods (s = 1) are half open and the
                // largest (s = 4) one third.
                if (RandomBelow(S16(s + 5)) <= 2) continue;
                PaintWoodPatch(S16(i), S16(j));
                // Trees must come after PaintWoodPatch, which clears the flags and would wipe out
                // HEX_TREES.
                PlantTree(S16(i), S16(j), c);
            }
        }
    }
}

void ScatterOrchards(int16_t a) {
    if (a < 1) return;
    const int orchards = RandomOneToN(a) + 2;
    const int month = gScenario.month;
    int16_t g = 262;
    if (gSavannah == 0 && gArid == 0) {
        if (gSeason == SEASON_WINTER)
            g = 263;
        else if (gSeason == SEASON_SUMMER && gJungleMap == 0)
            g = month < 4 || month > 10 ? 263 : (month == 10 ? 517 : 262);
    }
    int used = 0;
    while (used < orchards) {
        const int d = RandomOneToN(2);
        int16_t x = 0, y = 0;
        FindPatchCentre(d + 2, &used, orchards, &x, &y);
        ++used;
        // The orchard's radius runs from d + 2 to 2d + 4, so for d = 2 it is 4 to 8. It can
        // outgrow the square that was checked, hence the tests on each hex.
        const int h = RandomBelow(S16(d + 3)) + d + 2;
        for (int i = x - h; i <= x + h; ++i) {
            for (int j = y - h; j <= y + h; ++j) {
                if (!InsideBorder(i, j)) continue;
                HexRec* hex = HexAt(i, j);
                if (hex->height < 0) continue;
                if (HexDistance(S16(i), S16(j), x, y) + RandomBelow(2) > h) continue;
                if (hex->flags & (kBuiltOrWet | HEX_FIELD | HEX_TREES | HEX_PAVED)) continue;
                if (GetHexPlane(gTerId, i, j) == GROUND_THICK_ICE) continue;
                if (GetHexPlane(gRoad, i, j) != TILE_NONE || GetHexPlane(gPaved, i, j) != TILE_NONE)
                    continue;
                SetHexPlane(gField, i, j, OverlayTile(g, false));
                hex->obstacleHeight = 6;
                hex->density = S16(RandomBelow(5) + 26);
                hex->flags |= HEX_TREES;
            }
        }
    }
}
