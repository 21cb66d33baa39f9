// Painting a hex by terrain code and the hex painters (see terrain_paint.h). The theatre choices
// (rough family, tree, wheat and green-crop grounds) follow season, month, climate, location and
// options on every call, so a change of climate takes effect on the next hex painted.
#include "maps/terrain_paint.h"

#include "battle/map_effects.h"
#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/map_text_label.h"
#include "maps/town_grid.h"
#include "maps/water.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Turns a terrain code into the ground tile, cover planes, flags, height, obstacle height and
// density of one hex. PaintTerrainOnHex turns away border hexes and unused codes, picks the
// grounds that depend on season and region, and branches to small painters built on HexLevel,
// GroundFamilyMember, PaintGround and ClearHexCover; FillAreaWithTerrain repeats that over an
// area. The state they share is the map itself plus the scenario and generator globals, which are
// read afresh on each call. A painter that works by level must read it before it writes the new
// height, and moving a random draw changes which values the later fields receive.
bool IsRockyDesertRegion(int id) {
    switch (id) {
    case 20:
    case 34:
    case 72:
    case 145:
    case 148:
    case 153:
    case 155:
    case 159:
    case 161:
    case 171:
    case 174:
        return true;
    default:
        return false;
    }
}

// This set has no region in common with IsRockyDesertRegion, so PaintGrassHex may test the two in
// either order. Adding a region to both lists would make that order matter.
bool IsCoastalDesertRegion(int id) {
    switch (id) {
    case 140:
    case 143:
    case 146:
    case 150:
    case 151:
    case 154:
    case 162:
        return true;
    default:
        return false;
    }
}

// A tile number is the ground's tile file times TILES_PER_FILE plus a frame. Without randomVariant
// the frame is 0 and no random number is used up, which is how orchards call it; trees ask for a
// random frame.
uint16_t OverlayTile(int16_t g, bool randomVariant) {
    const GroundTypeRec& row = GroundTypeRow(g);
    const int variant = randomVariant ? RandomBelow(row.variantCount) : 0;
    return static_cast<uint16_t>(variant + row.tileFile * TILES_PER_FILE);
}

void PaintGround(int16_t x, int16_t y, int16_t g) {
    SetHexGround(x, y, g);
}

// Division truncates toward zero, so 27 gives level 2, and water at -3 gives level 0 just like dry
// ground at 5. The level therefore cannot tell land from water; painters that must spare water
// test for height < 0 themselves.
int16_t HexLevel(int16_t x, int16_t y) {
    const int l = HexAt(x, y)->height / 10;
    return static_cast<int16_t>(l < 0 ? 0 : (l > 15 ? 15 : l));
}

// Changes the ground alone: height, flags and cover stay, so the hex must already have the height
// its tile is to show.
void PaintFamilyAtLevel(int16_t x, int16_t y, int16_t family) {
    PaintGround(x, y, GroundFamilyMember(family, HexLevel(x, y)));
}

// Touches planes and the smoke value but no flags. A caller that clears a road or trees this way
// has to reset the matching flags itself, or they outlive their tile.
void ClearHexCover(int16_t x, int16_t y, bool withStream) {
    if (!HexOnMap(x, y)) return;
    HexAt(x, y)->smoke = 0;
    // The smoke plane marks an empty hex with -1, unlike the other planes here, which use
    // TILE_NONE.
    SetHexPlane(gSmoke, x, y, -1);
    SetHexPlane(gRoad, x, y, TILE_NONE);
    SetHexPlane(gPaved, x, y, TILE_NONE);
    SetHexPlane(gField, x, y, TILE_NONE);
    // The river plane also carries trench and hedgerow pieces, so withStream removes those as well
    // as streams.
    if (withStream) SetHexPlane(gRiver, x, y, TILE_NONE);
}

namespace {

// Ground ids for the codes that vary by theatre: rough serves code 11, tree 13, wheat 22 and
// greenCrop 28.
struct TheatreRec {
    int16_t rough, tree, wheat, greenCrop;
};

// The first matching test wins, and cases that match none of the special months drop to the last
// return. Summer in October, neither jungle nor arid, gives tree 516, while the same map in June
// reaches the end and gets tree 17.
TheatreRec ChooseTheatre() {
    const int month = gScenario.month;
    if (gSeason == SEASON_DESERT) {
        if (IsRockyDesertRegion(gScenario.locationId)) return {434, 53, 12, 12};
        // A crop ground of 26 is no crop family: PaintHexByTerrainCode hands it to PaintGrassHex,
        // and the crop codes then flag the hex as soft sand. With gClimate above 2 green crops
        // become family 55 instead.
        return {32, 53, 26, static_cast<int16_t>(gClimate > 2 ? 55 : 26)};
    }
    if (gSeason == SEASON_WINTER) {
        // An arid winter map in months 3 to 11 fails this test and the next one, so it falls
        // through to the general returns below.
        if (gArid == 0 && month >= 3 && month <= 11) return {22, 382, 31, 31};
        if (month == 12 || month <= 2) return {22, 52, 317, 317};
    }
    if (gSeason == SEASON_SUMMER && gJungleMap == 0 && gArid == 0) {
        if (month <= 3 || month >= 11) return {5, 382, 55, 9};
        if (month == 10) return {5, 516, 55, 9};
    }
    if (gJungleMap == 1 && gSavannah == 0 && gArid == 0) return {5, 53, 55, 9};
    return {5, 17, 55, 9};
}

// Savannah and arid maps are tested first and so keep ground 262 in any season. Otherwise winter
// gives 263 in all months, while summer outside the jungle changes by month, with 517 for October
// alone.
int16_t OrchardGround() {
    const int month = gScenario.month;
    if (gSavannah == 1 || gArid == 1) return 262;
    if (gSeason == SEASON_WINTER) return 263;
    if (gSeason == SEASON_SUMMER && gJungleMap == 0) {
        if (month <= 3 || month >= 11) return 263;
        if (month == 10) return 517;
    }
    return 262;
}

void TakeObjectsOff(int16_t, int16_t) {
    // Map objects are the battle's; a generated or edited map starts without them.
}

// Trees and orchards leave a hex alone if it carries even one of these flags. The test comes
// before the overlay is chosen, so a refused hex uses no random numbers.
constexpr uint32_t kCoverBlocked = HEX_PAVED_ROAD | HEX_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE |
                                   HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_WATER | HEX_STREAM;

// A value of base + RandomBelow(spread); a spread of 0 makes no draw.
struct DrawnValue {
    int base, spread;
};

// For example {10, 2} gives 10 or 11, and {2, 0} gives 2.
int16_t Draw(DrawnValue v) {
    return static_cast<int16_t>(v.base + RandomBelow(static_cast<int16_t>(v.spread)));
}

// Ground of a family at the hex's level, nothing on water. The draws come in the order the
// fields are written: the ground's tile, then height, obstacle height and density.
void PaintLevelGround(int16_t x, int16_t y, int16_t family, uint32_t flags, bool plusOne,
                      DrawnValue obstacle = {0, 0}, DrawnValue density = {0, 0}) {
    HexRec* h = HexAt(x, y);
    // Water, ice and swamp have negative heights and are left exactly as they were, before
    // anything is drawn.
    if (h->height < 0) return;
    const int16_t L = HexLevel(x, y);
    PaintGround(x, y, GroundFamilyMember(family, L));
    // The flags are replaced, not added to, which matches the full clearing of cover on the next
    // line: no road, building or stream flag survives without its tile.
    h->flags = flags;
    ClearHexCover(x, y, true);
    // The level survives but the units are new: a hex at 37 has L = 3 and ends at 30 or 31, or at
    // exactly 31 with plusOne, which also saves the draw.
    h->height = static_cast<int16_t>(L * 10 + (plusOne ? 1 : RandomBelow(2)));
    h->obstacleHeight = Draw(obstacle);
    h->density = Draw(density);
}

// Clears only the river plane and adds its flag to those present, so other cover stays. The height
// of -2 makes the hex count as wet from then on, and painters that test for height < 0 will pass
// it by.
void PaintSwamp(int16_t x, int16_t y, int16_t g) {
    HexRec* h = HexAt(x, y);
    PaintGround(x, y, g);
    SetHexPlane(gRiver, x, y, TILE_NONE);
    h->height = -2;
    h->obstacleHeight = 2;
    h->flags |= HEX_SWAMP;
}

// PaintHexByHeight sets height, ground and the rough flag, but its obstacle height and density are
// drawn again here, which lifts the obstacle height from 0..2 to 2..4. The river plane is kept, so
// a stream still shows on rough ground.
void PaintRough(int16_t x, int16_t y, int16_t family) {
    PaintHexByHeight(x, y, family);
    ClearHexCover(x, y, false);
    HexRec* h = HexAt(x, y);
    h->obstacleHeight = static_cast<int16_t>(2 + RandomBelow(3));
    h->density = static_cast<int16_t>(17 + RandomBelow(4));
    h->flags |= HEX_ROUGH;
}

void PaintField(int16_t g, int16_t x, int16_t y, int density) {
    PaintHexByTerrainCode(g, x, y);
    HexRec* h = HexAt(x, y);
    h->obstacleHeight = 0;
    // A negative density means that the 12 to 16 drawn by PaintHexByTerrainCode stays.
    if (density >= 0) h->density = static_cast<int16_t>(density);
    // Takes off the 1 that PaintHexByTerrainCode adds above the level, so 31 becomes 30.
    h->height = static_cast<int16_t>(h->height / 10 * 10);
}

void PaintFlat(int16_t x, int16_t y, int16_t g, int paving) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    PaintGround(x, y, g);
    ClearHexCover(x, y, true);
    h->obstacleHeight = h->height = h->density = 0;
    // The chosen ground becomes the town ground, so code 30 and PaveHex paint with it from now on.
    // Codes 80 and 81 thus affect hexes painted later, not just this one.
    if (paving) gTownGroundType = g;
}

// Paints clear ground that keeps its contour. The family follows season first, then the cold
// months where gClimate is below 3, with family 1 for everything else. A hex at 25 is level 2 and
// ends between 21 and 23.
void PaintContourClearHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    const int month = gScenario.month;
    int16_t family = 1;
    if (gSeason == SEASON_DESERT)
        family = 36;
    else if (gSeason == SEASON_WINTER)
        family = 18;
    else if (gClimate < 3 && (month <= 3 || month >= 11))
        family = 383;
    const int16_t L = HexLevel(x, y);
    PaintGround(x, y, GroundFamilyMember(family, L));
    h->flags = 0;
    h->height = static_cast<int16_t>(L * 10 + RandomOneToN(3));
    h->obstacleHeight = RandomBelow(2);
    h->density = 1;
    ClearHexCover(x, y, true);
}

// Outside scenario mode trenches are paid for from the current side's gMineBuy2 count. At 0
// nothing is laid, a negative count is never used up, and laying again on a hex already flagged as
// trench costs nothing. With 1 left, the next new trench brings it to 0 and later calls return at
// once.
void PaintTrenchHex(int16_t x, int16_t y) {
    if (gMapFlags[MAPFLAG_SCENARIO] == 0) {
        const int side = gCurrentSide == 1 ? 1 : 0;
        int16_t& a = gMineBuy2[side];
        if (a == 0) return;
        if (a > 0 && (HexAt(x, y)->flags & HEX_TRENCH) == 0) --a;
    }
    // The trench is laid first and its piece chosen afterwards, so the tile left in the river
    // plane is the one ChooseTrenchTile returns for the hex as laid.
    LayFeatureHex(FEATURE_TRENCH, x, y);
    SetHexPlane(gRiver, x, y, ChooseTrenchTile(x, y, nullptr));
}

} // namespace

void PaintHexByTerrainCode(int16_t g, int16_t x, int16_t y) {
    // These three grounds go to PaintGrassHex, which picks its own family by season, climate and
    // region, so the ground painted need not be g.
    if (g == 26 || g == 1 || g == 153) {
        PaintGrassHex(x, y);
        return;
    }
    HexRec* h = HexAt(x, y);
    int16_t L = 0;
    // Below height 10 any g is painted as it stands, and L stays 0, which makes the new height 1.
    if (h->height < 10) {
        PaintGround(x, y, g);
    } else {
        // On raised hexes only these families have members for the higher levels. Any other g
        // returns with the hex unchanged; family 55 on a hex at 34 is painted at level 3 and ends
        // at height 31.
        switch (g) {
        case 9:
        case 55:
        case 31:
        case 230:
        case 301:
        case 317:
        case 415:
            break;
        default:
            return;
        }
        L = HexLevel(x, y);
        PaintGround(x, y, GroundFamilyMember(g, L));
    }
    ClearHexCover(x, y, true);
    h->height = static_cast<int16_t>(L * 10 + 1);
    h->obstacleHeight = 1;
    h->density = static_cast<int16_t>(12 + RandomBelow(5));
    h->flags = HEX_FIELD;
    // Family 55 gets taller cover and a narrower density of 14 to 15. The general density draw
    // above has already been made, so this family uses one more random number than the others.
    if (g == 55) {
        h->obstacleHeight = 2;
        h->density = static_cast<int16_t>(14 + RandomBelow(2));
    }
}

// Writes the rough values in every case but changes the ground only for the five families listed,
// which include each rough ground ChooseTheatre can return. With another family the hex turns
// rough under its old tile.
void PaintHexByHeight(int16_t x, int16_t y, int16_t family) {
    HexRec* h = HexAt(x, y);
    const int16_t L = HexLevel(x, y);
    h->height = static_cast<int16_t>(L * 10 + RandomBelow(3));
    h->obstacleHeight = RandomBelow(3);
    h->density = static_cast<int16_t>(17 + RandomBelow(4));
    h->flags |= HEX_ROUGH;
    switch (family) {
    case 5:
    case 22:
    case 32:
    case 366:
    case 434:
        PaintGround(x, y, GroundFamilyMember(family, L));
        break;
    default:
        break;
    }
}

// Uses the map's base ground if it is one of the listed families and family 36 otherwise. Only the
// ground is written, and only the upper end of level is limited, so callers pass a level of 0 or
// more and set the height themselves.
void PaintHillLevelHex(int16_t x, int16_t y, int16_t level) {
    int16_t family = 36;
    switch (gGroundType) {
    case 1:
    case 383:
    case 484:
    case 500:
    case 450:
    case 534:
    case 18:
    case 334:
    case 350:
    case 285:
        family = gGroundType;
        break;
    default:
        break;
    }
    PaintGround(x, y, GroundFamilyMember(family, level > 15 ? 15 : level));
}

// Paints the base ground for level n + 1, then rolls against a percentage c and, if the roll
// succeeds, paints rough ground r over it. Obstacle height and density are written only on a rough
// hex; otherwise they keep their earlier values.
void PaintHillHex(int16_t n, int16_t x, int16_t y, int16_t d) {
    HexRec* h = HexAt(x, y);
    h->flags = 0;
    int16_t r = 22;
    if (gSeason == SEASON_SUMMER) {
        r = RandomBelow(99) < 50 ? 5 : 366;
    } else if (gSeason == SEASON_DESERT) {
        // These eight regions are a part of the IsRockyDesertRegion set, without 34, 72 and 174.
        // The lists are separate, so a change to one does not reach the other.
        switch (gScenario.locationId) {
        case 20:
        case 145:
        case 148:
        case 153:
        case 155:
        case 159:
        case 161:
        case 171:
            r = 434;
            break;
        default:
            r = RandomBelow(99) < 50 ? 32 : 366;
            break;
        }
    }
    const bool sandy =
        gGroundType == 36 || gGroundType == 334 || gGroundType == 350 || gGroundType == 285;
    // With n = 5, d = 10 and gGenRoughLevel = 50 on ground 1, c is 25 * 50 / 100 = 12. With n =
    // 13, d = 20 and level 100 on ground 36 it is 43, then 63, 68, 88 and 89, and the cap brings
    // it to 70.
    int c = (n + d + 10) * gGenRoughLevel / 100;
    if (sandy) c += d;
    if (n < 4 || d < 6) c /= 2;
    if (n > 8) c += 5;
    if (n > 12) c += d;
    if (sandy) c += 1;
    if (c > 70) c = 70;
    int16_t base = gGroundType;
    // From n = 3 up the base ground alone decides the rough family, and each branch replaces the r
    // chosen by season above. The seasonal choice counts only for n below 3, though its random
    // draw is made either way. A ground not listed is also repainted as family 36.
    if (n >= 3) {
        switch (gGroundType) {
        case 1:
        case 450:
        case 534:
        case 484:
        case 500:
        case 383:
            r = 5;
            break;
        case 18:
            r = 22;
            break;
        case 285:
            r = 5;
            h->flags = HEX_VOLCANIC_SAND;
            break;
        case 334:
            r = 434;
            break;
        case 350:
            r = 366;
            break;
        default:
            base = 36;
            r = 32;
            break;
        }
    }
    const int16_t level = static_cast<int16_t>(n + 1);
    PaintGround(x, y, GroundFamilyMember(base, level));
    if (RandomBelow(100) < c) {
        PaintGround(x, y, GroundFamilyMember(r, level));
        // This replaces the flags, so a hex marked as volcanic sand above loses that mark when it
        // turns rough.
        h->flags = HEX_ROUGH;
        h->obstacleHeight = RandomBelow(3);
        h->density = static_cast<int16_t>(17 + RandomBelow(4));
    }
}

// Works in layers: a general choice by season, then overrides for cold summer months, location 100
// and the desert regions. An override changes ground, flags and height, while obstacle height and
// density stay as the earlier layer left them.
void PaintGrassHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    const int16_t L = HexLevel(x, y);
    const int month = gScenario.month;
    // L is fixed before any height is written, so painting a second time lands on the same level
    // instead of building on the first result.
    auto paint = [&](int16_t family, uint32_t flags, int extra) {
        PaintGround(x, y, GroundFamilyMember(family, L));
        h->flags = flags;
        h->height = static_cast<int16_t>(L * 10 + extra);
    };
    h->flags = 0;
    h->obstacleHeight = 2;
    h->density = static_cast<int16_t>(9 + RandomBelow(2));
    ClearHexCover(x, y, true);
    if (gSeason == SEASON_DESERT) {
        paint(26, HEX_SOFT_SAND, RandomBelow(5));
        h->obstacleHeight = h->density = 0;
    } else if (gSeason == SEASON_SUMMER) {
        paint(12, HEX_TALL_GRASS, RandomOneToN(3));
        if (gClimate == 3) {
            h->height = static_cast<int16_t>(h->height + 1);
            h->obstacleHeight = static_cast<int16_t>(3 + RandomBelow(2));
            h->density = static_cast<int16_t>(10 + RandomBelow(2));
        }
    } else if (month <= 2) {
        paint(214, HEX_SNOWDRIFT, RandomOneToN(3));
    } else if (month == 3 || month >= 11) {
        paint(153, HEX_CLEAR, RandomOneToN(3));
    } else {
        paint(399, HEX_GRASS, RandomOneToN(3));
    }
    // In months 11 to 3 this replaces the family 12 painted above. The return is harmless to the
    // tests below, since those need gClimate 3 or a desert season.
    if (gSeason == SEASON_SUMMER && gClimate < 3 && (month <= 3 || month >= 11)) {
        paint(399, HEX_TALL_GRASS, RandomOneToN(3));
        return;
    }
    if (gScenario.locationId == 100 && gClimate == 3)
        paint(285, HEX_VOLCANIC_SAND, RandomOneToN(3));
    // Both region sets replace the soft sand of the desert branch but keep its zero obstacle
    // height and density.
    if (gSeason == SEASON_DESERT && IsCoastalDesertRegion(gScenario.locationId)) {
        paint(484, 0, RandomOneToN(3));
    } else if (gSeason == SEASON_DESERT && IsRockyDesertRegion(gScenario.locationId)) {
        paint(450, 0, RandomOneToN(3));
    }
}

// Finds the family in one chain of tests, first match winning, and paints afterwards. The values
// set before the chain stand on their own if nothing matches.
void PaintGrasslandHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    const int16_t L = HexLevel(x, y);
    const int month = gScenario.month;
    h->flags = HEX_TALL_GRASS;
    h->obstacleHeight = 2;
    h->density = static_cast<int16_t>(9 + RandomBelow(2));
    ClearHexCover(x, y, true);
    int16_t family = -1;
    uint32_t flags = 0;
    const bool summer = gSeason == SEASON_SUMMER && gClimate < 3;
    const bool winter = gSeason == SEASON_WINTER && gClimate < 3 && gArid == 0;
    if (gSavannah == 1) {
        family = 399, flags = HEX_TALL_GRASS;
    } else if (summer && month <= 2) {
        family = 399, flags = HEX_TALL_GRASS;
    } else if (summer && month >= 8 && month <= 10) {
        family = 399, flags = HEX_TALL_GRASS;
    } else if (summer && gArid == 0 && (month <= 3 || month >= 11) && RandomBelow(99) < 70) {
        // Only months 3, 11 and 12 get as far as this draw, since 1 and 2 were taken above. When
        // the draw fails, no later test can match, so about three hexes in ten keep their ground.
        family = 18;
    } else if (summer && month == 4) {
        family = 383;
    } else if (gScenario.locationId == 100 && gClimate == 3) {
        family = 285, flags = HEX_VOLCANIC_SAND;
    } else if (winter && month >= 3 && month <= 11) {
        family = 383, flags = HEX_GRASS;
    } else if (winter) {
        family = 18;
    } else if (gClimate < 3 && gArid == 1) {
        family = 1, flags = HEX_GRASS;
    }
    // With no family the hex keeps its ground and height but has already lost its cover and become
    // tall grass with obstacle height 2.
    if (family < 0) return;
    PaintGround(x, y, GroundFamilyMember(family, L));
    h->flags = flags;
    h->height = static_cast<int16_t>(L * 10 + RandomOneToN(3));
}

void PaintLakeHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    h->flags = 0;
    ClearHexCover(x, y, true);
    h->obstacleHeight = h->density = 0;
    // Ice needs winter, month 1 or 2 and a climate other than 3, so December still gives open
    // water. Ice carries no HEX_WATER flag; its height of -2 is what still marks it as not being
    // land.
    if (gSeason == SEASON_WINTER && gClimate != 3 && gScenario.month <= 2) {
        PaintGround(x, y, GROUND_THICK_ICE);
        h->height = -2;
    } else {
        PaintGround(x, y, GROUND_OPEN_WATER);
        h->flags = HEX_WATER;
        h->height = -3;
    }
}

// Only the summer season turns the hex into swamp. In other seasons it keeps its ground and height
// and gets just the cleared cover and flags, obstacle height and density.
void PaintMarshHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    h->flags = 0;
    h->obstacleHeight = -1;
    h->density = 10;
    ClearHexCover(x, y, true);
    if (gSeason == SEASON_SUMMER) {
        PaintGround(x, y, GROUND_JUNGLE_SWAMP);
        h->height = -1;
        h->flags |= HEX_SWAMP;
    }
}

void PaintMudOrEarthHex(int16_t x, int16_t y) {
    HexRec* h = HexAt(x, y);
    if (h->height < 0) return;
    auto paint = [&](int16_t family, uint32_t flags) {
        PaintLevelGround(x, y, family, flags, false);
    };
    if (gArid == 1) {
        paint(450, 0);
    } else if (gSeason == SEASON_DESERT) {
        // The two desert draws are independent. Both can succeed, and then 534 covers 450, or both
        // can fail, which leaves about one hex in five as it was. Repainting keeps the level,
        // because the first pass leaves the height at L * 10 or one above.
        if (RandomBelow(99) < 30) paint(450, 0);
        if (RandomBelow(99) > 29) paint(534, 0);
    } else {
        paint(246, HEX_MUD);
    }
}

uint8_t IsDryHexBelow(int16_t x, int16_t y, int16_t limit) {
    const HexRec* h = HexAt(x, y);
    if (h->height < 0) return 0;
    // Limit 30 admits heights up to 20 and limit 10 admits up to 5, but limit 11 only up to 1,
    // since the fallback applies only at 0 or below.
    const int top = limit - 10 <= 0 ? 5 : limit - 10;
    return h->height <= top ? 1 : 0;
}

uint16_t ChooseTrenchTile(int16_t x, int16_t y, int16_t* outDir) {
    return ChooseFeatureTile(FEATURE_TRENCH, x, y, outDir);
}

// The -1 depends on the requested end hex alone. The segment is laid before that test, so a walk
// ending on the border still leaves its trench behind.
int16_t LayTrenchSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t prevDir) {
    const int16_t d = LayFeatureSegment(FEATURE_TRENCH, x0, y0, x1, y1, prevDir);
    return IsHexOnMapBorder(x1, y1) ? -1 : d;
}

void PaintTerrainOnHex(int16_t x, int16_t y, int16_t code) {
    if (x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2) return;
    if (code < 7 || code > 85) return;
    switch (code) {
    case 20:
    case 25:
    case 26:
    case 27:
    case 35:
    case 75:
        return;
    default:
        break;
    }
    // Worked out for every accepted code, though only 11, 13, 22 and 28 use it. It makes no random
    // draw, so the other codes are not affected.
    const TheatreRec theatre = ChooseTheatre();
    HexRec* h = HexAt(x, y);
    switch (code) {
    case 7:
        h->flags = 0;
        h->height = h->obstacleHeight = h->density = 0;
        ClearHexCover(x, y, true);
        PaintGround(x, y, gGroundType);
        TakeObjectsOff(x, y);
        break;
    case 8:
        PaintSwamp(x, y, GROUND_SWAMP);
        break;
    case 65:
        PaintSwamp(x, y, GROUND_WINTER_SWAMP);
        break;
    case 66:
        PaintSwamp(x, y, GROUND_JUNGLE_SWAMP);
        break;
    case 9:
    case 10:
    case 29: {
        // Codes 9, 10 and 29 are levels 1, 2 and 3, found by adding the level to the base ground's
        // id. Levels 4 to 15 come from codes 36 to 47 below.
        const int n = code == 9 ? 1 : (code == 10 ? 2 : 3);
        PaintGround(x, y, static_cast<int16_t>(gGroundType + n));
        h->flags = 0;
        ClearHexCover(x, y, true);
        h->obstacleHeight = h->density = 0;
        h->height = static_cast<int16_t>(n * 10);
        break;
    }
    case 11:
        PaintRough(x, y, theatre.rough);
        break;
    case 69:
        PaintRough(x, y, 366);
        break;
    case 70:
        PaintRough(x, y, 5);
        break;
    case 71:
        PaintRough(x, y, 32);
        break;
    case 72:
        PaintRough(x, y, 22);
        break;
    case 76:
        PaintRough(x, y, 434);
        break;
    case 12:
        PaintGround(x, y, GROUND_OPEN_WATER);
        ClearHexCover(x, y, true);
        h->height = -3;
        h->flags = HEX_WATER;
        TakeObjectsOff(x, y);
        break;
    case 13:
        if (h->flags & kCoverBlocked) break;
        // Trees stand in the field plane, so the ground underneath and its height remain.
        SetHexPlane(gField, x, y, OverlayTile(theatre.tree, true));
        h->obstacleHeight = static_cast<int16_t>(8 + RandomBelow(22));
        h->density = static_cast<int16_t>(25 + RandomBelow(12));
        h->flags |= HEX_TREES;
        break;
    case 48:
        if (h->flags & kCoverBlocked) break;
        SetHexPlane(gField, x, y, OverlayTile(OrchardGround(), false));
        h->obstacleHeight = static_cast<int16_t>(5 + RandomBelow(2));
        h->density = static_cast<int16_t>(27 + RandomBelow(4));
        h->flags |= HEX_TREES;
        break;
    case 14:
    case 15:
    case 59:
    case 61: {
        // The piece comes from the neighbours; a wet hex takes the kind's bridge flags (a tram
        // over water is a wooden rail bridge), a dry one the kind's flag on cleared ground
        // (paved roads keep obstacle height and density).
        struct RoadCodeRec {
            FeatureKind kind;
            uint32_t flag, bridgeFlags;
            bool clears;
        };
        static constexpr RoadCodeRec kRoadCodes[4] = {
            {FEATURE_ROAD, HEX_ROAD, HEX_WOOD_BRIDGE, true},
            {FEATURE_PAVED_ROAD, HEX_PAVED_ROAD, HEX_STONE_BRIDGE, false},
            {FEATURE_RAILWAY, HEX_RAILWAY, HEX_STONE_BRIDGE | HEX_RAILWAY, true},
            {FEATURE_TRAMLINE, HEX_TRAMLINE, HEX_WOOD_BRIDGE | HEX_RAILWAY, true},
        };
        const RoadCodeRec& r = kRoadCodes[code == 14 ? 0 : code == 15 ? 1 : code == 59 ? 2 : 3];
        const uint16_t t = ChooseRoadFamilyTile(r.kind, x, y, nullptr);
        // Paved roads have a plane of their own, so one hex can hold a paved road together with a
        // road, railway or tramline.
        SetHexPlane(r.kind == FEATURE_PAVED_ROAD ? gPaved : gRoad, x, y, t);
        if (IsBridgeHex(x, y)) {
            h->flags |= r.bridgeFlags;
        } else {
            h->flags |= r.flag;
            if (r.clears) h->obstacleHeight = h->density = 0;
        }
        break;
    }
    case 16:
        h->flags |= HEX_STREAM;
        // Piece 133 stands in the river plane while ChooseStreamTile runs, and its result then
        // replaces it. The hedgerow code below works the same way.
        SetHexPlane(gRiver, x, y, FeaturePieceTile(FEATURE_STREAM, 133));
        SetHexPlane(gRiver, x, y, ChooseStreamTile(x, y, nullptr));
        break;
    case 55:
        SetHexPlane(gRiver, x, y, FeaturePieceTile(FEATURE_HEDGEROW, 133));
        SetHexPlane(gRiver, x, y, ChooseHedgeTile(x, y, nullptr));
        h->flags = HEX_HEDGEROW;
        break;
    case 56:
        PaintTrenchHex(x, y);
        break;
    case 17:
        // Kinds above 7 ask PaintBuildingHex for a single-hex house: 9 draws from the wooden
        // frames. In place mode 2 the request is for a multi-hex wooden pattern instead.
        PaintBuildingHex(x, y, gBuildingPlaceMode == 2 ? 2 : 9);
        break;
    case 18: {
        int16_t kind;
        if (RandomBelow(99) < 9)
            kind = gBuildingPlaceMode == 2 ? 1 : 8;
        else
            kind = gBuildingPlaceMode == 2 ? 3 : 10;
        PaintBuildingHex(x, y, kind);
        break;
    }
    case 31:
    case 32:
    case 33:
    case 34:
        // Code 31 gives pattern kind 0, and 32, 33 and 34 give kinds 4, 5 and 6.
        PaintBuildingHex(x, y, static_cast<int16_t>(code == 31 ? 0 : code - 28));
        break;
    case 19:
    case 58:
        PaintGrassHex(x, y);
        break;
    case 21:
        PaintGround(x, y, 466);
        ClearHexCover(x, y, false);
        h->obstacleHeight = h->height = h->density = 0;
        // A hex with a stream keeps its river tile and all its flags; only a dry one is marked as
        // a slope.
        if ((h->flags & HEX_STREAM) == 0) {
            SetHexPlane(gRiver, x, y, TILE_NONE);
            h->flags = HEX_SLOPE;
        }
        break;
    case 22:
    case 28: {
        const int16_t g = code == 22 ? theatre.wheat : theatre.greenCrop;
        PaintHexByTerrainCode(g, x, y);
        // Replaces whatever flags the painter left, which matters for ground 26, where
        // PaintGrassHex chose flags of its own.
        h->flags = g == 26 ? HEX_SOFT_SAND : HEX_FIELD;
        break;
    }
    case 23:
        DestroyHexStructure(x, y, 6);
        break;
    case 24:
        ApplyShellToTerrain(x, y, 888, 1);
        break;
    case 30:
        PaintGround(x, y, gTownGroundType);
        h->flags = HEX_PAVED;
        ClearHexCover(x, y, true);
        h->obstacleHeight = h->height = h->density = 0;
        break;
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
        // Code 36 is level 4 at height 40 and code 47 is level 15 at height 150. The level is
        // passed in, so the old height plays no part.
        PaintHillLevelHex(x, y, static_cast<int16_t>(code - 32));
        h->flags = 0;
        ClearHexCover(x, y, true);
        h->obstacleHeight = h->density = 0;
        h->height = static_cast<int16_t>((code - 32) * 10);
        break;
    case 49:
        PaintLevelGround(x, y, 153, HEX_CLEAR, true, {2, 0}, {10, 2});
        break;
    case 50:
        PaintLevelGround(x, y, 214, HEX_SNOWDRIFT, true, {2, 0}, {10, 2});
        break;
    case 51:
        PaintField(230, x, y, 5);
        break;
    case 52:
        PaintLevelGround(x, y, 264, HEX_IMPASSABLE, false, {0, 3}, {9, 3});
        break;
    case 53:
        PaintLevelGround(x, y, 246, HEX_MUD, false);
        break;
    case 54:
        TypeMapTextLabel(x, y);
        break;
    case 57:
        PaintLevelGround(x, y, 285, HEX_VOLCANIC_SAND, false);
        break;
    case 60:
        SetHexPlane(gRoad, x, y, 14250);
        h->flags |= HEX_TRAMLINE;
        h->obstacleHeight = h->density = 0;
        break;
    case 62:
        PaintField(301, x, y, -1);
        break;
    case 63:
        PaintField(317, x, y, -1);
        break;
    case 64:
        PaintField(31, x, y, 5);
        break;
    case 73:
        PaintField(415, x, y, 5);
        break;
    case 67:
        PaintLevelGround(x, y, 334, 0, false);
        break;
    case 68:
        PaintLevelGround(x, y, 350, 0, false);
        break;
    case 78:
        PaintLevelGround(x, y, 450, 0, false);
        break;
    case 79:
        PaintLevelGround(x, y, 466, 0, false);
        break;
    case 82:
        PaintLevelGround(x, y, 484, 0, false, {1, 0}, {13, 3});
        break;
    case 83:
        PaintLevelGround(x, y, 500, 0, false, {1, 0}, {13, 3});
        break;
    case 84:
        PaintLevelGround(x, y, 518, 0, false, {0, 2}, {6, 4});
        break;
    case 85:
        PaintLevelGround(x, y, 534, 0, false);
        break;
    case 74:
        TakeObjectsOff(x, y);
        // Freezing applies only to winter maps outside the jungle in months 1 and 2; otherwise the
        // hex keeps its values. Of the flags only HEX_WATER goes, and the river plane stays.
        if (gSeason == SEASON_WINTER && gJungleMap == 0 && gScenario.month < 3) {
            PaintGround(x, y, GROUND_THICK_ICE);
            h->flags &= ~HEX_WATER;
            h->height = -2;
            h->density = h->obstacleHeight = 0;
            ClearHexCover(x, y, false);
        }
        break;
    case 77:
        PaintContourClearHex(x, y);
        break;
    case 80:
        PaintFlat(x, y, 482, 1);
        break;
    case 81:
        PaintFlat(x, y, 483, 1);
        break;
    default:
        break;
    }
}

void FillAreaWithTerrain(int16_t x, int16_t y, int16_t code, int16_t range) {
    if (code == 54) return; // a label is typed for one hex, never for an area
    for (int16_t i = 1; i < gMaxX - 1; ++i) {
        for (int16_t j = 1; j < gMaxY - 1; ++j) {
            // Range 1 paints the centre alone and range 0 nothing. Because of the unsigned
            // comparison a range of -1 counts as 65535, not as an empty area.
            if (static_cast<uint16_t>(HexDistance(x, y, i, j)) < static_cast<uint16_t>(range))
                PaintTerrainOnHex(i, j, code);
        }
    }
}
