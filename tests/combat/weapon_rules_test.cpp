// The per-slot rules and the terms of the hit chance: shots per turn, reach, rounds and the shot
// counters; the range accuracy and size factor; the message waits.
#include <utility>
#include <vector>

#include "combat/best_hit_chance.h"
#include "combat/can_weapon_engage.h"
#include "combat/hit_chance.h"
#include "combat/message_pause.h"
#include "combat/record_shots_fired.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "shell/startup_settings.h"
#include "tests/combat/fire_fixture.h"
#include "tests/fixtures/random_draws.h"

namespace {

using WeaponRules = FireTest;

TEST_F(WeaponRules, ShotsAvailable) {
    MakeWeapon(1, WEAPON_CLASS_SMALL_ARMS, 1, 10, 8);
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    ArmSlot(0, 0, 1, 20);
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 6); // 8 / 2 = 4, + 70 / 25
    u.experience = 150;
    u.rateOfFire = 20;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 9); // 10 + 6 = 16, cut to 9 at 150
    u.experience = 70;
    u.rateOfFire = 8;
    u.suppression = 10;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 4); // loses suppression / 5
    u.suppression = 0;
    u.shotsThisTurn = 5;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 1);
    u.shotsThisTurn = 0;
    // Smoke rounds alone give shots only in slot 0.
    u.ammo[0][AMMO_HE] = 0;
    u.smokeAmmo = 2;
    EXPECT_GT(GetShotsAvailable(0, 0, 0), 0);
    ArmSlot(0, 1, 1, 0);
    EXPECT_EQ(GetShotsAvailable(0, 1, 0), 0);
    // A mortar at a bombardment fires 1.5 times.
    MakeWeapon(2, WEAPON_CLASS_3, 4, 10, 40);
    UnitRec& mortar = PlaceFireUnit(1, 6, 6, 0, 5);
    ArmSlot(1, 0, 2, 20);
    mortar.rateOfFire = 16; // 16 / 4 = 4, + 2 = 6
    const int plain = GetShotsAvailable(1, 0, 0);
    mortar.target = TARGET_BOMBARD;
    EXPECT_EQ(GetShotsAvailable(1, 0, 0), plain * 3 / 2);
    // A fully armoured tank keeps its shots under suppression.
    UnitRec& tank = PlaceFireUnit(2, 7, 7, 0, 1);
    tank.isVehicle = 1;
    tank.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP] = tank.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] =
        tank.armour[ARMOUR_ROW_REAR_HULL][AMMO_AP] = 5;
    ArmSlot(2, 0, 2, 20);
    const int fresh = GetShotsAvailable(2, 0, 0);
    tank.suppression = 30;
    EXPECT_EQ(GetShotsAvailable(2, 0, 0), fresh);
    // Bad input: no weapon, slot 4, unit outside the count.
    u.weapon[2] = 700;
    EXPECT_EQ(GetShotsAvailable(0, 2, 0), 0);
    EXPECT_EQ(GetShotsAvailable(0, 4, 0), 0);
    EXPECT_EQ(GetShotsAvailable(900, 0, 0), 0);
}

// Only a unit set down by a landed aircraft this turn (landing state 1) holds its fire; the other
// states a loaded file may bring (a swimming DD tank 4, a snorkelling tank 5) fire as usual.
TEST_F(WeaponRules, OnlyAUnitJustSetDownHoldsItsFire) {
    MakeWeapon(1, WEAPON_CLASS_SMALL_ARMS, 1, 10, 8);
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 13);
    ArmSlot(0, 0, 1, 20);
    const int shots = GetShotsAvailable(0, 0, 0);
    ASSERT_GT(shots, 0);
    for (const auto& [state, expected] :
         {std::pair{0, shots}, {1, 0}, {2, shots}, {3, shots}, {4, shots}, {5, shots}}) {
        u.landingState = static_cast<uint8_t>(state);
        EXPECT_EQ(GetShotsAvailable(0, 0, 0), expected) << "landing state " << state;
    }
}

TEST_F(WeaponRules, GuidedShotsAfterMoving) {
    MakeWeapon(3, WEAPON_CLASS_ATGM, 5, 20, 30);
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.isVehicle = 1;
    ArmSlot(0, 0, 3, 4);
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 2); // guided weapons fire at most 2
    u.hexesMoved = 1;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 0); // no stabiliser
    u.unloadedThisTurn = 1;
    u.hexesMoved = 0;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 0); // a SAM or ATGM team just unloaded
    gPref[PREF_MOVE_SHOOT] = 0;
    EXPECT_EQ(GetShotsAvailable(0, 0, 0), 2);
}

TEST_F(WeaponRules, RoundsAndCounters) {
    MakeWeapon(1, WEAPON_CLASS_SMALL_ARMS, 1, 10, 8);
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    ArmSlot(0, 0, 1, 2, 1);
    EXPECT_EQ(GetSlotAmmoTotal(0, 0, -1), 3);
    SpendAmmoRound(0, 0, AMMO_HE);
    SpendAmmoRound(0, 0, AMMO_KINDS); // kinds 4 up do nothing
    SpendAmmoRound(0, 4, AMMO_HE);
    EXPECT_EQ(u.ammo[0][AMMO_HE], 1);
    gPref[PREF_AMMO] = 0;
    SpendAmmoRound(0, 0, AMMO_HE);
    EXPECT_EQ(u.ammo[0][AMMO_HE], 1);
    // slotShots stops at 127; a slot outside 0..3 books all four and nothing else.
    RecordShotsFired(0, 0, 120, 1);
    RecordShotsFired(0, 0, 120, 1);
    EXPECT_EQ(u.slotShots[0], SLOT_SHOTS_MAX);
    EXPECT_EQ(u.hasFired, 1);
    EXPECT_EQ(u.shotsThisTurn, 240);
    RecordShotsFired(0, -1, 3, 1);
    EXPECT_EQ(u.slotShots[1], 3);
    EXPECT_EQ(u.shotsThisTurn, 240);
}

TEST_F(WeaponRules, RangeAccuracyAndSizeFactor) {
    MakeWeapon(5, WEAPON_CLASS_3, 2, 5, 20);
    EXPECT_EQ(GetRangeAccuracy(5, 5), 250);
    EXPECT_EQ(GetRangeAccuracy(5, 0), 490);
    EXPECT_EQ(GetRangeAccuracy(5, 15), 90);
    EXPECT_EQ(GetRangeAccuracy(5, 20), 10);
    EXPECT_EQ(GetRangeAccuracy(5, 21), RANGE_ACCURACY_BEYOND);
    EXPECT_EQ(GetRangeAccuracy(500, 1), RANGE_ACCURACY_NO_WEAPON);
    EXPECT_EQ(GetRangeAccuracy(-1, 1), RANGE_ACCURACY_NO_WEAPON);
    MakeWeapon(6, WEAPON_CLASS_ATGM, 5, 20, 30).minRange = 3;
    EXPECT_EQ(GetRangeAccuracy(6, 2), RANGE_ACCURACY_TOO_CLOSE);
    EXPECT_EQ(GetRangeAccuracy(6, 4), 50); // below twice the minimum: a quarter
    EXPECT_EQ(GetRangeAccuracy(6, 10), 100);
    PlaceFireUnit(0, 5, 5, 0, 1);
    PlaceFireUnit(1, 6, 6, 0, 1).isVehicle = 1;
    EXPECT_EQ(GetTargetSizeFactor(1, 0), 75);
    EXPECT_EQ(GetTargetSizeFactor(1, 1), 100);
    EXPECT_EQ(GetTargetSizeFactor(4, 0), 210);
    EXPECT_EQ(GetTargetSizeFactor(-9, 0), 3);
    EXPECT_EQ(GetTargetSizeFactor(0, 0), 50);
}

TEST_F(WeaponRules, HitChanceRefusalsAndDisplay) {
    MakeWeapon(5, WEAPON_CLASS_3, 2, 10, 20);
    PlaceFireUnit(0, 5, 5, 0, 1);
    PlaceFireUnit(1, 10, 5, 1, 1);
    ArmSlot(0, 0, 5, 20);
    EXPECT_EQ(ComputeHitChance(0, 5, 1000, 5, 0), HIT_CHANCE_BAD);
    EXPECT_EQ(ComputeHitChance(0, 500, 1, 5, 0), HIT_CHANCE_BAD);
    gUnit[0].status = UNIT_STATUS_RETREATING;
    EXPECT_EQ(ComputeHitChance(0, 5, 1, 5, 0), HIT_CHANCE_BAD);
    gUnit[0].status = UNIT_STATUS_READY;
    EXPECT_EQ(ComputeHitChance(0, 5, 1, 25, 0), -20); // beyond the weapon's range
    gLoc[1].x = 0;
    EXPECT_EQ(ComputeHitChance(0, 5, 1, 5, 0), HIT_CHANCE_MAP_BORDER);
    gLoc[1].x = 10;
    // On a screen the chance draws nothing and is the same every time; the survey keeps the kind.
    gHitChanceDisplay = 1;
    gShotAmmoKind = AMMO_SABOT;
    const uint64_t state = gRandomState;
    const int16_t first = GetBestHitChance(0, 1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(GetBestHitChance(0, 1), first);
    EXPECT_EQ(gRandomState, state);
    EXPECT_EQ(gShotAmmoKind, AMMO_SABOT);
    gHitChanceDisplay = 0;
    gShotAmmoKind = AMMO_HE;
    // Closer is better.
    gHitChanceDisplay = 1;
    gLoc[1].x = 15;
    EXPECT_LT(GetBestHitChance(0, 1), first);
    gHitChanceDisplay = 0;
    EXPECT_EQ(GetBestHitChance(0, 900), 0);
}

TEST_F(WeaponRules, SoftTargetNeedsHeOrHeatRounds) {
    MakeWeapon(5, WEAPON_CLASS_3, 2, 10, 20).kill[AMMO_HE] = 4;
    PlaceFireUnit(0, 5, 5, 0, 1);
    PlaceFireUnit(1, 10, 5, 1, 1); // infantry (class 1)
    ArmSlot(0, 0, 5, 0, 10);
    gControlMode = CONTROL_BOTH_HUMAN;
    EXPECT_FALSE(CanWeaponEngage(0, 1, 0)); // AP that does not act as HEAT
    gWeaponCache[5].pen[AMMO_AP] = AP_PEN_IS_HEAT;
    EXPECT_TRUE(CanWeaponEngage(0, 1, 0));
    gUnit[0].ammo[0][AMMO_AP] = 4;
    EXPECT_FALSE(CanWeaponEngage(0, 1, 0)); // fewer than 5 rounds
    gUnit[0].ammo[0][AMMO_HE] = 1;
    EXPECT_TRUE(CanWeaponEngage(0, 1, 0));
    EXPECT_TRUE(CanWeaponEngage(0, TARGET_HEX, 0));
    EXPECT_FALSE(CanWeaponEngage(0, 1, 4));
}

// Reaction fire asked from inside a spotting update thins the soft targets that only the slot's
// anti-armour rounds engage: beyond 20 hexes a roll of 10 or less passes (30 for the close-support
// classes), beyond half the weapon's range a roll of 30 or less, and missiles answer only guns.
// Each roll is drawn only while the answer is still yes, and the human side is thinned the same.
TEST_F(WeaponRules, ReactionFireThinsSoftTargetsWithoutHe) {
    struct Case {
        const char* what;
        uint8_t weaponClass, firerClass, targetClass;
        int distance, range;
        std::vector<int> rolls; // the RandomBelow(99) draws, in order
        bool engages;
    } const cases[] = {
        {"near, within half range", WEAPON_CLASS_3, 1, 1, 10, 30, {}, true},
        {"a missile at infantry", WEAPON_CLASS_ATGM, 1, 1, 10, 30, {}, false},
        {"a missile at a gun", WEAPON_CLASS_ATGM, 1, 6, 10, 30, {}, true},
        {"20 hexes draws nothing", WEAPON_CLASS_3, 1, 1, 20, 60, {}, true},
        {"21 hexes, roll 10", WEAPON_CLASS_3, 1, 1, 21, 60, {10}, true},
        {"21 hexes, roll 11", WEAPON_CLASS_3, 1, 1, 21, 60, {11}, false},
        {"close support, roll 30", WEAPON_CLASS_3, 15, 1, 21, 60, {30}, true},
        {"an assault gun, roll 30", WEAPON_CLASS_3, 18, 1, 21, 60, {30}, true},
        {"class 39, roll 30", WEAPON_CLASS_3, 39, 1, 21, 60, {30}, true},
        {"class 104, roll 30", WEAPON_CLASS_3, 104, 1, 21, 60, {30}, true},
        {"class 106, roll 30", WEAPON_CLASS_3, 106, 1, 21, 60, {30}, true},
        {"close support, roll 31", WEAPON_CLASS_3, 106, 1, 21, 60, {31}, false},
        {"half of 30 is 15", WEAPON_CLASS_3, 1, 1, 15, 30, {}, true},
        {"beyond half range, roll 30", WEAPON_CLASS_3, 1, 1, 16, 31, {30}, true},
        {"beyond half range, roll 31", WEAPON_CLASS_3, 1, 1, 16, 31, {31}, false},
        {"both rolls pass", WEAPON_CLASS_3, 1, 1, 21, 30, {5, 30}, true},
        {"the second roll fails", WEAPON_CLASS_3, 1, 1, 21, 30, {5, 31}, false},
        {"a failed first roll ends it", WEAPON_CLASS_3, 1, 1, 21, 30, {11}, false},
        {"a missile at a gun far off", WEAPON_CLASS_ATGM, 1, 6, 21, 60, {10}, true},
    };
    gControlMode = CONTROL_BOTH_HUMAN;
    for (const Case& c : cases) {
        ResetGameTables();
        MakeTestMap(30, 30);
        MakeWeapon(5, c.weaponClass, 2, 10, static_cast<uint8_t>(c.range)).kill[AMMO_HE] = 4;
        PlaceFireUnit(0, 2, 15, 0, c.firerClass);
        PlaceFireUnit(1, 2 + c.distance, 15, 1, c.targetClass);
        ASSERT_EQ(UnitDistance(0, 1), c.distance) << c.what;
        ArmSlot(0, 0, 5, 0);
        gUnit[0].ammo[0][AMMO_HEAT] = 5;
        const uint32_t seed = SeedWhoseDraws([&] {
            for (int r : c.rolls)
                if (RandomBelow(99) != r) return false;
            return true;
        });
        ASSERT_NE(seed, 0u) << c.what;
        gSpottingBusy = 1;
        EXPECT_EQ(CanWeaponEngage(0, 1, 0), c.engages) << c.what;
        gSpottingBusy = 0;
        EXPECT_EQ(RandomDrawsSince(seed), static_cast<int>(c.rolls.size())) << c.what;
    }
    EXPECT_TRUE(CanWeaponEngage(0, 1, 0))
        << "outside a spotting update the human side is not thinned";
}

TEST_F(WeaponRules, MessagePauses) {
    const int32_t adjust = DelayAdjust;
    DelayAdjust = 0;
    const struct {
        int16_t pref;
        uint32_t ms;
    } cases[] = {{0, 250}, {2, 750}, {4, 1250}, {5, 500}, {-1, 500}};
    for (const auto& c : cases) {
        gPref[PREF_DELAY] = c.pref;
        EXPECT_EQ(MessagePauseMs(), c.ms) << c.pref;
    }
    DelayAdjust = -1000;
    EXPECT_EQ(MessagePauseMs(), 20u);
    DelayAdjust = adjust;
}

} // namespace
