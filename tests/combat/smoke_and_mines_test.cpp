// Smoke shells and their lanes, smoke dischargers, and the mines submunitions leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "combat/fire_at_hex.h"
#include "combat/fire_smoke.h"
#include "combat/scattered_mines.h"
#include "combat/smoke_dischargers.h"
#include "shell/hex_geometry.h"
#include "tests/combat/side_effects_fixture.h"
#include "tests/fixtures/random_draws.h"

using SmokeTest = SideEffectsTest;

TEST_F(SmokeTest, ShellAmountIsTwentyAWarheadPointHeldInSixtyToNinety) {
    const int cases[][2] = {{0, 60}, {1, 60}, {3, 60}, {4, 80}, {5, 90}, {12, 90}};
    for (const auto& c : cases) EXPECT_EQ(SmokeShellAmount(static_cast<int16_t>(c[0])), c[1]);
}

// A tank with smoke rounds in every slot, aimed by direct smoke at (x, y).
static UnitRec& SmokeTank(int x, int y) {
    UnitRec& t = PlaceTank(0, x, y, 0);
    for (int s = 0; s < 4; ++s) ArmSlot(0, s, TANK_GUN, 5);
    t.smokeAmmo = 5;
    t.target = TARGET_DIRECT_SMOKE;
    t.missionCaller = 0;
    return t;
}

TEST_F(SmokeTest, LaterSlotsLayTheirRowsBesideTheFirstShotAndStayOnTheMap) {
    SmokeTank(5, 15);
    gFireDone = 0;
    FireSmoke(0, 0, 10, 15);
    const int16_t x = gLastSmokeX, y = gLastSmokeY;
    EXPECT_EQ(gFireDone, 1);
    EXPECT_EQ(gUnit[0].smokeAmmo, 4);
    for (int slot = 1; slot < 4; ++slot) FireSmoke(0, static_cast<int16_t>(slot), 10, 15);
    EXPECT_EQ(gUnit[0].smokeAmmo, 4); // one round for the order
    const int lane[] = {0, -1, 1, 2};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_GT(HexAt(x, y + lane[slot])->smoke, 0) << "slot " << slot;
    // A lane at the top edge keeps its rows inside the map.
    gLastSmokeX = 12;
    gLastSmokeY = 1;
    FireSmoke(0, 1, 12, 1);
    EXPECT_GT(HexAt(12, 1)->smoke, 0);
}

TEST_F(SmokeTest, ATanksDirectSmokeLandsOnOrNextToTheHexAMortarsUnseenSmokeScatters) {
    int tankOff = 0, mortarOff = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ResetBattle(seed);
        SmokeTank(5, 15);
        gFireDone = 0;
        SeedRandom(seed);
        FireSmoke(0, 0, 10, 15);
        tankOff = std::max<int>(tankOff, HexDistance(gLastSmokeX, gLastSmokeY, 10, 15));
        ResetBattle(seed);
        UnitRec& m = PlaceFireUnit(0, 5, 15, 0, MORTAR_CLASS);
        ArmSlot(0, 0, MORTAR_120, 5);
        m.smokeAmmo = 5;
        m.target = TARGET_SMOKE;
        m.missionCaller = -1;
        gFireDone = 0;
        FireSmoke(0, 0, 15, 15);
        mortarOff += HexDistance(gLastSmokeX, gLastSmokeY, 15, 15) > 1;
    }
    EXPECT_LE(tankOff, 1);
    EXPECT_GT(mortarOff, 10);
}

// An observed first shell draws both of the spotter's experience rolls whatever the first gives,
// so a failed first roll moves no later draw of the battle.
TEST_F(SmokeTest, AnObservedShellDrawsBothExperienceRolls) {
    for (const auto& [first, second] : {std::pair{10, 10}, {90, 10}, {10, 90}, {90, 90}}) {
        ResetBattle(1);
        UnitRec& t = SmokeTank(5, 15);
        t.experience = 50;
        t.offMap = 1; // from the home edge: nothing but the rolls is drawn before the lane
        gFireDone = 1;
        gLastSmokeX = 12; // the order's first shell landed here
        gLastSmokeY = 15;
        const uint32_t seed = SeedWhoseDraws(
            [&, a = first, b = second] { return RandomBelow(100) == a && RandomBelow(100) == b; });
        ASSERT_NE(seed, 0u);
        FireSmoke(0, 1, 10, 15);
        // The two rolls, then the one draw of the smoke laid on the lane.
        EXPECT_EQ(RandomDrawsSince(seed), 3) << first << " then " << second;
    }
}

// The first shell of an order fired from off the map strays 2 random hex steps when both rolls
// are below the spotter's experience (50), else 4: over 80 shells the farthest lies that far.
TEST_F(SmokeTest, TheTwoRollsSetTheFirstShellsScatter) {
    for (const auto& [first, second, most] :
         {std::tuple{49, 49, 2}, {50, 49, 4}, {49, 50, 4}, {0, 0, 2}, {99, 99, 4}}) {
        int farthest = 0;
        uint32_t seed = 0;
        for (int run = 0; run < 80; ++run) {
            ResetBattle(1);
            UnitRec& t = SmokeTank(5, 15);
            t.experience = 50;
            t.offMap = 1;
            gFireDone = 0;
            seed = SeedWhoseDraws(
                [&, a = first, b = second] {
                    return RandomBelow(100) == a && RandomBelow(100) == b;
                },
                seed + 1);
            ASSERT_NE(seed, 0u);
            FireSmoke(0, 0, 15, 15);
            farthest = std::max<int>(farthest, HexDistance(gLastSmokeX, gLastSmokeY, 15, 15));
        }
        EXPECT_EQ(farthest, most) << first << " then " << second;
    }
}

TEST_F(SmokeTest, NoRoundsOrTooManyShotsEndTheOrder) {
    UnitRec& t = SmokeTank(5, 15);
    t.smokeAmmo = 0;
    FireSmoke(0, 0, 10, 15);
    EXPECT_EQ(t.target, -1);
    t.smokeAmmo = 3;
    t.target = TARGET_SMOKE;
    t.rangingShots = 4;
    FireSmoke(0, 0, 10, 15);
    EXPECT_EQ(t.target, -1);
    EXPECT_EQ(t.rangingShots, 0);
}

TEST_F(SmokeTest, DischargersLaySeventyFiveOnTheThreeHexesAhead) {
    UnitRec& t = PlaceTank(0, 15, 15, 0);
    t.smokeDischargers = 2;
    gLoc[0].turretFacing = 0;
    FireSmokeDischargers(0);
    EXPECT_EQ(t.smokeDischargers, 1);
    for (int16_t d : {0, 1, 5}) {
        int16_t x = 0, y = 0;
        StepHexInDirection(d, 1, 15, 15, &x, &y);
        EXPECT_EQ(HexAt(x, y)->smoke, DISCHARGER_SMOKE) << "direction " << d;
    }
    int16_t x = 0, y = 0;
    StepHexInDirection(3, 1, 15, 15, &x, &y);
    EXPECT_EQ(HexAt(x, y)->smoke, 0);
    t.smokeDischargers = 0;
    FireSmokeDischargers(0);
    EXPECT_EQ(t.smokeDischargers, 0);
}

using MinesTest = SideEffectsTest;

TEST_F(MinesTest, ScatteredMinesGrowAFieldUpToThirtyAndSkipWireAndTheBorder) {
    AddScatteredMines(10, 10);
    int field = -1;
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
        if (gLoc[i].x == 10 && gLoc[i].y == 10) field = i;
    ASSERT_EQ(field, LOC_MINE_LAST); // the last free object
    EXPECT_GE(gLoc[field].turretFacing, 4);
    EXPECT_LE(gLoc[field].turretFacing, 10);
    EXPECT_EQ(GetHexPlane(gMine, 10, 10), 1);
    EXPECT_EQ(GetHexPlane(gMineDetect, 10, 10), 1);
    for (int16_t start : {int16_t{28}, int16_t{45}}) {
        gLoc[field].turretFacing = start;
        AddScatteredMines(10, 10);
        EXPECT_EQ(gLoc[field].turretFacing, MAX_MINE_STRENGTH);
        EXPECT_EQ(gLoc[field].sprite, 1428); // 1426 + 30 / 10 - 1
    }
    SetHexPlane(gWire, 12, 12, 1);
    AddScatteredMines(12, 12);
    AddScatteredMines(0, 12);
    EXPECT_EQ(GetHexPlane(gMine, 12, 12), 0);
    EXPECT_EQ(GetHexPlane(gMine, 0, 12), 0);
    // No free object: nothing.
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) gLoc[i].x = gLoc[i].y = 5;
    AddScatteredMines(14, 14);
    EXPECT_EQ(GetHexPlane(gMine, 14, 14), 0);
}

TEST_F(MinesTest, AMineletBatterysAreaFireSowsTheImpactHexAndItsNeighbours) {
    MakeWeapon(7, WEAPON_CLASS_MINELETS, 8, 6, 200);
    UnitRec& b = PlaceFireUnit(0, -1, -1, 0, 210);
    b.offMap = 1;
    ArmSlot(0, 0, 7, 0, 12);
    b.target = TARGET_CLUSTER_BOMBARD;
    b.missionX = 15;
    b.missionY = 15;
    b.missionCaller = -1;
    gFireDone = 0;
    FireAtHex(0, 0, 15, 15);
    EXPECT_EQ(gIndirectFire, 0);
    EXPECT_EQ(b.ammo[0][AMMO_AP], 11);
    int mined = 0;
    for (int x = 5; x < 26; ++x)
        for (int y = 5; y < 26; ++y) mined += GetHexPlane(gMine, x, y) == 1;
    EXPECT_GE(mined, 5);
}
