// The stepped line: which hexes a sight line crosses and what it loses there (smoke, cover,
// ground above the line), the refusals at the map edge, and the point trace with its skip.
#include "shell/line_trace.h"

#include <gtest/gtest.h>

#include "shell/hex_geometry.h"
#include "tests/shell/map_fixture.h"

namespace {

constexpr int16_t EYE = 3;

struct LineTraceTest : ::testing::Test {
    void SetUp() override { MakeTestMap(30, 30); }

    // Cover taller than the eye line with a density of 1 on every hex, so a clear trace loses
    // exactly the number of hexes it crosses between the two ends.
    static void CoverEveryHex() {
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 30; ++y) {
                TestHex(x, y).obstacleHeight = 10;
                TestHex(x, y).density = 1;
            }
        }
    }
};

TEST_F(LineTraceTest, StraightLinesCrossTheHexesBetweenTheEnds) {
    CoverEveryHex();
    for (int16_t y0 : {10, 11}) {
        for (int16_t d = 0; d < 6; ++d) {
            for (int16_t n = 1; n <= 6; ++n) {
                int16_t x1, y1;
                StepHexInDirection(d, n, 12, y0, &x1, &y1);
                EXPECT_EQ(TraceSightLine(12, y0, EYE, x1, y1, EYE, 100, 0), 100 - (n - 1))
                    << "from row " << y0 << " direction " << d << " steps " << n;
            }
        }
    }
}

TEST_F(LineTraceTest, ClearLineKeepsTheBudget) {
    EXPECT_EQ(TraceSightLine(3, 3, EYE, 20, 17, EYE, 40, 0), 40);
    EXPECT_EQ(TraceHexLineBothWays(3, 3, 20, 17, EYE, EYE, 40, 0), 40);
    EXPECT_EQ(TraceSightLine(5, 5, EYE, 5, 5, EYE, 40, 0), 40); // the same hex
}

TEST_F(LineTraceTest, SmokeAndCoverOnTheWay) {
    // Hexes (6,10) .. (9,10) lie between (5,10) and (10,10).
    TestHex(7, 10).smoke = 30;
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 0), 20); // the whole smoke value
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 1), 48); // seeing through: 30 / 15
    TestHex(7, 10).smoke = 101;                                    // burning
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 1), 35);
    TestHex(7, 10).smoke = 0;
    TestHex(8, 10).obstacleHeight = 2; // below the eye line: no loss
    TestHex(8, 10).density = 12;
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 0), 50);
    TestHex(8, 10).obstacleHeight = 4;
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 0), 38);
    // Cover at the two ends does not count.
    TestHex(5, 10).obstacleHeight = TestHex(10, 10).obstacleHeight = 9;
    TestHex(5, 10).density = TestHex(10, 10).density = 30;
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 0), 38);
    // A budget that runs out ends the trace with a negative value.
    EXPECT_LT(TraceSightLine(5, 10, EYE, 10, 10, EYE, 10, 0), 0);
}

TEST_F(LineTraceTest, GroundAboveTheLineBlocks) {
    TestHex(8, 10).height = 4;
    EXPECT_EQ(TraceSightLine(5, 10, EYE, 10, 10, EYE, 50, 0), -1);
    // Seen from high enough, the line passes over it.
    EXPECT_EQ(TraceSightLine(5, 10, 40, 10, 10, 40, 50, 0), 50);
    // Height along the line is interpolated: low at one end, high at the other.
    TestHex(8, 10).height = 0;
    TestHex(6, 10).height = 10;
    EXPECT_EQ(TraceSightLine(5, 10, 3, 10, 10, 60, 50, 0), -1);
    EXPECT_EQ(TraceSightLine(5, 10, 60, 10, 10, 3, 50, 0), 50);
}

TEST_F(LineTraceTest, BothWaysReturnsTheFirstBlock) {
    TestHex(7, 10).smoke = 30;
    EXPECT_EQ(TraceHexLineBothWays(5, 10, 10, 10, EYE, EYE, 20, 0), -10);
    // Clear there: the trace back starts with the same budget.
    EXPECT_EQ(TraceHexLineBothWays(5, 10, 10, 10, EYE, EYE, 50, 0), 20);
}

TEST_F(LineTraceTest, HexesOutsideTheTraceableAreaAreRefused) {
    EXPECT_EQ(TraceSightLine(0, 5, EYE, 0, 9, EYE, 50, 0), -1); // column 0
    EXPECT_EQ(TraceSightLine(5, 0, EYE, 9, 9, EYE, 50, 0), -1); // row 0
    EXPECT_EQ(TraceSightLine(5, 5, EYE, 30, 9, EYE, 50, 0), -1);
    EXPECT_EQ(TraceSightLine(5, 5, EYE, -3, 9, EYE, 50, 0), -1);
    EXPECT_EQ(TraceSightLine(5, 5, EYE, 29, 29, EYE, 50, 0), 50); // the last row and column
}

TEST(LinePoints, PlainCoordinateSteps) {
    EXPECT_EQ(TraceLinePoints(3, 3, 3, 3, 0), 0);
    EXPECT_EQ(TraceLinePoints(0, 0, 5, 0, 0), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(+gLinePoints[i].x, i + 1);
        EXPECT_EQ(+gLinePoints[i].y, 0);
    }
    EXPECT_EQ(TraceLinePoints(10, 10, 6, 18, 0), 8);
    EXPECT_EQ(+gLinePoints[7].x, 6);
    EXPECT_EQ(+gLinePoints[7].y, 18);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(+gLinePoints[i].y, 11 + i);
    // With a skip the points start at that step.
    EXPECT_EQ(TraceLinePoints(0, 0, 5, 0, 2), 5);
    EXPECT_EQ(+gLinePoints[0].x, 3);
    EXPECT_EQ(+gLinePoints[2].x, 5);
}

TEST(LinePoints, LongLinesStayInTheBuffer) {
    gLinePoints[LINE_POINT_COUNT - 1] = {};
    EXPECT_EQ(TraceLinePoints(0, 0, 2000, 0, 0), 2000);
    EXPECT_EQ(+gLinePoints[LINE_POINT_COUNT - 1].x, 640);
    EXPECT_EQ(TraceLinePoints(0, 0, 2000, 0, 1500), 2000);
    EXPECT_EQ(+gLinePoints[0].x, 1501);
    EXPECT_EQ(+gLinePoints[499].x, 2000);
    EXPECT_EQ(TraceLinePoints(0, 0, 100, 0, -50), 100);
    EXPECT_EQ(+gLinePoints[50].x, 1);
}

} // namespace
