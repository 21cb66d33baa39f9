// The hit chance's terms, one case each, against one base shot: rifles at rifles five hexes off on
// open ground. Each case changes the shot where one rule of the chance bites and checks the
// chance that rule gives; the screen's fixed chance draws nothing, the battle's draws in order.
#include <string_view>

#include "combat/best_hit_chance.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/weapon_classes.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "tests/combat/fire_fixture.h"

namespace {

// Each case rewrites this one weapon record through MakeWeapon instead of picking another number,
// because the tests pass GUN to the code under test whatever the case is.
constexpr int16_t GUN = 5;
constexpr int RIFLES = 1, MG_TEAM = 4, SNIPER = 45, MEDIUM_TANK = 13, HELICOPTER = 53;

// SetUp builds the base shot and a case then bends it. The tests also call TearDown and SetUp by
// hand between cases, so both must be able to run many times within one test.
class HitChance : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        MakeWeapon(GUN, WEAPON_CLASS_3, 2, 10, 20);
        // Leader -1 means no leader. 0 would name a real record in gLeader and bring the
        // leadership term into every case; the led case sets it back to 0 on purpose.
        PlaceFireUnit(0, 5, 5, 0, RIFLES).leader = -1;
        PlaceFireUnit(1, 10, 5, 1, RIFLES).leader = -1;
        ArmSlot(0, 0, GUN, 20, 20);
        gUnit[0].target = 1;
    }
    // These two switches are globals, so a value left standing would leak into the next case. They
    // are cleared before the base fixture takes its own state down.
    void TearDown() override {
        gStandoffAttack = 0;
        gIndirectFire = 0;
        FireTest::TearDown();
    }
};

struct ChanceCase {
    const char* rule;
    // A plain function pointer, so the lambdas can capture nothing and must reach the shot through
    // the globals, Firer() and Target().
    void (*change)();
    // Handed to ComputeHitChance as an argument. The units stay at (5, 5) and (10, 5) whatever
    // range a case names.
    int range;
    int16_t chance; // on a screen (nothing drawn)
};

UnitRec& Firer() {
    return gUnit[0];
}
UnitRec& Target() {
    return gUnit[1];
}
// Flags are added to those the hex has, and the hex is found through gLoc[1], so the helper needs
// the target already placed.
void TargetHexHas(uint32_t flags) {
    HexAt(gLoc[1].x, gLoc[1].y)->flags |= flags;
}
// Turns the placed rifles into a tank in place. At 5 hexes the still tank gives 33, the same as
// the rifles with nothing but size 3.
void TankTarget() {
    Target().unitClass = MEDIUM_TANK;
    Target().isVehicle = 1;
    Target().leavesWreck = 1;
    Target().size = 3;
}

// A case at range 5 reads against the base chance of 16. Neighbouring cases straddle a limit: a
// target that moved 2 hexes stays at 16 and one that moved 3 gives 24; long small arms fall from
// 20 at 5 hexes to 14 at 6, and from 11 at 10 to 8 at 11.
const ChanceCase kCases[] = {
    {"the base shot", [] {}, 5, 16},
    {"closer in", [] {}, 2, 42},
    {"beyond the accuracy", [] {}, 14, 9},
    {"a bigger target", [] { Target().size = 3; }, 5, 33},
    {"a target in trees", [] { TargetHexHas(HEX_TREES); }, 5, 7},
    {"a dug-in target", [] { Target().dugIn = 1; }, 5, 6},
    {"a target that moved 3 hexes", [] { Target().hexesMoved = 3; }, 5, 24},
    {"a green target", [] { Target().experience = 59; }, 5, 24},
    {"a veteran target", [] { Target().experience = 91; }, 5, 12},
    {"a crowd of 16 men", [] { Target().men = 16; }, 5, 17},
    {"a target that moved 2 hexes", [] { Target().hexesMoved = 2; }, 5, 16},
    {"a target of an observer class", [] { Target().unitClass = 249; }, 5, 12},
    {"a firer that moved 1 hex with a range finder",
     [] {
         // Moving costs the firer the gain of its range finder: the result is 12, the same as for
         // a firer that moved 2 hexes without one.
         Firer().hexesMoved = 1;
         Firer().rangeFinder = 2;
     },
     5, 12},
    {"just beyond the range finder's reach", [] { Firer().rangeFinder = 1; }, 20, 5},
    {"a weak gun at 28", [] { MakeWeapon(GUN, WEAPON_CLASS_3, 2, 3, 40); }, 28, 5},
    {"a weak gun at 29", [] { MakeWeapon(GUN, WEAPON_CLASS_3, 2, 3, 40); }, 29, 5},
    {"a firer that moved 2 hexes", [] { Firer().hexesMoved = 2; }, 5, 12},
    {"a suppressed firer", [] { Firer().suppression = 10; }, 5, 9},
    {"an experienced firer", [] { Firer().experience = 99; }, 5, 21},
    {"a firer with a range finder", [] { Firer().rangeFinder = 6; }, 5, 33},
    {"a firer with fire control", [] { Firer().fireControl = 5; }, 5, 34},
    {"a firer ranged in", [] { Firer().rangingShots = 3; }, 5, 40},
    {"a led firer point blank",
     [] {
         gLeader[0].infCommand = 80;
         Firer().leader = 0;
     },
     1, 64},
    {"a still tank", [] { TankTarget(); }, 5, 33},
    {"a tank in trees",
     [] {
         // The trees take the tank from 33 to 24, while the same trees take the rifles from 16 to
         // 7.
         TankTarget();
         TargetHexHas(HEX_TREES);
     },
     5, 24},
    {"a moving tank",
     [] {
         TankTarget();
         Target().hexesMoved = 6;
     },
     8, 23},
    {"a fleeing tank far off",
     [] {
         TankTarget();
         Target().status = UNIT_STATUS_RETREATING;
     },
     12, 14},
    {"a helicopter in the air",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_AAA, 2, 30, 20);
         Target().unitClass = HELICOPTER;
         Target().airborne = 1;
         Target().heliAltitude = 1;
         Target().hexesMoved = 4;
     },
     5, 6},
    {"a helicopter flying high",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_AAA, 2, 30, 20);
         Target().unitClass = HELICOPTER;
         Target().airborne = 1;
         Target().heliAltitude = 2;
     },
     5, 6},
    {"a moving helicopter in visibility 31",
     [] {
         // The same shot as the first helicopter case but for the visibility, which lifts the
         // chance from 6 to 12.
         MakeWeapon(GUN, WEAPON_CLASS_AAA, 2, 30, 20);
         Target().unitClass = HELICOPTER;
         Target().airborne = 1;
         Target().heliAltitude = 1;
         Target().hexesMoved = 4;
         gScenario.visibility = 31;
     },
     5, 12},
    {"a landed helicopter",
     [] {
         // Still marked airborne: what makes it landed is that heliAltitude is not raised here,
         // unlike in the cases above.
         Target().unitClass = HELICOPTER;
         Target().airborne = 1;
     },
     5, 5},
    {"small arms close in",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 3).kill[AMMO_HE] = 5; }, 2, 39},
    {"long small arms far off",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 12).kill[AMMO_HE] = 3; }, 9, 12},
    {"long small arms at 5",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 12).kill[AMMO_HE] = 3; }, 5, 20},
    {"long small arms at 6",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 12).kill[AMMO_HE] = 3; }, 6, 14},
    {"long small arms at 10",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 12).kill[AMMO_HE] = 3; }, 10, 11},
    {"long small arms at 11",
     [] { MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 10, 12).kill[AMMO_HE] = 3; }, 11, 8},
    {"a machine gun at men in a wood",
     [] {
         // The trees cost this team less than they cost rifles: 10 here against 7.
         Firer().unitClass = MG_TEAM;
         TargetHexHas(HEX_TREES);
     },
     5, 10},
    {"a sniper",
     [] {
         Firer().unitClass = SNIPER;
         MakeWeapon(GUN, WEAPON_CLASS_SMALL_ARMS, 1, 25, 12);
     },
     5, 38},
    {"a big warhead's blast", [] { MakeWeapon(GUN, WEAPON_CLASS_3, 6, 2, 20); }, 8, 22},
    {"a blast at a dug-in target",
     [] {
         // The blast softens the effect of digging in: 22 falls to 16, where the base gun falls
         // from 16 to 6.
         MakeWeapon(GUN, WEAPON_CLASS_3, 6, 2, 20);
         Target().dugIn = 1;
     },
     8, 16},
    {"an ATGM at a still tank",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_ATGM, 3, 40, 30).minRange = 2;
         TankTarget();
     },
     8, 94},
    {"an ATGM inside its least range plus 3",
     [] {
         // The limit is 4 + 3 = 7 hexes, so a shot at 6 is inside it. In the case above it is 2 +
         // 3 = 5, and the shot at 8 is clear of it.
         MakeWeapon(GUN, WEAPON_CLASS_ATGM, 3, 40, 30).minRange = 4;
         TankTarget();
     },
     6, 17},
    {"a hidden ATGM crew at a still tank",
     [] {
         // Only the hidden flag differs from the still tank case, and it lifts 94 to 99.
         MakeWeapon(GUN, WEAPON_CLASS_ATGM, 3, 40, 30).minRange = 2;
         TankTarget();
         gLoc[0].hidden = 1;
     },
     8, 99},
    {"an ATGM far off at a tank that moved 6",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_ATGM, 3, 40, 40);
         TankTarget();
         Target().hexesMoved = 6;
     },
     25, 40},
    {"a blast at men who moved 1 hex",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_3, 6, 2, 20);
         Target().hexesMoved = 1;
     },
     8, 22},
    {"a light class-5 weapon at men in a wood",
     [] {
         MakeWeapon(GUN, WEAPON_CLASS_5, 1, 10, 20);
         TargetHexHas(HEX_TREES);
     },
     5, 10},
    {"a firer in water",
     [] {
         HexAt(gLoc[0].x, gLoc[0].y)->flags |= HEX_WATER;
         Firer().speed = 3;
     },
     5, 3},
    {"a target on water far off", [] { TargetHexHas(HEX_WATER); }, 12, 6},
    {"poor visibility", [] { gScenario.visibility = 6; }, 5, 12},
    {"side 1's hit preference at half",
     [] {
         // A unit's side is held in both gUnit and gLoc, so both are swapped for both units and
         // they remain enemies. The preference goes by the firer's side: 50 per cent of 16 is 8.
         Firer().side = 1;
         gLoc[0].side = 1;
         Target().side = 0;
         gLoc[1].side = 0;
         gPref[PREF_HIT1] = 50;
     },
     5, 8},
    {"side 0's hit preference at half", [] { gPref[PREF_HIT0] = 50; }, 5, 8},
};

TEST_F(HitChance, EachTermGivesItsChanceOnAScreen) {
    gHitChanceDisplay = 1;
    for (const ChanceCase& c : kCases) {
        SCOPED_TRACE(c.rule);
        // Rebuilds the shot so that no change carries over to the next case. TearDown comes first
        // because the framework has already run SetUp once, and its own TearDown closes the last
        // round.
        TearDown();
        SetUp();
        // Set again after the rebuild, so the case does not depend on what the fixture does to
        // this switch.
        gHitChanceDisplay = 1;
        c.change();
        // Taken after the change, so that only draws made by ComputeHitChance itself could move
        // the state.
        const uint64_t state = gRandomState;
        const int16_t chance = ComputeHitChance(0, GUN, 1, static_cast<int16_t>(c.range), 0);
        EXPECT_EQ(chance, c.chance);
        EXPECT_EQ(gRandomState, state) << "a screen's chance draws nothing";
    }
}

// A guided weapon of warhead 1 loses a fifth of its accuracy beyond 4 hexes and again beyond 8.
TEST_F(HitChance, AGuidedLightWarheadLosesAccuracyBeyondFourAndEightHexes) {
    MakeWeapon(GUN, WEAPON_CLASS_ATGM, 1, 10, 20);
    // Both sides of each limit: 50 at 4 hexes, four fifths of it, 40, from 5 to 8, and four fifths
    // of that, 32, at 9.
    const int cases[][2] = {{4, 50}, {5, 40}, {8, 40}, {9, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(GetRangeAccuracy(GUN, static_cast<int16_t>(c[0])), c[1]) << c[0];
}

// In a battle the chance draws: the leadership roll, a guided crew's nerve, luck and the point
// blank floor, in that order.
TEST_F(HitChance, InABattleTheDrawsComeInTheirOrder) {
    // Refers to a shot in kCases by its rule, so the two texts must match. As a string_view it
    // compares characters, where two const char pointers would compare addresses.
    const struct {
        std::string_view rule;
        int16_t chance;
        // The base shot draws twice, for luck and the floor. A leader adds one draw, and the unled
        // ATGM crew makes three more than the base shot.
        int draws;
    } cases[] = {{"the base shot", 15, 2},
                 {"a led firer point blank", 64, 3},
                 {"an ATGM at a still tank", 69, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const ChanceCase* shot = nullptr;
        for (const ChanceCase& k : kCases)
            if (k.rule == c.rule) shot = &k;
        // A rule renamed in only one table stops the test here, before the null pointer is used.
        ASSERT_NE(shot, nullptr);
        TearDown();
        SetUp();
        shot->change();
        // Seeded last, so nothing done while building the shot counts as a draw. RandomDrawsSince
        // must be given this same seed.
        SeedRandom(11);
        EXPECT_EQ(ComputeHitChance(0, GUN, 1, static_cast<int16_t>(shot->range), 0), c.chance);
        EXPECT_EQ(RandomDrawsSince(11), c.draws);
    }
}

} // namespace
