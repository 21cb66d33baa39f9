// The victory hexes of a generated battle: values by the map's rows and the defender's mission,
// owners, the clustered, scattered and meeting layouts, and hexes fit for an objective.
#include <gtest/gtest.h>

#include "ai/computer_player.h"
#include "gamedata/game_state.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "shell/startup_settings.h"
#include "tests/fixtures/game_tables.h"

namespace {

class VictoryHexes : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    void TearDown() override {
        QvrShotgunpercent = 50;
        ResetGameTables();
    }
    void Battle(int w, int h, int mission0, int mission1, int shotgun, uint32_t seed) {
        MakeTestMap(w, h);
        gScenario.mission[0] = static_cast<uint8_t>(mission0);
        gScenario.mission[1] = static_cast<uint8_t>(mission1);
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gControlMode = CONTROL_BOTH_COMPUTER;
        for (uint8_t& v : gScenario.vhValue) v = 0;
        QvrShotgunpercent = static_cast<int16_t>(shotgun);
        SeedRandom(seed);
        PlaceVictoryHexes();
    }
};

} // namespace

TEST_F(VictoryHexes, ADefendersObjectivesAreWorthItsBaseValueAndLieOnTheMap) {
    struct Case {
        const char* name;
        int w, h, mission0, mission1, shotgun;
        int low, high; // the two values an objective may take
        int owner;
    };
    const Case cases[] = {
        {"100 rows, defend, clustered", 60, 100, MISSION_ASSAULT, MISSION_DEFEND, 0, 170, 220, 1},
        {"100 rows, defend, scattered", 60, 100, MISSION_DEFEND, MISSION_ASSAULT, 100, 170, 220, 0},
        {"a row count off the tens has base 0", 40, 35, MISSION_ASSAULT, MISSION_DELAY, 0, 100, 150,
         1},
        {"30 rows, delay", 40, 30, MISSION_ADVANCE, MISSION_DELAY, 100, 103, 153, 1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            Battle(c.w, c.h, c.mission0, c.mission1, c.shotgun, seed);
            for (int k = 0; k < 21; ++k) {
                EXPECT_TRUE(gScenario.vhValue[k] == c.low || gScenario.vhValue[k] == c.high)
                    << k << ": " << +gScenario.vhValue[k];
                EXPECT_EQ(+gScenario.vhOwner[k], c.owner);
                EXPECT_GE(+gScenario.vhX[k], 1);
                EXPECT_LE(+gScenario.vhX[k], c.w - 1);
                EXPECT_GE(+gScenario.vhY[k], 1);
                EXPECT_LE(+gScenario.vhY[k], c.h - 1);
            }
        }
    }
}

TEST_F(VictoryHexes, ClustersGatherRoundTheirCentresInTheDefendersHalf) {
    int adjacent = 0, total = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Battle(80, 60, MISSION_ASSAULT, MISSION_DEFEND, 0, seed);
        for (int c = 0; c < 3; ++c) {
            const int cx = gScenario.vhX[7 * c], cy = gScenario.vhY[7 * c];
            EXPECT_GT(cx, 40) << "the defender's home is the high-x edge";
            for (int k = 1; k <= 6; ++k) {
                const int d = HexDistance(static_cast<int16_t>(cx), static_cast<int16_t>(cy),
                                          gScenario.vhX[7 * c + k], gScenario.vhY[7 * c + k]);
                EXPECT_LE(d, 6);
                adjacent += d == 1;
                ++total;
            }
        }
    }
    // Two neighbours in three stand next to their centre.
    EXPECT_GT(adjacent * 100 / total, 55);
    EXPECT_LT(adjacent * 100 / total, 80);
}

TEST_F(VictoryHexes, AMeetingEngagementSpreadsObjectivesOverBothHalves) {
    Battle(60, 40, MISSION_ADVANCE, MISSION_ADVANCE, 100, 3);
    EXPECT_EQ(+gScenario.vhOwner[0], 2);
    EXPECT_EQ(+gScenario.vhValue[0], 5 + 200);
    EXPECT_EQ(+gScenario.vhOwner[3], 0) << "the low-x edge's side";
    EXPECT_EQ(+gScenario.vhOwner[6], 1);
    EXPECT_LT(+gScenario.vhX[3], 30);
    EXPECT_GT(+gScenario.vhX[6], 30);
    for (const TargetPointRec& p : gPri[0]) EXPECT_EQ(p.x, 222);
}

TEST_F(VictoryHexes, WaterAndBuildingsAreAvoidedWhileDryLandIsNear) {
    MakeTestMap(60, 40);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            if ((x + y) % 3 == 0) PaintTestHex(x, y, 0, HEX_WATER);
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.homeEdge[1] = 1;
    QvrShotgunpercent = 100;
    SeedRandom(8);
    PlaceVictoryHexes();
    for (int k = 0; k < 21; ++k)
        EXPECT_FALSE(TestHex(gScenario.vhX[k], gScenario.vhY[k]).flags & HEX_WATER) << k;
}

// The clustered meeting layout moves a bad neighbour of objectives 7 and 14 west at most
// (W - 3) - its first column times (97 - the column on a map 100 wide); objective 0's neighbours
// walk on to dry land. On a map 24 wide, wet from column 14 on, a far neighbour of the second or
// third cluster stays in the water.
TEST_F(VictoryHexes, TheMeetingClustersStepABadNeighbourAtMostToColumnWMinus3) {
    int wetCapped = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        MakeTestMap(24, 60);
        for (int x = 14; x < 24; ++x)
            for (int y = 0; y < 60; ++y) PaintTestHex(x, y, 0, HEX_WATER);
        gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
        gControlMode = CONTROL_BOTH_HUMAN; // no shift
        QvrShotgunpercent = 0;             // the clustered layout
        SeedRandom(seed);
        PlaceVictoryHexes();
        for (int k = 1; k <= 6; ++k)
            EXPECT_LE(+gScenario.vhX[k], 13) << "objective 0's neighbour " << k;
        for (int k = 8; k <= 20; ++k) {
            if (k == 14) continue;
            const int x = gScenario.vhX[k];
            if (x < 14) continue;
            ++wetCapped;
            // From column c it moved (24 - 3) - c times to x = 2c - 21: x is odd.
            EXPECT_EQ(x % 2, 1) << "objective " << k << " stopped by the cap";
        }
    }
    EXPECT_GT(wetCapped, 0);
}
