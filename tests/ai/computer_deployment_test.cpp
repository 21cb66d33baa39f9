// The computer's deployment over many seeds on small and large generated maps: every unit stands
// on the map off its border, inside its side's zone, off water and mines; a defender with
// fortification items lays wire and mines on its side of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/computer_deployment.h"
#include "ai/computer_player.h"
#include "ai/hex_path.h"
#include "battle/start_lines.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/deployment_zone.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/ai/computer_sides.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/random_draws.h"
#include "tests/maps/generator_fixture.h"

namespace {

class ComputerDeployment : public ComputerBattleTest {
protected:
    // Both sides bought by the computer on a generated map, placed at the start lines.
    void Buy(int width, int height, uint32_t seed, int mission0, int mission1) {
        ResetForGeneration();
        gControlMode = CONTROL_BOTH_COMPUTER;
        GenerateTestMap({62, width, height, -1, 6, seed});
        BuyComputerSides({mission0, mission1, 3000, 3000, 20});
    }
};

int CountMines(int side) {
    int n = 0;
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
        if (gLoc[i].x > 0 && gLoc[i].side == side) ++n;
    return n;
}

} // namespace

TEST_F(ComputerDeployment, EveryUnitStandsInsideItsZoneOffWaterMinesAndTheBorder) {
    struct Case {
        int width, height, mission0, mission1;
    };
    const Case cases[] = {
        {40, 30, MISSION_ASSAULT, MISSION_DEFEND},
        {40, 30, MISSION_ADVANCE, MISSION_ADVANCE},
        {160, 200, MISSION_DELAY, MISSION_ASSAULT},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= (c.width > 100 ? 2u : 6u); ++seed) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " missions "
                                            << c.mission0 << c.mission1 << " seed " << seed);
            Buy(c.width, c.height, seed, c.mission0, c.mission1);
            DeployComputerSide(1);
            DeployComputerSide(0);
            int placed = 0;
            for (int16_t i = 0; i < MAX_UNITS; ++i) {
                const UnitRec& u = gUnit[i];
                if (!u.inUse || u.offMap || u.carrier >= 0 || gLoc[i].x < 0) continue;
                SCOPED_TRACE(i);
                ++placed;
                const int x = gLoc[i].x, y = gLoc[i].y;
                EXPECT_FALSE(IsHexOnMapBorder(static_cast<int16_t>(x), static_cast<int16_t>(y)));
                if (u.unitClass != 134) {
                    EXPECT_TRUE(IsInDeploymentZone(u.side, x, false)) << x;
                    EXPECT_EQ(GetHexPlane(gMine, x, y), 0) << x << "," << y;
                }
                const bool amphibious =
                    u.waterSpeed && gScenario.mission[u.side] == MISSION_ASSAULT;
                if (!amphibious && !u.airborne) {
                    EXPECT_FALSE(HexAt(x, y)->flags & HEX_WATER) << x << "," << y;
                }
            }
            EXPECT_GT(placed, 10);
        }
    }
}

TEST_F(ComputerDeployment, ADefenderLaysWireAndMinesOnItsOwnSideOfTheMap) {
    int mined = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Buy(60, 40, seed, MISSION_ASSAULT, MISSION_DEFEND);
        ASSERT_GT(gMineBuy2[1], 0) << "the defender bought fortification items";
        DeployComputerSide(1);
        mined += CountMines(1) > 0;
        for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
            if (gLoc[i].x > 0 && gLoc[i].side == 1) {
                EXPECT_GE(+gLoc[i].x, 2);
                EXPECT_LE(+gLoc[i].x, gMaxX - 2);
                EXPECT_EQ(GetHexPlane(gLoc[i].sprite == 1491 ? gWire : gMine, gLoc[i].x, gLoc[i].y),
                          1);
            }
        EXPECT_GE(gMineBuy2[1], 0);
    }
    EXPECT_GT(mined, 0);
}

TEST_F(ComputerDeployment, HeldBackArmourEntersAtAHomeColumnBetweenTurn3AndTheLimitLess10) {
    int held = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Enough points for more than six armoured platoons, the fewest that holds one back.
        ResetForGeneration();
        gControlMode = CONTROL_BOTH_COMPUTER;
        GenerateTestMap({62, 80, 60, -1, 6, seed});
        BuyComputerSides({MISSION_ASSAULT, MISSION_ADVANCE, 15000, 15000, 20});
        DeployComputerSide(1);
        DeployComputerSide(0);
        for (int16_t i = 0; i < MAX_UNITS; ++i) {
            const UnitRec& u = gUnit[i];
            // A passenger waits aboard its carrier and comes on with it.
            if (!u.inUse || u.reinfTurn == 0 || u.airborne || u.carrier >= 0) continue;
            SCOPED_TRACE(i);
            ++held;
            EXPECT_EQ(+u.arrivalX, gScenario.homeEdge[u.side] ? gMaxX - 2 : 1);
            EXPECT_GE(+u.reinfTurn, 3);
            EXPECT_LE(+u.reinfTurn, gScenario.turnLimit - 10);
            EXPECT_LT(+gLoc[i].x, 0) << "off the map until it enters";
        }
    }
    EXPECT_GT(held, 0) << "some seeds hold armour back";
}

namespace {

// The lowest and highest value a draw gives over many seeds whose deciding roll is the one a
// case needs, and the number of draws it made (the same for every seed, or -1).
struct Spread {
    int lo = 1 << 30, hi = -(1 << 30), draws = 0;
};

template <class Force, class Draw> Spread SpreadOver(Force force, Draw draw) {
    Spread s;
    bool first = true;
    for (uint32_t seed = 1; seed <= 6000; ++seed) {
        SeedRandom(seed);
        if (!force()) continue;
        SeedRandom(seed);
        const int v = draw();
        const int n = RandomDrawsSince(seed);
        s.lo = std::min(s.lo, v);
        s.hi = std::max(s.hi, v);
        if (first) s.draws = n;
        if (n != s.draws) s.draws = -1;
        first = false;
    }
    return s;
}

} // namespace

// A defender's column offset behind the line: forward formations (infantry; anti-tank guns four
// times in five; armour one time in two; the listed teams) before formation 80 stand close, in
// a river crossing or on a beach closer still for the front classes; the rest stand well back.
TEST(DefenderColumnOffset, ForwardAndFrontFormationsStandCloseTheRestWellBack) {
    struct Case {
        const char* what;
        int hc, j, crossing;
        int rollSides, roll; // a first list roll forced to this value (sides 0: none)
        int lo, hi, draws;
    };
    const Case cases[] = {
        {"infantry, formation 1", 1, 1, 0, 0, 0, 0, 28, 2},
        {"infantry, formation 79", 1, 79, 0, 0, 0, 0, 28, 2},
        {"infantry, formation 80", 1, 80, 0, 0, 0, 8, 46, 2},
        {"infantry in a crossing: not a front class", 1, 1, 1, 0, 0, 1, 17, 2},
        {"an infantry anti-tank team in a crossing: front", 2, 1, 1, 0, 0, 1, 9, 2},
        {"a mortar stands back", 5, 1, 0, 0, 0, 8, 46, 2},
        {"an anti-tank gun, forward roll 2", 6, 1, 0, 5, 2, 0, 28, 3},
        {"an anti-tank gun, forward roll 1", 6, 1, 0, 5, 1, 8, 46, 3},
        {"a tank, forward roll 1", 13, 1, 0, 2, 1, 0, 28, 3},
        {"a tank, forward roll 2", 13, 1, 0, 2, 2, 8, 46, 3},
        {"a recoilless team in a crossing, front roll 2", 209, 1, 1, 3, 2, 1, 9, 3},
        {"a recoilless team in a crossing, front roll 1", 209, 1, 1, 3, 1, 1, 17, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int cat = gUnitClassCategory[c.hc];
        const Spread s =
            SpreadOver([&] { return c.rollSides == 0 || RandomOneToN(c.rollSides) == c.roll; },
                       [&] { return DefenderColumnOffset(c.hc, cat, c.j, c.crossing != 0); });
        EXPECT_EQ(s.lo, c.lo);
        EXPECT_EQ(s.hi, c.hi);
        EXPECT_EQ(s.draws, c.draws);
    }
}

// A unit placed past the line steps back one column at a time, a new r(3) each step, until it
// stands at most that far behind the line.
TEST(KeepBehindLine, TheColumnStepsBackOneAtATimeWithANewRollEachStep) {
    struct Case {
        int x, home;
        std::vector<int> rolls; // the r(3) draws the case needs, in order
        int column, draws;
    };
    const int u = 20;
    const Case cases[] = {
        {u, 0, {}, u, 0},
        {u + 1, 0, {0}, u, 1},
        {u + 1, 0, {1, 0}, u - 1, 2},
        {u + 1, 0, {1, 2, 0}, u - 2, 3},
        {u + 3, 0, {2, 2, 0}, u, 3},
        {u, 1, {}, u, 0},
        {u - 1, 1, {0}, u, 1},
        {u - 1, 1, {2, 1}, u + 1, 2},
        {u - 2, 1, {0, 2, 2, 1}, u + 2, 4},
    };
    const int32_t oldW = gMaxX;
    gMaxX = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << " home " << c.home);
        const uint32_t seed = SeedWhoseDraws([&] {
            for (int r : c.rolls)
                if (RandomBelow(3) != r) return false;
            return true;
        });
        ASSERT_NE(seed, 0u);
        EXPECT_EQ(KeepBehindLine(c.x, u, c.home), c.column);
        EXPECT_EQ(RandomDrawsSince(seed), c.draws);
    }
    gMaxX = oldW;
}
