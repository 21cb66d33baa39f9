// Hex geometry: neighbours on even and odd rows, distances against a walk over the hex grid,
// directions, doubled coordinates, bearings and the small angle helpers.
#include "shell/hex_geometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "tests/shell/map_fixture.h"

namespace {

// Pins the hex arithmetic down in layers. The first test checks single steps against a table
// written by hand, and the distance, direction and bearing tests then use StepHexInDirection to
// make their own inputs, so when several fail together the step table is the one to look at first.
// Cases run from an even and an odd row, because the column of a diagonal neighbour depends on the
// row's parity. The border test alone builds a map; the others pass plain coordinates.
struct NeighbourCase {
    int16_t x, y, direction, nx, ny;
};

TEST(HexGeometry, NeighboursOnEvenAndOddRows) {
    const NeighbourCase cases[] = {
        // even row 10
        {10, 10, 0, 11, 10},
        {10, 10, 1, 10, 11},
        {10, 10, 2, 9, 11},
        {10, 10, 3, 9, 10},
        {10, 10, 4, 9, 9},
        {10, 10, 5, 10, 9},
        // odd row 11
        {10, 11, 0, 11, 11},
        {10, 11, 1, 11, 12},
        {10, 11, 2, 10, 12},
        {10, 11, 3, 9, 11},
        {10, 11, 4, 10, 10},
        {10, 11, 5, 11, 10},
    };
    for (const auto& c : cases) {
        // -99 matches no expected value, so an output that was never written fails the check.
        int16_t nx = -99, ny = -99;
        const int16_t r = StepHexInDirection(c.direction, 1, c.x, c.y, &nx, &ny);
        EXPECT_EQ(nx, c.nx) << c.x << "," << c.y << " dir " << c.direction;
        EXPECT_EQ(ny, c.ny) << c.x << "," << c.y << " dir " << c.direction;
        // The return value repeats the new column, and callers may use it in place of nx.
        EXPECT_EQ(r, nx);
        // Stepping back the opposite way returns to the start.
        int16_t bx, by;
        // The opposite direction lies three further round the six: direction 4 gives (4 + 3) % 6 =
        // 1.
        StepHexInDirection(static_cast<int16_t>((c.direction + 3) % 6), 1, nx, ny, &bx, &by);
        EXPECT_EQ(bx, c.x);
        EXPECT_EQ(by, c.y);
    }
}

TEST(HexGeometry, StepCountsAndRefusals) {
    int16_t x, y;
    // Direction 1 keeps the column when leaving an even row and adds one when leaving an odd row:
    // (10,10), (10,11), (11,12), (11,13), (12,14).
    StepHexInDirection(1, 4, 10, 10, &x, &y); // two down-right steps from each row parity
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 14);
    StepHexInDirection(3, 3, 1, 5, &x, &y); // no clamping to the map
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 5);
    // A direction outside 0 to 5 writes the start hex to the outputs whatever the count, so x and
    // y are still set.
    for (int16_t direction : {-1, 6, 99}) {
        EXPECT_EQ(StepHexInDirection(direction, 2, 7, 8, &x, &y), 7);
        EXPECT_EQ(y, 8);
    }
    for (int16_t count : {0, -3}) {
        StepHexInDirection(0, count, 7, 8, &x, &y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
}

TEST(HexGeometry, DistanceExamples) {
    EXPECT_EQ(HexDistance(10, 10, 10, 10), 0);
    EXPECT_EQ(HexDistance(10, 10, 10, 11), 1);
    EXPECT_EQ(HexDistance(10, 10, 9, 11), 1);
    // Looks like one diagonal step but is two: from even row 10, direction 1 leads to (10,11), and
    // (11,11) is one more to the right.
    EXPECT_EQ(HexDistance(10, 10, 11, 11), 2);
    EXPECT_EQ(HexDistance(0, 0, 159, 199), HexDistance(159, 199, 0, 0));
}

// Breadth-first walk over a 40 x 40 patch of the grid: the number of steps to every hex must be
// HexDistance, from origins on even and odd rows.
TEST(HexGeometry, DistanceMatchesStepsOverTheGrid) {
    constexpr int N = 40;
    for (const auto& origin : {std::pair<int, int>{20, 20}, {20, 21}, {3, 4}, {35, 37}}) {
        // Indexed x * N + y; -1 marks a hex the walk has not reached yet.
        std::vector<int> steps(N * N, -1);
        std::deque<std::pair<int, int>> queue{origin};
        steps[origin.first * N + origin.second] = 0;
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            for (int16_t d = 0; d < 6; ++d) {
                int16_t nx, ny;
                StepHexInDirection(d, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx,
                                   &ny);
                // The range tests must come before the lookup in steps, since a negative nx or ny
                // would index outside the vector.
                if (nx < 0 || ny < 0 || nx >= N || ny >= N || steps[nx * N + ny] >= 0) continue;
                // The queue is first in, first out, so the first visit to a hex comes by a
                // shortest way and its count is never overwritten.
                steps[nx * N + ny] = steps[x * N + y] + 1;
                queue.push_back({nx, ny});
            }
        }
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                ASSERT_EQ(HexDistance(static_cast<int16_t>(origin.first),
                                      static_cast<int16_t>(origin.second), static_cast<int16_t>(x),
                                      static_cast<int16_t>(y)),
                          steps[x * N + y])
                    << "from " << origin.first << "," << origin.second << " to " << x << "," << y;
            }
        }
    }
}

TEST(HexGeometry, DirectionToNeighboursAndLines) {
    for (int16_t y : {10, 11}) {
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, 10, y, &nx, &ny);
            // Null is accepted for the flags when only the direction is wanted.
            EXPECT_EQ(HexDirectionTo(nullptr, 10, y, nx, ny), d) << "row " << y;
        }
    }
    EXPECT_EQ(HexDirectionTo(nullptr, 10, 10, 10, 12), 1); // straight below
    EXPECT_EQ(HexDirectionTo(nullptr, 10, 10, 10, 8), 5);  // straight above
    uint8_t flags[6];
    // Filled with 9 so that a flag left unwritten shows up: all six must be set to 0 or 1, even
    // for the same hex.
    std::memset(flags, 9, sizeof flags);
    EXPECT_EQ(HexDirectionTo(flags, 10, 10, 10, 10), 0);
    const uint8_t same[6] = {1, 1, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(flags, same, 6), 0);
    // On the 30-degree boundary (doubled deltas 3 and 2) two directions are flagged and the lower
    // number wins.
    EXPECT_EQ(HexDirectionTo(flags, 10, 10, 11, 11), 0);
    EXPECT_TRUE(flags[0] && flags[1]);
    // The way back has doubled deltas -3 and -2, on the boundary between directions 3 and 4, and
    // again the lower number wins.
    EXPECT_EQ(HexDirectionTo(flags, 11, 11, 10, 10), 3);
    EXPECT_TRUE(flags[3] && flags[4]);
}

TEST(HexGeometry, DoubledCoordinates) {
    int16_t X, Y;
    // X is twice the column plus one on an odd row, 2 * 10 + 1 = 21, and Y is twice the row, 22.
    HexToDoubled(10, 11, &X, &Y);
    EXPECT_EQ(X, 21);
    EXPECT_EQ(Y, 22);
    for (int16_t x = 0; x < 160; x += 7) {
        // The odd step of 3 makes the rows alternate between even and odd, so the half-hex shift
        // is undone in both forms.
        for (int16_t y = 0; y < 200; y += 3) {
            HexToDoubled(x, y, &X, &Y);
            int32_t bx, by;
            DoubledToHex(&bx, &by, X, Y);
            ASSERT_EQ(bx, x);
            ASSERT_EQ(by, y);
        }
    }
    // The shifts are unsigned: a negative doubled point lands far off the map, never negative.
    int32_t bx, by;
    DoubledToHex(&bx, &by, -2, 4);
    EXPECT_EQ(by, 2);
    EXPECT_GT(bx, 160);
    DoubledDeltaRec d;
    // In doubled form the points are (20,20) and (19,26), which gives the deltas -1 and 6.
    DoubledDelta(10, 10, 9, 13, &d);
    EXPECT_EQ(+d.dX, -1);
    EXPECT_EQ(+d.dY, 6);
    EXPECT_EQ(+d.absDX, 1);
    EXPECT_EQ(+d.absDY, 6);
}

TEST(HexGeometry, BearingsOfTheSixDirections) {
    // Degrees grow clockwise on the screen, as y points down. Direction 1 has doubled deltas
    // (1,2), an angle of 63.43, so 63; direction 2 has (-1,2), 116.57, so 117.
    const int16_t expected[6] = {0, 63, 117, 180, 243, 297};
    for (int16_t y : {10, 11}) {
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, 10, y, &nx, &ny);
            EXPECT_EQ(HexBearing(10, y, nx, ny), expected[d]) << "row " << y << " dir " << d;
            EXPECT_EQ(HexDirectionDegrees(d), expected[d]);
        }
    }
    EXPECT_EQ(HexBearing(10, 10, 10, 10), 0);
    EXPECT_EQ(HexBearing(10, 10, 10, 12), 90); // straight below
    EXPECT_EQ(HexBearing(10, 10, 10, 8), 270);
    // Just above the +x axis across a wide map the bearing rounds to 0, never to 360.
    for (int16_t x1 = 100; x1 < 160; ++x1) {
        // At x1 = 100 the angle is about 359.42, and at 159 about 359.64, which rounds up to 360;
        // the wrap to 0 therefore has to follow the rounding.
        const int16_t b = HexBearing(1, 10, x1, 9);
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 359);
    }
}

// Expected values are the straight-line length rounded to the nearest whole number: deltas 2,2
// give 2.83, so 3, while 2,1 give 2.24, so 2. The start at (5,5) makes both deltas negative.
TEST(HexGeometry, IntegerDistance) {
    struct Case {
        int16_t x0, y0, x1, y1, expected;
    } cases[] = {{0, 0, 0, 0, 0},       {0, 0, 1, 1, 1},   {0, 0, 3, 4, 5}, {0, 0, 2, 1, 2},
                 {5, 5, 2, 1, 5},       {0, 0, 1, 2, 2},   {0, 0, 2, 2, 3}, {0, 0, 7, 0, 7},
                 {0, 0, 300, 400, 500}, {0, 0, 10, 10, 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(+IntegerDistance(c.x0, c.y0, c.x1, c.y1), c.expected)
            << c.x1 - c.x0 << "," << c.y1 - c.y0;
    }
}

TEST(HexGeometry, MapBorderOnASmallMap) {
    // Columns 0 and 19 and rows 0 and 29 are the border here, and points off the map count as
    // border too.
    MakeTestMap(20, 30);
    struct Case {
        int16_t x, y;
        bool border;
    } cases[] = {{0, 5, true},  {19, 5, true},  {18, 5, false}, {1, 1, false},
                 {5, 0, true},  {5, 29, true},  {5, 28, false}, {-1, 5, true},
                 {5, -1, true}, {200, 5, true}, {18, 28, false}};
    for (const auto& c : cases)
        EXPECT_EQ(+IsHexOnMapBorder(c.x, c.y), c.border) << c.x << "," << c.y;
}

TEST(HexGeometry, WrapsAndAngleHelpers) {
    EXPECT_EQ(WrapDirection(-1), 5);
    EXPECT_EQ(WrapDirection(6), 0);
    EXPECT_EQ(WrapDirection(11), 5);
    EXPECT_EQ(WrapDirection(3), 3);
    EXPECT_EQ(WrapIndex(-2, 10), 8);
    EXPECT_EQ(WrapIndex(12, 10), 2);
    EXPECT_EQ(NormalizeBearing(360), 0);
    EXPECT_EQ(NormalizeBearing(-90), 270);
    EXPECT_EQ(NormalizeBearing(359), 359);
    EXPECT_EQ(AngleDifference(10, 350), 20);
    EXPECT_EQ(AngleDifference(350, 10), 20);
    EXPECT_EQ(AngleDifference(0, 180), 180);
    EXPECT_EQ(AngleDifference(90, 0), 90);
    // The result is the short way from the first value to the second, and the third argument is
    // the full circle: 360 for degrees, 6 for directions. From 1 to 5 of 6, two back beats four
    // forward, so -2; exactly half a circle comes out positive.
    EXPECT_EQ(SignedAngleDelta(350, 10, 360), 20);
    EXPECT_EQ(SignedAngleDelta(10, 350, 360), -20);
    EXPECT_EQ(SignedAngleDelta(1, 5, 6), -2);
    EXPECT_EQ(SignedAngleDelta(5, 1, 6), 2);
    EXPECT_EQ(SignedAngleDelta(0, 3, 6), 3);
}

} // namespace
