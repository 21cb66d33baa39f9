// The battle location rules and SetUpBattleLocation: every pair of nations at four dates and
// three seeds stays in the region table with a bounded name; the pairs the rules name get their
// own places; the set-up's water, winter and name handling.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/region_season.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

class BattleLocationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    void TearDown() override {
        ResetLocationState();
        gWaterCondition = WATER_NONE;
        ResetGameTables();
    }
    int32_t Pick(int a, int b, int month, int year, uint32_t seed) {
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.year = static_cast<uint8_t>(year);
        gScenario.nation[0] = static_cast<uint8_t>(a);
        gScenario.nation[1] = static_cast<uint8_t>(b);
        SeedRandom(seed);
        return PickBattleLocation(year, month, a, b);
    }
};

} // namespace

TEST_F(BattleLocationTest, EveryPairAtFourDatesStaysInTheTableWithABoundedName) {
    const int dates[4][2] = {{6, 56}, {10, 73}, {5, 85}, {3, 105}};
    for (const auto& d : dates) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            for (int a = 1; a <= 92; ++a) {
                for (int b = 1; b <= 92; ++b) {
                    const int32_t r = Pick(a, b, d[0], d[1], seed);
                    ASSERT_GE(r, -1) << a << " " << b;
                    ASSERT_LE(r, 250) << a << " " << b;
                    ASSERT_NE(std::memchr(gPendingLocationName, 0, 31), nullptr);
                    ASSERT_LE(std::strlen(gPendingLocationName), 30u);
                    if (a == 4 || b == 4) {
                        ASSERT_GE(r, 0) << "Israel is always placed";
                    }
                }
            }
        }
    }
}

TEST_F(BattleLocationTest, NamedPairsGetTheirOwnPlaces) {
    struct Case {
        int a, b, month, year;
        const char* anyOf[3];
    };
    const Case cases[] = {
        {12, 11, 5, 85, {"", nullptr, nullptr}}, // South Germany: a German place or its region
        {4, 1, 6, 73, {"Sinai", nullptr, nullptr}},
        {3, 4, 6, 73, {"Golan", "Golan Heights", nullptr}},
        {4, 90, 7, 76, {"Entebbe, Uganda", nullptr, nullptr}},
        {26, 12, 5, 105, {"Afghanistan", nullptr, nullptr}},
        {1, 6, 10, 56, {"Suez Canal Zone", "Port Said", nullptr}},
    };
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 5u, 9u}) {
            SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " seed " << seed);
            EXPECT_GE(Pick(c.a, c.b, c.month, c.year, seed), 0);
            if (c.anyOf[0][0] == 0) continue;
            bool found = false;
            for (const char* n : c.anyOf)
                if (n && std::strcmp(n, gPendingLocationName) == 0) found = true;
            EXPECT_TRUE(found) << gPendingLocationName;
        }
}

TEST_F(BattleLocationTest, GeneratorPercentKeepsOnlyZeroToHundred) {
    for (const auto& [value, stored] : {std::pair{101, 0}, {-1, 0}, {0, 0}, {100, 100}, {45, 45}}) {
        SetGeneratorPercent(static_cast<int16_t>(value));
        EXPECT_EQ(gGenPercent, stored) << value;
    }
}

TEST_F(BattleLocationTest, WinterChanceByClimateAndMonth) {
    struct Case {
        int climate, month, chance;
    };
    const Case cases[] = {{0, 1, 0},   {1, 1, 1},    {2, 12, 2}, {30, 1, 90}, {30, 12, 90},
                          {30, 3, 30}, {30, 11, 30}, {30, 4, 0}, {30, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WinterChance(c.climate, c.month), c.chance) << c.climate << " " << c.month;
}

TEST_F(BattleLocationTest, SetUpTakesTheRulesPlaceAndNameAndTheWaterCondition) {
    gScenario.nation[0] = 4;
    gScenario.nation[1] = 90;
    gScenario.month = 7;
    gScenario.year = 76;
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.locationChoice = 999;
    gWaterCondition = WATER_BEACH;
    SetUpBattleLocation();
    EXPECT_EQ(std::string(gScenario.locationName, 15), "Entebbe, Uganda");
    EXPECT_EQ(gScenario.locationId, 77);
    EXPECT_EQ(gPendingLocationName[0], 0) << "the pending name is used up";
    EXPECT_EQ(+gBeach, 1);
    EXPECT_EQ(+gWideRiver, 0);

    // Nations without a rule keep the row the region search found, and that row's name.
    gScenario.nation[0] = 93;
    gScenario.nation[1] = 94;
    gWaterCondition = WATER_RIVER_RANDOM;
    SetUpBattleLocation();
    ASSERT_LE(gScenario.locationId, 250);
    const char* name = gRegionNames[gScenario.locationId] ? gRegionNames[gScenario.locationId] : "";
    EXPECT_EQ(std::string(gScenario.locationName, strnlen(gScenario.locationName, 30)),
              std::string(name).substr(0, 30));
    EXPECT_EQ(+gWideRiver, 1);
    EXPECT_EQ(+gMapFlags[MAPFLAG_RIVER_COURSE], 1);
}
