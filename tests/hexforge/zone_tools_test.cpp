// The selection zone, copy, cut and paste, and the clearing tools on the 20 x 20 fixture map:
// zone marking, the row-parity rule of a paste, clipping at the map's edges, and which damage and
// which objects each clearing takes away.
#include <gtest/gtest.h>

#include <string>

#include "apps/hexforge/hex_clearing.h"
#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/paste_buffer.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "shell/random.h"
#include "tests/hexforge/map_tools_fixture.h"

namespace {

int MarkedHexes() {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) n += gBlock[HexIndex(x, y)].mark;
    return n;
}

struct CornerCase {
    const char* name;
    int anchorX, anchorY, cornerX, cornerY;
    bool withAnchor;
    int complete, marked;
};

const CornerCase kCornerCases[] = {
    {"ZoneMarked", 2, 3, 5, 4, true, 1, 8}, {"BottomRightFirst", 5, 4, 2, 3, true, 1, 8},
    {"OneColumn", 7, 2, 7, 6, true, 1, 5},  {"CornerOnAnchor", 4, 4, 4, 4, true, 0, 1},
    {"NoAnchor", 4, 4, 6, 6, false, 0, 0},
};

class SelectionCornerTest : public MapToolsTest,
                            public ::testing::WithParamInterface<CornerCase> {};

TEST_P(SelectionCornerTest, ZoneAndMarks) {
    const CornerCase& c = GetParam();
    gSelection.anchorSet = 1;
    if (c.withAnchor) {
        PutCursor(c.anchorX, c.anchorY);
        SetSelectionAnchor();
    }
    PutCursor(c.cornerX, c.cornerY);
    SetSelectionCorner();
    EXPECT_EQ(gSelection.zoneComplete, c.complete);
    EXPECT_EQ(MarkedHexes(), c.marked);
    EXPECT_EQ(gSelection.anchorSet, 1) << "selection mode stays on";
}

INSTANTIATE_TEST_SUITE_P(Corners, SelectionCornerTest, ::testing::ValuesIn(kCornerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapToolsTest, SelectionModeOffSetsNoCorner) {
    PutCursor(3, 3);
    SetSelectionAnchor();
    gSelection.anchorSet = 0;
    PutCursor(6, 6);
    SetSelectionCorner();
    EXPECT_EQ(gSelection.zoneComplete, 0);
    EXPECT_EQ(MarkedHexes(), 1);
}

TEST_F(MapToolsTest, WholeMapAndReset) {
    gSelection.anchorSet = 1;
    SelectWholeMap();
    EXPECT_EQ(gSelection.zoneComplete, 1);
    EXPECT_EQ(MarkedHexes(), 400);
    EXPECT_EQ(gSelection.cornerX, 19);
    EXPECT_EQ(gSelection.cornerY, 19);
    ResetSelection();
    EXPECT_EQ(MarkedHexes(), 0);
    EXPECT_EQ(gSelection.anchorSet, 0);
    EXPECT_EQ(gSelection.anchorX, -1);
    EXPECT_EQ(gSelection.anchorY, -1);
    EXPECT_EQ(gSelection.cornerX, -1);
    EXPECT_EQ(gSelection.cornerY, -1);
    EXPECT_EQ(gSelection.zoneComplete, 0);
    // A new first corner forgets the old opposite one.
    gSelection.anchorSet = 1;
    SelectWholeMap();
    PutCursor(4, 4);
    SetSelectionAnchor();
    EXPECT_EQ(gSelection.cornerX, -1);
    EXPECT_EQ(gSelection.cornerY, -1);
    EXPECT_EQ(MarkedHexes(), 1);
}

// A zone whose corners were set bottom-right first is put in order; the buffer holds it from its
// top-left hex, with its size, its rows' parity and the notice saying where it can go.
TEST_F(MapToolsTest, CopyFromBottomRightFirstHoldsTopLeft) {
    Terrain(4, 3) = 500;
    Terrain(7, 6) = 501;
    Hex(4, 3).density = 40;
    SelectZone(7, 6, 4, 3);
    ASSERT_EQ(CopySelectionToPasteBuffer(0), 1);
    EXPECT_EQ(gSelection.anchorX, 4);
    EXPECT_EQ(gSelection.anchorY, 3);
    EXPECT_EQ(gSelection.cornerX, 7);
    EXPECT_EQ(gSelection.cornerY, 6);
    EXPECT_EQ(gPasteBuffer.terrain[HexIndex(0, 0)], 500);
    EXPECT_EQ(+gPasteBuffer.hex[HexIndex(0, 0)].density, 40);
    EXPECT_EQ(gPasteBuffer.terrain[HexIndex(3, 3)], 501);
    EXPECT_EQ(gPasteBuffer.width, 4);
    EXPECT_EQ(gPasteBuffer.height, 4);
    EXPECT_EQ(gPasteBuffer.full, 1);
    EXPECT_EQ(gPasteBuffer.sourceRowOdd, 1);
    EXPECT_TRUE(Shown("Y hex was ODD - can only paste to an ODD Y hex\n"));
    EXPECT_EQ(Terrain(4, 3), 500) << "a copy leaves the map";
}

// Emptying the buffer makes all 160 x 200 of its hexes plain ground, one tile draw each.
TEST_F(MapToolsTest, ClearPasteBufferMakesEveryHexPlainGround) {
    gGroundType = 1;
    for (int i : {HexIndex(0, 0), HexIndex(MAP_MAX_X - 1, MAP_MAX_Y - 1)}) {
        gPasteBuffer.terrain[i] = gPasteBuffer.road[i] = 77;
        gPasteBuffer.terId[i] = gPasteBuffer.smoke[i] = 77;
        gPasteBuffer.hex[i].height = 77;
    }
    gPasteBuffer.full = gPasteBuffer.sourceRowOdd = 1;
    SeedRandom(11);
    ClearPasteBuffer();
    const int16_t next = RandomBelow(1000);
    SeedRandom(11);
    for (int n = 0; n < MAP_HEX_COUNT; ++n) GroundTypeTile(1);
    EXPECT_EQ(RandomBelow(1000), next) << "one draw per hex of the whole table";
    for (int i : {HexIndex(0, 0), HexIndex(MAP_MAX_X - 1, MAP_MAX_Y - 1)}) {
        EXPECT_EQ(gPasteBuffer.terId[i], 1);
        EXPECT_EQ((gPasteBuffer.terrain[i] - 31) / 250, GroundTypeRow(1).tileFile);
        EXPECT_EQ(gPasteBuffer.road[i], TILE_NONE);
        EXPECT_EQ(gPasteBuffer.smoke[i], -1);
        EXPECT_EQ(+gPasteBuffer.hex[i].height, 0);
    }
    EXPECT_EQ(gPasteBuffer.width, -1);
    EXPECT_EQ(gPasteBuffer.height, -1);
    EXPECT_EQ(gPasteBuffer.full, 0);
    EXPECT_EQ(gPasteBuffer.sourceRowOdd, 0);
}

TEST_F(MapToolsTest, CopyWithoutCompleteZoneChangesNothing) {
    gSelection.anchorSet = 1;
    PutCursor(4, 4);
    SetSelectionAnchor();
    EXPECT_EQ(CopySelectionToPasteBuffer(1), 0);
    EXPECT_EQ(gPasteBuffer.full, 0);
    EXPECT_TRUE(gToolTexts.empty());
    PasteBufferAt(2, 2);
    EXPECT_TRUE(gToolTexts.empty());
    EXPECT_EQ(Terrain(2, 2), 31);
}

// Where a zone lands: a target row of the other parity moves the paste one row down and says so.
struct ParityCase {
    const char* name;
    int sourceRow, targetRow, landsOn;
    bool notice;
};

const ParityCase kParityCases[] = {
    {"OddToEvenMovesDown", 3, 10, 11, true}, {"OddToOdd", 3, 11, 11, false},
    {"EvenToOddMovesDown", 4, 9, 10, true},  {"EvenToEven", 4, 8, 8, false},
    {"OddToFirstInnerRow", 5, 1, 1, false},
};

class PasteParityTest : public MapToolsTest, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(PasteParityTest, LandingRow) {
    const ParityCase& c = GetParam();
    Terrain(2, c.sourceRow) = 700;
    SelectZone(2, c.sourceRow, 3, c.sourceRow + 1);
    ASSERT_EQ(CopySelectionToPasteBuffer(0), 1);
    gToolTexts.clear();
    // The hexes just right of and below the pasted 2 x 2 stay as they are.
    Terrain(12, c.landsOn) = 555;
    Terrain(10, c.landsOn + 2) = 556;
    PasteBufferAt(10, static_cast<int16_t>(c.targetRow));
    EXPECT_EQ(Terrain(10, c.landsOn), 700);
    EXPECT_EQ(Terrain(12, c.landsOn), 555);
    EXPECT_EQ(Terrain(10, c.landsOn + 2), 556);
    if (c.landsOn != c.targetRow) {
        EXPECT_EQ(Terrain(10, c.targetRow), 31);
    }
    EXPECT_EQ(Shown("Y hex was out of synch - Target Y incremented\n"), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteParityTest, ::testing::ValuesIn(kParityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Near the right and bottom edges the hexes that fall off the map are dropped and the rest
// pasted; nothing is written into the tables' rows and columns beyond the map.
TEST_F(MapToolsTest, PasteAtEdgesIsClipped) {
    for (int x = 2; x <= 5; ++x)
        for (int y = 2; y <= 5; ++y) Terrain(x, y) = static_cast<uint16_t>(600 + x * 10 + y);
    SelectZone(2, 2, 5, 5);
    ASSERT_EQ(CopySelectionToPasteBuffer(0), 1);
    gBlock[HexIndex(17, 20)].flags = HEX_HOLE;
    PlaceObject(9000, 17, 20);
    const uint16_t beyondBottom = gTerrain[HexIndex(17, 20)];
    const uint16_t beyondRight = gTerrain[HexIndex(20, 18)];
    gBlock[HexIndex(20, 19)].flags = HEX_HOLE;
    PasteBufferAt(17, 18);
    EXPECT_EQ(Terrain(17, 18), 622);
    EXPECT_EQ(Terrain(18, 18), 632);
    EXPECT_EQ(gTerrain[HexIndex(17, 20)], beyondBottom);
    EXPECT_EQ(gTerrain[HexIndex(20, 18)], beyondRight);
    EXPECT_EQ(gTerId[HexIndex(20, 18)], 1);
    EXPECT_EQ(+gBlock[HexIndex(20, 19)].flags, HEX_HOLE);
    EXPECT_EQ(+gBlock[HexIndex(17, 20)].flags, HEX_HOLE);
    EXPECT_EQ(+gLoc[9000].y, 20);
}

// A pasted hex loses its crater and the damage objects on it, also where the copied hex had a
// crater; units, the first wrecks and objects beside the zone stay.
TEST_F(MapToolsTest, PasteClearsCratersAndDamageObjects) {
    Hex(2, 2).flags = HEX_HOLE;
    SelectZone(2, 2, 3, 3);
    ASSERT_EQ(CopySelectionToPasteBuffer(0), 1);
    EXPECT_EQ(+Hex(2, 2).flags, HEX_HOLE) << "a copy leaves the source's crater";
    Hex(11, 10).flags = HEX_HOLE;
    PlaceObject(1300, 11, 11);
    PlaceObject(31999, 10, 10);
    PlaceObject(1200, 10, 11);
    PlaceObject(1301, 12, 10);
    PlaceObject(1302, 10, 12);
    Hex(10, 12).flags = HEX_HOLE;
    PlaceTestUnit(5, 10, 10);
    PasteBufferAt(10, 10);
    EXPECT_EQ(+Hex(10, 10).flags & HEX_HOLE, 0u);
    EXPECT_EQ(+Hex(11, 10).flags & HEX_HOLE, 0u);
    EXPECT_TRUE(OffMap(1300));
    EXPECT_TRUE(OffMap(31999));
    EXPECT_EQ(+gLoc[1200].x, 10);
    EXPECT_EQ(+gLoc[1301].x, 12);
    EXPECT_EQ(+gLoc[1302].y, 12);
    EXPECT_EQ(+Hex(10, 12).flags, HEX_HOLE);
    EXPECT_EQ(+gLoc[5].x, 10);
}

TEST_F(MapToolsTest, CutLeavesPlainGroundAndNoDamage) {
    gGroundType = 1;
    Terrain(6, 6) = 900;
    gRoad[HexIndex(6, 6)] = 12;
    Hex(6, 6).height = 30;
    Hex(6, 6).label = 4;
    PlaceObject(2500, 7, 7);
    PlaceObject(2501, 9, 9);
    SelectZone(6, 6, 8, 8);
    ASSERT_EQ(CopySelectionToPasteBuffer(1), 1);
    EXPECT_EQ(gPasteBuffer.terrain[HexIndex(0, 0)], 900);
    EXPECT_EQ(gPasteBuffer.road[HexIndex(0, 0)], 12);
    EXPECT_EQ(gRoad[HexIndex(6, 6)], TILE_NONE);
    EXPECT_EQ(+Hex(6, 6).height, 0);
    EXPECT_EQ(+Hex(6, 6).label, 0);
    EXPECT_EQ(+Hex(6, 6).mark, 0);
    EXPECT_EQ(gTerId[HexIndex(6, 6)], 1);
    EXPECT_EQ((Terrain(6, 6) - 31) / 250, GroundTypeRow(1).tileFile);
    EXPECT_TRUE(OffMap(2500));
    EXPECT_EQ(+gLoc[2501].x, 9);
    EXPECT_TRUE(Shown("Y hex was EVEN - can only paste to an EVEN Y hex\n"));
}

// ClearHexDamage on one hex: the crater flag goes; rough ground goes only with a removed object
// of a rubble picture; objects below 1201 are never touched; a hex off the map is left alone.
struct DamageCase {
    const char* name;
    int x, y;
    int object, sprite; // -1: no object on the hex
    uint8_t result;
    bool roughStays, objectStays;
};

const DamageCase kDamageCases[] = {
    {"NoObjects", 5, 5, -1, 0, 0, true, true},
    {"RubbleFirst", 5, 5, 6500, 1448, 1, false, false},
    {"RubbleLast", 5, 5, 6500, 1464, 1, false, false},
    {"BelowRubble", 5, 5, 6500, 1447, 1, true, false},
    {"AboveRubble", 5, 5, 6500, 1465, 1, true, false},
    {"FirstDamageObject", 5, 5, 1201, 1450, 1, false, false},
    {"WreckKept", 5, 5, 1200, 1450, 0, true, true},
    {"UnitKept", 5, 5, 999, 1450, 0, true, true},
    {"LeftColumn", 0, 5, 6500, 1448, 1, false, false},
    {"TopRow", 5, 0, 6500, 1448, 1, false, false},
    {"OffMapRight", 20, 5, -1, 0, 0, true, true},
    {"OffMapLeft", -1, 5, -1, 0, 0, true, true},
};

class HexDamageTest : public MapToolsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(HexDamageTest, WhatIsCleared) {
    const DamageCase& c = GetParam();
    const bool onMap = HexOnMap(c.x, c.y);
    if (onMap) {
        Hex(c.x, c.y).flags = HEX_HOLE | HEX_ROUGH;
        Hex(c.x, c.y).mark = 1;
        gSmoke[HexIndex(c.x, c.y)] = 40;
    }
    if (c.object >= 0) PlaceObject(c.object, c.x, c.y, c.sprite);
    EXPECT_EQ(ClearHexDamage(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), c.result);
    if (onMap) {
        EXPECT_EQ(+Hex(c.x, c.y).flags & HEX_HOLE, 0u);
        EXPECT_EQ((Hex(c.x, c.y).flags & HEX_ROUGH) != 0, c.roughStays);
        EXPECT_EQ(gSmoke[HexIndex(c.x, c.y)], c.result ? -1 : 40);
        EXPECT_EQ(+Hex(c.x, c.y).mark, c.result ? 0 : 1);
    } else {
        EXPECT_EQ(+gBlock[HexIndex(19, 5)].flags, 0u);
    }
    if (c.object >= 0) {
        EXPECT_EQ(!OffMap(c.object), c.objectStays);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HexDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapToolsTest, ClearHexTerrainMakesPlainGround) {
    gGroundType = 1;
    const int i = HexIndex(4, 6);
    gRiver[i] = gPaved[i] = gField[i] = 3;
    gSmoke[i] = 7;
    gTerId[i] = 30;
    Hex(4, 6) = HexRec{25, 12, 110, 1, HEX_ROUGH, {}, 50, 2};
    PlaceObject(7000, 8, 8);
    ClearHexTerrain(4, 6);
    EXPECT_EQ(+gLoc[7000].x, 8);
    ClearHexTerrain(8, 8);
    EXPECT_EQ(gRiver[i], TILE_NONE);
    EXPECT_EQ(gPaved[i], TILE_NONE);
    EXPECT_EQ(gField[i], TILE_NONE);
    EXPECT_EQ(gSmoke[i], -1);
    EXPECT_EQ(gTerId[i], 1);
    const HexRec& hex = Hex(4, 6);
    EXPECT_EQ(+hex.height, 0);
    EXPECT_EQ(+hex.obstacleHeight, 0);
    EXPECT_EQ(+hex.density, 0);
    EXPECT_EQ(+hex.mark, 0);
    EXPECT_EQ(+hex.flags, 0u);
    EXPECT_EQ(+hex.smoke, 0);
    EXPECT_EQ(+hex.label, 0);
    EXPECT_TRUE(OffMap(7000));
}

// Zone clearing of terrain: plain ground at a random height 0..2, objects on the zone off the map
// by both coordinates, labels and highlights kept, nothing outside the zone touched.
TEST_F(MapToolsTest, ClearSelectionTerrainKeepsLabelsAndMarks) {
    for (int x = 3; x <= 6; ++x)
        for (int y = 3; y <= 6; ++y) {
            Hex(x, y).height = 40;
            Hex(x, y).flags = HEX_ROUGH;
            Hex(x, y).obstacleHeight = Hex(x, y).density = 30;
            Hex(x, y).smoke = 60;
            gSmoke[HexIndex(x, y)] = 4;
            gRoad[HexIndex(x, y)] = 5;
        }
    Hex(4, 4).label = 9;
    Hex(7, 7).height = 40;
    // Objects on the zone's corners go; those one hex outside each side stay.
    PlaceObject(3000, 3, 3);
    PlaceObject(3002, 6, 6);
    const int outside[][2] = {{2, 3}, {7, 6}, {3, 2}, {6, 7}};
    for (int n = 0; n < 4; ++n) PlaceObject(3010 + n, outside[n][0], outside[n][1]);
    PlaceTestUnit(1, 5, 5);
    SelectZone(6, 6, 3, 3);
    ClearSelectionTerrain();
    bool heights[3] = {};
    for (int x = 3; x <= 6; ++x)
        for (int y = 3; y <= 6; ++y) {
            ASSERT_GE(+Hex(x, y).height, 0);
            ASSERT_LE(+Hex(x, y).height, 2);
            heights[Hex(x, y).height] = true;
            EXPECT_EQ(+Hex(x, y).flags, 0u);
            EXPECT_EQ(+Hex(x, y).obstacleHeight, 0);
            EXPECT_EQ(+Hex(x, y).density, 0);
            EXPECT_EQ(+Hex(x, y).smoke, 0);
            EXPECT_EQ(gSmoke[HexIndex(x, y)], -1);
            EXPECT_EQ(gRoad[HexIndex(x, y)], TILE_NONE);
            EXPECT_EQ(+Hex(x, y).mark, 1);
        }
    EXPECT_TRUE(heights[0] && heights[1] && heights[2]);
    EXPECT_EQ(+Hex(4, 4).label, 9);
    EXPECT_EQ(+Hex(7, 7).height, 40);
    EXPECT_EQ(gRoad[HexIndex(7, 6)], TILE_NONE);
    EXPECT_TRUE(OffMap(3000));
    EXPECT_TRUE(OffMap(3002));
    for (int n = 0; n < 4; ++n) EXPECT_EQ(+gLoc[3010 + n].x, outside[n][0]) << n;
    EXPECT_EQ(+gLoc[1].x, 5);
}

TEST_F(MapToolsTest, ClearSelectionDamageOnlyInZone) {
    Hex(3, 3).flags = HEX_HOLE;
    Hex(9, 9).flags = HEX_HOLE;
    PlaceObject(8000, 4, 4);
    PlaceObject(8001, 9, 9);
    SelectZone(2, 2, 5, 5);
    ClearSelectionDamage();
    EXPECT_EQ(+Hex(3, 3).flags, 0u);
    EXPECT_EQ(+Hex(9, 9).flags, HEX_HOLE);
    EXPECT_TRUE(OffMap(8000));
    EXPECT_EQ(+gLoc[8001].x, 9);
    // Without a complete zone nothing is cleared.
    ResetSelection();
    ClearSelectionDamage();
    ClearSelectionTerrain();
    EXPECT_EQ(+Hex(9, 9).flags, HEX_HOLE);
}

// On a map of 100 columns and 200 rows every crater goes, rows 100..199 too, and every map object
// from 1000 up leaves the map; the units 0..999 stay. The progress lines end with the last hex and
// the last object count, then "Task completed!".
TEST_F(MapToolsTest, RemoveAllMapDamageKeepsUnits) {
    MakeTestMap(100, 200);
    Hex(50, 150).flags = HEX_HOLE;
    Hex(99, 199).flags = HEX_HOLE;
    PlaceTestUnit(0, 10, 10);
    PlaceTestUnit(999, 60, 180);
    PlaceObject(1000, 20, 20);
    PlaceObject(1200, 40, 190);
    PlaceObject(31999, 70, 120);
    gLoc[31999].stackIndex = 3;
    gLoc[6000].x = 5; // half off the map: both coordinates go
    gLoc[6001].x = 0;
    RemoveAllMapDamage();
    EXPECT_EQ(+Hex(50, 150).flags, 0u);
    EXPECT_EQ(+Hex(99, 199).flags & HEX_HOLE, 0u);
    EXPECT_EQ(+gLoc[0].x, 10);
    EXPECT_EQ(+gLoc[999].y, 180);
    for (int k : {1000, 1200, 31999, 6000, 6001}) EXPECT_TRUE(OffMap(k)) << k;
    EXPECT_EQ(+gLoc[31999].stackCount, 1);
    EXPECT_EQ(+gLoc[31999].stackIndex, 0);
    ASSERT_GE(gToolTexts.size(), 3u);
    // 20,000 hexes and 3,100 object counts, at most one line a 30 ms frame.
    EXPECT_LT(gToolTexts.size(), 1000u);
    const size_t n = gToolTexts.size();
    EXPECT_EQ(gToolTexts[n - 1], "Task completed!");
    EXPECT_EQ(gToolTexts[n - 2], "Checking for surplus trenches 30990 of 31000");
    EXPECT_TRUE(Shown("Checking hex 099,199"));
    EXPECT_EQ(gToolTexts[0], "Checking hex 000,000");
    // Progress lines at (2, 2) of the message bar.
    EXPECT_EQ(gToolTextPlaces[0], std::make_pair(2, 2));
    EXPECT_EQ(gToolTextPlaces[n - 1], std::make_pair(2, 2));
}

} // namespace
