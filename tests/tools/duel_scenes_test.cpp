// The duel's artillery and air scenes: the registered barrage shows its year's delay and fires its
// volleys, every scene runs to its end on each seed, and the paradrop's squads come down.
#include "tools/duel/duel_scenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "gamedata/type_cache.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"

namespace {

class ArtilleryAndAirScenes : public ::testing::Test {
protected:
    void TearDown() override {
        gWaitsEnabled = 1;
        gRandomClockReseedEnabled = 1;
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        std::memset(gPri, 0, sizeof gPri);
        gControlMode = 0;
        ResetGameTables();
    }
};

TEST_F(ArtilleryAndAirScenes, TheRegisteredBarrageShowsItsDelayAndFiresItsVolleys) {
    struct Case {
        int year;
        const char* delays;
    } cases[] = {{44, "Delay at the target point 1.0, elsewhere 2.5"},
                 {85, "Delay at the target point 0.4, elsewhere 1.5"}};
    for (const Case& c : cases) {
        std::string text;
        SceneOutcome o;
        ASSERT_TRUE(RunDuelScene("barrage", 1, c.year, &o, &text));
        EXPECT_NE(text.find(c.delays), std::string::npos) << text;
        EXPECT_NE(text.find("155mm battery bombardment >>>>>>"), std::string::npos);
        EXPECT_GE(o.volleys, 1);
        EXPECT_LE(o.volleys, 4);
    }
}

TEST_F(ArtilleryAndAirScenes, EverySceneRunsOnEverySeed) {
    std::istringstream names(DuelSceneNames());
    std::string scene;
    while (names >> scene)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            SceneOutcome o;
            EXPECT_TRUE(RunDuelScene(scene, seed, 44, &o, nullptr)) << scene;
        }
    EXPECT_FALSE(RunDuelScene("nothing", 1, 44, nullptr, nullptr));
}

TEST_F(ArtilleryAndAirScenes, ParatroopersComeDownMostlyUnhurt) {
    int landed = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SceneOutcome o;
        ASSERT_TRUE(RunDuelScene("paradrop", seed, 44, &o, nullptr));
        landed += o.landed;
    }
    EXPECT_GT(landed, 40);
}

// The tables over 200 seeds: the dive attack meets AA fire, mostly climbs away and sometimes goes
// down; the paratroopers come down 1 or 2 hexes apart about seven times in nine (two in three,
// then one in three of the remaining third), 4 at most.
TEST_F(ArtilleryAndAirScenes, TheDiveAndParadropTablesOver200Seeds) {
    const std::string dive = DuelSceneTables("dive", 44, 200);
    std::printf("%s", dive.c_str());
    int climbed = 0, down = 0, other = 0, noAa = 0;
    ASSERT_EQ(std::sscanf(dive.c_str() + dive.find("ends:"),
                          "ends: climbed away %d, shot down %d, other %d", &climbed, &down, &other),
              3);
    EXPECT_EQ(climbed + down + other, 200);
    EXPECT_GT(climbed, 150);
    EXPECT_GT(down, 5) << "some go down under the AA gun and the SAM team";
    ASSERT_EQ(
        std::sscanf(dive.c_str() + dive.find("AA shots"), "AA shots at it 0/1/2/3+: %d", &noAa), 1);
    EXPECT_LT(noAa, 20) << "the AA gun and the SAM team fire at it";

    const std::string drop = DuelSceneTables("paradrop", 44, 200);
    std::printf("%s", drop.c_str());
    int gap[6] = {};
    ASSERT_EQ(std::sscanf(drop.c_str() + drop.find("hexes between"),
                          "hexes between squads 0/1/2/3/4+/not down: %d %d %d %d %d %d", &gap[0],
                          &gap[1], &gap[2], &gap[3], &gap[4], &gap[5]),
              6);
    const int down3 = 600 - gap[5];
    EXPECT_EQ(gap[0], 0);
    EXPECT_GT((gap[1] + gap[2]) * 100 / down3, 68);
    EXPECT_LT((gap[1] + gap[2]) * 100 / down3, 88);
    EXPECT_TRUE(DuelSceneTables("nothing", 44, 5).empty());
}

} // namespace
