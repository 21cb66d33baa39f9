// The search to a column against FindHexPath: many random maps, searches of units of many kinds to
// both edge columns one after the other, with units moving, mines found, ground changed and the
// settings switched between them, so that a column's flood kept from one search is never used once
// the map has changed under it. And the bound the flood is made of: the cost of a hex with nobody
// on it and no slope climbed is never more than what any unit of the same kind pays there.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "ai/hex_path.h"
#include "ai/hex_path_guide.h"
#include "battle/move_cost.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

int Draw(int n) {
    return static_cast<int>(RandomBelow(static_cast<int16_t>(n)));
}

constexpr uint32_t kGroundBits[] = {
    HEX_FIELD,         HEX_SLOPE,     HEX_TREES,      HEX_STREAM,        HEX_STONE_BUILDING,
    HEX_WOOD_BUILDING, HEX_ROAD,      HEX_PAVED_ROAD, HEX_WOOD_BRIDGE,   HEX_SWAMP,
    HEX_WATER,         HEX_ROUGH,     HEX_HOLE,       HEX_MUD,           HEX_HEDGEROW,
    HEX_SNOWDRIFT,     HEX_SOFT_SAND, HEX_TRENCH,     HEX_VOLCANIC_SAND, HEX_CLEAR,
    HEX_PAVED,         HEX_GRASS,     HEX_RAILWAY,    HEX_TRAMLINE,      HEX_IMPASSABLE};

// Mostly one or two ground flags, now and then a pile of them.
uint32_t RandomFlags() {
    uint32_t f = 0;
    const int n = Draw(8) == 0 ? 2 + Draw(5) : Draw(3);
    for (int k = 0; k < n; ++k) f |= kGroundBits[Draw(static_cast<int>(std::size(kGroundBits)))];
    return f;
}

void RandomHex(int i, int walls) {
    gBlock[i].flags = Draw(3) == 0 ? RandomFlags() : (Draw(2) ? HEX_FIELD : 0);
    gBlock[i].height = static_cast<int16_t>(Draw(6) - 2);
    gTerrain[i] = Draw(walls) == 0 ? 0 : 31;
    gTerId[i] = static_cast<int16_t>(Draw(20) == 0 ? 230 + Draw(20) : 1);
    gWire[i] = Draw(40) == 0;
    gMine[i] = Draw(50) == 0;
    gMineDetect[i] = Draw(60) == 0;
    gDragon[i] = Draw(80) == 0;
}

// Foot, tracks, wheels, a halftrack, an aircraft, the hovercraft, cavalry, engineers, a wagon,
// bicycles, a demolition charge.
constexpr int kClasses[] = {1, 1, 12, 12, 27, 24, 44, 239, 3, 20, 109, 172, 134};

void PlaceRandomUnit(int u, int width, int height) {
    UnitRec& r = PlaceMover(u, 1 + Draw(width - 2), 1 + Draw(height - 2), Draw(2),
                            kClasses[Draw(static_cast<int>(std::size(kClasses)))]);
    r.status = static_cast<uint8_t>(Draw(4));
    r.waterSpeed = static_cast<uint8_t>(Draw(4) == 0 ? 3 : 0);
    r.movePointsUsed = static_cast<uint8_t>(Draw(6));
}

void RandomColumnMap(int width, int height, int walls) {
    MakeMoveBattle(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) RandomHex(HexIndex(x, y), walls);
    for (int u = 0; u < 80; ++u) PlaceRandomUnit(u, width, height);
    gUnitCount = 80;
    gSeason = static_cast<uint8_t>(1 + Draw(3));
    gScenario.month = static_cast<uint8_t>(1 + Draw(12));
    gScenario.mission[0] = static_cast<uint8_t>(Draw(3));
}

// What happens between two routed units' searches: units step, a mine is found, a hex changes.
void ChangeSomething(int width, int height) {
    switch (Draw(12)) {
    case 0:
        gMineDetect[HexIndex(1 + Draw(width - 2), 1 + Draw(height - 2))] = 1;
        break;
    case 1:
        gBlock[HexIndex(1 + Draw(width - 2), 1 + Draw(height - 2))].flags = RandomFlags();
        break;
    case 2:
        gBlock[HexIndex(1 + Draw(width - 2), 1 + Draw(height - 2))].height =
            static_cast<int16_t>(Draw(6) - 2);
        break;
    case 3:
        RandomHex(HexIndex(1 + Draw(width - 2), 1 + Draw(height - 2)), 4);
        break;
    case 4:
        gControlMode = static_cast<uint16_t>(Draw(4));
        break;
    case 5:
        gCostFromHex = {static_cast<uint8_t>(Draw(2)), static_cast<int16_t>(Draw(width)),
                        static_cast<int16_t>(Draw(height))};
        break;
    default: { // most often a unit moves on
        const int u = Draw(gUnitCount);
        gLoc[u].x = static_cast<int16_t>(1 + Draw(width - 2));
        gLoc[u].y = static_cast<int16_t>(1 + Draw(height - 2));
        break;
    }
    }
}

struct Outcome {
    int routes = 0, refused = 0, long_ = 0, changes = 0;
};

void CompareColumnSearches(int searches, int width, int height, Outcome* outcome) {
    for (int k = 0; k < searches; ++k) {
        const int16_t unit = static_cast<int16_t>(Draw(gUnitCount));
        const int16_t x0 = static_cast<int16_t>(Draw(40) == 0 ? Draw(width) : 1 + Draw(width - 2));
        const int16_t y0 = static_cast<int16_t>(1 + Draw(height - 2));
        gLoc[unit].x = x0;
        gLoc[unit].y = y0;
        // Its own row on its side's edge mostly, another row or the border now and then.
        const int16_t x1 = static_cast<int16_t>(gUnit[unit].side == 0 ? 1 : width - 2);
        const int16_t y1 = static_cast<int16_t>(
            Draw(6) == 0 ? Draw(height) : (Draw(3) == 0 ? 1 + Draw(height - 2) : y0));
        gCurrentSide = static_cast<int16_t>(Draw(2));
        const int16_t budget =
            static_cast<int16_t>(k % 6 == 5 ? Draw(300) - 5 : (k % 13 == 7 ? 32767 : 32000));
        const int16_t expected = FindHexPath(unit, budget, x0, y0, x1, y1);
        PathStepRec steps[PATH_MAX_STEPS];
        std::copy(std::begin(gPathSteps), std::end(gPathSteps), steps);
        std::fill(std::begin(gPathSteps), std::end(gPathSteps), PathStepRec{-7, -7});
        const int16_t r = FindHexPathToColumn(unit, budget, x0, y0, x1, y1);
        ASSERT_EQ(r, expected) << width << "x" << height << " search " << k << ": unit " << unit
                               << " from " << x0 << "," << y0 << " to " << x1 << "," << y1
                               << " budget " << budget;
        for (int s = 0; s < r; ++s) {
            ASSERT_EQ(gPathSteps[s].x, steps[s].x) << "search " << k << " step " << s;
            ASSERT_EQ(gPathSteps[s].y, steps[s].y) << "search " << k << " step " << s;
        }
        outcome->routes += r > 0;
        outcome->refused += r < 0;
        outcome->long_ += r >= 40;
        // Now and then nothing changes, so that a kept flood serves the next search.
        if (Draw(3) != 0) {
            ChangeSomething(width, height);
            ++outcome->changes;
        }
    }
}

TEST(HexPathColumn, RoutesToAnEdgeColumnAreFindHexPathsStepForStep) {
    ResetHexPathGuides();
    Outcome outcome;
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRandom(static_cast<int16_t>(700 + seed));
        const int width = 6 + Draw(70), height = 6 + Draw(90);
        RandomColumnMap(width, height, 10 + Draw(40));
        CompareColumnSearches(30, width, height, &outcome);
    }
    for (int seed = 1; seed <= 2; ++seed) {
        SeedRandom(static_cast<int16_t>(900 + seed));
        RandomColumnMap(MAP_MAX_X, MAP_MAX_Y, 30 * seed);
        CompareColumnSearches(25, MAP_MAX_X, MAP_MAX_Y, &outcome);
    }
    EXPECT_GT(outcome.routes, 400);
    EXPECT_GT(outcome.refused, 40);
    EXPECT_GT(outcome.long_, 20);
    ResetHexPathGuides();
    ResetGameTables();
}

// A budget that the cheapest route uses up exactly, one more and one less, on plain ground where
// the flood's cost of the start is the route's own: the route is found within the first two.
TEST(HexPathColumn, ABudgetOfExactlyTheRoutesCostIsEnough) {
    ResetHexPathGuides();
    MakeMoveBattle(30, 20);
    PlaceMover(0, 14, 9, 0, 1);
    gUnitCount = 1;
    ASSERT_GT(FindHexPath(0, 32000, 14, 9, 1, 9), 0);
    int16_t cost = 0;
    for (int s = 0; s < 13; ++s) cost += GetHexMoveCost(gPathSteps[s].x, gPathSteps[s].y, 0, 0);
    for (int16_t budget : {static_cast<int16_t>(cost - 1), cost, static_cast<int16_t>(cost + 1)}) {
        const int16_t expected = FindHexPath(0, budget, 14, 9, 1, 9);
        EXPECT_EQ(FindHexPathToColumn(0, budget, 14, 9, 1, 9), expected) << "budget " << budget;
        EXPECT_EQ(expected, budget < cost ? -1 : 13) << "budget " << budget;
    }
    ResetHexPathGuides();
    ResetGameTables();
}

// The flood's costs are the least a unit can pay: whoever stands on the hex, whatever height the
// unit stands at and whatever hex a planner expands from.
TEST(HexPathColumn, EmptyHexCostIsNeverMoreThanAnyUnitsCost) {
    SeedRandom(77);
    int cheaper = 0;
    for (int round = 0; round < 60; ++round) {
        RandomColumnMap(30, 30, 8);
        for (int k = 0; k < 400; ++k) {
            const int x = 1 + Draw(28), y = 1 + Draw(28);
            gHexOccupancy[HexIndex(x, y)] = static_cast<uint8_t>(Draw(3) ? 0 : Draw(6));
            gHexDemolitions[HexIndex(x, y)] = Draw(4) == 0;
            gHexOccupancyStale = Draw(5) == 0;
            gControlMode = static_cast<uint16_t>(Draw(4));
            const int16_t unit = static_cast<int16_t>(Draw(gUnitCount));
            gCostFromHex = {static_cast<uint8_t>(Draw(2)), static_cast<int16_t>(Draw(30)),
                            static_cast<int16_t>(Draw(30))};
            const MoveCostUnitRec mover = PrepareMoveCost(unit, static_cast<uint8_t>(Draw(2)));
            const int16_t least = EmptyHexMoveCost(LeastMoveCostMover(mover), x, y);
            const int16_t cost = UnitHexMoveCost(mover, x, y);
            ASSERT_LE(least, cost) << "round " << round << " hex " << x << "," << y << " unit "
                                   << unit << " flags " << gBlock[HexIndex(x, y)].flags;
            cheaper += least < cost;
        }
    }
    EXPECT_GT(cheaper, 2000); // units and slopes did cost more, often
    ResetGameTables();
}

} // namespace
