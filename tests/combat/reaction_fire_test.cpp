// Reaction fire: the units that never react, the op-fire filter's engagement rules (own hex,
// ranges by target kind, the overwatch circle, aircraft left to the general rules), and the answer
// of a fire order that did not fire.
#include "combat/reaction_fire.h"

#include <gtest/gtest.h>

#include <cstring>

#include "combat/fire_order.h"
#include "gamedata/type_cache.h"
#include "screens/op_fire_filter.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int kAtGun = 6, kInfantry = 1, kFighterBomber = 44, kHelicopter = 53;

class ReactionFire : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetAllOpFireFilters();
        gScenario.visibility = 20;
        gScenario.turn = 1;
        for (int v = 0; v < 21; ++v) gScenario.vhX[v] = gScenario.vhY[v] = 222;
        gWeaponCache[1].range = 10;
        gWeaponCache[1].weaponClass = 3;
        // A hidden anti-tank gun with a filter against infantry within 5 hexes.
        PlaceTestUnit(0, 5, 10, 0, kAtGun);
        Arm(0);
        gLoc[0].hidden = 1;
        OpFireFilterRec& f = OpFireFilterOf(0);
        f.active = 1;
        f.infRange = 5;
        PlaceTestUnit(1, 9, 10, 1, kInfantry);
        gUnit[1].men = 4;
    }
    void TearDown() override {
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetAllOpFireFilters();
        ResetGameTables();
    }
    static void Arm(int unit) {
        UnitRec& u = gUnit[unit];
        for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
        u.weapon[0] = 1;
        u.slotPresent[0] = 1;
        u.ammo[0][AMMO_HE] = 10;
        u.fireRange = 20;
        u.experience = 70;
        u.men = 3;
    }
    // True when the decision went as far as giving the firer the target and ordering fire.
    static bool Ordered(int16_t a, int16_t b) {
        gUnit[a].target = -1;
        DecideReactionFire(a, b);
        return gUnit[a].target == b;
    }
};

TEST_F(ReactionFire, FilterEngagesInfantryWithinItsRange) {
    EXPECT_TRUE(Ordered(0, 1));
    gLoc[1].x = 11; // 6 hexes
    EXPECT_FALSE(Ordered(0, 1));
    // Inside the overwatch circle with the infantry flag set it is engaged again.
    OpFireFilterRec& f = OpFireFilterOf(0);
    f.overwatchX = 11;
    f.overwatchY = 10;
    f.circleRadius = 1;
    EXPECT_FALSE(Ordered(0, 1));
    f.circleInf = 1;
    EXPECT_TRUE(Ordered(0, 1));
    // An overwatch hex off the map (0, 0) counts as unset.
    f.overwatchX = f.overwatchY = 0;
    EXPECT_FALSE(Ordered(0, 1));
}

TEST_F(ReactionFire, FilterAlwaysEngagesInItsOwnHex) {
    OpFireFilterOf(0).infRange = 0;
    EXPECT_FALSE(Ordered(0, 1));
    gLoc[1].x = 5;
    EXPECT_TRUE(Ordered(0, 1));
}

TEST_F(ReactionFire, NeverReactCases) {
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"loaded", [] { gUnit[0].carrier = 3; }},
        {"off the map", [] { gUnit[0].offMap = 1; }},
        {"awaiting reinforcement", [] { gUnit[0].reinfTurn = 4; }},
        {"set down by a landed aircraft", [] { gUnit[0].landingState = 1; }},
        {"same side", [] { gUnit[1].side = 0; }},
        {"not in use", [] { gUnit[1].inUse = 0; }},
        {"fixed-wing firer", [] { gUnit[0].unitClass = kFighterBomber; }},
        {"no rounds", [] { gUnit[0].ammo[0][AMMO_HE] = 0; }},
        {"bombarding", [] { gUnit[0].target = TARGET_BOMBARD; }},
        {"target out of the unit index range", [] { gUnitCount = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set();
        const int16_t before = gUnit[0].target;
        EXPECT_EQ(DecideReactionFire(0, 1), 0);
        EXPECT_EQ(gUnit[0].target, before);
    }
}

TEST_F(ReactionFire, AircraftGoByTheGeneralRulesAndAaaHold) {
    gUnit[1].unitClass = kHelicopter;
    gUnit[1].airborne = 1;
    // Not through the filter: the gun has no anti-aircraft weapon, so it never reacts.
    EXPECT_FALSE(Ordered(0, 1));
    gWeaponCache[1].weaponClass = 4; // AAA
    OpFireFilterOf(0).aaaHold = 1;
    EXPECT_FALSE(Ordered(0, 1));
}

TEST_F(ReactionFire, AnOrderThatDidNotFireIsNoReaction) {
    // The fire order refuses (nothing fired): the answer is 0 and the gun stays hidden.
    EXPECT_EQ(DecideReactionFire(0, 1), 0);
    EXPECT_EQ(gFireDone, 0);
    EXPECT_EQ(gLoc[0].hidden, 1);
}

} // namespace
