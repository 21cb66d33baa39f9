// One side's experience and morale carry-over between the battles of a PBEM campaign: the morale
// bounds, the experience gains and their 140 cap, the rank rules of the formation leaders, and
// that the other side is left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "combat/experience.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "tests/battle/next_draws.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/random_draws.h"

namespace {

class CarryOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        ResetTypeCaches();
        MakeTestMap();
    }
    void TearDown() override {
        gRandomClockReseedEnabled = 1;
        ResetGameTables();
        ResetTypeCaches();
    }
    // A core unit of the side with its own leader record, no type entry (its cost stays).
    static UnitRec& Core(int u, int side, int morale, int experience) {
        PlaceTestTank(u, 2, 2 + u, side);
        UnitRec& unit = gUnit[u];
        unit.core = 1;
        unit.morale = static_cast<uint8_t>(morale);
        unit.experience = static_cast<uint8_t>(experience);
        unit.typeCache = -1;
        unit.leader = static_cast<int16_t>(u);
        gLeader[u].active = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        gLeader[u].rally = gLeader[u].infCommand = 50;
        gLeader[u].artCommand = gLeader[u].armCommand = 50;
        return unit;
    }
    static void Formation(int f, int side, int leader) {
        gForm[f].inUse = 1;
        gForm[f].side = static_cast<int16_t>(side);
        gForm[f].leaderUnit = static_cast<int16_t>(leader);
        gForm[f].number = static_cast<int16_t>(f);
    }
};

} // namespace

TEST_F(CarryOverTest, MoraleMovesWithTheResultWithinItsFloorsAndCaps) {
    struct Case {
        const char* what;
        int result, morale, experience;
        int want;
    };
    const Case cases[] = {
        {"a decisive defeat at experience 60: 70 % of it", -2, 40, 60, 42},
        {"a decisive victory from 90: 2 at most", 2, 90, 90, 92},
        {"never above experience + 20", 2, 70, 50, 70},
        {"never above 95", 2, 95, 100, 95},
        {"never below 25", -2, 20, 10, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        Core(0, 1, c.morale, c.experience);
        gScenario.battleResult[1] = static_cast<int16_t>(c.result);
        SeedRandom(3);
        CarryOverExperience(1);
        EXPECT_EQ(+gUnit[0].morale, c.want);
    }
    // No veteran floor of 70 here, unlike side 0's progression.
    ResetGameTables();
    Core(0, 1, 60, 60).veteranMark = 5;
    gScenario.battleResult[1] = -2;
    SeedRandom(3);
    CarryOverExperience(1);
    EXPECT_LT(+gUnit[0].morale, 70);
}

TEST_F(CarryOverTest, ExperienceRisesByItsPoolUpToOneHundredForty) {
    // 49 with a pool of 49: 50, whatever the two gains of at most 198 add.
    Core(0, 1, 60, 49);
    gUnitExp[0] = 49;
    ASSERT_NE(SeedWhoseDraws([] {
                  RandomBelow(5);
                  return RandomBelow(100) + RandomBelow(100) < 50;
              }),
              0u);
    CarryOverExperience(1);
    EXPECT_EQ(+gUnit[0].experience, 50);
    // 139 with a full pool: 140 and no more.
    ResetGameTables();
    Core(0, 1, 60, 139);
    gUnitExp[0] = 65000;
    CarryOverExperience(1);
    EXPECT_EQ(+gUnit[0].experience, 140);
    // Abandoned or worse: no gain.
    ResetGameTables();
    Core(0, 1, 60, 49).status = UNIT_STATUS_ABANDONED;
    gUnitExp[0] = 49;
    CarryOverExperience(1);
    EXPECT_EQ(+gUnit[0].experience, 49);
}

// Each step of experience costs the experience it starts from; after 16 - experience / 10 steps
// in one carry-over the rest of the pool is lost.
TEST_F(CarryOverTest, AFullPoolBuysOnlyTheStepsOfOneCarryOver) {
    Core(0, 1, 60, 20);
    gUnitExp[0] = 65000;
    SeedRandom(5);
    CarryOverExperience(1);
    EXPECT_EQ(+gUnit[0].experience, 33) << "13 steps: 13 >= 16 - 33 / 10";
    EXPECT_EQ(+gUnitExp[0], 0);
}

// After a special battle the rally pool gains two more draws of 150 and each command pool two
// more of 100: eight draws in all, whether or not they buy anything.
TEST_F(CarryOverTest, ASpecialBattleAddsTheLeadersExtraGains) {
    int draws[2] = {};
    for (const int special : {0, 1}) {
        ResetGameTables();
        Core(0, 1, 60, 60).status = UNIT_STATUS_ABANDONED; // no experience draws of its own
        gSpecialBattle = static_cast<int16_t>(special);
        SeedRandom(9);
        CarryOverExperience(1);
        draws[special] = RandomDrawsSince(9);
    }
    gSpecialBattle = 0;
    EXPECT_EQ(draws[1] - draws[0], 8);
}

TEST_F(CarryOverTest, TheFormationLeadersRanksFollowTheTable) {
    struct Case {
        const char* what;
        bool first; // the side's first formation: the force HQ
        int rank, merit, special;
        int wantRank, wantMerit;
    };
    const Case cases[] = {
        {"the HQ at rank 4 is replaced at 6", true, 4, 0, 0, 6, -1},
        {"the HQ at rank 5 is promoted to 6", true, 5, 0, 0, 6, -1},
        {"another at rank 2 is replaced at 6", false, 2, 0, 0, 6, -1},
        {"another at rank 3 is promoted to 4", false, 3, 0, 0, 4, -1},
        {"rank 8, merit 120: halved", false, 8, 120, 0, 8, 55},
        {"the HQ after a special battle", true, 8, 120, 1, 9, 10},
        {"rank 9 rises to 10 only as the HQ after a special battle", true, 9, 120, 1, 10, 10},
        {"rank 11 is set to 10", false, 11, 0, 0, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        Core(0, 1, 60, 60);
        Core(1, 1, 60, 60);
        Formation(2, 1, 0); // the side's first formation
        Formation(3, 1, 1);
        const int leader = c.first ? 0 : 1;
        gLeader[leader].rank = static_cast<uint8_t>(c.rank);
        gLeader[leader].progress = static_cast<uint8_t>(c.merit);
        gLeader[1 - leader].rank = 9;
        gSpecialBattle = static_cast<int16_t>(c.special);
        gScenario.battleResult[1] = 0;
        SeedRandom(11);
        CarryOverExperience(1);
        EXPECT_EQ(+gLeader[leader].rank, c.wantRank);
        if (c.wantMerit >= 0) {
            EXPECT_EQ(+gLeader[leader].progress, c.wantMerit);
        }
    }
}

// Side 0's progression between single-player campaign battles keeps a veteran's morale at 70;
// the mark must be 5 or more.
TEST_F(CarryOverTest, BetweenBattlesAVeteranKeepsMoraleSeventy) {
    for (const int mark : {5, 4}) {
        SCOPED_TRACE(mark);
        ResetGameTables();
        Core(0, 0, 60, 60).veteranMark = static_cast<uint8_t>(mark);
        gScenario.battleResult[0] = -2;
        SeedRandom(3);
        UpdateUnitsBetweenBattles();
        if (mark == 5) {
            EXPECT_EQ(+gUnit[0].morale, 70);
        } else {
            EXPECT_LT(+gUnit[0].morale, 70);
        }
    }
}

TEST_F(CarryOverTest, OnlyTheSidesUnitsLeadersAndFormationsChange) {
    Core(0, 0, 60, 60);
    Core(1, 1, 60, 60);
    Formation(0, 0, 0);
    Formation(1, 1, 1);
    gLeader[0].rank = 2;
    gLeader[1].rank = 2;
    gUnitExp[0] = gUnitExp[1] = 30000;
    std::memset(gFormCon, CONTROL_COMPUTER, sizeof gFormCon);
    gUnit[0].fireRange = 1; // every unit's fire range is reset: without a weapon to 1
    const UnitRec side0 = gUnit[0];
    const LeaderRec leader0 = gLeader[0];
    gScenario.battleResult[0] = gScenario.battleResult[1] = 2;
    CarryOverExperience(1);
    EXPECT_EQ(std::memcmp(&gUnit[0], &side0, sizeof side0), 0);
    EXPECT_EQ(std::memcmp(&gLeader[0], &leader0, sizeof leader0), 0);
    EXPECT_EQ(+gUnitExp[0], 30000);
    EXPECT_GT(+gUnit[1].experience, 60);
    EXPECT_EQ(+gLeader[1].rank, 6);
    EXPECT_EQ(gFormCon[0], CONTROL_HUMAN) << "every formation to human command";
    EXPECT_EQ(+gScenario.resultCount[4][1], 0) << "no result counted";
    EXPECT_EQ(+gScenario.resultCount[4][0], 0);
}

TEST_F(CarryOverTest, OnlyTheSurvivorsArePricedAnewUnlikeInTheSinglePlayersProgression) {
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(SharedGameFolder());
    gOobLoaded = -1;
    // The first priced type of the kit's Russian file.
    int16_t index = -1;
    for (int16_t i = 0; i < 60 && index < 0; ++i) {
        Core(0, 0, 60, 60).oobNation = 11;
        gUnit[0].oobIndex = i;
        const int16_t slot = CacheUnitType(0, -1, -1);
        if (slot >= 0 && gUnitTypeCache[slot].cost > 1) index = i;
    }
    ASSERT_GE(index, 0);
    for (const int side : {1, 0}) {
        SCOPED_TRACE(side);
        ResetGameTables();
        ResetTypeCaches();
        for (int u = 0; u < 2; ++u) {
            UnitRec& unit = Core(u, side, 60, 60);
            unit.oobNation = 11;
            unit.oobIndex = index;
            unit.cost = 1;
        }
        gUnit[1].status = UNIT_STATUS_ABANDONED;
        if (side == 1)
            CarryOverExperience(1);
        else
            UpdateUnitsBetweenBattles();
        EXPECT_NE(+gUnit[0].cost, 1) << "a survivor's value follows its quality";
        if (side == 1)
            EXPECT_EQ(+gUnit[1].cost, 1) << "the carry-over leaves a lost unit's value";
        else
            EXPECT_NE(+gUnit[1].cost, 1) << "side 0's progression prices every core unit";
    }
    paths::SetGameRoot(oldRoot);
    gOobLoaded = -1;
}
