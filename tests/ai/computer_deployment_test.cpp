// The computer's deployment over many seeds on small and large generated maps: every unit stands
// on the map off its border, inside its side's zone, off water and mines; a defender with
// fortification items lays wire and mines on its side of the map.
#include <gtest/gtest.h>

#include "ai/computer_player.h"
#include "ai/hex_path.h"
#include "battle/start_lines.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "screens/deployment_zone.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/ai/computer_sides.h"
#include "tests/battle/battle_fixture.h"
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
