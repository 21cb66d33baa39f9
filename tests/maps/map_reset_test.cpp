// The map reset: the whole 160 x 200 grid back to plain ground with units kept and every other
// object off the map, and the border repainted with the ground of the hexes inside it.
#include "maps/map_reset.h"

#include <gtest/gtest.h>

#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/town_grid.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "tests/shell/map_fixture.h"

namespace {

// Something in every layer the reset clears.
void ClutterHex(int x, int y) {
    const int i = HexIndex(x, y);
    gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = 1234;
    gTownMask[i] = gMine[i] = gWire[i] = gMineDetect[i] = gDragon[i] = 1;
    gSmoke[i] = 5;
    gTerId[i] = 300;
    HexRec& hex = gBlock[i];
    hex.height = 30;
    hex.obstacleHeight = hex.density = 7;
    hex.mark = 1;
    hex.flags = HEX_TREES | HEX_ROAD;
    hex.smoke = 40;
    hex.label = 3;
    hex.unused11[0] = 0x5A;
}

TEST(MapReset, WholeGridBecomesPlainGround) {
    MakeTestMap(100, 80);
    gGroundType = 18;
    for (const auto& [x, y] : {std::pair{5, 5}, {120, 10}, {50, 150}, {159, 199}, {0, 0}}) {
        ClutterHex(x, y);
    }
    gFullRedraw = 0;
    ResetWholeMap();
    const int file = gGroundTypes[18].tileFile;
    for (const auto& [x, y] : {std::pair{5, 5}, {120, 10}, {50, 150}, {159, 199}}) {
        const int i = HexIndex(x, y);
        EXPECT_EQ(gTerId[i], 18) << x << "," << y;
        EXPECT_GE(gTerrain[i], file * 250 + 31);
        EXPECT_LT(gTerrain[i], file * 250 + 31 + 20);
        EXPECT_EQ(gRiver[i], TILE_NONE);
        EXPECT_EQ(gRoad[i], TILE_NONE);
        EXPECT_EQ(gPaved[i], TILE_NONE);
        EXPECT_EQ(gField[i], TILE_NONE);
        EXPECT_EQ(gTownMask[i] + gMine[i] + gWire[i] + gMineDetect[i] + gDragon[i], 0);
        EXPECT_EQ(gSmoke[i], -1);
        const HexRec& hex = gBlock[i];
        EXPECT_EQ(+hex.height, 0);
        EXPECT_EQ(+hex.obstacleHeight, 0);
        EXPECT_EQ(+hex.density, 0);
        EXPECT_EQ(+hex.mark, 0);
        EXPECT_EQ(+hex.flags, 0u);
        EXPECT_EQ(+hex.smoke, 0);
        EXPECT_EQ(+hex.label, 0);
        EXPECT_EQ(+hex.unused11[0], 0x5A); // fields of other subsystems are kept
    }
    EXPECT_EQ(gFullRedraw, 1);
    // The border shows paved ground.
    const int paved = gGroundTypes[GROUND_PAVED_TOWN].tileFile * 250;
    EXPECT_GE(gTerrain[HexIndex(0, 0)], paved + 31);
    EXPECT_GE(gTerrain[HexIndex(99, 40)], paved + 31);
    EXPECT_LT(gTerrain[HexIndex(99, 40)], paved + 36);
}

TEST(MapReset, UnitsStayAndOtherObjectsLeave) {
    MakeTestMap(40, 40);
    PlaceTestUnit(3, 10, 10);
    PlaceTestUnit(999, 12, 12);
    SetObjectLocation(3, 10, 10);
    const int objects[] = {LOC_WRECK_FIRST, LOC_VICTORY_FLAG_FIRST + 4, LOC_MINE_FIRST + 9,
                           LOC_NATION_FLAG_FIRST + 3, MAX_MAP_OBJECTS - 1};
    for (int n : objects) SetObjectLocation(static_cast<int16_t>(n), 20, 20);
    ResetWholeMap();
    EXPECT_EQ(+gLoc[3].x, 10);
    EXPECT_EQ(+gLoc[3].y, 10);
    EXPECT_EQ(+gLoc[999].x, 12);
    for (int n : objects) {
        EXPECT_EQ(+gLoc[n].x, -1) << n;
        EXPECT_EQ(+gLoc[n].y, -1) << n;
    }
}

TEST(MapReset, BorderTakesTheGroundInsideIt) {
    MakeTestMap(20, 16);
    // Hill ground of family 1 at level 2 (id 3) on the inner ring, other grounds further in.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 16; ++y) {
            gTerId[HexIndex(x, y)] = (x == 1 || y == 1 || x == 18 || y == 14) ? 3 : 5;
            gEdge[HexIndex(x, y)].count = 4;
            gRoad[HexIndex(x, y)] = 77;
            gBlock[HexIndex(x, y)].height = 20;
            gBlock[HexIndex(x, y)].flags = HEX_TREES;
        }
    }
    ResetMapBorder();
    const int paved = gGroundTypes[GROUND_PAVED_TOWN].tileFile * 250 + 31;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 16; ++y) {
            const bool border = x == 0 || y == 0 || x == 19 || y == 15;
            const int i = HexIndex(x, y);
            if (border) {
                EXPECT_EQ(gTerId[i], 3) << x << "," << y;
                EXPECT_GE(gTerrain[i], paved);
                EXPECT_LT(gTerrain[i], paved + 5);
                EXPECT_EQ(gRoad[i], TILE_NONE);
                EXPECT_EQ(+gEdge[i].count, 0) << x << "," << y;
                // The hex record of a border hex is not touched.
                EXPECT_EQ(+gBlock[i].height, 20);
                EXPECT_EQ(+gBlock[i].flags, HEX_TREES);
            } else {
                EXPECT_EQ(gRoad[i], 77);
            }
        }
    }
    // Inside, edges are rebuilt: a level-2 hex next to rough at level 0 gets rough's edges.
    EXPECT_EQ(+gEdge[HexIndex(1, 5)].count, 0); // level 2 is above the rough next to it
    EXPECT_GT(+gEdge[HexIndex(2, 5)].count, 0); // rough below the hill gets the hill's edge
    EXPECT_TRUE(gBlock[HexIndex(2, 5)].flags & HEX_SLOPE);
    // Nothing beyond the map is written.
    EXPECT_EQ(gRoad[HexIndex(20, 5)], TILE_NONE);
}

TEST(MapReset, CornerTakesTheGroundOfTheRowPass) {
    MakeTestMap(20, 20);
    gTerId[HexIndex(1, 0)] = 12;
    gTerId[HexIndex(1, 1)] = 22;
    gTerId[HexIndex(0, 1)] = 26;
    ResetMapBorder();
    // The column pass gives (0, 1) the ground of (1, 1); the row pass then gives (0, 0) that.
    EXPECT_EQ(gTerId[HexIndex(0, 1)], 22);
    EXPECT_EQ(gTerId[HexIndex(0, 0)], 22);
    EXPECT_EQ(gTerId[HexIndex(1, 0)], 22);
}

} // namespace
