// The computer's fire plans: where the battle-start air missions aim by map width and home edge,
// when the per-turn plan orders nothing, and the battle-start barrage around the enemy.
#include "ai/artillery_planning.h"

#include <gtest/gtest.h>

#include "ai/computer_deployment.h"
#include "ai/mission_orders.h"
#include "gamedata/battle_statics.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

// Fixture for the fire plan tests. The planners read and write global tables, so each test starts
// from reset tables with both sides under the computer, places its units by hand, calls one
// planner and reads the orders back from gUnit.
class ArtilleryPlanning : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        ResetBattleStatics(); // no artillery rows left by a battle run before
        gControlMode = CONTROL_BOTH_COMPUTER;
        gScenario.scenarioFlag = 0;
    }
    void TearDown() override {
        // These globals are put back by hand as well as the tables: the early assault test sees
        // the deploy rows change and gives weapon 1 a range, and neither may reach a later test.
        gControlMode = 0;
        gDeployRowMin[0] = gDeployRowMin[1] = gDeployRowMax[0] = gDeployRowMax[1] = 0;
        gWeaponCache[1] = WeaponRec{};
        ResetGameTables();
    }
    // Puts a side 0 aircraft off the map at -1, -1. The reference is to the unit's own slot in
    // gUnit, so the caller sees the orders a planner writes there.
    static UnitRec& Aircraft(int unit, int unitClass) {
        PlaceTestUnit(unit, -1, -1, 0, unitClass);
        UnitRec& u = gUnit[unit];
        u.moveClass = MOVE_AIR;
        u.offMap = 1;
        return u;
    }
};

TEST_F(ArtilleryPlanning, AirMissionsAimAtTheEnemySideHeldInsideTheMap) {
    struct Case {
        int width, home, lo, hi;
    } cases[] = {
        {80, 0, 58, 77}, // column 68 and r 10
        {80, 1, 2, 22},  // column 12
        {30, 0, 19, 27}, // column 25, r 6, held at W - 3
        {10, 0, 2, 7},   // r 2, held inside a narrow map
    };
    // Aim points are random, so each case checks bounds over 50 seeds, not one exact hex. The
    // tables are reset for every seed, so an order from the last pass can't satisfy the checks.
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            ResetGameTables();
            SetMapSize(c.width, 40);
            gControlMode = CONTROL_BOTH_COMPUTER;
            gScenario.homeEdge[0] = static_cast<uint8_t>(c.home);
            SeedRandom(seed);
            UnitRec& u = Aircraft(1, 62);
            AssignSideAirMissions(0);
            // Stops the test when no order was given, since the mission fields below mean
            // something only with one. The unary plus hands gtest a promoted copy, not a reference
            // to the field.
            ASSERT_EQ(+u.target, TARGET_BOMBARD);
            // For width 80 and home edge 0, column 68 less 10 gives 58, while 68 plus 10 gives 78
            // and is held at 80 - 3 = 77.
            EXPECT_GE(+u.missionX, c.lo) << c.width << " " << seed;
            EXPECT_LE(+u.missionX, c.hi) << c.width << " " << seed;
            EXPECT_GE(+u.missionY, 10);
            EXPECT_LE(+u.missionY, 30);
            EXPECT_EQ(+u.missionCaller, -1);
            EXPECT_GE(+u.missionDelay, 2);
            EXPECT_LE(+u.missionDelay, 4);
        }
    }
}

TEST_F(ArtilleryPlanning, AHumanSideGetsNoPlan) {
    SetMapSize(40, 40);
    gControlMode = CONTROL_BOTH_HUMAN;
    UnitRec& u = Aircraft(1, 62);
    PlaceTestUnit(2, 20, 20, 1, 1);
    AssignSideAirMissions(0);
    AssignSideBombard(0);
    // A target of -1 means no order.
    EXPECT_EQ(+u.target, -1);
}

// The first two cases are an assault on turns 10 and 12, too late for the plan; the others are
// early enough but have another mission.
TEST_F(ArtilleryPlanning, ThePerTurnPlanOrdersNothingLateOrOutsideAnAssault) {
    struct Case {
        int turn, mission;
    } cases[] = {{10, MISSION_ASSAULT},
                 {12, MISSION_ASSAULT},
                 {2, MISSION_ADVANCE},
                 {2, MISSION_DEFEND},
                 {6, MISSION_DELAY}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            ResetGameTables();
            SetMapSize(40, 40);
            SeedRandom(seed);
            gScenario.turn = static_cast<uint8_t>(c.turn);
            gScenario.mission[0] = static_cast<uint8_t>(c.mission);
            PlaceTestUnit(1, 5, 20, 0, 55);
            PlaceTestUnit(2, -1, -1, 0, 10);
            gUnit[2].offBoard = gUnit[2].offMap = 1;
            gUnit[2].smokeAmmo = 5;
            PlanArtilleryUnitFire(1);
            EXPECT_EQ(+gUnit[2].target, -1) << c.turn << " " << c.mission;
        }
}

TEST_F(ArtilleryPlanning, TheEarlyAssaultPlanSmokesOrBombardsAheadOfTheLine) {
    int ordered = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ResetGameTables();
        SetMapSize(40, 40);
        SeedRandom(seed);
        gScenario.turn = 1;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        PlaceTestUnit(1, 5, 20, 0, 55);
        PlaceTestUnit(2, -1, -1, 0, 10);
        UnitRec& b = gUnit[2];
        b.offBoard = b.offMap = b.offMapSupport = 1;
        gFormCon[0] = CONTROL_COMPUTER; // the battery's formation
        b.smokeAmmo = 5;
        b.ammo[0][AMMO_HE] = 10;
        b.weapon[0] = 1;
        gWeaponCache[1].range = 200;
        PlanArtilleryUnitFire(1);
        // Some seeds order nothing. They are skipped here, and the count after the loop demands at
        // least 11 orders from 40 seeds, so the checks can't pass by never running.
        if (b.target == -1) continue;
        ++ordered;
        // The calling unit stands in column 5, so the aim point is at least 13 columns ahead of
        // it.
        EXPECT_GE(+b.missionX, 18) << seed;
        EXPECT_EQ(+b.missionCaller, 1);
        EXPECT_EQ(gDeployRowMin[0], 5);
        EXPECT_EQ(gDeployRowMax[0], 35);
    }
    EXPECT_GT(ordered, 10);
}

TEST_F(ArtilleryPlanning, TheBattleStartBarrageFallsAroundTheEnemy) {
    SetMapSize(60, 60);
    SeedRandom(4);
    gScenario.homeEdge[0] = 0;
    gForm[1].inUse = 1;
    gForm[1].side = 0;
    // Unit 1 is the formation's headquarters, and the barrage orders are expected to name it as
    // their caller.
    gForm[1].hqUnit = 1;
    PlaceTestUnit(1, 5, 30, 0, 55);
    for (int i = 2; i <= 4; ++i) {
        PlaceTestUnit(i, -1, -1, 0, 10);
        gUnit[i].offMap = 1;
        gUnit[i].ammo[0][AMMO_HE] = 10;
        gLoc[i].side = 0;
    }
    PlaceTestUnit(5, 45, 30, 1, 1);
    PlaceTestUnit(6, 47, 34, 1, 1);
    AssignSideBombard(0);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(+gUnit[i].target, TARGET_BOMBARD) << i;
        EXPECT_EQ(+gUnit[i].missionCaller, 1);
        // The bounds keep 3 columns and 8 rows clear of the edges of the 60 by 60 map.
        EXPECT_GE(+gUnit[i].missionX, 3);
        EXPECT_LE(+gUnit[i].missionX, 57);
        EXPECT_GE(+gUnit[i].missionY, 8);
        EXPECT_LE(+gUnit[i].missionY, 52);
    }
}

// The headquarters and a battery with HE rounds are present, but no side 1 unit is placed, so the
// battery must stay without a target.
TEST_F(ArtilleryPlanning, NoEnemyOnTheMapNoBarrage) {
    SetMapSize(60, 60);
    gForm[1].inUse = 1;
    gForm[1].hqUnit = 1;
    PlaceTestUnit(1, 5, 30, 0, 55);
    PlaceTestUnit(2, -1, -1, 0, 10);
    gUnit[2].offMap = 1;
    gUnit[2].ammo[0][AMMO_HE] = 10;
    AssignSideBombard(0);
    EXPECT_EQ(+gUnit[2].target, -1);
}

} // namespace
