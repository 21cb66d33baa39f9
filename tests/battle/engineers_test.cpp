// Engineers' work at the end of turn and what steady units uncover after it, case by case over
// seeds: the draws each rule makes next are read ahead, and each case states with which chance
// and within which reach a charge is cleared, a mine revealed or a hidden charge found.
#include <gtest/gtest.h>

#include "battle/demolitions.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "tests/battle/mover_fixture.h"
#include "tests/battle/next_draws.h"

namespace {

constexpr int kRifles = 1, kTank = 13, kEngineers = 20, kEngineerTank = 37;
constexpr int kFighterBomber = 44, kHelicopter = 53, kDemolition = 134;
// Cases run on seeds 1 to 60. A chance of 5 in 100 then comes true about 3 times, enough for the
// checks that a rule fired at least once.
constexpr int kSeeds = 60;
// Index into gLoc, not gUnit: the mine test fills this map object directly and gives it no unit
// record.
constexpr int kMine = LOC_MINE_FIRST;
constexpr int16_t kExplosives = 3; // weapon cache entry

// A unit of the class on (x, y) as the movement tests place it, with experience 100.
UnitRec& Unit(int u, int x, int y, int side, int unitClass) {
    UnitRec& unit = PlaceMover(u, x, y, side, unitClass);
    // The experience draw runs from 0 to 99 and passes when it is not above the experience, so 100
    // cannot fail it.
    unit.experience = 100;
    return unit;
}

// A demolition charge is a unit with one man and slot 0 filled. Clearing it empties that slot, so
// the slot has to start at 1 for the change to be seen. No weapon is set here; the test that lets
// a charge go off adds one.
UnitRec& Charge(int u, int x, int y, int side) {
    UnitRec& d = Unit(u, x, y, side, kDemolition);
    d.men = 1;
    d.slotPresent[0] = 1;
    return d;
}

// Resetting the game tables leaves the weapon cache alone, so the one entry these tests write is
// saved in SetUp and put back in TearDown. The base class is set up first and torn down last.
class EngineersTest : public QuietStepTest {
protected:
    void SetUp() override {
        QuietStepTest::SetUp();
        savedWeapon = gWeaponCache[kExplosives];
        Reset();
    }
    void TearDown() override {
        gWeaponCache[kExplosives] = savedWeapon;
        QuietStepTest::TearDown();
    }
    // Called again for each seed, so units, mines and wire of one run cannot affect the next. The
    // printed messages are dropped too, because Printed would otherwise find a line from an
    // earlier seed.
    static void Reset() {
        ResetGameTables();
        MakeTestMap(30, 30);
        gPrinted.clear();
    }
    WeaponRec savedWeapon{};
};

} // namespace

// A ready engineer that has not moved clears a charge on its own hex with 25 in 100. In these
// cases being pinned costs 10, having moved costs 20 and a charge on the hex ahead costs 10, so a
// pinned engineer with the charge ahead has 25 - 10 - 10 = 5.
TEST_F(EngineersTest, AnEngineerClearsAChargeOnItsHexOrTheHexAhead) {
    struct Case {
        const char* what;
        int engineerClass;
        uint8_t status, moved;
        bool ahead;    // the charge on the hex ahead, else on the engineer's own hex
        int chance;    // in 100; 0 never
        void (*set)(); // further changes: the engineer is unit 0, the charge unit 1
    };
    // The cases with chance 0 each break one condition of a case that would otherwise work. The
    // border case moves both units to x 0, so they still share a hex and only the border can stop
    // the clearing.
    const Case cases[] = {
        {"same hex, not moved", kEngineers, UNIT_STATUS_READY, 0, false, 25, [] {}},
        {"same hex, pinned", kEngineers, UNIT_STATUS_PINNED, 0, false, 15, [] {}},
        {"same hex, moved", kEngineers, UNIT_STATUS_READY, 1, false, 5, [] {}},
        {"ahead, not moved", kEngineers, UNIT_STATUS_READY, 0, true, 15, [] {}},
        {"ahead, pinned", kEngineers, UNIT_STATUS_PINNED, 0, true, 5, [] {}},
        {"an engineer tank", kEngineerTank, UNIT_STATUS_READY, 0, false, 25, [] {}},
        {"a rifle squad is no engineer", kRifles, UNIT_STATUS_READY, 0, false, 0, [] {}},
        {"a retreating engineer", kEngineers, UNIT_STATUS_RETREATING, 0, false, 0, [] {}},
        {"two hexes ahead", kEngineers, UNIT_STATUS_READY, 0, true, 0,
         [] {
             int16_t x = 0, y = 0;
             // Replaces the one-step position given by `ahead` with the hex two steps along the
             // same direction 0.
             StepHexInDirection(0, 2, 10, 10, &x, &y);
             gLoc[1].x = x;
             gLoc[1].y = y;
         }},
        {"a hidden charge", kEngineers, UNIT_STATUS_READY, 0, false, 0, [] { gLoc[1].hidden = 1; }},
        {"the side's own charge", kEngineers, UNIT_STATUS_READY, 0, false, 0,
         [] { gUnit[1].side = 0; }},
        {"an abandoned charge", kEngineers, UNIT_STATUS_READY, 0, false, 0,
         [] { gUnit[1].status = UNIT_STATUS_ABANDONED; }},
        {"an engineer still to arrive", kEngineers, UNIT_STATUS_READY, 0, false, 0,
         [] { gUnit[0].reinfTurn = 4; }},
        {"an engineer on the map border", kEngineers, UNIT_STATUS_READY, 0, false, 0,
         [] { gLoc[0].x = gLoc[1].x = 0; }},
    };
    for (const Case& c : cases) {
        int cleared = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            UnitRec& e = Unit(0, 10, 10, 0, c.engineerClass);
            e.status = c.status;
            e.hexesMoved = c.moved;
            // Facing 0 makes direction 0 the hex ahead, the same direction used below to place the
            // charge.
            gLoc[0].hullFacing = 0;
            int16_t x = 10, y = 10;
            if (c.ahead) StepHexInDirection(0, 1, 10, 10, &x, &y);
            Charge(1, x, y, 1);
            // Runs after both units are placed, so that the placing does not undo its changes.
            c.set();
            SeedRandom(seed);
            // Has to stand between the seeding and the step: it reads the draws the step is about
            // to make, and would read others if made earlier or later.
            NextDraws r;
            // With chance 25 the draws 0 to 24 clear the charge and 25 to 99 do not. With chance 0
            // no draw is read.
            const bool expected = c.chance > 0 && r.Below(100) < c.chance;
            ResolveDemolitions(0);
            // Clearing has four effects that must come together or not at all: the destroyed
            // status, a negative x that takes the charge off the map, the emptied slot and the
            // message.
            EXPECT_EQ(+gUnit[1].status == UNIT_STATUS_DESTROYED, expected);
            EXPECT_EQ(+gLoc[1].x < 0, expected);
            EXPECT_EQ(+gUnit[1].slotPresent[0] == 0, expected);
            EXPECT_EQ(Printed("Unit 0 CLEARS A DEMOLITION"), expected);
            cleared += expected;
        }
        // Without this a case could pass by expecting no clearing on every seed.
        if (c.chance > 0) {
            EXPECT_GT(cleared, 0) << c.what;
        }
    }
}

// Two draws decide: the first clears the charge below 5, and only after a failure does a second
// set it off below 5. That is 95% of 5%, or 4.75 in 100, about 19 times in 400 seeds, which is why
// this test runs more seeds than the others.
TEST_F(EngineersTest, AnEngineerThatFailsToClearAChargeMaySetItOff) {
    int triggered = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Reset();
        Unit(0, 10, 10, 0, kEngineers).hexesMoved = 1; // 5 in 100 to clear
        UnitRec& d = Charge(1, 10, 10, 1);
        // Here the charge gets an explosives weapon and one round, since it has to be able to go
        // off.
        d.weapon[0] = kExplosives;
        d.ammo[0][AMMO_HE] = 1;
        gWeaponCache[kExplosives].inUse = 1;
        gWeaponCache[kExplosives].weaponClass = WEAPON_CLASS_EXPLOSIVES;
        SeedRandom(seed);
        NextDraws r;
        const bool clear = r.Below(100) < 5;
        // A cleared charge makes no second draw, so the second one is read only when the first
        // fails.
        const bool trigger = !clear && r.Below(100) < 5;
        ResolveDemolitions(0);
        EXPECT_EQ(Printed("CLEARS A DEMOLITION"), clear);
        EXPECT_EQ(Printed("Unit 0 TRIGGERS A DEMOLITION!"), trigger);
        if (trigger) {
            // Only the charge's removal is checked; what the blast does to the engineer is left
            // open.
            EXPECT_LT(+gLoc[1].x, 0) << "the charge went off";
        }
        triggered += trigger;
    }
    EXPECT_GT(triggered, 0);
}

// A reach of n covers distances 0 to n - 1: an engineer with reach 4 reveals a mine 3 hexes off
// but not one 4 off. Movement shrinks both reach and chance. An engineer falls from 100 to 75
// after 1 hex and to 25 after 3; rifles start at 50 and fall to 25 after 1 hex and 8 after 5.
TEST_F(EngineersTest, SteadyUnitsRevealEnemyMinesByChanceWithinTheirReach) {
    struct Case {
        const char* what;
        int unitClass, moved, distance;
        void (*set)(UnitRec& unit);
        // Whether the mine is revealed, from the draws; nullptr: never.
        bool (*expect)(NextDraws& r);
    };
    // A unit that is no engineer first passes its three draws (suppression 0, 10 men, experience
    // 100 pass them all).
    const Case cases[] = {
        {"engineer, not moved: reach 4, chance 100", kEngineers, 0, 3, [](UnitRec&) {},
         [](NextDraws& r) { return r.Below(100) < 100; }},
        {"engineer, 4 hexes off", kEngineers, 0, 4, [](UnitRec&) {}, nullptr},
        {"engineer, moved 1: chance 75", kEngineers, 1, 3, [](UnitRec&) {},
         [](NextDraws& r) { return r.Below(100) < 75; }},
        {"engineer, moved 3: reach 2, chance 25", kEngineers, 3, 1, [](UnitRec&) {},
         [](NextDraws& r) { return r.Below(100) < 25; }},
        {"engineer, moved 3, 2 hexes off", kEngineers, 3, 2, [](UnitRec&) {}, nullptr},
        {"engineer, moved 10: chance 8", kEngineers, 10, 1, [](UnitRec&) {},
         [](NextDraws& r) { return r.Below(100) < 8; }},
        {"engineer, moved 21: nothing", kEngineers, 21, 0, [](UnitRec&) {}, nullptr},
        {"a pinned engineer", kEngineers, 0, 1, [](UnitRec& u) { u.status = UNIT_STATUS_PINNED; },
         nullptr},
        {"rifles, not moved: reach 2, chance 50", kRifles, 0, 1, [](UnitRec&) {},
         [](NextDraws& r) {
             // The three results are thrown away because this unit passes them whatever they are,
             // but they must be taken: the step makes them first, and the chance would otherwise
             // be read from the wrong draw.
             r.Below(20), r.Below(10), r.Below(100);
             return r.Below(100) < 50;
         }},
        {"rifles, not moved, 2 hexes off", kRifles, 0, 2, [](UnitRec&) {}, nullptr},
        {"rifles, moved 1: chance 25", kRifles, 1, 1, [](UnitRec&) {},
         [](NextDraws& r) {
             r.Below(20), r.Below(10), r.Below(100);
             return r.Below(100) < 25;
         }},
        {"rifles, moved 5: reach 1, chance 8", kRifles, 5, 0, [](UnitRec&) {},
         [](NextDraws& r) {
             r.Below(20), r.Below(10), r.Below(100);
             return r.Below(100) < 8;
         }},
        {"rifles, moved 5, next hex", kRifles, 5, 1, [](UnitRec&) {}, nullptr},
        {"rifles, moved 12: chance 2", kRifles, 12, 0, [](UnitRec&) {},
         [](NextDraws& r) {
             r.Below(20), r.Below(10), r.Below(100);
             return r.Below(100) < 2;
         }},
        {"rifles under suppression 12, 3 men, experience 40", kRifles, 0, 1,
         [](UnitRec& u) {
             // Weak enough to fail each of the three draws at times, unlike the other units of the
             // table.
             u.suppression = 12;
             u.men = 3;
             u.experience = 40;
         },
         [](NextDraws& r) {
             // The draws pass with 8 in 20, 4 in 10 and 41 in 100, then 50 in 100 reveals the
             // mine: about 3 in 100 overall, or 2 of the 60 seeds. The && stops at the first
             // failure.
             return r.Below(20) >= 12 && r.Below(10) <= 3 && r.Below(100) <= 40 &&
                    r.Below(100) < 50;
         }},
        {"a helicopter", kHelicopter, 0, 1, [](UnitRec&) {},
         [](NextDraws& r) {
             // In the search for mines a helicopter counts as an ordinary unit, with the three
             // draws and the chance of rifles; the fighter-bomber finds nothing.
             r.Below(20), r.Below(10), r.Below(100);
             return r.Below(100) < 50;
         }},
        {"a fighter-bomber", kFighterBomber, 0, 1, [](UnitRec&) {}, nullptr},
        {"wire on the mine's hex", kEngineers, 0, 1,
         [](UnitRec&) { gWire[HexIndex(gLoc[kMine].x, gLoc[kMine].y)] = 1; }, nullptr},
        {"the side's own mine", kEngineers, 0, 1, [](UnitRec&) { gLoc[kMine].side = 0; }, nullptr},
    };
    for (const Case& c : cases) {
        int revealed = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            UnitRec& u = Unit(0, 10, 10, 0, c.unitClass);
            u.hexesMoved = static_cast<uint8_t>(c.moved);
            MapObjectRec& mine = gLoc[kMine];
            // The mine lies on the unit's own row, so a distance of 3 puts it on (13, 10).
            mine.x = static_cast<int16_t>(10 + c.distance);
            mine.y = 10;
            mine.side = 1;
            mine.hidden = 1;
            // Must follow the placing of the mine: the wire case reads the mine's hex from gLoc,
            // and the own-mine case overwrites its side.
            c.set(u);
            SeedRandom(seed);
            NextDraws r;
            // A null rule means never, and then no draw is read.
            const bool expected = c.expect && c.expect(r);
            RevealNearbyMinesAndDemolitions(0);
            // A revealed mine shows in two places, the detection mark of its hex and its own
            // hidden flag, and both must agree.
            EXPECT_EQ(gMineDetect[HexIndex(mine.x, mine.y)], expected ? 1 : 0);
            EXPECT_EQ(+mine.hidden, expected ? 0 : 1);
            revealed += expected;
        }
        if (c.expect) {
            EXPECT_GT(revealed, 0) << c.what;
        }
    }
}

// Charges are harder to find than mines: rifles that have not moved have 15 in 100 here against 50
// for a mine. A tank gets half of 15, rounded down to 7. No count of finds is kept, as a chance of
// 1 in 100 may well never come true in 60 seeds.
TEST_F(EngineersTest, SteadyUnitsFindHiddenEnemyChargesNearBy) {
    struct Case {
        const char* what;
        int unitClass, moved, distance;
        int chance; // in 100 for a unit that is no engineer after its three draws; 0 never
        void (*set)();
    };
    const Case cases[] = {
        {"rifles, not moved: at most 15", kRifles, 0, 1, 15, [] {}},
        {"rifles, 2 hexes off", kRifles, 0, 2, 0, [] {}},
        {"rifles, moved 3: 2", kRifles, 3, 1, 2, [] {}},
        {"rifles, moved 10: 1, own hex only", kRifles, 10, 0, 1, [] {}},
        {"rifles, moved 10, next hex", kRifles, 10, 1, 0, [] {}},
        {"engineer, not moved: 50", kEngineers, 0, 1, 50, [] {}},
        {"engineer tank: 25, own hex only", kEngineerTank, 0, 0, 25, [] {}},
        {"engineer tank, next hex", kEngineerTank, 0, 1, 0, [] {}},
        {"a tank: 15 halved, at least 5", kTank, 0, 0, 7, [] {}},
        {"a helicopter finds no charge", kHelicopter, 0, 0, 0, [] {}},
        {"a charge still to arrive", kEngineers, 0, 1, 0, [] { gUnit[1].reinfTurn = 2; }},
        {"an abandoned charge", kEngineers, 0, 1, 0,
         [] { gUnit[1].status = UNIT_STATUS_ABANDONED; }},
        {"the side's own charge", kEngineers, 0, 1, 0, [] { gUnit[1].side = 0; }},
        {"a charge on the border", kEngineers, 0, 1, 0,
         [] {
             // Both units move so that they stay one hex apart, within the engineer's reach; only
             // the charge's place on the border can keep it hidden.
             gLoc[0].x = 1;
             gLoc[1].x = 0;
         }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            Unit(0, 10, 10, 0, c.unitClass).hexesMoved = static_cast<uint8_t>(c.moved);
            Charge(1, 10 + c.distance, 10, 1);
            gLoc[1].hidden = 1;
            c.set();
            SeedRandom(seed);
            NextDraws r;
            // Engineers go straight to the chance, while other classes first make three draws,
            // which this unit passes. Taking them here keeps the expected draws in step with the
            // real ones.
            if (!IsEngineerClassNumber(static_cast<uint8_t>(c.unitClass)))
                r.Below(20), r.Below(10), r.Below(100);
            const bool expected = c.chance > 0 && r.Below(100) < c.chance;
            RevealNearbyMinesAndDemolitions(0);
            EXPECT_EQ(+gLoc[1].hidden, expected ? 0 : 1);
        }
    }
}
