// The computer's direct-fire choice: the score of each kind of seen target for each kind of firer
// (a table over the firer's hit chance h), the early passes' filters, and the first of the best
// targets taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "ai/computer_turn.h"
#include "combat/hit_chance.h"
#include "combat/weapon_classes.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

// Unit class numbers as PlaceMover takes them and as gUnitClassCategory is indexed. The table
// below relies on the class to pick the scoring rule, so another number here can move a case to a
// different rule even if the weapon stays the same.
constexpr int RIFLES = 1, INF_AT = 2, MG = 4, AT_GUN = 6, MEDIUM_TANK = 13, APC = 25, TRUCK = 27,
              CREW = 54, AMMO_CARRIER = 56, SP_FLAK = 22, FIGHTER_BOMBER = 44;
// Indexes into gWeaponCache, filled in by SetUp and emptied by TearDown, so a new weapon must be
// added in both places. The carrier's weapon in the drawn-terms test is written as a bare 2, which
// is RIFLE, so renumbering must reach that list as well.
constexpr int16_t GUN = 1, RIFLE = 2, MISSILE = 3, LONG_GUN = 4, MG_GUN = 5, WEAK_GUN = 6,
                  FLAK_GUN = 7;

// Each test puts firer and targets on row 10 and marks by hand in gLosList what the firer sees,
// then compares the returned score and the target written into the firer. The weapons are loaded
// once per test, while the battle is rebuilt for every case or seed.
class DirectFireTarget : public MoverTest {
protected:
    // Sixty columns leave room for a firer at column 10 and the farthest target at column 40.
    DirectFireTarget() : MoverTest(60, 20) {}
    void SetUp() override {
        MoverTest::SetUp();
        Fresh();
        // The weapons go in once, after Fresh. Tests call Fresh again inside their loops without
        // reloading them, so Fresh must leave these entries of gWeaponCache alone.
        Weapon(GUN, WEAPON_CLASS_3, 40, 60, 12);
        Weapon(RIFLE, WEAPON_CLASS_SMALL_ARMS, 12, 0, 8);
        Weapon(MISSILE, WEAPON_CLASS_ATGM, 30, 80, 5);
        Weapon(LONG_GUN, WEAPON_CLASS_3, 60, 60, 12);
        // Set after Weapon, which gives every weapon an accuracy of 8. The higher value keeps the
        // hit chance from falling under 10 at 19 to 30 hexes, where the score would be 1 and the
        // distance limits of the bonuses would not show.
        gWeaponCache[LONG_GUN].accuracy = 40;
        Weapon(MG_GUN, WEAPON_CLASS_SMALL_ARMS, 12, 0, 8);
        // Accurate enough that the chance itself is still the score at 11 and 12 hexes, on either
        // side of where the +25 ends for a weapon with a range of 12.
        gWeaponCache[MG_GUN].accuracy = 30;
        Weapon(WEAK_GUN, WEAPON_CLASS_3, 40, 60, 12);
        gWeaponCache[WEAK_GUN].accuracy = 1;
        Weapon(FLAK_GUN, WEAPON_CLASS_AAA, 20, 10, 6);
    }
    // A clean 60 x 20 battle, side 1 the computer's, hit chances at their standard 100 %.
    static void Fresh() {
        // The battle is made first and the settings put over it, so nothing MakeMoveBattle sets up
        // can replace them.
        MakeMoveBattle(60, 20);
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCurrentSide = 1;
        gScenario.turnLimit = 20;
        gScenario.turn = 2;
        // Farther than the longest shot in these tests, which is 30 hexes.
        gScenario.visibility = 40;
        gPref[PREF_HIT0] = gPref[PREF_HIT0 + 1] = 100;
    }
    void TearDown() override {
        // The weapon cache is global and outlasts the test, so the entries are emptied here for
        // whatever runs next in the process.
        for (int16_t w : {GUN, RIFLE, MISSILE, LONG_GUN, MG_GUN, WEAK_GUN, FLAK_GUN})
            std::memset(&gWeaponCache[w], 0, sizeof(WeaponRec));
        MoverTest::TearDown();
    }
    static void Weapon(int16_t w, uint8_t weaponClass, int range, int pen, int kill) {
        // A battle run before in the process may have left a weapon of the kit in the entry.
        WeaponRec& r = gWeaponCache[w];
        // Every field not set below is zero, including the penetration and kill values of rounds
        // other than HE and AP.
        std::memset(&r, 0, sizeof r);
        r.inUse = 1;
        r.weaponClass = weaponClass;
        r.range = static_cast<uint8_t>(range);
        // Low on purpose for the long shots: GUN at 30 of its 40 hexes must come out below 10,
        // which the cases expecting 1 or 16 depend on. Raising it would break them.
        r.accuracy = 8;
        r.warhead = 3;
        // HE pierces a quarter of what AP does, rounded down: 60 gives 15 and 10 gives 2. Both
        // values must fit in a byte.
        r.pen[AMMO_HE] = static_cast<uint8_t>(pen / 4);
        r.pen[AMMO_AP] = static_cast<uint8_t>(pen);
        r.kill[AMMO_HE] = static_cast<uint8_t>(kill);
        r.kill[AMMO_AP] = static_cast<uint8_t>(kill);
    }
    // A unit of the class with the weapon in slot 0 (none for -1) and rounds of HE and AP.
    static UnitRec& Make(int unit, int x, int side, int unitClass, int16_t weapon) {
        // Always on row 10, so the difference in columns is the distance in hexes. The unit must
        // be placed before the lines below, since leavesWreck is worked out from the isVehicle
        // that is then in the record.
        UnitRec& u = PlaceMover(unit, x, 10, side, unitClass);
        u.formation = static_cast<int16_t>(side);
        u.fireControl = 3;
        u.experience = 70;
        // Vehicles and guns get the flag, foot units do not. It matters to the score: the last
        // test sets it on rifles to have them score foot targets by distance instead of by hit
        // chance.
        u.leavesWreck = u.isVehicle || gUnitClassCategory[unitClass] == UNIT_CATEGORY_GUN;
        // With -1 the slot, the ammunition and the rate of fire are not touched, which is how the
        // tests get an unarmed truck, carrier or passenger.
        if (weapon >= 0) {
            u.weapon[0] = weapon;
            u.slotPresent[0] = 1;
            u.ammo[0][AMMO_HE] = 20;
            u.ammo[0][AMMO_AP] = 20;
            u.rateOfFire = 6;
        }
        return u;
    }
    // The target's armour all round, against every kind of round.
    static void Armour(int unit, int thickness) {
        // The same thickness in every entry makes the result independent of facing and round. The
        // table uses 2 for armour that GUN's 60 pierces and 200 for armour it cannot.
        for (auto& row : gUnit[unit].armour)
            for (uint8_t& a : row) a = static_cast<uint8_t>(thickness);
    }
};

} // namespace

// The firer (unit 1, side 1) at column 10 and the target (unit 0) d columns on, seen; h is the
// firer's slot-0 hit chance at that distance, drawn as the choice itself draws it.
struct ScoreCase {
    // Shown through SCOPED_TRACE, so a failure names its row.
    const char* what;
    int firerClass;
    int16_t firerWeapon;
    int targetClass;
    int16_t targetWeapon;
    // The thickness for Armour, the distance in hexes from the firer, and the pass handed to
    // ChooseDirectFireTarget, which decides whether the early filters apply.
    int armour, d, pass;
    // Puts a rifle unit without a weapon aboard the target before the choice is made.
    bool loaded;
    uint8_t status;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever a
    // row needs besides h is written into it as a number. A result of -1 means that no target is
    // taken.
    int (*expected)(int h);
};

TEST_F(DirectFireTarget, EachKindOfTargetScoresByTheFirersKind) {
    // The chance with nothing added: 7 scores 1 and 42 scores 42. It captures nothing, so rows can
    // name it directly as their expected function.
    const auto at = [](int h) { return h < 10 ? 1 : h; };
    // Rows with distance limits come in pairs, one hex apart: 29 and 30 for the tank's +50, 19 and
    // 20 for the carrier bonuses, 11 and 12 for the small arms. Worked values: rifles at a gun 3
    // hexes off, 11 x (10 - 3) = 77; a tank at a missile team 6 hexes off, 8 - 6 + 25 = 27; a tank
    // at an ammunition carrier with h 60, min(55, 35) + 50 = 85.
    const ScoreCase cases[] = {
        {"tank at a tank its rounds pierce: +50", MEDIUM_TANK, GUN, MEDIUM_TANK, -1, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 50; }},
        {"tank at a tank it cannot pierce: 0", MEDIUM_TANK, GUN, MEDIUM_TANK, -1, 200, 4, 0, false,
         UNIT_STATUS_READY, [](int) { return 0; }},
        {"tank at a tank 30 hexes off: no bonus", MEDIUM_TANK, LONG_GUN, MEDIUM_TANK, -1, 2, 30, 0,
         false, UNIT_STATUS_READY, [](int h) { return h; }},
        {"tank at a tank 29 hexes off: +50", MEDIUM_TANK, LONG_GUN, MEDIUM_TANK, -1, 2, 29, 0,
         false, UNIT_STATUS_READY, [](int h) { return h + 50; }},
        {"a hit chance below 10: 1", MEDIUM_TANK, GUN, MEDIUM_TANK, -1, 2, 30, 0, false,
         UNIT_STATUS_READY, [](int) { return 1; }},
        {"tank at an empty armed carrier: +20", MEDIUM_TANK, GUN, APC, RIFLE, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 20; }},
        {"tank at a loaded carrier: +15 +20", MEDIUM_TANK, GUN, APC, RIFLE, 2, 4, 0, true,
         UNIT_STATUS_READY, [](int h) { return h + 35; }},
        {"tank at a carrier 20 hexes off: no +20", MEDIUM_TANK, GUN, APC, RIFLE, 2, 20, 0, false,
         UNIT_STATUS_READY, at},
        {"tank at a carrier 19 hexes off: +20", MEDIUM_TANK, LONG_GUN, APC, RIFLE, 2, 19, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 20; }},
        {"carrier at a carrier 20 hexes off: no +30", APC, LONG_GUN, APC, RIFLE, 2, 20, 0, false,
         UNIT_STATUS_READY, [](int h) { return h; }},
        {"carrier at a carrier 19 hexes off: +30", APC, LONG_GUN, APC, RIFLE, 2, 19, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 30; }},
        {"tank with a poor gun at a truck: its chance less 5", MEDIUM_TANK, WEAK_GUN, TRUCK, RIFLE,
         0, 9, 3, false, UNIT_STATUS_READY, [](int h) { return h - 5; }},
        {"carrier with a poor gun at a truck: its chance less 5", APC, WEAK_GUN, TRUCK, RIFLE, 0, 9,
         3, false, UNIT_STATUS_READY, [](int h) { return h - 5; }},
        {"tank at a truck: its chance less 5, at most 35", MEDIUM_TANK, GUN, TRUCK, RIFLE, 0, 2, 0,
         false, UNIT_STATUS_READY, [](int h) { return std::min(h - 5, 35); }},
        {"gun at a truck: the same cap", AT_GUN, GUN, TRUCK, RIFLE, 0, 2, 0, false,
         UNIT_STATUS_READY, [](int h) { return std::min(h - 5, 35); }},
        {"carrier at a carrier: +30", APC, GUN, APC, RIFLE, 2, 4, 0, false, UNIT_STATUS_READY,
         [](int h) { return h + 30; }},
        {"carrier at a truck: capped at 35", APC, GUN, TRUCK, RIFLE, 0, 2, 0, false,
         UNIT_STATUS_READY, [](int h) { return std::min(h - 5, 35); }},
        {"machine gun at a truck: 30", MG, RIFLE, TRUCK, RIFLE, 0, 2, 0, false, UNIT_STATUS_READY,
         [](int h) { return h > 15 ? 30 : h; }},
        {"anti-tank team at a tank: +50", INF_AT, MISSILE, MEDIUM_TANK, -1, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 50; }},
        {"anti-tank team at a carrier: +30", INF_AT, MISSILE, APC, RIFLE, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 30; }},
        {"anti-tank team at a truck: -5", INF_AT, MISSILE, TRUCK, RIFLE, 0, 2, 0, false,
         UNIT_STATUS_READY, [](int h) { return h - 5; }},
        {"rifles at a missile tank: +100", RIFLES, GUN, MEDIUM_TANK, MISSILE, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 100; }},
        {"tank at a missile tank: +50 +100", MEDIUM_TANK, GUN, MEDIUM_TANK, MISSILE, 2, 4, 0, false,
         UNIT_STATUS_READY, [](int h) { return h + 150; }},
        {"tank at an ammunition carrier: capped, then +50", MEDIUM_TANK, GUN, AMMO_CARRIER, RIFLE,
         0, 2, 0, false, UNIT_STATUS_READY, [](int h) { return std::min(h - 5, 35) + 50; }},
        {"a retreating carrier in pass 2: 40 at most", APC, GUN, APC, RIFLE, 2, 4, 2, false,
         UNIT_STATUS_RETREATING, [](int h) { return std::min(h + 30, 40); }},
        {"a retreating carrier in pass 3: not capped", APC, GUN, APC, RIFLE, 2, 4, 3, false,
         UNIT_STATUS_RETREATING, [](int h) { return h + 30; }},
        {"a retreating tank: not capped", MEDIUM_TANK, GUN, MEDIUM_TANK, -1, 2, 4, 0, false,
         UNIT_STATUS_RETREATING, [](int h) { return h + 50; }},
        {"tank at rifles: 8 less the distance", MEDIUM_TANK, GUN, RIFLES, RIFLE, 0, 3, 0, false,
         UNIT_STATUS_READY, [](int) { return 5; }},
        {"tank at a missile team: +25", MEDIUM_TANK, GUN, INF_AT, MISSILE, 0, 3, 0, false,
         UNIT_STATUS_READY, [](int) { return 30; }},
        {"tank at routed rifles: none", MEDIUM_TANK, GUN, RIFLES, RIFLE, 0, 3, 0, false,
         UNIT_STATUS_ROUTED, [](int) { return -1; }},
        {"machine gun at rifles: +25", MG, RIFLE, RIFLES, RIFLE, 0, 3, 0, false, UNIT_STATUS_READY,
         [](int h) { return h + 25; }},
        {"machine gun at rifles just in its range: +25", MG, MG_GUN, RIFLES, RIFLE, 0, 11, 8, false,
         UNIT_STATUS_READY, [](int h) { return h + 25; }},
        {"machine gun at rifles at its range: its chance", MG, MG_GUN, RIFLES, RIFLE, 0, 12, 8,
         false, UNIT_STATUS_READY, [](int h) { return h; }},
        {"rifles at a missile team at the rifle's range: its chance", RIFLES, MG_GUN, INF_AT,
         MISSILE, 0, 12, 8, false, UNIT_STATUS_READY, [](int h) { return h; }},
        {"rifles at a missile team in range: +25", RIFLES, MG_GUN, INF_AT, MISSILE, 0, 11, 8, false,
         UNIT_STATUS_READY, [](int h) { return h + 25; }},
        {"rifles at a gun: 11 a hex short of 10", RIFLES, RIFLE, AT_GUN, GUN, 0, 3, 0, false,
         UNIT_STATUS_READY, [](int) { return 77; }},
        {"tank at a gun: half its chance", MEDIUM_TANK, GUN, AT_GUN, RIFLE, 0, 3, 0, false,
         UNIT_STATUS_READY, [](int h) { return h / 2; }},
        {"tank at a missile gun: half its chance +25", MEDIUM_TANK, GUN, AT_GUN, MISSILE, 0, 3, 0,
         false, UNIT_STATUS_READY, [](int h) { return h / 2 + 25; }},
        {"tank at a routed gun: none", MEDIUM_TANK, GUN, AT_GUN, RIFLE, 0, 3, 0, false,
         UNIT_STATUS_ROUTED, [](int) { return -1; }},
        // The early passes' filters.
        {"armour passes over rifles 6 hexes off in pass 2", MEDIUM_TANK, GUN, RIFLES, RIFLE, 0, 6,
         2, false, UNIT_STATUS_READY, [](int) { return -1; }},
        {"but not in pass 3", MEDIUM_TANK, GUN, RIFLES, RIFLE, 0, 6, 3, false, UNIT_STATUS_READY,
         [](int) { return 2; }},
        {"nor at 5 hexes", MEDIUM_TANK, GUN, RIFLES, RIFLE, 0, 5, 0, false, UNIT_STATUS_READY,
         [](int) { return 3; }},
        {"nor a team with missiles", MEDIUM_TANK, GUN, INF_AT, MISSILE, 0, 6, 0, false,
         UNIT_STATUS_READY, [](int) { return 27; }},
        {"nor a gun", MEDIUM_TANK, GUN, AT_GUN, RIFLE, 0, 6, 0, false, UNIT_STATUS_READY,
         [](int h) { return h / 2; }},
        {"a carrier passes over rifles 6 hexes off", APC, GUN, RIFLES, RIFLE, 0, 6, 2, false,
         UNIT_STATUS_READY, [](int) { return -1; }},
        {"but not a machine gun (support)", APC, GUN, MG, RIFLE, 0, 6, 2, false, UNIT_STATUS_READY,
         [](int) { return 2; }},
        {"nor a team with missiles", APC, GUN, INF_AT, MISSILE, 0, 6, 2, false, UNIT_STATUS_READY,
         [](int) { return 27; }},
        {"an empty unarmed truck 3 hexes off until pass 8", RIFLES, RIFLE, TRUCK, -1, 0, 3, 7,
         false, UNIT_STATUS_READY, [](int) { return -1; }},
        {"from pass 8 on it is scored", RIFLES, RIFLE, TRUCK, -1, 0, 3, 8, false, UNIT_STATUS_READY,
         at},
        {"an empty unarmed truck 2 hexes off is scored", RIFLES, RIFLE, TRUCK, -1, 0, 2, 0, false,
         UNIT_STATUS_READY, at},
        {"a loaded unarmed truck 3 hexes off is scored", RIFLES, RIFLE, TRUCK, -1, 0, 3, 0, true,
         UNIT_STATUS_READY, [](int h) { return (h < 10 ? 1 : h) + 15; }},
        {"an empty unarmed ammunition carrier next to the firer: +50", RIFLES, RIFLE, AMMO_CARRIER,
         -1, 0, 1, 0, false, UNIT_STATUS_READY, [](int h) { return h + 50; }},
        {"a loaded carrier the firer can hardly hit: 1 and 15", MEDIUM_TANK, GUN, APC, RIFLE, 2, 30,
         0, true, UNIT_STATUS_READY, [](int) { return 16; }},
        {"a fighter-bomber no slot reaches: none", MEDIUM_TANK, GUN, FIGHTER_BOMBER, -1, 2, 4, 0,
         false, UNIT_STATUS_READY, [](int) { return -1; }},
        {"flak at a fighter-bomber: its chance", SP_FLAK, FLAK_GUN, FIGHTER_BOMBER, -1, 2, 4, 0,
         false, UNIT_STATUS_READY, [](int h) { return h; }},
        {"a crew 3 hexes off: passed over", RIFLES, RIFLE, CREW, RIFLE, 0, 3, 8, false,
         UNIT_STATUS_READY, [](int) { return -1; }},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Status, passengers, sightings and the old target would otherwise carry over from the row
        // before.
        Fresh();
        Make(1, 10, 1, c.firerClass, c.firerWeapon);
        UnitRec& t = Make(0, 10 + c.d, 0, c.targetClass, c.targetWeapon);
        Armour(0, c.armour);
        t.status = c.status;
        // The passenger is made on the carrier's hex, put aboard, and then given no hex of its
        // own, so it counts through unit 0 and not as a second target on the map.
        if (c.loaded) {
            Make(2, 10 + c.d, 0, RIFLES, -1);
            PutAboard(2, 0);
            gLoc[2].x = gLoc[2].y = -1;
        }
        // Sight is set directly instead of being worked out, so only unit 0 is open to the choice.
        gLosList[1][0] = 1;
        // Working out h may use up random numbers. Putting the state back lets the choice begin
        // from the same point and arrive at the same h; without it the expected score could differ
        // from the real one by the luck of the draw.
        const uint64_t state = gRandomState;
        const int h = ComputeHitChance(1, c.firerWeapon, 0, static_cast<int16_t>(c.d), 0);
        gRandomState = state;
        const int expected = c.expected(h);
        EXPECT_EQ(ChooseDirectFireTarget(1, c.pass), expected) << "h " << h;
        // Only a negative score means no target. The tank that cannot pierce scores 0 and still
        // takes unit 0.
        EXPECT_EQ(+gUnit[1].target, expected < 0 ? -1 : 0);
    }
}

// Two terms draw: an empty, unarmed vehicle far off scores a drawn 24 to 32 for armour (28 to 36
// for others) in the first four passes, and rifles near rifles add 25 on a roll above 60.
TEST_F(DirectFireTarget, TheDrawnTermsStayInTheirRanges) {
    // Both limits are inclusive and already hold the carrier's 20: 24 to 32 becomes 44 to 52 for
    // armour, and 28 to 36 becomes 48 to 56 for the gun.
    struct Case {
        const char* what;
        int firerClass, d, pass, low, high;
    };
    // The carrier's +20 comes on top of the drawn value.
    const Case cases[] = {{"armour, pass 3", MEDIUM_TANK, 5, 3, 44, 52},
                          {"a gun, pass 0", AT_GUN, 5, 0, 48, 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lowest and highest score so far. They start at 99 and 0, outside both allowed
        // ranges, so the first score replaces them both.
        int seen[2] = {99, 0};
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            Fresh();
            Make(1, 10, 1, c.firerClass, GUN);
            Make(0, 10 + c.d, 0, APC, -1);
            Armour(0, 2);
            gLosList[1][0] = 1;
            // Seeded last, after the units are placed, so the seed alone settles what the choice
            // draws.
            SeedRandom(seed);
            const int score = ChooseDirectFireTarget(1, c.pass);
            EXPECT_GE(score, c.low);
            EXPECT_LE(score, c.high);
            seen[0] = std::min(seen[0], score);
            seen[1] = std::max(seen[1], score);
        }
        // Staying within the limits would also hold for a constant, so at least two different
        // scores must turn up over the 30 seeds.
        EXPECT_LT(seen[0], seen[1]) << "the value is drawn";
    }
    // In pass 4, at 4 hexes, or against a carrier with a weapon, the hit chance stands.
    for (const auto& [d, pass, weapon] : {std::tuple{5, 4, -1}, {4, 0, -1}, {5, 0, 2}}) {
        // Each row breaks just one condition of the drawn value: the pass is past the first four,
        // the carrier is too near, or it has a weapon.
        SCOPED_TRACE(testing::Message() << d << " hexes, pass " << pass);
        Fresh();
        Make(1, 10, 1, MEDIUM_TANK, GUN);
        Make(0, 10 + d, 0, APC, static_cast<int16_t>(weapon));
        Armour(0, 2);
        gLosList[1][0] = 1;
        const uint64_t state = gRandomState;
        const int h = ComputeHitChance(1, GUN, 0, static_cast<int16_t>(d), 0);
        gRandomState = state;
        // Keeps h well clear of the chances below 10 that score 1. It also leaves only 31 and 32
        // as drawn values that h could be mistaken for.
        ASSERT_GT(h, 30);
        EXPECT_EQ(ChooseDirectFireTarget(1, pass), h + 20);
    }
    int plain = 0, charged = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Fresh();
        Make(1, 10, 1, RIFLES, RIFLE);
        Make(0, 13, 0, RIFLES, RIFLE);
        gLosList[1][0] = 1;
        SeedRandom(seed);
        // Saved after seeding, so the choice starts from the seeded state and its roll for the +25
        // still varies from seed to seed.
        const uint64_t state = gRandomState;
        const int h = ComputeHitChance(1, RIFLE, 0, 3, 0);
        gRandomState = state;
        const int score = ChooseDirectFireTarget(1, 0);
        if (score == h) ++plain;
        if (score == h + 25) ++charged;
    }
    // A score can match only one of the two, so a sum of 30 proves that no seed gave any third
    // value.
    EXPECT_EQ(plain + charged, 30);
    // Both outcomes must occur among the seeds; a roll that always or never succeeded would pass
    // the sum alone.
    EXPECT_GT(plain, 0);
    EXPECT_GT(charged, 0);
}

// A loaded vehicle that the firer can hardly hit is still worth 15 more, unless its passengers sit
// under armour.
TEST_F(DirectFireTarget, PassengersUnderArmourAreWorthNothingToAFirerThatCannotHurtThem) {
    // The target is 30 hexes off, where the chance is below 10 and scores 1, and too far for the
    // carrier's +20. Open passengers make that 1 + 15 = 16; sheltered ones leave it at 1.
    for (const auto& [shelter, expected] : {std::pair{0, 16}, {1, 1}}) {
        SCOPED_TRACE(shelter);
        Fresh();
        Make(1, 10, 1, MEDIUM_TANK, GUN);
        Make(0, 40, 0, APC, RIFLE).sheltersPassengers = static_cast<uint8_t>(shelter);
        Armour(0, 2);
        Make(2, 40, 0, RIFLES, -1);
        PutAboard(2, 0);
        gLoc[2].x = gLoc[2].y = -1;
        gLosList[1][0] = 1;
        EXPECT_EQ(ChooseDirectFireTarget(1, 0), expected);
    }
}

TEST_F(DirectFireTarget, TheFirstOfTheBestSeenTargetsIsTaken) {
    Make(5, 10, 1, RIFLES, RIFLE);
    Make(0, 13, 0, RIFLES, RIFLE);
    Make(1, 13, 0, RIFLES, RIFLE);
    Make(2, 12, 0, RIFLES, RIFLE);
    // This scoring uses neither the hit chance nor the +25 roll, so units 0 and 1 tie exactly at 8
    // - 3 = 5 and the result does not hang on the seed.
    gUnit[5].leavesWreck = 1; // crewed: 8 less the distance
    gLosList[5][0] = gLosList[5][1] = 1;
    EXPECT_EQ(ChooseDirectFireTarget(5, 0), 5);
    EXPECT_EQ(+gUnit[5].target, 0) << "the nearer unit 2 is not seen";
    // Unit 2 is 2 hexes off and scores 8 - 2 = 6, so it wins although it comes last: the order
    // decides only between equal scores.
    gLosList[5][2] = 1;
    EXPECT_EQ(ChooseDirectFireTarget(5, 0), 6);
    EXPECT_EQ(+gUnit[5].target, 2);
    // Clears the firer's whole row, so none of the three is seen any more.
    std::memset(gLosList[5], 0, sizeof gLosList[5]);
    EXPECT_EQ(ChooseDirectFireTarget(5, 0), -1);
    // The target was 2 after the previous call, so this shows that the choice itself wipes an old
    // target when it finds nothing.
    EXPECT_EQ(+gUnit[5].target, -1) << "nothing seen: no target";
}
