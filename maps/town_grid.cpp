// Towns, city grid and buildings (see town_grid.h). The placement patterns say where a
// multi-hex building stands while it is placed; ApplyBuildingFootprints later re-derives every
// building flag from the tiles' own footprints.
#include "maps/town_grid.h"

#include "gamedata/house_type_lock.h"
#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "shell/feature_tiles.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Lays towns and loose houses on the hex map. PlaceTowns and PlaceTownOnRoad choose centres for
// PlaceCityGrid, which runs streets along the rows and columns divisible by 10 and tries buildings
// between them, while ScatterBuildings adds small clusters along roads. All of them place houses
// through PaintBuildingHex and pave through PaveHex, and both of these silently refuse unsuitable
// hexes, so callers simply try many positions. The grid records its area in gTownMask, which
// ScatterBuildings reads to look for places outside towns; that works only for grids laid before
// it runs.
uint8_t gTownMask[MAP_HEX_COUNT];

namespace {

int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

// Reads three rows of four digits separated by a slash, so row r starts at character r * 5 and
// cell [1][2] is character 7. The text must have all 14 characters.
constexpr BuildingPatternRec P(uint8_t kind, const char* rows) {
    BuildingPatternRec p{kind, {}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.cell[r][c] = static_cast<uint8_t>(rows[r * 5 + c] == '1');
    return p;
}

} // namespace

// clang-format off
const BuildingPatternRec BUILDING_PATTERNS[BUILDING_PATTERN_COUNT] = {
    P(2, "0000/0110/0000"), P(2, "0000/0110/0000"), P(2, "1100/0110/0000"), P(2, "0000/0110/0110"), //  0..3
    P(2, "0000/0110/0000"), P(2, "0100/0110/0100"), P(2, "1100/0110/0000"), P(2, "1100/0110/0000"), //  4..7
    P(2, "1100/0100/0000"), P(3, "0100/0110/0100"), P(3, "1110/0110/0000"), P(3, "1100/0000/0000"), //  8..11
    P(3, "1110/0110/0000"), P(3, "0100/0110/0100"), P(3, "0000/0110/0000"), P(3, "0100/0110/0100"), // 12..15
    P(3, "1100/0110/0000"), P(3, "1000/0100/0000"), P(3, "0100/0100/0000"), P(3, "1100/1110/1100"), // 16..19
    P(3, "0100/1110/1110"), P(1, "1110/0111/0100"), P(1, "0100/1111/1110"), P(1, "1100/0110/1110"), // 20..23
    P(1, "0000/0110/0000"), P(1, "0000/0110/1100"), P(1, "1000/0110/0000"), P(0, "0100/0110/0100"), // 24..27
    P(0, "0110/0111/0110"), P(0, "1110/1111/1110"), P(0, "0100/0110/1110"), P(0, "1110/1111/1110"), // 28..31
    P(4, "1110/0110/1110"), P(4, "1110/1111/1110"), P(4, "1000/1111/1111"), P(4, "1100/1111/1000"), // 32..35
    P(4, "0100/0110/0100"), P(4, "1111/1110/1110"), P(4, "1110/1111/1110"), P(5, "1110/1111/0000"), // 36..39
    P(5, "1100/0110/0000"), P(5, "1100/0110/1100"), P(5, "1110/0110/1110"), P(5, "1110/1111/1110"), // 40..43
    P(5, "1110/1111/1110"), P(5, "1110/1110/1110"), P(5, "1110/1111/1110"), P(6, "1100/0110/0000"), // 44..47
    P(6, "1110/0110/1110"), P(6, "0000/1110/1100"), P(6, "1100/1100/1100"), P(6, "1110/1110/1110"), // 48..51
    P(6, "1100/0110/1100"), P(6, "0110/1111/1110"), P(6, "1110/1111/1110"), P(6, "1100/1110/1100"), // 52..55
};
// clang-format on

namespace {

// True for x from 1 to gMaxX - 2 and y likewise, the same inner area that PaintTerrainOnHex
// accepts.
bool InsideBorder(int x, int y) {
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

bool InRanges(int16_t g, const int16_t (*ranges)[2], int count) {
    for (int i = 0; i < count; ++i)
        if (g >= ranges[i][0] && g <= ranges[i][1]) return true;
    return false;
}

bool IsMarshOrWaterGround(int16_t g) {
    return g == 10 || g == 30 || g == 333 || g == GROUND_THICK_ICE || g == GROUND_OPEN_WATER;
}

constexpr uint32_t kRoads = HEX_ROAD | HEX_PAVED_ROAD | HEX_RAILWAY;
constexpr uint32_t kBuildings = HEX_STONE_BUILDING | HEX_WOOD_BUILDING;

// A hex of a multi-hex building's 4 x 4 test square.
bool FreeForBlock(int x, int y) {
    if (!InsideBorder(x, y)) return false;
    const HexRec* h = HexAt(x, y);
    if (GetHexPlane(gRiver, x, y) != TILE_NONE || GetHexPlane(gRoad, x, y) != TILE_NONE ||
        GetHexPlane(gPaved, x, y) != TILE_NONE || GetHexPlane(gField, x, y) != TILE_NONE)
        return false;
    // Refusing coordinates that end in 9 limits the anchor to last digits 1 to 6, because the test
    // square runs from anchor - 1 to anchor + 2. A pattern's fourth column, at x + 3, then ends at
    // 9 at the latest and stays off the next street. Densities above 109 belong to multi-hex
    // buildings, whose hexes are numbered from 110.
    if (x % 10 == 9 || y % 10 == 9 || h->density > 109) return false;
    if (h->flags & (kBuildings | HEX_RAILWAY)) return false;
    const int16_t g = GetHexPlane(gTerId, x, y);
    return !IsMarshOrWaterGround(g) && !IsRoughGroundType(S16(x), S16(y)) &&
           !IsFieldGroundType(S16(x), S16(y));
}

// Frames 0 to 29 are stone and 30 upward wooden. Kind 8 draws only stone and kind 9 only wooden;
// any other value gives a mix that depends on the town.
int16_t SingleBuildingFrame(int16_t kind) {
    if (kind == 8) return RandomBelow(30);
    if (kind == 9) return S16(RandomBelow(70) + 30);
    int16_t f = RandomBelow(99);
    if (gUrbanisationRequest == 1) {
        // Gives frames 25 to 94, so only 5 of 70 are stone.
        f = S16(RandomBelow(70) + 25);
    } else if (gLargeTown || gUrbanisationRequest >= 5) {
        f = RandomBelow(30);
        // Large towns start from a stone frame and switch to wood in 18 of 99 cases; a jungle
        // climate adds a second chance of 32 in 99.
        if (RandomBelow(99) > 80) f = S16(RandomBelow(70) + 30);
        if (gClimate == CLIMATE_JUNGLE && RandomBelow(99) > 66) f = S16(RandomBelow(70) + 30);
    }
    return f;
}

void PlaceStreetHex(int i, int j, int x, int y, int r) {
    HexRec* h = HexAt(i, j);
    const bool rowStreet = j % 10 == 0, columnStreet = i % 10 == 0;
    // Railways count here too, so a street crosses a track with a bridge tile instead of replacing
    // it.
    const bool overWater = (h->flags & (HEX_STREAM | HEX_WATER | HEX_RAILWAY)) ||
                           GetHexPlane(gTerId, i, j) == GROUND_THICK_ICE || h->height < 0;
    const bool strictlyInside = i > x - r && i < x + r && j > y - r && j < y + r;
    if (overWater) {
        // On the outer edge of the square no bridge is built, so a bridge is laid only where the
        // town goes on beyond it.
        if (!strictlyInside) return;
        if (GetHexPlane(gPaved, i, j) != TILE_NONE && !rowStreet && !columnStreet) return;
        const int16_t code =
            rowStreet ? STREET_ROW_BRIDGE
                      : (j % 2 == 0 ? STREET_COLUMN_BRIDGE_EVEN : STREET_COLUMN_BRIDGE_ODD);
        const uint16_t tile = static_cast<uint16_t>(MapObjectIconId(code));
        const uint16_t paved = GetHexPlane(gPaved, i, j);
        if (paved == TILE_NONE || paved == tile) {
            SetHexPlane(gPaved, i, j, tile);
        } else {
            // With another paved tile already present the bridge goes into the road plane, and the
            // tile there moves on to the field plane. The move has to come first, or the old road
            // tile would be overwritten.
            if (GetHexPlane(gRoad, i, j) != TILE_NONE)
                SetHexPlane(gField, i, j, GetHexPlane(gRoad, i, j));
            SetHexPlane(gRoad, i, j, tile);
        }
        h->flags |= HEX_STONE_BRIDGE;
        return;
    }
    // The field plane is emptied further down in any case, so the tree flag and its obstacle
    // values have to go here, or they would remain without a tile.
    if (h->flags & HEX_TREES) {
        h->flags &= ~HEX_TREES;
        h->obstacleHeight = h->density = 0;
        SetHexPlane(gField, i, j, TILE_NONE);
    }
    RemoveBuildingFromHex(S16(i), S16(j));
    const int16_t code =
        rowStreet && columnStreet
            ? STREET_CROSSING
            : (columnStreet ? (j % 2 == 0 ? STREET_COLUMN_EVEN : STREET_COLUMN_ODD) : STREET_ROW);
    // The street goes into the paved plane and is merged with what the hex held before: the
    // old paved tile stands in the road plane while the crossing is combined, then the road
    // plane gets its own tile back.
    const uint16_t oldRoad = GetHexPlane(gRoad, i, j);
    SetHexPlane(gRoad, i, j, GetHexPlane(gPaved, i, j));
    SetHexPlane(gPaved, i, j, static_cast<uint16_t>(MapObjectIconId(code)));
    MergeCrossingTiles(S16(i), S16(j));
    SetHexPlane(gRoad, i, j, oldRoad);
    SetHexPlane(gField, i, j, TILE_NONE);
    // The flag and the paved tile must both be in place before PaveHex runs: it keeps
    // HEX_PAVED_ROAD but drops the other flags.
    h->flags |= HEX_PAVED_ROAD;
    h->obstacleHeight = h->density = 0;
    PaveHex(S16(i), S16(j));
    for (int16_t k = 0; k < 6; ++k) {
        int16_t nx = S16(i), ny = S16(j);
        StepHexInDirection(k, 1, S16(i), S16(j), &nx, &ny);
        // Each neighbour inside the border has about a one in four chance of paving, which gives
        // the street a ragged edge.
        if (InsideBorder(nx, ny) && RandomBelow(99) < 25) PaveHex(nx, ny);
    }
}

} // namespace

// Goes by the ground id, not by HEX_ROUGH. The ranges include both ends and contain the starting
// ids of rough families 5, 22, 32, 366 and 434; a new rough family has to be added here, along
// with the count passed below, to keep buildings off it.
bool IsRoughGroundType(int16_t x, int16_t y) {
    static constexpr int16_t kRough[][2] = {{5, 8},     {22, 25},   {32, 35},   {69, 80},
                                            {105, 116}, {141, 152}, {366, 381}, {434, 449}};
    return InRanges(GetHexPlane(gTerId, x, y), kRough, 8);
}

// Also reads ids, not HEX_FIELD. Crop families such as 9, 31 and 55 lie outside the ranges, so
// buildings may stand on them, while ground 264, which code 52 paints as impassable, lies inside.
bool IsFieldGroundType(int16_t x, int16_t y) {
    static constexpr int16_t kField[][2] = {{230, 261}, {264, 279}};
    return InRanges(GetHexPlane(gTerId, x, y), kField, 2);
}

// Tests one hex further out than r, so r = 15 checks a square of 33 by 33. Hexes off the map or on
// its border are skipped, which lets a town hang over the edge. Ice and swamp count as water
// because their heights are negative.
bool IsSquareFreeOfWater(int16_t x, int16_t y, int16_t r) {
    for (int i = x - (r + 1); i <= x + r + 1; ++i)
        for (int j = y - (r + 1); j <= y + r + 1; ++j)
            if (i >= 1 && i < gMaxX - 1 && j >= 1 && j < gMaxY - 1 && HexAt(i, j)->height < 0)
                return false;
    return true;
}

void PaveHex(int16_t x, int16_t y) {
    if (!InsideBorder(x, y)) return;
    HexRec* h = HexAt(x, y);
    if (GetHexPlane(gRiver, x, y) != TILE_NONE) return;
    if (h->flags & (HEX_ROAD | HEX_RAILWAY)) return;
    if ((h->flags & HEX_PAVED_ROAD) && GetHexPlane(gPaved, x, y) == TILE_NONE) return;
    if (h->height < 0) return;
    int16_t g = gTownGroundType;
    // Smaller towns on jungle, arid or savannah maps get ground 450 instead of the town ground.
    if (gLargeTown == 0 && (gJungleMap || gArid || gSavannah)) g = 450;
    SetHexGround(x, y, g);
    // Only HEX_PAVED_ROAD survives from the old flags, so building and tree flags are lost here,
    // and the height drops to 0. The tiles in the cover planes are not touched.
    h->flags = (h->flags & HEX_PAVED_ROAD) | HEX_PAVED;
    h->height = 0;
}

// Kinds 0 to 6 place a multi-hex pattern anchored at (x, y), and 7 upward a single house. Place
// mode 0 is the generator and mode 2 skips most ground tests. All refusals come before the first
// tile is written, so a refused call leaves the map unchanged.
void PaintBuildingHex(int16_t x, int16_t y, int16_t kind) {
    if (!InsideBorder(x, y)) return;
    HexRec* h = HexAt(x, y);
    if (h->flags & HEX_RAILWAY) return;
    const bool generator = gBuildingPlaceMode == 0;
    const bool scenario = gMapFlags[MAPFLAG_SCENARIO] == 1;
    const int16_t g = GetHexPlane(gTerId, x, y);
    // Kinds above 7 become 7, and the original number is kept in range to steer the choice of
    // frame. Plain 7 passes 0 and gets the general mix.
    const int16_t range = kind > 7 ? kind : 0;
    if (kind > 7) kind = 7;
    if (generator && kind == 7 && !scenario) {
        if ((h->flags & kRoads) || g == GROUND_OPEN_WATER || g == GROUND_THICK_ICE ||
            GetHexPlane(gPaved, x, y) != TILE_NONE || GetHexPlane(gRoad, x, y) != TILE_NONE)
            return;
    }
    if (gBuildingPlaceMode != 2) {
        if (GetHexPlane(gField, x, y) != TILE_NONE || GetHexPlane(gRiver, x, y) != TILE_NONE)
            return;
        if (h->density > 109 || (h->flags & kRoads) || h->height < 0) return;
        if ((h->flags & kBuildings) && GetHexPlane(gPaved, x, y) == TILE_NONE) return;
        if (IsMarshOrWaterGround(g) || IsRoughGroundType(x, y) || IsFieldGroundType(x, y)) return;
    }
    // The generator drops any lock, so each of its buildings is drawn afresh; in the other modes a
    // locked type stays in force from call to call.
    if (generator) gLockedHouseType = -1;
    if (kind == 7) {
        int16_t f = SingleBuildingFrame(range);
        gLastHouseType = f;
        if (gLockedHouseType >= 0) f = gLockedHouseType;
        const int file = gAltBuildingTiles == 1 ? 25 : gGroundTypes[51].tileFile;
        SetHexPlane(gPaved, x, y, file * TILES_PER_FILE + f);
        // The first draw has a statement of its own because C++ does not fix the order of two
        // calls within one expression. Together they add 7 to 13 to the obstacle height.
        const int up = RandomBelow(4);
        h->obstacleHeight = S16(h->obstacleHeight + up - RandomBelow(4) + 10);
        h->density = 100;
        SetHexPlane(gRoad, x, y, TILE_NONE);
        SetHexPlane(gField, x, y, TILE_NONE);
        const bool wooden = f > 29;
        h->flags |= wooden ? HEX_WOOD_BUILDING : HEX_STONE_BUILDING;
        // Writes only the ground id and leaves the terrain tile as it was, unlike SetHexGround,
        // which PaveHex uses.
        SetHexPlane(gTerId, x, y, wooden ? 45 : 46);
        return;
    }
    // Multi-hex buildings: no railway near, and the whole 4 x 4 test square free and inside
    // the border.
    for (int i = x - 2; i <= x + 4; ++i)
        for (int j = y - 2; j <= y + 4; ++j)
            if (HexOnMap(i, j) && (HexAt(i, j)->flags & HEX_RAILWAY)) return;
    if (gBuildingPlaceMode != 2) {
        for (int i = x - 1; i <= x + 2; ++i)
            for (int j = y - 1; j <= y + 2; ++j)
                if (!FreeForBlock(i, j)) return;
    } else {
        // Mode 2 asks only that the test square lies inside the border; ground and existing cover
        // are not looked at.
        if (!InsideBorder(x - 1, y - 1) || !InsideBorder(x + 2, y + 2)) return;
    }
    // A valid locked pattern is used whatever kind was asked for. Otherwise patterns are drawn
    // until one fits, where kind 1 accepts all but the wooden kind 2. If 1000 draws fail, the last
    // one stands.
    int16_t p = gLockedHouseType;
    if (p < 0 || p >= BUILDING_PATTERN_COUNT) {
        for (int tries = 0; tries < 1000; ++tries) {
            p = RandomBelow(BUILDING_PATTERN_COUNT);
            const int pk = BUILDING_PATTERNS[p].kind;
            if (kind == 0 ? pk == 0 : (kind == 1 ? pk != 2 : pk == kind)) break;
        }
    }
    gLastHouseType = p;
    // Patterns 0 to 8 are exactly those of kind 2 in the table, so inserting a pattern there would
    // shift both this limit and the frame numbers below.
    const bool wooden = p <= 8;
    // A stone block's anchor tile is frame p - 9 of the stone file; wooden ones frame p.
    const int file = gGroundTypes[wooden ? 45 : 46].tileFile;
    SetHexPlane(gPaved, x, y, file * TILES_PER_FILE + (wooden ? p : p - 9));
    // The anchor gets 110 even where the pattern leaves its first cell empty, which keeps later
    // buildings off the hex that holds the tile.
    h->density = 110;
    SetHexPlane(gRoad, x, y, TILE_NONE);
    for (int q = 0; q < 3; ++q) {
        for (int k = 0; k < 4; ++k) {
            if (!BUILDING_PATTERNS[p].cell[q][k]) continue;
            const int cx = x + k, cy = y + q;
            if (!InsideBorder(cx, cy)) continue;
            HexRec* c = HexAt(cx, cy);
            c->flags |= wooden ? HEX_WOOD_BUILDING : HEX_STONE_BUILDING;
            const int up = RandomBelow(6);
            c->obstacleHeight = S16(c->obstacleHeight + up - RandomBelow(6) + (wooden ? 15 : 20));
            // The added height follows the kind asked for, not the pattern's own: a stone pattern
            // rises by 13 for kind 1, 11 for kind 3 and 12 for the rest.
            c->height = S16(c->height + (wooden ? 10 : (kind == 1 ? 13 : (kind == 3 ? 11 : 12))));
            // The density records the cell: the units are its column and the tens its row above
            // 110, so row 2, column 1 gives 131.
            c->density = S16(k + 110 + q * 10);
            SetHexPlane(gRoad, cx, cy, TILE_NONE);
            SetHexPlane(gField, cx, cy, TILE_NONE);
            // Marks covered hexes as occupied for later tests of the paved plane. The anchor
            // already holds its tile and keeps it.
            if (GetHexPlane(gPaved, cx, cy) == TILE_NONE) SetHexPlane(gPaved, cx, cy, TILE_COVERED);
        }
    }
    if (generator) {
        // The generator paves up to seven hexes around a point at most one step from the anchor on
        // each axis.
        const int16_t px = S16(x + RandomBelow(3) - 1), py = S16(y + RandomBelow(3) - 1);
        PaveHex(px, py);
        for (int16_t k = 0; k < 6; ++k) {
            int16_t nx = px, ny = py;
            StepHexInDirection(k, 1, px, py, &nx, &ny);
            if (InsideBorder(nx, ny)) PaveHex(nx, ny);
        }
    }
}

void PlaceCityGrid(int16_t x, int16_t y, int16_t r) {
    if (r < 1) r = 1;
    if (r > 99) r = 99;
    ++gTownSectionsLaid;
    // Chooses the section's building kind: about one in ten is 1, three in ten 3 and the rest 2. A
    // pending plain grid may turn one section into kind 0 and is then used up.
    int16_t b = 2;
    if (RandomBelow(99) < 10)
        b = 1;
    else if (RandomBelow(99) < 33)
        b = 3;
    if (gGenPlainGridPending && RandomBelow(99) < 50) {
        b = 0;
        gGenPlainGridPending = 0;
    }
    for (int i = x - r; i <= x + r; ++i) {
        for (int j = y - r; j <= y + r; ++j) {
            if (!InsideBorder(i, j)) continue;
            // The whole square inside the border is marked, whether or not a street or building
            // ends up on the hex.
            gTownMask[HexIndex(i, j)] = 1;
            if (i % 10 != 0 && j % 10 != 0) {
                // Only odd rows are tried as anchors. Most attempts are refused by
                // PaintBuildingHex, whose own tests do the spacing.
                if (j % 2 == 1) PaintBuildingHex(S16(i), S16(j), b);
            } else {
                PlaceStreetHex(i, j, x, y, r);
            }
        }
    }
    // The area is one hex wider than the grid, so that roads just outside can join the new
    // streets.
    RetileRoadsIn(S16(x - r - 1), S16(y - r - 1), S16(x + r + 1), S16(y + r + 1));
    // A second pass fills gaps with single houses in about 15 of 99 tries. Kind b + 7 matches the
    // section: 1 gives stone frames, 2 wooden ones and 3 the mix. Plain sections get none.
    if (b != 0) {
        for (int i = x - r; i <= x + r; ++i)
            for (int j = y - r; j <= y + r; ++j)
                if (InsideBorder(i, j) && GetHexPlane(gRoad, i, j) == TILE_NONE &&
                    RandomBelow(99) < 15)
                    PaintBuildingHex(S16(i), S16(j), S16(b + 7));
    }
}

// One pass over the sections; a section meant for a victory hex that was never placed is
// searched like the others.
static void PlaceTownSections(int n, bool withVictoryHexes) {
    static constexpr int kVictoryHex[3] = {0, 7, 14};
    // The loop includes n, so a pass lays n + 1 sections.
    for (int i = 0; i <= n; ++i) {
        int x = 0, y = 0;
        const int16_t r = S16(RandomBelow(5) + 15);
        if (withVictoryHexes && i < 3 && gScenario.vhX[kVictoryHex[i]] != 222) {
            // Rounds down to a multiple of 10, for example 47 to 40, so the section is centred on
            // a street crossing. A coordinate of 222 marks a victory hex that was not placed.
            x = gScenario.vhX[kVictoryHex[i]] / 10 * 10;
            y = gScenario.vhY[kVictoryHex[i]] / 10 * 10;
            SetSector(1, gScenario.vhX[kVictoryHex[i]] / 10, gScenario.vhY[kVictoryHex[i]] / 10, 3);
        } else {
            for (int tries = 1; tries <= 99; ++tries) {
                x = RandomBelow(S16(gMaxX));
                y = RandomBelow(S16(gMaxY));
                // With few sections most tries are pulled towards the map's edges or a row at 0.78
                // of its height. From try 80 on the position is free, which helps when water
                // blocks the edges.
                if (n < 6 && tries < 80) {
                    if (RandomBelow(99) < 25)
                        x = 2;
                    else if (RandomBelow(99) < 30)
                        x = gMaxX - 3;
                    else if (RandomBelow(99) < 35)
                        y = 1;
                    else if (RandomBelow(99) < 40)
                        y = TruncatedProduct(gMaxY, 0.78);
                }
                x = x / 10 * 10;
                y = y / 10 * 10;
                // If all 99 tries meet water, the last position is used all the same.
                if (IsSquareFreeOfWater(S16(x), S16(y), r)) break;
            }
            SetSector(1, x / 10, y / 10, 3);
        }
        PlaceCityGrid(S16(x), S16(y), r);
    }
}

// Below 5 nothing is laid. Maps longer than 120 on either axis get an extra pass first, so n = 6
// gives 14 sections there and 7 elsewhere.
void PlaceTowns(int16_t n) {
    if (n < 5) return;
    const bool big = gMaxX > 120 || gMaxY > 120;
    if (big) PlaceTownSections(n, false);
    PlaceTownSections(n, true);
}

void PlaceTownOnRoad() {
    if (gGenUrbanisation == 0) return;
    const int k =
        gUrbanisationRequest > 0 ? RandomBelow(3) + gUrbanisationRequest : RandomBelow(2) + 4;
    const int v = RandomBelow(21);
    // An unplaced victory hex falls back to the first one, and if that is missing too, to column
    // 0.
    int c = gScenario.vhX[v] != 222 ? gScenario.vhX[v] : gScenario.vhX[0];
    if (c == 222) c = 0;
    const int down = RandomBelow(S16(gMaxY / 3));
    // Starts near the middle: with gMaxY = 120 the row lies between 21 and 99.
    const int e = down + gMaxY / 2 - RandomBelow(S16(gMaxY / 3));
    if (gScenario.mission[0] == gScenario.mission[1] || RandomBelow(99) < 20) {
        const int right = RandomBelow(S16(gMaxX / 4));
        c = right + gMaxX / 2 - RandomBelow(S16(gMaxX / 4));
    }
    int row = e;
    bool found = false;
    // Searches column c from row e to higher rows first, and towards row 0 only if that finds no
    // road. With no road in the column the town is laid at row e.
    for (int y = e; y < gMaxY - 1 && !found; ++y)
        if (HexAt(c, y)->flags & (HEX_ROAD | HEX_PAVED_ROAD)) row = y, found = true;
    for (int y = e; y > 0 && !found; --y)
        if (HexAt(c, y)->flags & (HEX_ROAD | HEX_PAVED_ROAD)) row = y, found = true;
    // All k passes use the same centre. Each draws a new building kind and can fill places the
    // earlier ones left free.
    for (int i = 0; i < k; ++i) {
        SetSector(1, c / 10, row / 10, 3);
        PlaceCityGrid(S16(c / 10 * 10), S16(row / 10 * 10), 12);
    }
}

void ScatterBuildings(int16_t n) {
    if (n <= 0) return;
    const int clusters = n * RandomOneToN(6);
    for (int cl = 0; cl < clusters; ++cl) {
        int16_t x = 0, y = 0;
        if (cl == 0 && n < 4 && gScenario.vhX[0] != 222) {
            x = gScenario.vhX[0];
            y = gScenario.vhY[0];
        } else {
            // Looks for a road hex outside the marked towns, but after 250 refusals takes the next
            // position whatever it holds, so the loop always ends.
            for (int refused = 0;; ++refused) {
                x = S16(RandomBelow(S16(gMaxX - 2)) + 2);
                y = S16(RandomBelow(S16(gMaxY - 2)) + 2);
                if (refused >= 250) break;
                const bool onRoad =
                    GetHexPlane(gRoad, x, y) != TILE_NONE || GetHexPlane(gPaved, x, y) != TILE_NONE;
                if (onRoad && !gTownMask[HexIndex(x, y)]) break;
            }
        }
        // Tries a 5 by 5 square with a chance of n + 1 in 15 per hex, so n = 4 tries about a third
        // and n = 14 or more tries every hex.
        for (int i = x - 2; i <= x + 2; ++i)
            for (int j = y - 2; j <= y + 2; ++j)
                if (i > 1 && i < gMaxX - 2 && j > 1 && j < gMaxY - 2 && RandomBelow(15) < n + 1)
                    PaintBuildingHex(S16(i), S16(j), 7);
        // Tested after the houses are placed, so a house on the centre hex also leads to paving.
        // From n = 4 upward every hex of the 3 by 3 square is tried.
        if (GetHexPlane(gPaved, x, y) != TILE_NONE) {
            for (int i = x - 1; i <= x + 1; ++i)
                for (int j = y - 1; j <= y + 1; ++j)
                    if (i > 1 && i < gMaxX - 2 && j > 1 && j < gMaxY - 2 && RandomBelow(5) < n + 1)
                        PaveHex(S16(i), S16(j));
        }
    }
}
