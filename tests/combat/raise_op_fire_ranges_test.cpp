// A unit fired on widens its op-fire filter against the kind of unit that fired, and the test of
// whether a shot beats the weakest armour it could meet.
#include "combat/raise_op_fire_ranges.h"

#include <cstring>

#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/weapon_classes.h"
#include "screens/op_fire_filter.h"
#include "tests/combat/fire_fixture.h"

namespace {

constexpr int kInfantry = 1, kMachineGun = 4, kAntiTankGun = 6, kMediumTank = 13, kTruck = 27;

class RaiseOpFireRanges : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        WeaponRec& gun = MakeWeapon(2, WEAPON_CLASS_3, 5, 14, 30);
        gun.pen[AMMO_AP] = 100;
        gun.pen[AMMO_HE] = 3;
        PlaceFireUnit(1, 10, 10, 1, kMediumTank, 4); // the unit fired on
        for (auto& row : gUnit[1].armour) row[AMMO_AP] = row[AMMO_HEAT] = 8;
        gUnit[1].isVehicle = 1;
    }
    void TearDown() override {
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        FireTest::TearDown();
    }
    // The firer, unit 0 at (5, 10): a tank (front armour 12), a truck, or a unit on foot.
    static UnitRec& Firer(int unitClass, bool vehicle, bool armoured) {
        UnitRec& f = PlaceFireUnit(0, 5, 10, 0, unitClass);
        f.isVehicle = vehicle ? 1 : 0;
        if (armoured)
            for (auto& row : f.armour) row[AMMO_AP] = 12;
        return f;
    }
};

TEST_F(RaiseOpFireRanges, EachKindOfFirerWidensItsOwnRange) {
    struct Case {
        const char* what;
        int unitClass;
        bool vehicle, armoured, airborne;
        uint8_t kind;
        int pen;
        int16_t range;
        uint8_t afv, inf, soft, atg, aaaHold, armourMin, armourMax;
    } const cases[] = {
        // what                   class         veh    arm    air    kind       pen  R    afv inf soft atg hold min max
        {"foot at the range",      kInfantry,    false, false, false, AMMO_HE,   100, 5,   5,  6,  5,  5,  1,   10, 10},
        {"foot nearer",            kInfantry,    false, false, false, AMMO_HE,   100, 4,   5,  5,  5,  5,  1,   10, 10},
        {"a machine-gun team",     kMachineGun,  false, false, false, AMMO_HE,   100, 7,   5,  8,  5,  5,  1,   10, 10},
        {"an anti-tank gun",       kAntiTankGun, false, false, false, AMMO_AP,   100, 5,   5,  5,  5,  6,  1,   10, 10},
        {"a truck",                kTruck,       true,  false, false, AMMO_HE,   100, 9,   5,  5,  10, 5,  1,   10, 10},
        {"a tank that can hurt",   kMediumTank,  true,  true,  false, AMMO_AP,   100, 6,   7,  5,  5,  5,  1,   10, 12},
        {"a tank firing HE",       kMediumTank,  true,  true,  false, AMMO_HE,   100, 6,   5,  5,  5,  5,  1,   10, 10},
        {"a tank that cannot",     kMediumTank,  true,  true,  false, AMMO_AP,   0,   6,   5,  5,  5,  5,  1,   10, 10},
        {"an aircraft",            kMediumTank,  true,  true,  true,  AMMO_AP,   100, 6,   5,  5,  5,  5,  0,   10, 10},
        {"a range at the top",     kInfantry,    false, false, false, AMMO_HE,   100, 300, 5,  255, 5, 5,  1,   10, 10},
    };
    for (const Case& c : cases) {
        UnitRec& f = Firer(c.unitClass, c.vehicle, c.armoured);
        f.airborne = c.airborne ? 1 : 0;
        gWeaponCache[2].pen[AMMO_AP] = static_cast<uint8_t>(c.pen);
        gShotAmmoKind = c.kind;
        OpFireFilterRec& filter = OpFireFilterOf(1);
        filter = OpFireFilterRec{};
        filter.active = 1;
        filter.afvRange = filter.infRange = filter.softRange = filter.atgRange = 5;
        filter.aaaHold = 1;
        filter.afvArmourMin = filter.afvArmourMax = 10;
        RaiseOpFireRangesWhenFiredOn(1, 0, c.range, 2);
        EXPECT_EQ(+filter.afvRange, c.afv) << c.what;
        EXPECT_EQ(+filter.infRange, c.inf) << c.what;
        EXPECT_EQ(+filter.softRange, c.soft) << c.what;
        EXPECT_EQ(+filter.atgRange, c.atg) << c.what;
        EXPECT_EQ(+filter.aaaHold, c.aaaHold) << c.what;
        EXPECT_EQ(+filter.afvArmourMin, c.armourMin) << c.what;
        EXPECT_EQ(+filter.afvArmourMax, c.armourMax) << c.what;
        // An inactive filter keeps every field.
        filter.active = 0;
        const OpFireFilterRec before = filter;
        RaiseOpFireRangesWhenFiredOn(1, 0, c.range, 2);
        EXPECT_EQ(std::memcmp(&before, &filter, sizeof filter), 0) << c.what;
    }
    // The armour limits take the firer's front armour from either side.
    Firer(kMediumTank, true, true);
    gWeaponCache[2].pen[AMMO_AP] = 100;
    gShotAmmoKind = AMMO_AP;
    OpFireFilterRec& filter = OpFireFilterOf(1);
    filter.active = 1;
    filter.afvArmourMin = 20;
    filter.afvArmourMax = 30;
    RaiseOpFireRangesWhenFiredOn(1, 0, 6, 2);
    EXPECT_EQ(+filter.afvArmourMin, 12);
    EXPECT_EQ(+filter.afvArmourMax, 30);
}

// The weakest of the eight hull and turret plates counts, the top only when the firer stands more
// than 9 above the target.
TEST_F(RaiseOpFireRanges, ThePenetrationMeetsTheWeakestPlate) {
    Firer(kMediumTank, true, true);
    gWeaponCache[2].pen[AMMO_AP] = 20; // rolls about 17 at 5 hexes, 19 with the 15 per cent
    for (auto& row : gUnit[1].armour) row[AMMO_AP] = 50;
    gUnit[1].armour[ARMOUR_ROW_TOP][AMMO_AP] = 5;
    for (const auto& [rise, beats] : {std::pair{0, false}, {9, false}, {10, true}}) {
        TestHex(5, 10).height = static_cast<int16_t>(rise);
        EXPECT_EQ(CanPenetrateWeakestArmour(2, 5, AMMO_AP, 0, 1), beats) << "a rise of " << rise;
    }
    TestHex(5, 10).height = 0;
    gUnit[1].armour[ARMOUR_ROW_REAR_TURRET][AMMO_AP] = 5;
    EXPECT_TRUE(CanPenetrateWeakestArmour(2, 5, AMMO_AP, 0, 1)) << "the rear turret is weakest";
    EXPECT_FALSE(CanPenetrateWeakestArmour(2, 5, AMMO_KINDS, 0, 1));
    // HE of a weapon with no HE penetration beats no plate; unit 0 may be the target too.
    gWeaponCache[2].pen[AMMO_HE] = 0;
    for (auto& row : gUnit[1].armour) row[AMMO_HE] = 8;
    EXPECT_FALSE(CanPenetrateWeakestArmour(2, 5, AMMO_HE, 0, 1));
    for (auto& row : gUnit[1].armour) row[AMMO_HE] = 0;
    EXPECT_TRUE(CanPenetrateWeakestArmour(2, 5, AMMO_HE, 0, 1)) << "no HE armour at all";
    EXPECT_TRUE(CanPenetrateWeakestArmour(2, 5, AMMO_AP, 1, 0)) << "the firer's own plates of 12";
}

// The soft shot and the hard shot both widen the filter of the unit they are fired at.
TEST_F(RaiseOpFireRanges, TheSoftAndTheHardShotRaiseTheTargetsFilter) {
    MakeWeapon(1, WEAPON_CLASS_SMALL_ARMS, 1, 12, 8).kill[AMMO_HE] = 4;
    PlaceFireUnit(0, 5, 10, 0, kInfantry);
    ArmSlot(0, 0, 1, 40);
    PlaceFireUnit(1, 8, 10, 1, kInfantry);
    gUnit[0].target = 1;
    OpFireFilterRec& filter = OpFireFilterOf(1);
    filter.active = 1;
    ASSERT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_DIRECT);
    EXPECT_EQ(+filter.infRange, 4) << "rifles from 3 hexes";

    SetUp();
    Firer(kMediumTank, true, true);
    ArmSlot(0, 0, 2, 0, 20); // AP rounds only
    gUnit[0].fireControl = gUnit[0].rangeFinder = 10;
    gUnit[0].target = 1;
    OpFireFilterOf(1).active = 1;
    ASSERT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_HARD);
    EXPECT_EQ(+OpFireFilterOf(1).afvRange, 6) << "a tank gun from 5 hexes";
    EXPECT_EQ(+OpFireFilterOf(1).afvArmourMax, 12);
}

} // namespace
