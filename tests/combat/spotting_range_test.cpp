// Distances and the spotting and fire ranges: carried units measured at their carrier, the vision
// limit and its smoke budget, the border rule, radar against air units, and the fire range's reach
// over present weapons with smoke counted at a fifteenth.
#include "combat/spotting_range.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/type_cache.h"
#include "tests/fixtures/game_tables.h"

namespace {

class SpottingRange : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        gScenario.visibility = 10;
        PlaceTestUnit(0, 5, 10, 0, 1);
        PlaceTestUnit(1, 10, 10, 1, 1);
        for (int u = 0; u < 5; ++u) {
            gUnit[u].carrier = gUnit[u].loadLink = -1;
            for (int s = 0; s < 4; ++s) gUnit[u].weapon[s] = -1;
        }
    }
    void TearDown() override {
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetGameTables();
    }
};

TEST_F(SpottingRange, UnitDistanceMeasuresFromTheOutermostCarrier) {
    EXPECT_EQ(UnitDistance(0, 1), 5);
    // Unit 2 rides in unit 1 (carried units stand off the map).
    PlaceTestUnit(2, -1, -1, 1, 1);
    gUnit[1].loadLink = 2;
    gUnit[2].carrier = 1;
    EXPECT_EQ(UnitDistance(0, 2), 5);
    EXPECT_EQ(UnitDistance(-1, 1), 0);
    EXPECT_EQ(UnitDistance(0, MAX_UNITS), 0);
    PlaceTestUnit(3, -1, -1);
    PlaceTestUnit(4, -1, -1);
    EXPECT_EQ(UnitDistance(3, 4), 100);
}

TEST_F(SpottingRange, SpottingByVisionSmokeAndBorder) {
    EXPECT_EQ(GetSpottingRange(0, 1, 0), 5);
    EXPECT_EQ(GetSpottingRange(0, 0, 0), 0);
    // A hex target: column -target, row y.
    EXPECT_EQ(GetSpottingRange(0, -8, 10), 3);
    // Beyond the battle's visibility and the unit's vision.
    gLoc[1].x = 17;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), RANGE_NONE);
    gUnit[0].vision = 14;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), 12);
    gLoc[1].x = 10;
    // Smoke between them spends the budget (visibility + 1 = 15 with vision 14).
    TestHex(7, 10).smoke = 20;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), RANGE_NONE);
    // Thermal sight counts smoke at a fifteenth.
    gUnit[0].vision = 40;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), 5);
    TestHex(7, 10).smoke = 0;
    // Nothing on column 0 is seen.
    gLoc[1].x = 0;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), RANGE_NONE);
    EXPECT_EQ(GetSpottingRange(-1, 1, 0), RANGE_NONE);
}

TEST_F(SpottingRange, RadarSeesAirUnitsBeyondVision) {
    gLoc[1].x = 18;
    gUnit[1].airborne = 1;
    gLoc[1].height = 20;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), RANGE_NONE);
    gUnit[0].fireControl = 100;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), 13);
    // Smoke on six hexes costs 36 with radar's night sight: too much for the vision budget of a
    // landed target, nothing against the budget of one in the air.
    for (int x = 8; x < 14; ++x) TestHex(x, 10).smoke = 100;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), 13);
    gLoc[1].height = 0;
    EXPECT_EQ(GetSpottingRange(0, 1, 0), RANGE_NONE);
}

TEST_F(SpottingRange, FireRangeByReachOfUsableWeapons) {
    EXPECT_EQ(GetFireRange(0, 1, 0), RANGE_NONE); // no weapon
    gWeaponCache[3].range = 6;
    gWeaponCache[4].range = 4;
    gUnit[0].weapon[0] = 3;
    gUnit[0].weapon[1] = 4;
    gUnit[0].ammo[0][AMMO_HE] = gUnit[0].ammo[1][AMMO_HE] = 10; // rounds that can fire at a hex
    gUnit[0].slotPresent[1] = 1;
    EXPECT_EQ(GetFireRange(0, 1, 0), RANGE_NONE); // the long weapon is not present
    gUnit[0].slotPresent[0] = 1;
    EXPECT_EQ(GetFireRange(0, 1, 0), 5);
    gUnit[0].slotDisabled[0] = 1;
    EXPECT_EQ(GetFireRange(0, 1, 0), RANGE_NONE);
    gUnit[0].slotDisabled[0] = 0;
    // Heavy smoke costs the line of fire only level / 15.
    TestHex(7, 10).smoke = 100;
    EXPECT_EQ(GetFireRange(0, 1, 0), 5);
    // A ridge higher than the line blocks it.
    TestHex(7, 10).height = 20;
    EXPECT_EQ(GetFireRange(0, 1, 0), RANGE_NONE);
    EXPECT_EQ(GetFireRange(0, 0, 0), 0);
}

} // namespace
