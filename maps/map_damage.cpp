// Scatter and damage passes (see map_damage.h). Inner hexes are scanned column by column.
#include "maps/map_damage.h"

#include "battle/hex_utilities.h"
#include "battle/map_effects.h"
#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_cover.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "shell/effect_object_index.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

// Adds trees, rough ground, hedgerows, embankments and destruction to the map held in the hex
// records and planes. ApplyMapDamage lays roadside cover first and then runs the passes
// gTerModCode selects; ScatterRiversideCover is a separate entry that terraces the banks and ends
// with the slope pass. Passes mostly visit a hex and alter its neighbours in place, so later hexes
// in the scan see earlier changes, and the outcome depends on scan order and on the order of
// random draws. Levelling wipes a hex's flags and cover, so it has to come before painting or
// planting.
int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

// Leaves out the outermost rows and columns, so one step from a visited hex is still on the map.
// With gMaxX at 100, x runs from 1 to 98.
template <class F> void ForInnerHexes(F f) {
    for (int16_t x = 1; x <= gMaxX - 2; ++x)
        for (int16_t y = 1; y <= gMaxY - 2; ++y) f(x, y);
}

// Callers draw this once per pass, so all rough hexes of that pass share one ground. The slopes
// argument matters only in the last case, where it swaps 5 for 32.
int16_t RiversideRough(bool slopes) {
    if (gSeason == SEASON_SUMMER) return RandomBelow(99) < 50 ? 5 : 366;
    if (gSeason == SEASON_WINTER) return 22;
    if (IsRockyDesertRegion(gScenario.locationId)) return 434;
    return RandomBelow(99) < 50 ? (slopes ? 32 : 5) : 366;
}

// Brings a hex to level j: ground gGroundType + j and height 10 * j, so j = 2 gives height 20. All
// flags are lost, so set new ones afterwards.
void FlattenHex(int16_t x, int16_t y, int j) {
    HexRec* h = HexAt(x, y);
    SetHexGround(x, y, S16(gGroundType + j));
    h->flags = 0;
    h->smoke = 0;
    SetHexPlane(gSmoke, x, y, -1);
    ClearHexCover(x, y, true);
    h->obstacleHeight = 0;
    h->height = S16(10 * j);
}

void PaintSwampHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    // Leaves hexes already below zero alone, so a second call changes nothing. The new height of
    // -2 also makes PlantTreesOnHex refuse the hex.
    if (h->height < 0) return;
    SetHexGround(x, y, GROUND_SWAMP);
    SetHexPlane(gRiver, x, y, TILE_NONE);
    h->height = -2;
    h->obstacleHeight = 2;
    h->flags |= HEX_SWAMP;
}

// Strictly below, so Chance(20) hits on 1 to 19. Zero or a negative value never hits, which lets
// callers subtract from a setting without clamping it.
bool Chance(int below) {
    return RandomOneToN(100) < below;
}

struct CoverGroundsRec {
    int16_t tree, rough;
};

// The first matching case wins, so the order matters: savannah overrides season and month. The
// desert case draws a random rough ground, so call it once per pass to keep that ground uniform.
CoverGroundsRec CoverGrounds() {
    const int month = gScenario.month;
    if (gSavannah == 1) return {17, 5};
    if (gSeason == SEASON_WINTER && gArid == 0 && month >= 3 && month <= 11) return {382, 22};
    // An arid winter outside December to February takes the last rows' grounds.
    if (gSeason == SEASON_WINTER && (month == 12 || month <= 2)) return {52, 22};
    if (gSeason == SEASON_SUMMER && gArid == 0 && gClimate != 3 && (month <= 3 || month >= 11))
        return {382, 5};
    // October in climate 0 gives 516; in a climate above 3 it falls through to 17.
    if (gSeason == SEASON_SUMMER && gArid == 0 && gClimate < 3 && month == 10) return {516, 5};
    if (gSeason == SEASON_DESERT) {
        if (IsRockyDesertRegion(gScenario.locationId)) return {53, 434};
        return {53, S16(RandomBelow(99) < 50 ? 32 : 366)};
    }
    if (gClimate == 3) return {53, 5};
    return {17, 5};
}

// Obstacle height is replaced by 8 to 29 rather than added to, so trees planted on rough ground
// override its height while both flags stay. A densityBase of 25 gives 25 to 36.
void PlantTree(int16_t x, int16_t y, int16_t g, int densityBase) {
    HexRec* h = HexAt(x, y);
    SetHexPlane(gField, x, y, OverlayTile(g, true));
    h->obstacleHeight = S16(8 + RandomBelow(22));
    h->density = S16(densityBase + RandomBelow(12));
    h->flags |= HEX_TREES;
}

bool IsLevelFieldGround(int16_t g) {
    return g == 9 || g == 31 || g == 55 || g == 26 || g == 301 || g == 317 || g == 415;
}

// Hedgerows and trenches block as well, since they lie in gRiver. Buildings are not tested;
// AddRoadsideCover does that itself.
bool BlockedForCover(int16_t x, int16_t y) {
    if (IsHexOnMapBorder(x, y)) return true;
    if (GetHexPlane(gRoad, x, y) != TILE_NONE || GetHexPlane(gPaved, x, y) != TILE_NONE ||
        GetHexPlane(gRiver, x, y) != TILE_NONE)
        return true;
    return (HexAt(x, y)->flags & (HEX_WATER | HEX_STREAM | HEX_SWAMP)) != 0;
}

// A hex a new hedgerow may take; the field pass also keeps off the fields themselves.
bool FreeForHedge(int16_t x, int16_t y, bool besideFields) {
    if (IsHexOnMapBorder(x, y)) return false;
    const HexRec* h = HexAt(x, y);
    if (h->height < 0) return false;
    constexpr uint32_t kNo = HEX_ROAD | HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_PAVED_ROAD |
                             HEX_PAVED | HEX_RAILWAY | HEX_TRAMLINE | HEX_WATER | HEX_STREAM |
                             HEX_SWAMP;
    if (besideFields && (h->flags & HEX_FIELD)) return false;
    // An empty gRiver also keeps new marks off existing hedgerows and trenches.
    return (h->flags & kNo) == 0 && gTownMask[HexIndex(x, y)] == 0 &&
           GetHexPlane(gRiver, x, y) == TILE_NONE;
}

} // namespace

void PlantTreesOnHex(int16_t x, int16_t y) {
    const HexRec* h = HexAt(x, y);
    if (h->flags & (HEX_WATER | HEX_STREAM)) return;
    if (h->height < 0) return;
    PlantTree(x, y, TreeGroundType(TREES_RIVERSIDE), 25);
}

void RoughenSteepSlopes() {
    const int16_t r = RiversideRough(true);
    ForInnerHexes([r](int16_t x, int16_t y) {
        HexRec* h = HexAt(x, y);
        if (h->height <= 0) return;
        bool steep = false;
        for (int16_t k = 0; k < 6; ++k) {
            int16_t nx = x, ny = y;
            StepHexInDirection(k, 1, x, y, &nx, &ny);
            if (IsHexOnMapBorder(nx, ny)) continue;
            HexRec* n = HexAt(nx, ny);
            const int diff = n->height - h->height;
            // A step of 11 or more roughens the neighbour; 16 or more also makes this hex steep.
            // From height 30, a neighbour at 18 is only roughened, while one at 10 does both.
            if ((diff >= 11 || diff <= -11) && n->height >= 1) {
                PaintHexByHeight(nx, ny, r);
                // Added, not set, so a neighbour reached from several steep hexes grows with each.
                n->obstacleHeight = S16(n->obstacleHeight + RandomOneToN(2));
                n->density = S16(17 + RandomBelow(4));
                n->flags |= HEX_ROUGH;
                const int now = n->height - h->height;
                if ((now >= 16 || now <= -16) && n->height >= 4) steep = true;
            }
        }
        if (!steep) return;
        // Steep hexes mostly get ground 52. Each fifth row, the rows near the top and bottom edge
        // and about one hex in ten elsewhere take the rough ground, which breaks up long faces.
        if (y % 5 != 0 && RandomBelow(100) <= 90 && y >= 3 && y <= gMaxY - 3) {
            PaintTerrainOnHex(x, y, 52);
        } else {
            PaintHexByHeight(x, y, r);
            h->obstacleHeight = S16(h->obstacleHeight + RandomOneToN(2));
            h->density = S16(17 + RandomBelow(4));
            h->flags |= HEX_ROUGH;
        }
    });
}

void ScatterRiversideCover() {
    const int T = gRiverTrees, M = gRiverMarsh, D = gRiverMud;
    // A setting of 130 counts as 40.
    const int R = gRiverRough > 100 ? gRiverRough - 90 : gRiverRough;
    const int16_t r = RiversideRough(false);
    const bool wide = gWideRiver == 1 || gBeach == 1;
    ForInnerHexes([&](int16_t x, int16_t y) {
        if ((HexAt(x, y)->flags & (HEX_WATER | HEX_STREAM)) == 0) return;
        // k is the distance along each of the six directions, so one water hex reaches spokes, not
        // full rings. Distances 5 and 6 are used only for a wide river or a beach.
        for (int k = 1; k <= 6; ++k) {
            if (k >= 5 && !wide) break;
            for (int16_t d = 0; d < 6; ++d) {
                int16_t nx = x, ny = y;
                StepHexInDirection(d, S16(k), x, y, &nx, &ny);
                if (IsHexOnMapBorder(nx, ny)) continue;
                const int h = HexAt(nx, ny)->height;
                if (k <= 2) {
                    // Low hexes are left alone, streams at -2 among them. A hex levelled to 0 also
                    // fails this test when another water hex reaches it, unless painting raised it
                    // again.
                    if (h <= 5) continue;
                    FlattenHex(nx, ny, 0);
                    // Each chance is rolled only if the one before failed: with D and M both 20,
                    // mud gets 19 in 100 and swamp 19 in 100 of the remaining 81, about 15.
                    if (Chance(D))
                        PaintMudOrEarthHex(nx, ny);
                    else if (Chance(M))
                        PaintSwampHex(nx, ny);
                    else if (Chance(R))
                        PaintHexByHeight(nx, ny, r);
                } else if (k == 3) {
                    // Heights climb away from the water: 0 at distances 1 and 2, then 0 or 10, 10
                    // or 20, 20, and 20 or 30.
                    if (h <= 10) continue;
                    if (RandomOneToN(2) == 1) {
                        FlattenHex(nx, ny, 0);
                        if (Chance(D - 5))
                            PaintMudOrEarthHex(nx, ny);
                        else if (Chance(M - 5))
                            PaintSwampHex(nx, ny);
                        else if (Chance(R - 5))
                            PaintHexByHeight(nx, ny, r);
                    } else {
                        FlattenHex(nx, ny, 1);
                        if (Chance(D - 5))
                            PaintMudOrEarthHex(nx, ny);
                        else if (Chance(R - 5))
                            PaintHexByHeight(nx, ny, r);
                    }
                } else if (k == 4) {
                    if (h <= 10) continue;
                    if (h <= 20 || RandomOneToN(3) == 1) {
                        FlattenHex(nx, ny, 1);
                        if (Chance(D - 10))
                            PaintMudOrEarthHex(nx, ny);
                        else if (Chance(R - 10))
                            PaintHexByHeight(nx, ny, r);
                    } else {
                        FlattenHex(nx, ny, 2);
                        if (Chance(D - 15))
                            PaintMudOrEarthHex(nx, ny);
                        else if (Chance(R - 15))
                            PaintHexByHeight(nx, ny, r);
                    }
                } else if (k == 5) {
                    if (h <= 20) continue;
                    FlattenHex(nx, ny, 2);
                    if (Chance(RandomOneToN(3) == 1 ? R - 15 : R - 25)) PaintHexByHeight(nx, ny, r);
                } else {
                    if (h <= 20) continue;
                    FlattenHex(nx, ny, RandomOneToN(5) == 1 ? 2 : 3);
                    if (Chance(T - 5)) PlantTreesOnHex(nx, ny);
                    // Trees were already rolled at the lower chance, so the common roll below is
                    // skipped.
                    continue;
                }
                if (Chance(T)) PlantTreesOnHex(nx, ny);
            }
        }
    });
    // Runs last because it judges the steps the terracing leaves, and because a later FlattenHex
    // would wipe its HEX_ROUGH flags.
    RoughenSteepSlopes();
}

void AddFieldBoundaries(int16_t mode) {
    const CoverGroundsRec g = CoverGrounds();
    // p is the chance of rough ground in 100, q that of a tree in 99. Modes 3 and 4 share the last
    // values, though mode 4 only levels and never uses them.
    const int p = mode == 1 ? 100 : (mode == 2 ? 30 : 10);
    const int q = mode == 1 ? 80 : (mode == 2 ? 60 : 66);
    ForInnerHexes([&](int16_t x, int16_t y) {
        if (!IsLevelFieldGround(GetHexPlane(gTerId, x, y))) return;
        for (int16_t k = 0; k < 6; ++k) {
            int16_t nx = x, ny = y;
            StepHexInDirection(k, 1, x, y, &nx, &ny);
            if (IsLevelFieldGround(GetHexPlane(gTerId, nx, ny)) || BlockedForCover(nx, ny))
                continue;
            HexRec* n = HexAt(nx, ny);
            // Nine times in ten a low neighbour is raised to height 10, after which it no longer
            // passes this test, so cover added now survives a visit from the next field hex.
            if (mode != 3 && n->height < 10 && RandomBelow(20) < 18) FlattenHex(nx, ny, 1);
            if (mode == 4) continue;
            if (RandomBelow(99) < 96 && RandomBelow(100) < p) {
                PaintHexByHeight(nx, ny, g.rough);
                n->obstacleHeight = S16(n->obstacleHeight + RandomOneToN(2) + 1);
                n->density = 20;
                n->flags |= HEX_ROUGH;
            }
            if (RandomBelow(99) < q) PlantTree(nx, ny, g.tree, 28);
        }
    });
}

// The hedgerow passes: the free neighbours of every hex `grows` accepts are marked, the marks
// thinned (more often beside roads), and every marked hex made a hedgerow and re-tiled.
template <class Grows> static void GrowHedgerows(bool besideFields, Grows grows) {
    static uint8_t mark[MAP_HEX_COUNT];
    // Rebuilt at every call, so the static buffer carries nothing over. Existing hedgerows start
    // out marked and are laid again with the new ones.
    for (int i = 0; i < MAP_HEX_COUNT; ++i) mark[i] = (gBlock[i].flags & HEX_HEDGEROW) ? 1 : 0;
    ForInnerHexes([&](int16_t x, int16_t y) {
        // Marking is kept apart from laying because LayFeatureHex replaces a hex's flags, which
        // would change what this test sees later in the scan.
        if (!grows(HexAt(x, y)->flags)) return;
        for (int16_t k = 0; k < 6; ++k) {
            int16_t nx = x, ny = y;
            StepHexInDirection(k, 1, x, y, &nx, &ny);
            if (FreeForHedge(nx, ny, besideFields)) mark[HexIndex(nx, ny)] = 1;
        }
    });
    ForInnerHexes([](int16_t x, int16_t y) {
        if (!mark[HexIndex(x, y)]) return;
        int c = (HexAt(x, y)->flags & HEX_PAVED_ROAD) ? 3 : 1;
        for (int16_t k = 0; k < 6 && c == 1; ++k) {
            int16_t nx = x, ny = y;
            StepHexInDirection(k, 1, x, y, &nx, &ny);
            if (HexAt(nx, ny)->flags & HEX_ROAD) c = 3;
        }
        // Removes about 1 mark in 100, or 3 beside roads. An existing hedgerow that loses its mark
        // stays on the map; it is merely not laid again.
        if (RandomBelow(99) < c) mark[HexIndex(x, y)] = 0;
    });
    ForInnerHexes([](int16_t x, int16_t y) {
        if (mark[HexIndex(x, y)]) LayFeatureHex(FEATURE_HEDGEROW, x, y);
    });
    // Tiles are chosen only once the last hedgerow is down, since each choice depends on all six
    // neighbours.
    ForInnerHexes([](int16_t x, int16_t y) {
        if (!HexHasFeature(FEATURE_HEDGEROW, x, y)) return;
        const uint16_t t = ChooseHedgeTile(x, y, nullptr);
        if (t != TILE_NONE) SetHexPlane(gRiver, x, y, t);
    });
}

void AddFieldHedgerows() {
    // Hedgerows take the non-field neighbours of field hexes, so the fields keep their area.
    GrowHedgerows(true, [](uint32_t flags) { return (flags & HEX_FIELD) != 0; });
}

void AddRoadsideHedgerows(uint8_t alongPaved, uint8_t alongRoads) {
    // Passing false lets a hedgerow take a field hex beside the road; laying it then drops the
    // HEX_FIELD flag.
    GrowHedgerows(false, [=](uint32_t flags) {
        return (alongRoads && (flags & HEX_ROAD)) || (alongPaved && (flags & HEX_PAVED_ROAD));
    });
}

void AddRoadsideCover() {
    // A request of 255 switches roadside cover off, hedgerows included.
    if (gMapDamageRequest == 255) return;
    const CoverGroundsRec g = CoverGrounds();
    if (gRoadCode == 1) {
        // One time in six only HEX_ROAD hexes get hedgerows, otherwise paved roads do too. Road
        // code 1 adds no other cover.
        if (RandomBelow(30) < 5)
            AddRoadsideHedgerows(0, 1);
        else
            AddRoadsideHedgerows(1, 1);
        return;
    }
    ForInnerHexes([&](int16_t x, int16_t y) {
        if ((HexAt(x, y)->flags & (HEX_PAVED_ROAD | HEX_ROAD)) == 0) return;
        for (int16_t k = 0; k < 6; ++k) {
            int16_t nx = x, ny = y;
            StepHexInDirection(k, 1, x, y, &nx, &ny);
            if (BlockedForCover(nx, ny)) continue;
            HexRec* n = HexAt(nx, ny);
            if (n->flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_PAVED)) continue;
            // Road code 2 gets trees without rough ground.
            if (gRoadCode != 2 && RandomBelow(99) < 96) {
                PaintHexByHeight(nx, ny, g.rough);
                n->obstacleHeight = S16(n->obstacleHeight + RandomOneToN(2) + 1);
                n->density = S16(17 + RandomBelow(4));
                n->flags |= HEX_ROUGH;
            }
            // Outside road code 0 the chance is drawn anew for each neighbour, so sparse and dense
            // spots mix along one road.
            const int p = gRoadCode == 0 ? 20 : (RandomBelow(99) > 50 ? 15 : 75);
            if (RandomBelow(99) < p) PlantTree(nx, ny, g.tree, 28);
        }
    });
}

void RaiseRoadEmbankments(int16_t mode) {
    if (mode != 0 && mode != 1) return;
    ForInnerHexes([mode](int16_t x, int16_t y) {
        HexRec* h = HexAt(x, y);
        if (mode == 1 && (h->flags & HEX_PAVED_ROAD) == 0) return;
        // gPaved holds building tiles too, so a tile there counts as road only on a hex without a
        // building flag.
        const bool road = (h->flags & (HEX_PAVED_ROAD | HEX_ROAD)) ||
                          GetHexPlane(gRoad, x, y) != TILE_NONE ||
                          (GetHexPlane(gPaved, x, y) < TILE_COVERED &&
                           (h->flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) == 0);
        // The new height of 5 is still within 0 to 9, so running the pass twice would add to the
        // obstacle height twice.
        if (!road || h->height < 0 || h->height > 9) return;
        SetHexGround(x, y, S16(gGroundType + 1));
        h->obstacleHeight = S16(h->obstacleHeight + 5);
        h->height = 5;
    });
}

void ScatterFeatureDamage(int16_t passes, int16_t from, int16_t to) {
    if (passes == 0) return;
    const bool banded =
        from != 0 && to != 0 && static_cast<uint16_t>(to) > static_cast<uint16_t>(from);
    const bool early = gScenario.year != 0 && gScenario.year < 30;
    // Years 1 to 29 get two extra passes, and below every structure hex is hit in every pass. Year
    // 0 does not count as early.
    if (early) passes = S16(passes + 2);
    constexpr uint32_t kStructures = HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_ROAD |
                                     HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE |
                                     HEX_TREES;
    BeginEffectObjectIndex();
    for (int p = 0; p < passes; ++p) {
        for (int16_t x = 0; x < gMaxX; ++x) {
            // Inside the band a draw of 61 to 98 hits, 38 in 99; elsewhere 81 to 98, 18 in 99. The
            // scan includes the border hexes.
            const int threshold = banded && x >= from && x <= to ? 60 : 80;
            for (int16_t y = 0; y < gMaxY; ++y) {
                if (HexAt(x, y)->flags & kStructures) {
                    if (early || RandomBelow(99) > 95) DestroyHexStructure(x, y, 99);
                }
                if (RandomBelow(99) > threshold && (HexAt(x, y)->flags & HEX_WATER) == 0)
                    DestroyHexStructure(x, y, S16(5 + RandomBelow(5)));
            }
        }
    }
    // Closes the index opened before the loops; the early return for zero passes comes before the
    // opening, so the two stay paired.
    EndEffectObjectIndex();
}

void ApplyMapDamage() {
    if (gRoadCode != 0 || gMapDamageRequest > 0) AddRoadsideCover();
    switch (gTerModCode) {
    case 1:
        // Boundaries go first: hedgerow tiles in gRiver would make BlockedForCover reject those
        // hexes.
        AddFieldBoundaries(1);
        AddFieldHedgerows();
        break;
    case 2:
        AddFieldBoundaries(4);
        break;
    case 3:
        AddFieldBoundaries(3);
        break;
    case 4:
        AddFieldBoundaries(2);
        break;
    case 5: {
        const int a = RandomOneToN(4);
        // Embankments come in 13 of 16 cases: 1/4 from the first roll plus 3/4 * 3/4 from the
        // second.
        if (a == 4 || RandomOneToN(4) < 4) RaiseRoadEmbankments(1);
        if (RandomOneToN(4) == 4) AddFieldBoundaries(3);
        break;
    }
    case 6:
        if (RandomOneToN(5) >= 4) AddFieldBoundaries(3);
        break;
    case 7:
        // Concentrates the damage on the middle fifth of the columns: with gMaxX at 100, columns
        // 40 to 60.
        ScatterFeatureDamage(3, S16(gMaxX * 40 / 100), S16(gMaxX * 60 / 100));
        if (gScenario.year != 0 && gScenario.year < 20) RemoveAllBridges();
        break;
    default:
        break;
    }
}
