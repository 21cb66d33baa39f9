// The duel's artillery and air scenes: the registered barrage shows its year's delay and fires its
// volleys, every scene runs to its end on each seed, and the paradrop's squads come down.
#include "tools/duel/duel_scenes.h"

#include <gtest/gtest.h>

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

} // namespace
