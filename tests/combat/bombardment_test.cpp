// The bombardment shell: volleys, target points, the impact queue, the effect on the impact hex by
// the artillery-effect percentage, where shells fall, and area fire at an unseen hex.
#include <gtest/gtest.h>

#include <cstdio>

#include "combat/bombardment.h"
#include "combat/fire_at_hex.h"
#include "tests/combat/side_effects_fixture.h"

using BombardmentTest = SideEffectsTest;

// Rows sharing a rate show that class decides the count: at rate 5, class 5 gets 6 volleys and
// class 31 gets 5; at rate 8, class 211 gets 3 and class 210 gets 1. A rate of 200 yields only 20
// volleys.
TEST_F(BombardmentTest, VolleysByClassAndRateOfFire) {
    struct Case {
        int unitClass, rateOfFire, volleys, rateAfter;
    };
    const Case cases[] = {
        {50, 0, 9, 9}, {211, 8, 3, 8}, {211, 0, 1, 0}, {210, 8, 1, 8},
        {5, 4, 4, 4},  {5, 5, 6, 5},   {31, 5, 5, 5},  {9, 200, 20, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.unitClass << " rate " << c.rateOfFire);
        PlaceFireUnit(0, 5, 5, 0, c.unitClass).rateOfFire = static_cast<uint8_t>(c.rateOfFire);
        EXPECT_EQ(GetBombardVolleys(0), c.volleys);
        // The call may write to the unit: class 50 placed with rate 0 comes back with a stored
        // rate of 9. The other rows must keep the rate they were given.
        EXPECT_EQ(gUnit[0].rateOfFire, c.rateAfter);
    }
    EXPECT_EQ(GetBombardVolleys(-1), 0);
    EXPECT_EQ(GetBombardVolleys(1000), 0);
}

TEST_F(BombardmentTest, PreRegisteredTargetsAreTheSidesUsedPoints) {
    // The first index is the side, the first field marks the point as used, and the last two are
    // its hex. Point 4 holds (9, 9) but is marked unused, so it must not match.
    gPri[1][3] = {1, 0, 7, 8};
    gPri[1][4] = {0, 0, 9, 9};
    EXPECT_TRUE(IsPreRegisteredTarget(1, 7, 8));
    EXPECT_FALSE(IsPreRegisteredTarget(0, 7, 8));
    EXPECT_FALSE(IsPreRegisteredTarget(1, 9, 9));
    EXPECT_FALSE(IsPreRegisteredTarget(2, 7, 8));
}

TEST_F(BombardmentTest, TheImpactQueueKeepsFortyNineAndOverwritesTheLast) {
    // Impacts 0 to 48 fill the counted entries. The remaining eleven, 49 to 59, each land in entry
    // 49, which the count of 49 leaves out, so the array needs one entry more than the count ever
    // reports.
    for (int i = 0; i < 60; ++i) QueueImpact(static_cast<int16_t>(i), 2, 6415, 1, 0);
    EXPECT_EQ(gImpactQueueCount, 49);
    EXPECT_EQ(gImpactQueue[48].x, 48);
    EXPECT_EQ(gImpactQueue[49].x, 59);
}

// Men lost by a squad in the open and tank hits (damage or status) over 100 seeds of one shell.
struct HexEffectRec {
    int menLost = 0;
    int tanksHurt = 0;
};

// Every percentage runs over the same 100 seeds with the same units, so a difference between two
// results comes from the percentage and not from the draws.
static HexEffectRec EffectAt(int percent) {
    HexEffectRec r;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        ResetBattle(seed);
        PlaceFireUnit(0, 2, 2, 0, MORTAR_CLASS).target = TARGET_BOMBARD;
        PlaceSquad(1, 15, 15, 1);
        PlaceTank(2, 15, 15, 1);
        gPref[PREF_ARTY_EFFECT] = static_cast<int16_t>(percent);
        gIndirectFire = 1;
        // Seeded again after the set-up, so the shell's draws start at the same point whatever the
        // placing of units has drawn.
        SeedRandom(seed);
        ApplyBombardmentToHex(0, 0, 15, 15, 24, MORTAR_120, 12, WEAPON_CLASS_5, 0, MORTAR_CLASS,
                              AMMO_HE);
        r.menLost += 10 - gUnit[1].men;
        // Suppression above 20 counts as hurt too. The conditions join into one yes or no, so a
        // tank adds at most 1 per seed and 100 in all.
        r.tanksHurt += gUnit[2].damage > 0 || gUnit[2].status >= UNIT_STATUS_ABANDONED ||
                       gUnit[2].suppression > 20;
    }
    return r;
}

TEST_F(BombardmentTest, TheArtilleryEffectScalesEachProductWithoutACliff) {
    const int percents[] = {10, 50, 100, 150, 1000};
    HexEffectRec e[5];
    for (int i = 0; i < 5; ++i) {
        e[i] = EffectAt(percents[i]);
        std::printf("%4d %%: men lost %d, tanks hurt %d\n", percents[i], e[i].menLost,
                    e[i].tanksHurt);
    }
    // Below 100 % the shells still hurt, less the lower it is; above it they hurt more.
    EXPECT_LE(e[0].menLost, e[2].menLost);
    EXPECT_LT(e[0].tanksHurt, e[1].tanksHurt);
    EXPECT_LT(e[1].tanksHurt, e[2].tanksHurt);
    // Above 100 % only the men are compared: the squad can lose up to 10 per seed, 1000 in all,
    // which leaves more room to rise than the tank count's limit of 100.
    EXPECT_GT(e[3].menLost, e[2].menLost);
    EXPECT_GT(e[4].menLost, e[3].menLost);
}

TEST_F(BombardmentTest, APreferenceFromAFileIsHeldInTenToAThousand) {
    // The limits belong to the preference's own key record, so the record is looked up by its
    // word: 0 is raised to 10, 5000 is cut to 1000 and 150 passes unchanged.
    for (const PrefKeyRec& key : kPrefKeys) {
        if (key.word != PREF_ARTY_EFFECT) continue;
        EXPECT_EQ(ApplyPrefRule(key, 0), 10);
        EXPECT_EQ(ApplyPrefRule(key, 5000), 1000);
        EXPECT_EQ(ApplyPrefRule(key, 150), 150);
    }
}

TEST_F(BombardmentTest, AnUnobservedFirstVolleyAtACornerStaysInsideTheBorder) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ResetBattle(seed);
        UnitRec& m = PlaceFireUnit(0, 25, 25, 0, MORTAR_CLASS);
        ArmSlot(0, 0, MORTAR_120, 20);
        m.target = TARGET_BOMBARD;
        // The aim is the corner hex (0, 0), itself on the border, so the mission has to move its
        // aim inward as well as keep the shell inside 1 to 28.
        m.missionX = 0;
        m.missionY = 0;
        m.missionCaller = -1;
        m.experience = 0;
        gScenario.turn = 3;
        gFireDone = 0;
        SeedRandom(seed);
        ResolveBombardmentMission(0, 0, 0, 0);
        // m refers to the unit's own record, so these are the coordinates the mission left there,
        // not the zeros set above.
        EXPECT_GE(m.missionX, 1);
        EXPECT_GE(m.missionY, 1);
        EXPECT_GE(gLastBombardX, 1);
        EXPECT_GE(gLastBombardY, 1);
        EXPECT_LE(gLastBombardX, 28);
        EXPECT_LE(gLastBombardY, 28);
        EXPECT_EQ(gBombardmentShot, 0);
    }
}

TEST_F(BombardmentTest, AMissionOutOfVolleysOrRoundsEnds) {
    UnitRec& m = PlaceFireUnit(0, 5, 5, 0, MORTAR_CLASS);
    ArmSlot(0, 0, MORTAR_120, 0);
    m.target = TARGET_BOMBARD;
    m.rangingShots = 2;
    // With no rounds in the slot the mission must end at once, clearing both the target and the
    // count of ranging shots.
    ResolveBombardmentMission(0, 0, 15, 15);
    EXPECT_EQ(m.target, -1);
    EXPECT_EQ(m.rangingShots, 0);
    // The first call cleared the target, so the mission is set up anew. Ten rounds are loaded this
    // time, which leaves the volley limit as the only reason to end.
    ArmSlot(0, 0, MORTAR_120, 10);
    m.target = TARGET_BOMBARD;
    m.rangingShots = 10; // a mortar of rate of fire 8 fires 9 volleys
    ResolveBombardmentMission(0, 0, 15, 15);
    EXPECT_EQ(m.target, -1);
}

TEST_F(BombardmentTest, AreaFireAtAnUnseenWoodFallsBlindAndSuppressesTheHiddenSquadNextDoor) {
    int suppressed = 0, smoked = 0, shells = 0, offAim = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ResetBattle(seed);
        PaintTestHex(15, 15, 1, HEX_TREES);
        // A ridge between the mortar and the wood keeps the wood out of sight.
        for (int y = 0; y < 30; ++y) PaintTestHex(9, y, 1, 0, 40);
        UnitRec& m = PlaceFireUnit(0, 3, 15, 0, MORTAR_CLASS);
        ArmSlot(0, 0, MORTAR_120, 20);
        m.target = TARGET_HEX;
        m.missionX = 15;
        m.missionY = 15;
        m.experience = 0;
        PlaceSquad(1, 16, 15, 1);
        gLoc[1].hidden = 1;
        gAreaFireOrder = 1;
        SeedRandom(seed);
        for (int shell = 0; shell < 3; ++shell) {
            // The first shell of each seed runs with gFireDone at 0, the second and third with 1,
            // so the three calls act as one continued fire.
            gFireDone = shell > 0;
            gSlotRoundSpent = 0;
            ResolveBombardmentMission(0, 0, 15, 15);
            ++shells;
            offAim += gLastBombardX != 15 || gLastBombardY != 15;
        }
        suppressed += gUnit[1].suppression > 0;
        // Counts hexes with smoke in the box x 10 to 21, y 9 to 21 around the aim. It is read once
        // per seed after all three shells, so a hex hit twice counts once.
        for (int x = 10; x < 22; ++x)
            for (int y = 9; y < 22; ++y) smoked += HexAt(x, y)->smoke > 0;
        gAreaFireOrder = 0;
    }
    std::printf("shells %d, off the aim %d, squads suppressed %d of 30, smoked hexes %d\n", shells,
                offAim, suppressed, smoked);
    // Thirty seeds of three shells make 90, so more than 30 must miss the aimed hex. The smoke
    // check below likewise asks for more than one smoked hex per seed on average.
    EXPECT_GT(offAim, shells / 3); // blind fire scatters
    EXPECT_GT(suppressed, 0);
    EXPECT_GT(smoked, 30);
}
