// Reactive armour and the missile defences: how blocks are used up, what a HESH or HEAT hit does
// to a plate, the close-in weapon system's and active protection's engagements, the shots that
// never harm a target (minelets), and HE from above that only splinters.
#include "combat/armour_hit.h"
#include "combat/missile_defences.h"
#include "combat/reactive_armour.h"
#include "combat/weapon_classes.h"
#include "tests/combat/fire_fixture.h"

namespace {

constexpr int kMediumTank = 13;

// Tank builds the same vehicle at each call, so calling it again within a loop undoes the damage,
// losses and spent defences of the shot before. Changes such as speed 0 must therefore follow the
// call.
class ArmourDefences : public FireTest {
protected:
    UnitRec& Tank(int unit, int x, int side) {
        UnitRec& t = PlaceFireUnit(unit, x, 10, side, kMediumTank, 4);
        t.isVehicle = t.leavesWreck = 1;
        t.speed = 8;
        t.size = 3;
        t.survivability = 2;
        // All rows get the same 8, so the result does not hang on which plate is hit.
        for (auto& row : t.armour)
            row[AMMO_HE] = row[AMMO_AP] = row[AMMO_SABOT] = row[AMMO_HEAT] = 8;
        return t;
    }
};

TEST_F(ArmourDefences, BlocksAreUsedOneByOneAndAnAdvancedPlateEndsAtZero) {
    struct Case {
        uint8_t plate, after;
        int blocksAfter;
        bool advanced;
    };
    // One byte holds both kind and count: up to 10 it is plain blocks, above 10 advanced ones
    // counted from 10, so 13 is three and 12 two. The last advanced block takes 11 to 0, since 10
    // would read as ten plain blocks. An empty plate stays at 0 and does not wrap to 255.
    const Case cases[] = {{0, 0, 0, false},  {1, 0, 0, false},  {5, 4, 4, false},
                          {10, 9, 9, false}, {11, 0, 0, false}, {13, 12, 2, true}};
    for (const Case& c : cases) {
        uint8_t plate = c.plate;
        UseReactiveBlock(plate);
        EXPECT_EQ(plate, c.after) << int(c.plate);
        EXPECT_EQ(ReactiveBlocks(plate), c.blocksAfter) << int(c.plate);
        EXPECT_EQ(IsAdvancedReactive(plate), c.advanced) << int(c.plate);
    }
}

TEST_F(ArmourDefences, PlatesMeetHeshHeatAndPenetrators) {
    Tank(1, 8, 1);
    // One plain block is empty after a HESH hit and stays at 0.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        // Set again for each seed, as the hit uses up the single block whatever the dice say.
        gUnit[1].era[ARMOUR_ROW_FRONT_HULL] = 1;
        ResolveReactiveArmour(1, ARMOUR_ROW_FRONT_HULL, 6, WEAPON_CLASS_HESH, REACTIVE_HIT_HESH,
                              false);
        EXPECT_EQ(gUnit[1].era[ARMOUR_ROW_FRONT_HULL], 0);
    }
    // No blocks or a small warhead: nothing happens.
    gUnit[1].era[0] = 0;
    EXPECT_EQ(ResolveReactiveArmour(1, 0, 6, 13, REACTIVE_HIT_HEAT, false), 0);
    gUnit[1].era[0] = 5;
    // The warhead of 1 is too small to set off a block: the result is 0 and all five remain.
    EXPECT_EQ(ResolveReactiveArmour(1, 0, 1, 13, REACTIVE_HIT_HEAT, false), 0);
    EXPECT_EQ(gUnit[1].era[0], 5);
    // Plain ERA stops many HEAT warheads and never a penetrator; advanced ERA stops some.
    int heat = 0, plainAp = 0, advancedAp = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        gUnit[1].era[0] = 5;
        heat += ResolveReactiveArmour(1, 0, 6, 13, REACTIVE_HIT_HEAT, false);
        // The plate is refilled before each shot, because the shot before may have used a block
        // and an emptier plate would change the odds.
        gUnit[1].era[0] = 5;
        plainAp += ResolveReactiveArmour(1, 0, 6, 3, REACTIVE_HIT_OTHER, false);
        // 15 is an advanced plate with five blocks, the same number as the plain plate above.
        gUnit[1].era[0] = 15;
        advancedAp += ResolveReactiveArmour(1, 0, 2, 3, REACTIVE_HIT_OTHER, false);
    }
    EXPECT_GT(heat, 40);
    EXPECT_EQ(plainAp, 0);
    EXPECT_GT(advancedAp, 10);
}

TEST_F(ArmourDefences, CloseInAndActiveProtectionCountTheirEngagements) {
    struct Case {
        uint8_t ew;
        int engagements;
    };
    // The number of engagements is not the stored value: 3 allows one and must go straight to 0,
    // for stepping down to 2 would allow more.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 2}};
    for (const Case& c : cases) {
        Tank(0, 5, 0);
        Tank(1, 15, 1).ew = c.ew;
        gUnit[1].speed = 0; // no manoeuvre
        int used = 0;
        // Six shots exceed the two engagements any case allows, so the later ones show that an
        // empty defence stays at 0.
        for (int shot = 0; shot < 6; ++shot) {
            // A change of ew is what counts as an engagement, whether or not the missile was
            // stopped.
            const uint8_t before = gUnit[1].ew;
            ApplyMissileDefences(0, 1, WEAPON_CLASS_ATGM, 10, 60);
            if (gUnit[1].ew != before) ++used;
        }
        EXPECT_EQ(used, c.engagements) << int(c.ew);
        EXPECT_EQ(gUnit[1].ew, 0) << int(c.ew);
    }
    // A gun's round meets no defence.
    Tank(1, 15, 1).ew = 2;
    // The 60 passed in comes back unchanged and no engagement is spent.
    EXPECT_EQ(ApplyMissileDefences(0, 1, WEAPON_CLASS_3, 10, 60), 60);
    EXPECT_EQ(gUnit[1].ew, 2);
}

TEST_F(ArmourDefences, VisibleMissilesAreDefeatedMoreOften) {
    Tank(0, 5, 0);
    int defeated[2] = {0, 0};
    for (int hidden = 0; hidden < 2; ++hidden)
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            Tank(1, 15, 1).ew = 2;
            gUnit[1].speed = 0;
            // The flag belongs to the firing unit 0, not to the target: a launcher in view is
            // index 0, a hidden one index 1.
            gLoc[0].hidden = static_cast<uint8_t>(hidden);
            if (ApplyMissileDefences(0, 1, WEAPON_CLASS_ATGM, 10, 60) == 0) ++defeated[hidden];
        }
    // 0.9 x 0.8 = 72% against 0.7 x 0.6 = 42%.
    EXPECT_NEAR(defeated[0], 216, 30);
    // Over 300 seeds 72% is 216 and 42% is 126. The margin of 30 allows for chance, yet the bands
    // 186 to 246 and 96 to 156 do not overlap.
    EXPECT_NEAR(defeated[1], 126, 30);
}

TEST_F(ArmourDefences, MineletsDoNothingAndShellsFromAboveMaySplinter) {
    Tank(0, 5, 0);
    // Penetration 50 against armour 8 would hurt the tank, so the lack of damage must come from
    // the weapon's class.
    MakeWeapon(3, WEAPON_CLASS_MINELETS, 6, 10, 20).pen[AMMO_HE] = 50;
    Tank(1, 8, 1);
    ResolveArmourHit(1, 3, 3, AMMO_HE, 0, 90);
    EXPECT_EQ(+gUnit[1].damage, 0);
    EXPECT_EQ(gUnit[1].status, UNIT_STATUS_READY);
    WeaponRec& shell = MakeWeapon(4, WEAPON_CLASS_3, 5, 10, 30);
    shell.pen[AMMO_HE] = 30;
    std::string text;
    // The capture points at a local string, so it has to be switched off below before that string
    // goes out of scope.
    CaptureCombatText(&text);
    int splinters = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        Tank(1, 8, 1);
        text.clear();
        ResolveArmourHit(1, 4, RANGE_FROM_ABOVE, AMMO_HE, 0, -1);
        if (text.find("hit by shell splinters") != std::string::npos) {
            ++splinters;
            // Splinters leave the crew whole: all four men set by Tank are still there.
            EXPECT_EQ(gUnit[1].men, 4);
        }
    }
    CaptureCombatText(nullptr);
    EXPECT_GT(splinters, 0);
    // Some hits splinter but not all, so both branches of a hit from above are reached.
    EXPECT_LT(splinters, 60);
}

} // namespace
