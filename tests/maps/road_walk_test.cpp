// The road family on small maps: the choosers' join table, the crossing merge, the water ahead of
// a road, and the walk's cases (a straight run, the first and last rows, the column run, the
// tenth crossing, bridges, city buildings, swamp drained, the walk's area).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/map_hash.h"
#include "maps/town_grid.h"
#include "shell/hex_geometry.h"
#include "tests/maps/generator_fixture.h"

namespace {

// Turns a row number of ROAD_TILE_TABLE into the tile that the given kind shows for that piece, so
// expectations can name one row, such as 9 for a bridge, and reuse it for roads, paved roads and
// railways.
uint16_t Piece(FeatureKind kind, int row) {
    return FeaturePieceTile(kind, ROAD_TILE_TABLE[row].code);
}
uint16_t Road(int row) {
    return Piece(FEATURE_ROAD, row);
}

// A map with every sector taken and no roadside trees: a walk keeps to its aim.
void MakeRoadMap(int width, int height, bool wanders = false) {
    // The map is made first; the planes cleared below then start from zero whatever a case before
    // this one left in them.
    MakeTestMap(width, height);
    std::memset(gTownMask, 0, sizeof gTownMask);
    std::memset(gSector, 0, sizeof gSector);
    // With wanders set the sectors keep the zero from the memset above; otherwise each one is
    // marked 1. The straight run and the end column tests pass true, the others keep the default.
    if (!wanders)
        for (int c = 0; c < SECTOR_COLUMNS; ++c)
            for (int r = 0; r < SECTOR_ROWS; ++r) SetSector(1, c, r, 1);
    gGenTreeLevel = 0;
    // This goes back to 0 on each call, so a case that needs the wide river must set gWideRiver
    // after making its map.
    gWideRiver = 0;
}

// Makes one hex water, 3 below ground level. The flags are assigned, not added, so a road or
// building flag already on the hex is lost; call this before laying anything there.
void SetWater(int16_t x, int16_t y, int16_t ground = GROUND_OPEN_WATER,
              uint32_t flags = HEX_WATER) {
    HexAt(x, y)->height = -3;
    HexAt(x, y)->flags = flags;
    SetHexPlane(gTerId, x, y, ground);
}

// Puts on the neighbour of (x, y) in direction k a straight piece of the kind that joins back.
void JoinFrom(FeatureKind kind, int16_t x, int16_t y, int k) {
    // Opposite directions share a straight piece, so the table repeats after three entries: 0 and
    // 3 give row 0, 1 and 4 give row 2, 2 and 5 give row 1.
    static constexpr int kStraightListing[6] = {0, 2, 1, 0, 2, 1};
    int16_t nx = x, ny = y;
    StepHexInDirection(static_cast<int16_t>(k), 1, x, y, &nx, &ny);
    // Paved pieces have a plane of their own; roads, railways and tramlines all go into gRoad,
    // where the piece itself tells the kind.
    SetHexPlane(kind == FEATURE_PAVED_ROAD ? gPaved : gRoad, nx, ny,
                Piece(kind, kStraightListing[k]));
}

using GeneratorRoadTest = GeneratorTest;

TEST_F(GeneratorRoadTest, ChoosersPickTheRowOfTheJoinedNeighbours) {
    struct Case {
        const char* what;
        FeatureKind kind;
        std::vector<int> from; // neighbours carrying a joining piece
        int16_t y;
        bool bridge;
        FeatureKind resultKind;
        int row; // -1 none
        // On dry ground one join gives the direction opposite to it (a neighbour at 3 gives 0, one
        // at 0 gives 3), while no join or several give 99. A bridge can give a direction without
        // any join: 4 on the first row, 1 on the last.
        int16_t outDir;
    };
    // The same neighbours can need different rows by kind: 3, 4 and 5 give row 3 for a road but
    // row 37 for a paved road. Water under the hex changes the row too: a single join at 3 gives
    // row 0 when dry and row 9 as a bridge.
    const Case cases[] = {
        {"no join", FEATURE_ROAD, {}, 10, false, FEATURE_ROAD, -1, 99},
        {"west join", FEATURE_ROAD, {3}, 10, false, FEATURE_ROAD, 0, 0},
        {"east join", FEATURE_ROAD, {0}, 10, false, FEATURE_ROAD, 0, 3},
        {"through", FEATURE_ROAD, {0, 3}, 10, false, FEATURE_ROAD, 0, 99},
        {"bend", FEATURE_ROAD, {3, 1}, 10, false, FEATURE_ROAD, 4, 99},
        {"joins 0 1 2, road", FEATURE_ROAD, {3, 4, 5}, 10, false, FEATURE_ROAD, 3, 99},
        {"joins 0 1 2, paved",
         FEATURE_PAVED_ROAD,
         {3, 4, 5},
         10,
         false,
         FEATURE_PAVED_ROAD,
         37,
         99},
        {"five joins keep four", FEATURE_ROAD, {0, 1, 3, 4, 5}, 10, false, FEATURE_ROAD, 32, 99},
        {"column before bend", FEATURE_ROAD, {5, 1}, 10, false, FEATURE_ROAD, 13, 99},
        {"bridge", FEATURE_ROAD, {3}, 10, true, FEATURE_ROAD, 9, 0},
        {"bridge column", FEATURE_ROAD, {5, 1}, 10, true, FEATURE_ROAD, 15, 4},
        {"tram bridge", FEATURE_TRAMLINE, {3}, 10, true, FEATURE_RAILWAY, 9, 0},
        {"railway", FEATURE_RAILWAY, {3}, 10, false, FEATURE_RAILWAY, 0, 0},
        {"first row, dry", FEATURE_ROAD, {1, 2}, 0, false, FEATURE_ROAD, -1, 99},
        {"first row, bridge", FEATURE_ROAD, {}, 0, true, FEATURE_ROAD, 11, 4},
        {"last row, bridge", FEATURE_PAVED_ROAD, {}, 19, true, FEATURE_PAVED_ROAD, 11, 1},
    };
    for (const Case& c : cases) {
        // A new map for each case keeps the joining pieces of the last one from adding joins to
        // this one.
        MakeRoadMap(20, 20);
        for (int k : c.from) JoinFrom(c.kind, 10, c.y, k);
        if (c.bridge) SetWater(10, c.y);
        // No case expects -5, so a chooser that leaves the out-direction unwritten fails even
        // where 99 is due.
        int16_t out = -5;
        const uint16_t t = ChooseRoadFamilyTile(c.kind, 10, c.y, &out);
        // The result kind is separate from the kind asked for because a tramline over water comes
        // back as the railway's bridge piece.
        EXPECT_EQ(t, c.row < 0 ? TILE_NONE : Piece(c.resultKind, c.row)) << c.what;
        EXPECT_EQ(out, c.outDir) << c.what;
    }
    // A railway reads no road pieces, a road no railway pieces.
    MakeRoadMap(20, 20);
    JoinFrom(FEATURE_ROAD, 10, 10, 3);
    EXPECT_EQ(ChooseRailTile(10, 10, nullptr), TILE_NONE);
    // The road piece at 3 is still there, so gRoad now holds a railway piece on one side and a
    // road piece on the other, and the road chooser must still find its own join.
    JoinFrom(FEATURE_RAILWAY, 10, 10, 0);
    EXPECT_EQ(ChooseRoadTile(10, 10, nullptr), Road(0));
}

TEST_F(GeneratorRoadTest, CrossingsMergeIntoTheUnionPiece) {
    const uint16_t N = TILE_NONE;
    const uint16_t P0 = Piece(FEATURE_PAVED_ROAD, 0), P1 = Piece(FEATURE_PAVED_ROAD, 1);
    struct Case {
        const char* what;
        uint16_t road, field, paved;
        uint32_t flags;
        uint16_t road2, field2, paved2;
    };
    // A merge leaves the union piece in the plane of its kind and empties the other one: roads
    // merge gField into gRoad, paved roads merge gRoad into gPaved. Equal pieces, a railway with a
    // road, and a hex with both road flags stay as they were.
    const Case cases[] = {
        {"straights", Road(0), Road(1), N, HEX_ROAD, Road(30), N, N},
        {"straight and column piece", Road(0), Road(13), N, HEX_ROAD, Road(33), N, N},
        {"either order, bend", Road(7), Road(0), N, HEX_ROAD, Road(39), N, N},
        {"paved", P1, N, P0, HEX_PAVED_ROAD, N, N, Piece(FEATURE_PAVED_ROAD, 30)},
        {"no pair", Road(0), Road(0), N, HEX_ROAD, Road(0), Road(0), N},
        {"level crossing", Piece(FEATURE_RAILWAY, 0), Road(1), N, HEX_ROAD | HEX_RAILWAY,
         Piece(FEATURE_RAILWAY, 0), Road(1), N},
        {"both road flags", Road(0), Road(1), N, HEX_ROAD | HEX_PAVED_ROAD, Road(0), Road(1), N},
    };
    for (const Case& c : cases) {
        MakeRoadMap(20, 20);
        SetHexPlane(gRoad, 5, 5, c.road);
        SetHexPlane(gField, 5, 5, c.field);
        SetHexPlane(gPaved, 5, 5, c.paved);
        // The flags matter as much as the pieces: rows 0 and 1 merge into row 30 under HEX_ROAD
        // alone, but the same two tiles are left apart once HEX_PAVED_ROAD is set as well.
        HexAt(5, 5)->flags = c.flags;
        MergeCrossingTiles(5, 5);
        EXPECT_EQ(GetHexPlane(gRoad, 5, 5), c.road2) << c.what;
        EXPECT_EQ(GetHexPlane(gField, 5, 5), c.field2) << c.what;
        EXPECT_EQ(GetHexPlane(gPaved, 5, 5), c.paved2) << c.what;
    }
    // A paved piece's code is the road piece's code plus 52, so the table can hold both families;
    // these two entries pin that offset for a source piece and for a crossing.
    EXPECT_EQ(CROSSING_TABLE[5].first, ROAD_TILE_TABLE[0].code + 52) << "paved pairs follow";
    EXPECT_EQ(CROSSING_TABLE[43].crossing, ROAD_TILE_TABLE[29].code + 52);
}

TEST_F(GeneratorRoadTest, WaterAheadScoresTheRunAndDrainsSwamp) {
    struct Case {
        const char* what;
        int run;
        int16_t ground;
        uint32_t flags;
        uint8_t wideRiver;
        bool bridgeAfter;
        bool ahead;
    };
    // The cases sit on both sides of the limits: 3 stream hexes are passed over and 4 count, 11
    // hexes of wide river are passed over and 12 count. The map is 30 wide and the run starts at
    // column 5, so 25 hexes fill columns 5 to 29 and reach the edge.
    const Case cases[] = {
        {"short lake", 3, GROUND_OPEN_WATER, HEX_WATER, 0, false, false},
        {"long lake", 23, GROUND_OPEN_WATER, HEX_WATER, 0, false, true},
        {"four stream hexes", 4, GROUND_STREAM_TILES, HEX_STREAM, 0, false, true},
        {"three stream hexes", 3, GROUND_STREAM_TILES, HEX_STREAM, 0, false, false},
        {"wide river of 12", 12, GROUND_OPEN_WATER, HEX_WATER, 1, false, true},
        {"wide river of 11", 11, GROUND_OPEN_WATER, HEX_WATER, 1, false, false},
        {"a bridge beyond", 1, GROUND_OPEN_WATER, HEX_WATER, 0, true, true},
        {"water to the edge", 25, GROUND_OPEN_WATER, HEX_WATER, 0, false, true},
    };
    for (const Case& c : cases) {
        MakeRoadMap(30, 20);
        gWideRiver = c.wideRiver;
        for (int i = 0; i < c.run; ++i)
            SetWater(static_cast<int16_t>(5 + i), 10, c.ground, c.flags);
        // The bridge stands on the first hex after the run, column 6 for a run of 1, and makes
        // even that short water count.
        if (c.bridgeAfter) HexAt(static_cast<int16_t>(5 + c.run), 10)->flags = HEX_WOOD_BRIDGE;
        EXPECT_EQ(MeasureWaterAhead(0, 5, 10), c.ahead) << c.what;
    }
    // Swamp water under the road, or first after a run of water, dries; with a stream it stays.
    struct Drain {
        int run;
        uint32_t extra;
        bool dries;
    };
    for (const Drain& d : {Drain{0, 0, true}, Drain{2, 0, true}, Drain{0, HEX_STREAM, false}}) {
        MakeRoadMap(30, 20);
        for (int i = 0; i < d.run; ++i) SetWater(static_cast<int16_t>(5 + i), 10);
        // The swamp hex follows the run: column 5 itself when the run is 0, column 7 after water
        // in columns 5 and 6.
        const int16_t sx = static_cast<int16_t>(5 + d.run);
        SetWater(sx, 10, GROUND_SWAMP, HEX_SWAMP | d.extra);
        // Measuring also changes the map: the call answers false and, on the way, raises the
        // drained swamp hex from -3 to 4 and gives it ground gGroundType + 1.
        EXPECT_FALSE(MeasureWaterAhead(0, 5, 10));
        EXPECT_EQ(HexAt(sx, 10)->height == 4, d.dries) << d.run;
        EXPECT_EQ(GetHexPlane(gTerId, sx, 10) == gGroundType + 1, d.dries) << d.run;
    }
}

TEST_F(GeneratorRoadTest, AStraightRoadEndsInStraightPieces) {
    MakeRoadMap(20, 20, true);
    EXPECT_EQ(LayRoadSegment(5, 10, 10, 10, -1), 0) << "the end's out-direction";
    for (int x = 5; x <= 10; ++x) EXPECT_EQ(GetHexPlane(gRoad, x, 10), Road(0)) << x;
    // The end hex is left out here: its piece is checked above, but its road flag is not.
    for (int x = 5; x < 10; ++x) EXPECT_TRUE(HexAt(x, 10)->flags & HEX_ROAD) << x;
    int16_t out = -5;
    ChooseRoadTile(5, 10, &out);
    EXPECT_EQ(out, 3) << "the start joins eastwards";
}

TEST_F(GeneratorRoadTest, AWalkDownTheEndColumnLaysColumnPieces) {
    MakeRoadMap(20, 20, true);
    LayRoadSegment(10, 3, 10, 17, -1);
    for (int16_t y = 4; y <= 15; ++y) {
        // Hex rows are staggered, so a road straight down one column has to lean one way and then
        // the other; even rows take row 13 and odd rows row 12.
        EXPECT_EQ(GetHexPlane(gRoad, 10, y), Road(y % 2 == 0 ? 13 : 12)) << y;
        EXPECT_TRUE(HexAt(10, y)->flags & HEX_ROAD) << y;
    }
}

// Over a map full of road pieces every hex the walk enters is a crossing: the first ten merge (or
// keep the second piece in gField), later ones take the walk's own piece.
TEST_F(GeneratorRoadTest, OnlyTenCrossingsMerge) {
    MakeRoadMap(40, 20);
    for (int16_t x = 1; x < 39; ++x) {
        for (int16_t y = 1; y < 19; ++y) {
            // The plane and the flag are set together, since the merge goes by both the piece and
            // the hex's flags.
            SetHexPlane(gRoad, x, y, Road(1));
            HexAt(x, y)->flags = HEX_ROAD;
        }
    }
    LayRoadSegment(3, 10, 36, 10, -1);
    int crossings = 0, replaced = 0;
    for (int16_t x = 1; x < 39; ++x) {
        for (int16_t y = 1; y < 19; ++y) {
            if (y == 10 && (x == 3 || x == 36)) continue; // the ends are re-chosen

            const uint16_t t = GetHexPlane(gRoad, x, y);
            // A crossing shows in one of two ways: a second piece kept in gField, or a union piece
            // in gRoad. The 52 codes from Road(0) on are the plain roads, which keeps paved tiles
            // out of the comparison.
            const bool crossing =
                GetHexPlane(gField, x, y) != TILE_NONE ||
                (t >= Road(0) && t < Road(0) + 52 &&
                 (t == Road(30) || t == Road(32) || t == Road(31) || t == Road(17) ||
                  t == Road(28) || t == Road(38) || t == Road(36) || t == Road(18)));
            crossings += crossing;
            // Counts hexes that lost their first piece without becoming a crossing, which is what
            // the walk leaves once its ten merges are used up.
            replaced += !crossing && t != Road(1);
        }
    }
    EXPECT_EQ(crossings, 10);
    EXPECT_GT(replaced, 0);
}

TEST_F(GeneratorRoadTest, RoadsBridgeWaterAndStopAtTheirArea) {
    MakeRoadMap(30, 20);
    // The water fills column 15 from top to bottom, so no walk from column 1 to column 28 can go
    // round it.
    for (int16_t y = 0; y < 20; ++y) SetWater(15, y);
    LayRoadSegment(1, 10, 28, 10, -1);
    for (int16_t x = 1; x < 28; ++x) {
        if (x == 15) {
            // A wooden bridge takes the place of the road flag, so code that looks for a road has
            // to test for both.
            EXPECT_EQ(HexAt(x, 10)->flags & (HEX_WOOD_BRIDGE | HEX_ROAD), HEX_WOOD_BRIDGE);
            EXPECT_EQ(GetHexPlane(gRoad, x, 10), Road(9));
        } else {
            EXPECT_TRUE(HexAt(x, 10)->flags & HEX_ROAD) << x;
        }
    }
    // A paved road crosses on a stone bridge; a railway's bridge carries both flags.
    LayPavedRoadSegment(1, 12, 28, 12, -1);
    EXPECT_TRUE(HexAt(15, 12)->flags & HEX_STONE_BRIDGE);
    EXPECT_EQ(GetHexPlane(gPaved, 15, 12), Piece(FEATURE_PAVED_ROAD, 9));
    LayRailSegment(1, 14, 28, 14, -1);
    EXPECT_EQ(HexAt(15, 14)->flags & (HEX_STONE_BRIDGE | HEX_RAILWAY),
              HEX_STONE_BRIDGE | HEX_RAILWAY);
    // Roads may reach column gMaxX - 2, paved roads the last column.
    MakeRoadMap(20, 20);
    // The target, column 30, lies beyond a map 20 wide. The walk lays what fits, up to column 18,
    // and returns the -1 it was given as the previous direction.
    EXPECT_EQ(LayRoadSegment(5, 10, 30, 10, -1), -1);
    EXPECT_TRUE(HexAt(18, 10)->flags & HEX_ROAD);
    EXPECT_FALSE(HexAt(19, 10)->flags & HEX_ROAD);
    EXPECT_EQ(LayPavedRoadSegment(5, 12, 30, 12, -1), -1);
    EXPECT_TRUE(HexAt(19, 12)->flags & HEX_PAVED_ROAD);
    EXPECT_EQ(LayRoadSegment(25, 10, 30, 10, 4), 4) << "a start off the map lays nothing";
}

// An end on the first or last row keeps no piece unless it is a bridge; a city building refuses a
// segment that starts on it and stops a road that meets it; a road drains the swamp water it
// crosses.
TEST_F(GeneratorRoadTest, SegmentEdgeCases) {
    struct EndCase {
        int16_t endY;
        bool water;
        int row;
        int16_t result;
    };
    // The end's piece and out-direction match the chooser's own results for the first and last
    // rows: 99 and no piece when dry, row 11 with 4 or 1 over water.
    const EndCase ends[] = {
        {0, false, -1, 99}, {19, false, -1, 99}, {0, true, 11, 4}, {19, true, 11, 1}};
    for (const EndCase& c : ends) {
        MakeRoadMap(20, 20);
        if (c.water) SetWater(10, c.endY);
        EXPECT_EQ(LayRoadSegment(10, 10, 10, c.endY, -1), c.result) << "end row " << c.endY;
        EXPECT_EQ(GetHexPlane(gRoad, 10, c.endY), c.row < 0 ? TILE_NONE : Road(c.row))
            << "end row " << c.endY;
    }

    MakeRoadMap(30, 20);
    for (int16_t y : {10, 12}) {
        gTownMask[HexIndex(5, y)] = gTownMask[HexIndex(15, y)] = 1;
        HexAt(5, y)->flags = HexAt(15, y)->flags = HEX_STONE_BUILDING;
    }
    // Equal hashes before and after show that a refused segment leaves the hashed map tables as
    // they were, not just the hexes along its line.
    const uint64_t before = HashMapTables();
    EXPECT_EQ(LayRoadSegment(5, 10, 25, 10, 3), 3);
    EXPECT_EQ(LayPavedRoadSegment(5, 12, 25, 12, 2), 2);
    EXPECT_EQ(HashMapTables(), before);
    // This walk starts between the two buildings, meets the one in column 15 and ends at column
    // 14, handing back the 5 it was given.
    EXPECT_EQ(LayRoadSegment(10, 10, 25, 10, 5), 5) << "prevDir back";
    EXPECT_TRUE(HexHasFeature(FEATURE_ROAD, 14, 10));
    EXPECT_TRUE(HexAt(15, 10)->flags & HEX_STONE_BUILDING) << "the road stopped before it";
    EXPECT_FALSE(HexHasFeature(FEATURE_ROAD, 20, 10));
    LayPavedRoadSegment(10, 12, 25, 12, -1);
    EXPECT_TRUE(HexHasFeature(FEATURE_PAVED_ROAD, 20, 12)) << "a paved road runs on";
    // The paved road goes through the building's hex and clears its building flag, unlike the
    // plain road in row 10.
    EXPECT_FALSE(HexAt(15, 12)->flags & HEX_STONE_BUILDING);

    // Swamp water under a road dries to ground type gGroundType + 1: a plain piece, no bridge.
    MakeRoadMap(30, 20);
    SetWater(12, 10, GROUND_SWAMP, HEX_SWAMP);
    // Set after SetWater, which has just written -3, so the drain is also tried from a shallower
    // height; it still ends at 4.
    HexAt(12, 10)->height = -1;
    LayRoadSegment(5, 10, 20, 10, -1);
    EXPECT_EQ(int(HexAt(12, 10)->height), 4);
    EXPECT_EQ(HexAt(12, 10)->flags & (HEX_SWAMP | HEX_WOOD_BRIDGE), 0u);
    EXPECT_TRUE(HexAt(12, 10)->flags & HEX_ROAD);
    EXPECT_EQ(GetHexPlane(gTerId, 12, 10), gGroundType + 1);
    EXPECT_EQ(GetHexPlane(gRoad, 12, 10), Road(0));
}

} // namespace
