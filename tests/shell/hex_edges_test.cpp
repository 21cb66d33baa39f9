// Hex edge tiles: which neighbours spill over a hex, the frames that cover their sides, the slope
// of a step between levels, and the ground types and hexes that give no edges.
#include "shell/hex_edges.h"

#include <gtest/gtest.h>

#include "maps/ground_types.h"
#include "shell/hex_geometry.h"
#include "tests/shell/map_fixture.h"

namespace {

constexpr int CX = 8, CY = 8; // the hex under test

struct HexEdgesTest : ::testing::Test {
    void SetUp() override { MakeTestMap(20, 20); }
    static void SetGround(int x, int y, int16_t g) { gTerId[HexIndex(x, y)] = g; }
    static void SetNeighbour(int16_t direction, int16_t g, int x = CX, int y = CY) {
        int16_t nx, ny;
        StepHexInDirection(direction, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx,
                           &ny);
        SetGround(nx, ny, g);
    }
    static const EdgeRec& Edge(int x = CX, int y = CY) { return gEdge[HexIndex(x, y)]; }
    static int Tile(int16_t g, int frame) { return gGroundTypes[g].tileFile * 250 + frame; }
};

TEST_F(HexEdgesTest, StepUpBetweenLevelsMakesASlope) {
    SetGround(CX, CY, 4); // summer ground, level 3
    SetNeighbour(0, 58);  // summer ground, level 5
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 1);
    EXPECT_EQ(+Edge().tile[0], Tile(58, 4)); // direction 0 alone is frame 4
    EXPECT_EQ(+TestHex(CX, CY).height, 45);
    EXPECT_TRUE(TestHex(CX, CY).flags & HEX_SLOPE);
    // The higher hex gets nothing from the lower one.
    int16_t nx, ny;
    StepHexInDirection(0, 1, CX, CY, &nx, &ny);
    EXPECT_EQ(+Edge(nx, ny).count, 0);
    // Water keeps its negative height.
    TestHex(CX, CY).height = -5;
    BuildHexEdges();
    EXPECT_EQ(+TestHex(CX, CY).height, -5);
}

TEST_F(HexEdgesTest, SameLevelUsesTheFamilysLevelZeroTiles) {
    SetGround(CX, CY, 60); // summer ground, level 7
    SetNeighbour(3, 72);   // rough, level 7: higher edge class
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 1);
    EXPECT_EQ(+Edge().tile[0], Tile(5, 1)); // rough's level-0 file, direction 3 is frame 1
    EXPECT_FALSE(TestHex(CX, CY).flags & HEX_SLOPE);
    EXPECT_EQ(+TestHex(CX, CY).height, 0);
}

TEST_F(HexEdgesTest, FramesCoverSidesWithAsFewTilesAsPossible) {
    SetGround(CX, CY, 1);
    for (int16_t d = 0; d < 6; ++d) SetNeighbour(d, 5);
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 1);
    EXPECT_EQ(+Edge().tile[0], Tile(5, 30));

    MakeTestMap(20, 20);
    SetGround(CX, CY, 1);
    SetNeighbour(0, 5);
    SetNeighbour(1, 5);
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 1);
    EXPECT_EQ(+Edge().tile[0], Tile(5, 11)); // directions 0 and 1: mask 3

    // Two ground types: the lower key first, each with its own frames.
    SetNeighbour(3, 12); // high grass, edge class 44, below rough's 62
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 2);
    EXPECT_EQ(+Edge().tile[0], Tile(12, 1));
    EXPECT_EQ(+Edge().tile[1], Tile(5, 11));

    // Sides 0, 2 and 4 are not adjacent: three single tiles.
    MakeTestMap(20, 20);
    SetGround(CX, CY, 1);
    for (int16_t d : {0, 2, 4}) SetNeighbour(d, 5);
    BuildHexEdges();
    ASSERT_EQ(+Edge().count, 3);
}

TEST_F(HexEdgesTest, GroundsAndHexesThatGiveNoEdges) {
    SetGround(CX, CY, GROUND_STREAM_TILES); // negative edge class
    for (int16_t d = 0; d < 6; ++d) SetNeighbour(d, 5);
    BuildHexEdges();
    EXPECT_EQ(+Edge().count, 0);

    MakeTestMap(20, 20);
    SetGround(CX, CY, 1);
    for (int16_t d = 0; d < 6; ++d) SetNeighbour(d, 17); // tree overlay rows draw no edges
    BuildHexEdges();
    EXPECT_EQ(+Edge().count, 0);

    // A neighbour on the map border adds nothing.
    MakeTestMap(20, 20);
    SetGround(1, 5, 1);
    SetGround(0, 5, 5);
    BuildHexEdges();
    EXPECT_EQ(+Edge(1, 5).count, 0);
    // Ids outside the table (a damaged map) read as no ground (row 0).
    SetGround(2, 5, GROUND_NONE);
    SetGround(3, 5, GROUND_NONE);
    BuildHexEdges();
    const EdgeRec asNone = Edge(2, 5);
    SetGround(2, 5, 9999);
    SetGround(3, 5, -7);
    BuildHexEdges();
    EXPECT_EQ(+Edge(2, 5).count, +asNone.count);
    EXPECT_EQ(+Edge(2, 5).tile[0], +asNone.tile[0]);
}

} // namespace
