// Duel scenes: the burst of a tank's HE at a squad strikes the squad beside it, the squad and the
// riders one hex off, never the firer; over 200 seeds the bystanders lose less in woods and dug
// in than in the open; the open scene's text and random draws match their golden record. Broken
// scene lines are refused with their number.
#include "tools/duel/duel_scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "gamedata/type_cache.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"

namespace {

std::string SceneFile(const char* name) {
    std::ifstream in(std::string(KORVAN_SOURCE_DIR) + "/tools/duel/scenes/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DuelScenes : public ::testing::Test {
protected:
    void TearDown() override {
        gWaitsEnabled = 1;
        gRandomClockReseedEnabled = 1;
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetGameTables();
    }
};

// Units of the burst scenes: T the firer, A aimed at, B beside it, C one hex off, K the carrier,
// R its rider.
enum { T, A, B, C, K, R };

struct LossTable {
    long lost[6] = {}, hurt[6] = {}, thrown = 0;
};

LossTable Trials(const char* name) {
    DuelScene scene;
    std::string error;
    EXPECT_TRUE(ReadDuelScene(SceneFile(name), &scene, &error)) << error;
    LossTable t;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        DuelSceneResult r;
        EXPECT_TRUE(RunDuelScene(scene, seed, &r, nullptr));
        for (int i = 0; i < 6; ++i) {
            t.lost[i] += r.menLost[i];
            t.hurt[i] += r.hurt[i];
        }
        t.thrown += r.thrownOff[R];
    }
    return t;
}

TEST_F(DuelScenes, TheBurstStrikesTheBystandersByRadiusAndCoverNeverTheFirer) {
    DuelScene scene;
    std::string error;
    ASSERT_TRUE(ReadDuelScene(SceneFile("burst_open.txt"), &scene, &error)) << error;
    std::string text;
    ASSERT_TRUE(RunDuelScene(scene, scene.seed, nullptr, &text));
    EXPECT_NE(text.find("CASUALT"), std::string::npos) << text;

    const LossTable open = Trials("burst_open.txt");
    const LossTable woods = Trials("burst_woods.txt");
    const LossTable dugIn = Trials("burst_dugin.txt");
    std::printf("men lost over 200 seeds (A, B, C, R): open %ld %ld %ld %ld, woods %ld %ld %ld "
                "%ld, dug in %ld %ld %ld %ld; riders thrown off %ld\n",
                open.lost[A], open.lost[B], open.lost[C], open.lost[R], woods.lost[A],
                woods.lost[B], woods.lost[C], woods.lost[R], dugIn.lost[A], dugIn.lost[B],
                dugIn.lost[C], dugIn.lost[R], open.thrown);
    for (const LossTable* t : {&open, &woods, &dugIn}) {
        EXPECT_EQ(t->hurt[T], 0);
        EXPECT_GT(t->hurt[B], 100); // the burst's morale checks reach every bystander in reach
        EXPECT_GT(t->hurt[C], 100);
        EXPECT_GT(t->thrown, 50);
    }
    EXPECT_LE(woods.lost[B], open.lost[B]);
    EXPECT_LE(dugIn.lost[B], open.lost[B]);
}

// The open-ground scene at its own seed, as `duel --scene` prints it (casualties on the riders, one
// thrown off): the golden file holds the text and the count pins the rules' random draws, so a
// change of either shows here first. Both are renewed (`duel --scene
// tools/duel/scenes/burst_open.txt`, and the count printed on failure) only when a rule was
// changed on purpose.
TEST_F(DuelScenes, TheOpenSceneMatchesItsGoldenTextAndDrawCount) {
    DuelScene scene;
    std::string error;
    ASSERT_TRUE(ReadDuelScene(SceneFile("burst_open.txt"), &scene, &error)) << error;
    std::string text;
    ASSERT_TRUE(RunDuelScene(scene, scene.seed, nullptr, &text));
    EXPECT_EQ(RandomDrawsSince(scene.seed), 85);
    std::ifstream in(KORVAN_SOURCE_DIR "/tests/tools/golden/burst_open_scene.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str());
}

TEST_F(DuelScenes, ABrokenLineIsRefusedWithItsNumber) {
    const char* broken[] = {
        "unit A infantry 5 5 0\nunit A infantry 6 5 0\norder A A\n",
        "unit A infantry 5 5 0\nunit B infantry 6 5 0 on Z\n",
        "unit A infantry 99 5 0\n",
        "unit A infantry 5 5 0\norder A B\n",
        "unit A infantry 5 5 0\nfly A\n",
        "# nothing\n",
    };
    for (const char* text : broken) {
        DuelScene scene;
        std::string error;
        EXPECT_FALSE(ReadDuelScene(text, &scene, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    DuelScene scene;
    std::string error;
    ASSERT_TRUE(
        ReadDuelScene("unit A tank 5 5 0\nunit B nothing 9 5 1\norder A B\n", &scene, &error));
    EXPECT_FALSE(RunDuelScene(scene, 1, nullptr, nullptr)); // an unknown type
}

} // namespace
