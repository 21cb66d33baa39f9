// The hex path search on small maps as one table (same hex, border, a neighbour at 19999,
// ties, one 19999 wall crossed but not two, a route of more than 260 steps), the route cost
// against a plain reference search on mixed maps, the sorted insert and the occupancy counts.
#include "ai/hex_path.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <queue>
#include <vector>

#include "battle/move_cost.h"
#include "shell/hex_geometry.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int INFANTRY = 1, LIGHT_TANK = 12;

// The search reads and writes global tables, so each test starts from a new battle and resets the
// tables afterwards; otherwise walls or units from one test would change the routes of the next.
class HexPath : public ::testing::Test {
protected:
    void SetUp() override { MakeMoveBattle(); }
    void TearDown() override { ResetGameTables(); }
};

// A hex without ground costs 19999.
void MakeWall(int x, int y) {
    gTerrain[HexIndex(x, y)] = 0; // no ground: 19999
}

struct PathCase {
    const char* name;
    int width, height;
    int16_t x0, y0, x1, y1;
    // Run after the map is made and the mover placed, so that walls land on the map the search
    // will see.
    std::function<void()> setUp;
    // The number of steps, 0 when start and goal are the same hex, -1 when there is no route.
    int16_t result;
    int16_t firstX, firstY; // gPathSteps[result - 1] when result > 0, -1 not checked
};

TEST_F(HexPath, CasesOnSmallMaps) {
    const PathCase cases[] = {
        {"same hex", 20, 20, 5, 5, 5, 5, [] {}, 0, -1, -1},
        {"start on border column", 20, 20, 0, 5, 5, 5, [] {}, -1, -1, -1},
        {"goal on border row", 20, 20, 5, 5, 5, 19, [] {}, -1, -1, -1},
        {"goal off the map", 20, 20, 5, 5, 25, 5, [] {}, -1, -1, -1},
        {"neighbour at 19999", 20, 20, 5, 5, 6, 5, [] { MakeWall(6, 5); }, -1, -1, -1},
        {"tie: first entered wins", 20, 20, 5, 10, 5, 12, [] {}, 2, 5, 11},
        {"one wall crossed", 20, 20, 3, 10, 12, 10,
         [] {
             // Rows 1 to 18 are all the rows inside the border, so the wall has no gap and must be
             // entered once. That costs 19999 and leaves 32000 - 19999 = 12001 for the other eight
             // of the nine steps.
             for (int y = 1; y < 19; ++y) MakeWall(8, y);
         },
         9, -1, -1},
        {"two walls never", 20, 20, 3, 10, 12, 10,
         [] {
             // Both columns have to be entered, and 2 * 19999 = 39998 is more than the budget of
             // 32000.
             for (int y = 1; y < 19; ++y) MakeWall(8, y), MakeWall(9, y);
         },
         -1, -1, -1},
        {"more than 260 steps", 160, 20, 1, 1, 1, 5,
         [] {
             // The double wall is too dear to cross and is open only at columns 157 and 158. The
             // way from (1,1) to (1,5) therefore runs at least 156 columns out and 156 back, over
             // 300 steps, and the result stops at PATH_MAX_STEPS.
             for (int x = 1; x < 157; ++x) MakeWall(x, 3), MakeWall(x, 4);
         },
         PATH_MAX_STEPS, -1, -1},
    };
    for (const PathCase& c : cases) {
        MakeMoveBattle(c.width, c.height);
        // A start on the border column puts the mover at column 5 instead; the search still gets
        // the border hex as its start.
        PlaceMover(0, c.x0 > 0 && c.x0 < c.width ? c.x0 : 5, c.y0, 0, INFANTRY);
        c.setUp();
        // 32000 fits in int16_t and lies between one wall and two, which the wall cases depend on.
        const int16_t r = FindHexPath(0, 32000, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(r, c.result) << c.name;
        // The route is stored backwards: entry 0 is the goal, entry r - 1 the first step out of
        // the start, and the start itself is not in it.
        if (r > 0) {
            EXPECT_EQ(gPathSteps[0].x, c.x1) << c.name;
            EXPECT_EQ(gPathSteps[0].y, c.y1) << c.name;
            // Every step is a neighbour of the one before it.
            for (int k = 1; k < r; ++k)
                EXPECT_EQ(HexDistance(gPathSteps[k].x, gPathSteps[k].y, gPathSteps[k - 1].x,
                                      gPathSteps[k - 1].y),
                          1)
                    << c.name << " step " << k;
        }
        // A route cut at PATH_MAX_STEPS keeps the steps nearest the goal, so its last entry need
        // not touch the start and is not checked.
        if (r < PATH_MAX_STEPS && r > 1) {
            EXPECT_EQ(HexDistance(gPathSteps[r - 1].x, gPathSteps[r - 1].y, c.x0, c.y0), 1)
                << c.name;
        }
        if (c.firstX >= 0 && r > 0) {
            EXPECT_EQ(gPathSteps[r - 1].x, c.firstX) << c.name;
            EXPECT_EQ(gPathSteps[r - 1].y, c.firstY) << c.name;
        }
    }
}

TEST_F(HexPath, NeighbourShortCutIgnoresTheBudget) {
    PlaceMover(0, 5, 5, 0, LIGHT_TANK);
    // A stone building (12) for a tank with budget 3: still a one-step route.
    TestHex(6, 5).flags = HEX_STONE_BUILDING;
    // A goal one hex away is answered without a search and refused only when its cost reaches
    // 19999, so a cost of 12 passes with a budget of 3.
    EXPECT_EQ(FindHexPath(0, 3, 5, 5, 6, 5), 1);
    EXPECT_EQ(FindHexPath(0, 3, 5, 5, 7, 5), -1); // a full search keeps to the budget
}

// Plain least-cost search over the same costs: the cheapest total cost of a route whose every
// prefix stays within the budget, -1 none.
int ReferenceCost(int16_t unit, int budget, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    std::vector<int> best(MAP_HEX_COUNT, -1);
    using Entry = std::pair<int, int>; // cost, index
    // std::greater turns the queue round so that the cheapest entry comes out first; equal costs
    // come out by index, which cannot change the cost returned.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    open.push({0, HexIndex(x0, y0)});
    best[HexIndex(x0, y0)] = 0;
    while (!open.empty()) {
        auto [cost, index] = open.top();
        open.pop();
        // A hex is pushed again each time a cheaper way to it is found; the dearer entries stay in
        // the queue and are dropped here.
        if (cost > best[index]) continue;
        const int16_t x = static_cast<int16_t>(index / MAP_COLUMN_STRIDE),
                      y = static_cast<int16_t>(index % MAP_COLUMN_STRIDE);
        // Entries come out in order of cost, so the first time the goal is taken out its cost is
        // the lowest.
        if (x == x1 && y == y1) return cost;
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, x, y, &nx, &ny);
            // Border hexes are never entered, as in the tested search; this also keeps off-map
            // coordinates out of HexIndex below.
            if (nx <= 0 || nx >= gMaxX - 1 || ny <= 0 || ny >= gMaxY - 1) continue;
            const int next = cost + GetHexMoveCost(nx, ny, unit, 0);
            if (next > budget) continue;
            const int ni = HexIndex(nx, ny);
            if (best[ni] < 0 || next < best[ni]) {
                best[ni] = next;
                open.push({next, ni});
            }
        }
    }
    return -1;
}

TEST_F(HexPath, RouteCostMatchesAPlainSearch) {
    const uint32_t mixed[] = {HEX_FIELD, HEX_TREES,          HEX_ROAD, HEX_SWAMP, HEX_STREAM,
                              HEX_ROUGH, HEX_STONE_BUILDING, 0,        0,         0};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        MakeMoveBattle(40, 40);
        SeedRandom(seed);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) {
                TestHex(x, y).flags = mixed[RandomBelow(10)];
                if (RandomBelow(12) == 0) MakeWall(x, y);
            }
        PlaceMover(0, 2, 2, 0, seed % 2 ? LIGHT_TANK : INFANTRY);
        // The random fill may have turned the start into a wall, so both its flags and its terrain
        // are set again.
        TestHex(2, 2).flags = 0;
        gTerrain[HexIndex(2, 2)] = 31;
        for (int k = 0; k < 5; ++k) {
            // Goals fall in 5 to 37, inside the border of a 40 x 40 map and at least three hexes
            // from (2,2), so neither the same-hex nor the neighbour answer comes into play.
            const int16_t gx = static_cast<int16_t>(5 + RandomBelow(33)),
                          gy = static_cast<int16_t>(5 + RandomBelow(33));
            const int budget = 32000;
            // The reference search asks for costs before FindHexPath runs, so the occupancy counts
            // are built for this map first.
            BuildHexOccupancyMap(gCurrentSide);
            const int expected = ReferenceCost(0, budget, 2, 2, gx, gy);
            const int16_t r = FindHexPath(0, static_cast<int16_t>(budget), 2, 2, gx, gy);
            if (expected < 0) {
                EXPECT_EQ(r, -1) << seed << " to " << gx << "," << gy;
                continue;
            }
            ASSERT_GT(r, 0) << seed << " to " << gx << "," << gy;
            // The sum covers every hex entered, goal included, and not the start, just as the
            // reference counts it. Only the totals are compared, since routes of equal cost may
            // differ.
            int cost = 0;
            for (int s = 0; s < r; ++s)
                cost += GetHexMoveCost(gPathSteps[s].x, gPathSteps[s].y, 0, 0);
            EXPECT_EQ(cost, expected) << seed << " to " << gx << "," << gy;
        }
    }
}

// The search written plainly: every table cleared for each search, the open list kept per budget
// in std::deque, neighbours by StepHexInDirection. The route FindHexPath gives must be this one,
// step for step, ties and all.
int16_t PlainFindHexPath(int16_t unit, int16_t budget, int16_t x0, int16_t y0, int16_t x1,
                         int16_t y1, std::vector<PathStepRec>* route) {
    route->clear();
    if (x0 == x1 && y0 == y1) return 0;
    if (IsHexOnMapBorder(x0, y0) || IsHexOnMapBorder(x1, y1)) return -1;
    // This comes before the budget is looked at, so even a negative budget gets the one-step
    // route.
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (GetHexMoveCost(x1, y1, unit, 0) >= MOVE_COST_IMPASSABLE) return -1;
        route->push_back({x1, y1});
        return 1;
    }
    BuildHexOccupancyMap(gCurrentSide);
    if (budget < 0) return -1;
    // The largest budget left on reaching each hex. The -1 for an unreached hex lets a remainder
    // of 0 count as an improvement.
    std::vector<int16_t> best(MAP_HEX_COUNT, -1);
    std::vector<uint8_t> dir(MAP_HEX_COUNT, 0);
    // One queue for each possible remainder from 0 to budget, hence the extra one.
    std::vector<std::deque<PathNodeRec>> open(size_t(budget) + 1);
    open[size_t(budget)].push_back({x0, y0, budget, 0});
    const int width = MapWidth(), height = MapHeight();
    bool reached = false;
    // The fullest remainder is served first. A step of cost 0 joins the queue being read, which is
    // why top falls only once that queue is empty.
    for (int top = budget; top >= 0 && !reached;) {
        if (open[size_t(top)].empty()) {
            --top;
            continue;
        }
        // Taken from the front while new nodes join at the back, so among equal remainders the
        // first entered wins.
        const PathNodeRec n = open[size_t(top)].front();
        open[size_t(top)].pop_front();
        const int index = HexIndex(n.x, n.y);
        if (best[size_t(index)] > n.budget) continue;
        best[size_t(index)] = n.budget;
        dir[size_t(index)] = uint8_t(n.direction);
        if (n.x == x1 && n.y == y1) {
            reached = true;
            break;
        }
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx, ny;
            StepHexInDirection(d, 1, n.x, n.y, &nx, &ny);
            if (nx <= 0 || nx >= width - 1 || ny <= 0 || ny >= height - 1) continue;
            const int16_t left = int16_t(n.budget - GetHexMoveCost(nx, ny, unit, 0));
            // With -1 as the least value in best, a negative remainder never passes, which
            // enforces the budget and keeps the index into open valid. An equal remainder fails
            // too, so the earlier arrival keeps its direction.
            if (best[size_t(HexIndex(nx, ny))] < left) {
                best[size_t(HexIndex(nx, ny))] = left;
                open[size_t(left)].push_back({nx, ny, left, d});
            }
        }
    }
    if (!reached && best[size_t(HexIndex(x1, y1))] < 0) return -1;
    int16_t x = x1, y = y1;
    while ((x != x0 || y != y0) && route->size() < size_t(PATH_MAX_STEPS)) {
        route->push_back({x, y});
        // Adding 3 reverses the direction by which the hex was entered: entered by 4, the way back
        // is 7, wrapped to 1.
        StepHexInDirection(WrapDirection(int16_t(dir[size_t(HexIndex(x, y))] + 3)), 1, x, y, &x,
                           &y);
        if (IsHexOnMapBorder(x, y)) return -1;
    }
    return int16_t(route->size());
}

// Random maps of every kind of ground, walls, units standing about and budgets that run out on
// the way: the route, not only its cost, is the plain search's.
TEST_F(HexPath, RoutesAreThePlainSearchsStepForStep) {
    const uint32_t mixed[] = {HEX_FIELD,  HEX_TREES, HEX_ROAD,           HEX_SWAMP,
                              HEX_STREAM, HEX_ROUGH, HEX_STONE_BUILDING, HEX_ROAD | HEX_SLOPE,
                              0,          0};
    std::vector<PathStepRec> route;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // From 27 x 57 at seed 1 to 76 x 36 at seed 8, so maps both taller than wide and wider
        // than tall are searched.
        const int w = 20 + int(seed) * 7, h = 60 - int(seed) * 3;
        MakeMoveBattle(w, h);
        SeedRandom(seed + 100);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                TestHex(x, y).flags = mixed[RandomBelow(10)];
                TestHex(x, y).height = int16_t(RandomBelow(4));
                if (RandomBelow(15) == 0) MakeWall(x, y);
            }
        for (int u = 1; u < 30; ++u)
            PlaceMover(int16_t(u), int16_t(1 + RandomBelow(w - 2)), int16_t(1 + RandomBelow(h - 2)),
                       int16_t(u % 2), LIGHT_TANK);
        // Unit 0 supplies the costs only; the starts below are random and need not be where it
        // stands.
        PlaceMover(0, 2, 2, 0, seed % 2 ? LIGHT_TANK : INFANTRY);
        for (int k = 0; k < 12; ++k) {
            const int16_t x0 = int16_t(1 + RandomBelow(w - 2)),
                          y0 = int16_t(1 + RandomBelow(h - 2));
            const int16_t x1 = int16_t(1 + RandomBelow(w - 2)),
                          y1 = int16_t(1 + RandomBelow(h - 2));
            // Every third search gets 30 to 89, small enough to run out on the way; the others get
            // 32000.
            const int16_t budget = int16_t(k % 3 == 0 ? 30 + RandomBelow(60) : 32000);
            const int16_t expected = PlainFindHexPath(0, budget, x0, y0, x1, y1, &route);
            const int16_t r = FindHexPath(0, budget, x0, y0, x1, y1);
            // Stops the test on a mismatch, because the loop below would otherwise read past the
            // end of route.
            ASSERT_EQ(r, expected) << seed << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
            for (int s = 0; s < r; ++s) {
                EXPECT_EQ(gPathSteps[s].x, route[size_t(s)].x) << seed << " step " << s;
                EXPECT_EQ(gPathSteps[s].y, route[size_t(s)].y) << seed << " step " << s;
            }
        }
    }
}

TEST_F(HexPath, SortedInsertGoesAheadOfEqualBudgets) {
    PathNodeRec list[8] = {};
    int16_t n = 0;
    // The third argument is a tag that comes back in direction, and the call returns the new
    // count. Budgets ascend: 5, then 3 5, then the second 5 goes before the first, then 9 at the
    // end, giving tags 2, 3, 1, 4.
    n = InsertPathNodeSorted(0, 0, 1, n, 5, list);
    n = InsertPathNodeSorted(0, 0, 2, n, 3, list);
    n = InsertPathNodeSorted(0, 0, 3, n, 5, list);
    n = InsertPathNodeSorted(0, 0, 4, n, 9, list);
    ASSERT_EQ(n, 4);
    const int16_t budgets[] = {3, 5, 5, 9}, payloads[] = {2, 3, 1, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].budget, budgets[i]);
        EXPECT_EQ(list[i].direction, payloads[i]);
    }
}

TEST_F(HexPath, OccupancyCounts) {
    PlaceMover(0, 5, 5, 0, INFANTRY);
    PlaceMover(1, 5, 5, 1, INFANTRY);
    PlaceMover(2, 5, 5, 1, INFANTRY).status = UNIT_STATUS_DESTROYED;
    PlaceMover(3, 0, 5, 0, INFANTRY);   // border: not counted
    PlaceMover(4, -1, -1, 0, INFANTRY); // off the map
    BuildHexOccupancyMap(1);            // side 1 is the computer's
    EXPECT_EQ(gHexOccupancy[HexIndex(5, 5)], 4);
    EXPECT_EQ(gHexOccupancy[HexIndex(0, 5)], 0);
    BuildHexOccupancyMap(0);
    EXPECT_EQ(gHexOccupancy[HexIndex(5, 5)], 3);
    // Same units and same side as the first count, yet 3 instead of 4: the control mode matters as
    // well as the side.
    gControlMode = CONTROL_BOTH_COMPUTER;
    BuildHexOccupancyMap(1);
    EXPECT_EQ(gHexOccupancy[HexIndex(5, 5)], 3);
}

} // namespace
