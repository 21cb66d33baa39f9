// The duel: one seed gives one text, the outcome tables over 200 seeds read right (a flank
// shot kills more than a frontal one, range lowers the kills, infantry in the open bleeds more
// than dug in), and the standard tables match their golden file. The duel's types are its own
// fixtures, so catalogue edits do not move them; the golden file is renewed (`duel --tables`) when
// the fire rules change on purpose, as when the crew, reaction-fire and side-effect stand-ins give
// way to the real routines.
#include "tools/duel/duel_battle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "gamedata/type_cache.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"

namespace {

struct Table {
    int kills = 0, menLost = 0;
};

Table Trials(DuelSetup setup) {
    Table t;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        setup.seed = seed;
        DuelOutcome o;
        EXPECT_TRUE(RunDuel(setup, &o, nullptr));
        t.kills += o.status[1] >= 5;
        t.menLost += o.menLost[1];
    }
    return t;
}

class Duel : public ::testing::Test {
protected:
    // The duel leaves its battle in the tables: clear them again.
    void TearDown() override {
        gWaitsEnabled = 1;
        gRandomClockReseedEnabled = 1;
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetGameTables();
    }
};

TEST_F(Duel, OneSeedOneText) {
    DuelSetup setup{"tank", "tank", 10, 3, "open", "front"};
    std::string first, second;
    ASSERT_TRUE(RunDuel(setup, nullptr, &first));
    ASSERT_TRUE(RunDuel(setup, nullptr, &second));
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("tank A firing at tank B"), std::string::npos);
    EXPECT_NE(first.find("Hit Chance"), std::string::npos);
    EXPECT_NE(first.find("Pen "), std::string::npos);
    EXPECT_NE(first.find("Winner:"), std::string::npos);
    setup.first = "zeppelin";
    EXPECT_FALSE(RunDuel(setup, nullptr, nullptr));
}

TEST_F(Duel, TablesReadRight) {
    const Table front = Trials({"tank", "tank", 10, 1, "open", "front"});
    const Table flank = Trials({"tank", "tank", 10, 1, "open", "flank"});
    const Table close = Trials({"tank", "tank", 2, 1, "open", "front"});
    const Table far = Trials({"tank", "tank", 25, 1, "open", "front"});
    EXPECT_GE(flank.kills, front.kills);
    EXPECT_GE(close.kills, far.kills);
    const Table open = Trials({"mg", "infantry", 6, 1, "open", "front"});
    const Table dug = Trials({"mg", "infantry", 6, 1, "dugin", "front"});
    EXPECT_GT(open.menLost, dug.menLost);
}

TEST_F(Duel, StandardTablesMatchTheirGoldenFile) {
    std::ifstream in(KORVAN_SOURCE_DIR "/tests/tools/golden/duel_tables.txt");
    ASSERT_TRUE(in.good());
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(DuelStandardTables(), golden.str());
}

} // namespace
