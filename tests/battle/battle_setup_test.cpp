// The set-up operations: clearing a side's forces, both sides' map edges and the air strikes.
#include <gtest/gtest.h>

#include "battle/battle_setup.h"
#include "gamedata/preferences.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

class BattleSetupTest : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
        gFixedHomeEdges = 0;
    }
    void Edges(int a, int b) {
        gScenario.nation[0] = static_cast<uint8_t>(a);
        gScenario.nation[1] = static_cast<uint8_t>(b);
        PickSideMapEdges();
    }
};

} // namespace

TEST_F(BattleSetupTest, RemovingASideFreesItsUnitsAndEveryFoxhole) {
    PlaceTestUnit(0, 2, 2, 0);
    PlaceTestUnit(1, 3, 3, 1);
    PlaceTestUnit(2, 4, 4, 0);
    gLoc[LOC_FOXHOLE_FIRST + 1].x = 3;
    gLoc[LOC_FOXHOLE_FIRST + 1].y = 3;
    RemoveUnitsOfSide(0);
    EXPECT_EQ(+gUnit[0].inUse, 0);
    EXPECT_EQ(+gUnit[2].inUse, 0);
    EXPECT_EQ(+gUnit[1].inUse, 1);
    EXPECT_EQ(+gLoc[2].x, -1);
    EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST + 1].x, -1) << "foxholes of either side";
    EXPECT_EQ(gUnitCount, 2);
}

TEST_F(BattleSetupTest, MapEdgesByTheFirstRuleThatNamesANation) {
    struct Case {
        int a, b;
        int edge0, edge1;
    };
    const Case cases[] = {
        {44, 6, 1, 0},  // Germany against France: France switches Germany
        {44, 2, 0, 1},  // Germany against Poland
        {12, 11, 0, 1}, // Russia's rule first; the U.S. Army is not in its list
        {11, 5, 0, 1},  // Russia switched by Japan
        {5, 11, 1, 0},  // Japan as side 1: Russia takes edge 0
        {12, 44, 0, 1}, // Germany's rule: switched by the U.S. Army
        {12, 6, 1, 0},  // the U.S. forces always take edge 1
        {39, 40, 0, 1}, // Romania always edge 0
        {44, 44, 0, 1}, // both the anchor: side 0 is the anchor's side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " v " << c.b);
        Edges(c.a, c.b);
        EXPECT_EQ(+gScenario.homeEdge[0], c.edge0);
        EXPECT_EQ(+gScenario.homeEdge[1], c.edge1);
    }
}

TEST_F(BattleSetupTest, NoRuleKeepsSideZerosEdgeAndAFixedPairIsLeftAlone) {
    gScenario.homeEdge[0] = 1;
    gScenario.homeEdge[1] = 1;
    Edges(27, 28);
    EXPECT_EQ(+gScenario.homeEdge[0], 1);
    EXPECT_EQ(+gScenario.homeEdge[1], 0);
    gFixedHomeEdges = 1;
    gScenario.homeEdge[1] = 1;
    Edges(44, 6);
    EXPECT_EQ(+gScenario.homeEdge[0], 1);
    EXPECT_EQ(+gScenario.homeEdge[1], 1);
}

TEST_F(BattleSetupTest, AChanceListDrawsTheEdge) {
    int right = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        Edges(7, 23); // GB against North Vietnam
        right += gScenario.homeEdge[0];
        EXPECT_NE(gScenario.homeEdge[0], gScenario.homeEdge[1]);
    }
    EXPECT_GT(right, 20);
    EXPECT_LT(right, 80);
}

TEST_F(BattleSetupTest, AirStrikePeriods) {
    const int years[][2] = {{38, 0}, {39, 1},  {44, 6},  {45, 7},  {49, 7},  {50, 8},
                            {69, 9}, {79, 10}, {89, 11}, {90, 12}, {120, 12}};
    for (const auto& y : years) EXPECT_EQ(AirStrikePeriod(y[0]), y[1]) << y[0];
}

TEST_F(BattleSetupTest, AirStrikes) {
    gScenario.nation[0] = 24; // S.Vietnam: no air strikes in 1944
    gScenario.nation[1] = 24;
    gScenario.year = 44;
    gScenario.visibility = 50;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        AllotAirStrikes();
        EXPECT_EQ(gAirControl[0] + gAirControl[1], 0);
    }
    // The preferences set them whatever the table says.
    gPref[PREF_AIR0] = 4;
    gPref[PREF_AIR1] = 0;
    AllotAirStrikes();
    EXPECT_EQ(+gAirControl[0], 4);
    EXPECT_EQ(+gAirControl[1], 0);
    // 40000 points give a bonus of 8 before halving: somewhere above the table's largest die.
    gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    gScenario.year = 85;
    gPref[PREF_POINT0] = static_cast<int16_t>(40000);
    int most = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        AllotAirStrikes();
        most = std::max({most, +gAirControl[0], +gAirControl[1]});
    }
    EXPECT_GT(most, gAirStrikeTable[12][11]);
}
