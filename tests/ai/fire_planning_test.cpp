// The computer's fire planning: which of its firers take a smoke or bombardment mission and on
// which hex, where an air mission comes in from, how planned bombardments shift or are called
// off, how its artillery answers events, its early smoke, its units' destinations and the
// barrage programmes of an attacker.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_react_bombard_hex.h"
#include "ai/computer_player.h"
#include "ai/fire_plans.h"
#include "ai/mission_approach.h"
#include "ai/mission_orders.h"
#include "combat/bombardment_phase.h"
#include "gamedata/type_cache.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

// The tests write unit, weapon, scenario and map tables directly, call one planning function of
// the computer player, and read back the mission fields it left on the units. The tables are
// globals shared by all the tests, so the fixture rebuilds them before a test, and loops over
// cases or seeds rebuild them again where an earlier mission would spoil the next result. A target
// of -1 stands for a firer without a mission. Where the planner draws at random, a test walks
// through fixed seeds and checks either limits that hold for each result or a total over the
// seeds, so its outcome is repeatable.
constexpr int16_t LONG_GUN = 1;  // weapon of range 200
constexpr int16_t SHORT_GUN = 2; // weapon of range 30
// Fresh gives this entry a weapon class and no range. Tests load it in slot 1, beside the ordinary
// gun that Firer puts in slot 0.
constexpr int16_t ARM_MISSILE = 3;

class FirePlanning : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        // Fresh writes these three cache entries by hand, so they are emptied by hand too;
        // otherwise the ranges and the class would be left for the next test in the process.
        gWeaponCache[LONG_GUN] = gWeaponCache[SHORT_GUN] = gWeaponCache[ARM_MISSILE] = WeaponRec{};
        ResetGameTables();
    }
    // A 160 x 100 map, both sides the computer's, turn 3 of 20, every formation the computer's.
    static void Fresh() {
        // The reset has to come first, because the map, scenario, weapon and control values below
        // are written on top of it.
        ResetGameTables();
        MakeTestMap(160, 100);
        gControlMode = CONTROL_BOTH_COMPUTER;
        gScenario.turn = 3;
        gScenario.turnLimit = 20;
        // 2 is the number of neither side, so no objective starts out in the hands of side 0 or
        // side 1.
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gWeaponCache[LONG_GUN] = WeaponRec{};
        gWeaponCache[LONG_GUN].range = 200;
        gWeaponCache[SHORT_GUN] = WeaponRec{};
        gWeaponCache[SHORT_GUN].range = 30;
        gWeaponCache[ARM_MISSILE] = WeaponRec{};
        gWeaponCache[ARM_MISSILE].weaponClass = 16;
        for (uint8_t& c : gFormCon) c = CONTROL_COMPUTER;
    }
    // A ready firer of the class with HE and smoke rounds in slot 0, in formation 1; x -1 puts it
    // off the map as off-map support.
    static UnitRec& Firer(int unit, int x, int y, int side, int unitClass, int16_t weapon) {
        // The unit is placed first and its fields are filled in on top. The reference returned
        // points into gUnit, so a test can go on changing the record, and calling this again with
        // the same number sets that unit up anew.
        PlaceTestUnit(unit, x, y, side, unitClass);
        UnitRec& u = gUnit[unit];
        u.weapon[0] = weapon;
        u.ammo[0][AMMO_HE] = 20;
        u.smokeAmmo = 5;
        // All firers share formation 1 unless a test changes it, which makes them battery mates of
        // one another; a test that counts independent firers must give each its own formation.
        u.formation = 1;
        u.formSlot = 20;
        if (x < 0) u.offMap = u.offMapSupport = u.offBoard = 1;
        return u;
    }
    // An off-map firer turned into an aircraft. Its gun has the short range of 30, so a strike it
    // accepts on a far hex shows that the gun's range did not hold it back.
    static UnitRec& Aircraft(int unit, int side, int unitClass) {
        UnitRec& u = Firer(unit, -1, -1, side, unitClass, SHORT_GUN);
        u.moveClass = MOVE_AIR;
        u.airborne = 1;
        return u;
    }
};

// On the map the smoke hex is the firer's column plus the distance: 50 + 19 gives column 69. The
// distance of 31 is one more than the short gun's range of 30. An off-map firer gets the fixed
// column 120, and its distance of 0 is not used.
TEST_F(FirePlanning, SmokeFirersByDistanceAndPlace) {
    // Close smoke firers only within 19 hexes; any firer in range from 20; off the map any range.
    struct Case {
        int unitClass, x, distance;
        bool fires;
    } cases[] = {
        {5, 50, 19, true}, {9, 50, 19, false},  {9, 50, 20, true},  {9, 50, 31, false},
        {10, -1, 0, true}, {153, 50, 19, true}, {4, 50, 20, false}, // a machine gun fires no smoke
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitClass);
        SCOPED_TRACE(c.distance);
        Fresh();
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.turn = 2; // an assault before turn 8 launches at least one time in two
        PlaceTestUnit(1, 10, 50, 0, 55);
        UnitRec& f = Firer(2, c.x, 50, 0, c.unitClass, c.x < 0 ? LONG_GUN : SHORT_GUN);
        bool fired = false;
        // With a launch at least one time in two, twenty seeds that all fail would be about a one
        // in a million chance, so a case that stays silent was refused and not just unlucky. The
        // loop stops at the first launch and leaves that mission in place for the checks below.
        for (uint32_t seed = 1; seed <= 20 && !fired; ++seed) {
            SeedRandom(seed);
            // Cleared for each seed, so that a mission found afterwards comes from this call.
            f.target = -1;
            AssignSmokeMission(1, static_cast<int16_t>(c.x < 0 ? 120 : c.x + c.distance), 50);
            fired = f.target == TARGET_SMOKE;
        }
        EXPECT_EQ(fired, c.fires);
        // The caller keeps the hex it asked for even in the cases where no firer takes the
        // mission.
        EXPECT_EQ(+gUnit[1].missionY, 50);
        if (fired) {
            EXPECT_EQ(+f.missionCaller, 1);
        }
    }
}

// The same enemy is tried three ways: near and costly, far and cheap, then far and just costly
// enough. The cost of 100 in the first try shows that the distance of 19 - 10 = 9 hexes is what
// stops the call.
TEST_F(FirePlanning, SmokeIsCalledOnlyOnAFarThreat) {
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.turn = 2;
    PlaceTestUnit(1, 10, 50, 0, 55);
    UnitRec& f = Firer(2, -1, -1, 0, 10, LONG_GUN);
    PlaceTestUnit(3, 19, 50, 1, 13);
    gUnit[3].weapon[0] = SHORT_GUN;
    gUnit[3].cost = 100;
    // Enters enemy 3 in the sight list of unit 1, the unit that plans the smoke.
    gLosList[1][3] = 1;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        PlanAiSmoke(1);
    }
    EXPECT_EQ(+f.target, -1) << "9 hexes is too close";
    gLoc[3].x = 30; // 20 hexes off
    gUnit[3].cost = 7;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        PlanAiSmoke(1);
    }
    EXPECT_EQ(+f.target, -1) << "a score of 7 calls nothing";
    gUnit[3].cost = 8;
    for (uint32_t seed = 1; seed <= 10 && f.target == -1; ++seed) {
        SeedRandom(seed);
        PlanAiSmoke(1);
    }
    ASSERT_EQ(+f.target, TARGET_SMOKE);
    // The caller is in column 10 and the threat in column 30, so the smoke goes to 10 + 20 x 3/4 =
    // 25, between the two and nearer the enemy.
    EXPECT_EQ(+f.missionX, 25) << "three quarters of the way";
    EXPECT_EQ(+f.missionY, 50);
    gScenario.mission[0] = MISSION_DEFEND;
    // The smoke mission from the loop above is still on the firer and must be cleared, or the last
    // check would read the old order.
    f.target = -1;
    PlanAiSmoke(1);
    EXPECT_EQ(+f.target, -1) << "a defender calls no smoke";
}

TEST_F(FirePlanning, BombardHexIsHeldOnTheMapAndMarksTheUnitThere) {
    PlaceTestUnit(1, 10, 50, 0, 55);
    // There is no firer yet, so this call shows just the hex kept on the caller: column 159, the
    // last one, is pulled back to 156, and row 0 is raised to 2.
    AssignBombardHex(1, 159, 0);
    EXPECT_EQ(+gUnit[1].missionX, 156);
    EXPECT_EQ(+gUnit[1].missionY, 2);
    UnitRec& f = Firer(2, -1, -1, 0, 10, LONG_GUN);
    PlaceTestUnit(3, 80, 40, 1, 13);
    AssignBombardHex(1, 80, 40);
    EXPECT_EQ(+f.target, TARGET_BOMBARD);
    EXPECT_EQ(+f.missionX, 80);
    EXPECT_EQ(+f.missionCaller, 1);
    // One firer took the mission, so the enemy standing on the hex is marked once.
    // PlanAiArtilleryTargets passes over units that are marked.
    EXPECT_EQ(+gUnit[3].aiArtilleryCount, 1);
}

// The target at column 150 is far beyond the aircraft's gun range of 30, while the ground firers
// have the gun of range 200. What separates the cases is therefore class, turn and damage, not
// reach.
TEST_F(FirePlanning, WhoTakesABombardment) {
    struct Case {
        const char* what;
        int unitClass, turn, damage;
        bool air, fires;
    } cases[] = {
        {"strike aircraft out of range", 44, 3, 0, true, true},
        {"damaged strike aircraft", 44, 3, 1, true, false},
        {"rocket launcher on turn 2", 151, 2, 0, false, false},
        {"rocket launcher on turn 3", 151, 3, 0, false, true},
        {"late rocket 236 on turn 2", 236, 2, 0, false, true},
        {"a tank", 13, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gScenario.turn = static_cast<uint8_t>(c.turn);
        PlaceTestUnit(1, 10, 50, 0, 55);
        UnitRec& f =
            c.air ? Aircraft(2, 0, c.unitClass) : Firer(2, -1, -1, 0, c.unitClass, LONG_GUN);
        f.damage = static_cast<int16_t>(c.damage);
        AssignBombardHex(1, 150, 50);
        EXPECT_EQ(f.target == TARGET_BOMBARD, c.fires);
    }
    // An anti-radiation weapon fires only at an emitter.
    Fresh();
    PlaceTestUnit(1, 10, 50, 0, 55);
    UnitRec& f = Firer(2, -1, -1, 0, 10, LONG_GUN);
    // The missile in slot 1 is enough to bind the whole unit: the plain gun in slot 0 has rounds
    // and range, yet the first call below is refused. The same call is accepted once the enemy has
    // a fireControl value.
    f.weapon[1] = ARM_MISSILE;
    f.ammo[1][AMMO_HE] = 2;
    PlaceTestUnit(3, 80, 40, 1, 22);
    AssignBombardHex(1, 80, 40);
    EXPECT_EQ(+f.target, -1);
    gUnit[3].fireControl = 100;
    AssignBombardHex(1, 80, 40);
    EXPECT_EQ(+f.target, TARGET_BOMBARD);
}

TEST_F(FirePlanning, SomeSeedsSendEveryFirerAndFormationMatesSpreadAround) {
    PlaceTestUnit(1, 10, 50, 0, 55);
    int most = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (int i = 2; i < 10; ++i) {
            Firer(i, -1, -1, 0, 10, LONG_GUN);
            // Formations 2 to 9, one for each firer, so that a firer that is picked does not bring
            // in others as its battery mates and upset the count.
            gUnit[i].formation = static_cast<int16_t>(i); // no mates
        }
        SeedRandom(seed);
        AssignBombardHex(1, 80, 50);
        int n = 0;
        for (int i = 2; i < 10; ++i) n += gUnit[i].target == TARGET_BOMBARD;
        // A call sends either one to four firers or all eight; five, six or seven would mean that
        // the limit was broken halfway.
        EXPECT_TRUE(n <= 4 || n == 8) << n;
        EXPECT_GE(n, 1);
        most = std::max(most, n);
    }
    EXPECT_EQ(most, 8) << "all firers on some seed";
    // A battery's mates fire one step around its hex, by their slot; slot 12 at the centre.
    Fresh();
    // The battery's own target is left unset: the call below passes on its hex, delay and caller
    // to the mates. They stand 35 columns from that hex, more than their range of 30, and still
    // get the mission, so range is not asked at this step.
    UnitRec& a = Firer(2, -1, -1, 0, 10, LONG_GUN);
    a.missionX = 40;
    a.missionY = 40;
    a.missionDelay = 9;
    a.missionCaller = 1;
    UnitRec& m0 = Firer(3, 5, 5, 0, 5, SHORT_GUN);
    m0.formSlot = 0;
    UnitRec& m12 = Firer(4, 5, 5, 0, 5, SHORT_GUN);
    m12.formSlot = 12;
    UnitRec& tank = Firer(5, 5, 5, 0, 13, SHORT_GUN);
    AssignArtilleryToBombard(2);
    int16_t x = 0, y = 0;
    // The expected hex for slot 0 is worked out with the game's own step function, one step in
    // direction 0, since a hex neighbour's column and row depend on the map's layout.
    StepHexInDirection(0, 1, 40, 40, &x, &y);
    EXPECT_EQ(+m0.target, TARGET_BOMBARD);
    EXPECT_EQ(+m0.missionX, x);
    EXPECT_EQ(+m0.missionY, y);
    EXPECT_EQ(+m0.missionDelay, 9);
    EXPECT_EQ(+m0.missionCaller, 1);
    EXPECT_EQ(+m12.missionX, 40);
    EXPECT_EQ(+m12.missionY, 40);
    // The tank is in the same formation and has a gun and rounds, but its class keeps it out of
    // the battery's fire.
    EXPECT_EQ(+tank.target, -1);
}

TEST_F(FirePlanning, ArtilleryTargetsAreTheWorthiestEnemyAndGetMarked) {
    gScenario.mission[0] = MISSION_ASSAULT;
    PlaceTestUnit(1, 10, 50, 0, 55);
    UnitRec& f = Firer(2, -1, -1, 0, 10, LONG_GUN);
    PlaceTestUnit(3, 60, 30, 1, 1); // riflemen, alone
    gUnit[3].men = 10;
    PlaceTestUnit(4, 60, 70, 1, 1); // riflemen with two friends beside them
    gUnit[4].men = 10;
    PlaceTestUnit(5, 60, 71, 1, 1);
    PlaceTestUnit(6, 61, 70, 1, 1);
    // Units 5 and 6 are left out of the sight list. They add to the worth of unit 4 as its
    // neighbours but are not seen as targets themselves.
    gLosList[1][3] = gLosList[1][4] = 1;
    PlanAiArtilleryTargets(1);
    EXPECT_EQ(+f.target, TARGET_BOMBARD);
    EXPECT_EQ(+f.missionX, 60);
    EXPECT_EQ(+f.missionY, 70);
    EXPECT_EQ(+gUnit[4].aiArtilleryCount, 3) << "2 as the target and 1 for the firer";
    // Frees the firer but leaves the mark of 3 on unit 4, so the second plan has to turn to the
    // lone unit 3 in row 30.
    f.target = -1;
    PlanAiArtilleryTargets(1);
    EXPECT_EQ(+f.target, TARGET_BOMBARD);
    EXPECT_EQ(+f.missionY, 30) << "a marked unit is passed over";
}

TEST_F(FirePlanning, ScoresDoNotWrapOnAHugeCrowd) {
    // 900 riflemen of 255 men on a 5 x 5 patch: M and the products pass 2^31.
    gScenario.mission[0] = MISSION_ASSAULT;
    PlaceTestUnit(1, 10, 50, 0, 55);
    UnitRec& f = Firer(2, -1, -1, 0, 10, LONG_GUN);
    for (int i = 3; i < 903; ++i) {
        // Columns 60 to 64 and rows 50 to 54 fill evenly, 900 / 25 = 36 units to a hex. Unit 12,
        // for example, lands on column 60 + 2 and row 50 + 2, the centre. With equal stacks, only
        // the position within the patch can make one hex score above another.
        PlaceTestUnit(i, 60 + i % 5, 50 + (i / 5) % 5, 1, 2);
        gUnit[i].men = 255;
        gLosList[1][i] = 1;
    }
    PlanAiArtilleryTargets(1);
    ASSERT_EQ(+f.target, TARGET_BOMBARD);
    // The centre of the patch scores highest; a wrapped product would pick elsewhere or nothing.
    EXPECT_EQ(+f.missionX, 62);
    EXPECT_EQ(+f.missionY, 52);
}

TEST_F(FirePlanning, ApproachDirections) {
    // A ground unit keeps its directions.
    UnitRec& g = Firer(1, 30, 30, 0, 10, LONG_GUN);
    // 7 and 8 lie outside the six hex directions 0 to 5, so finding them unchanged proves that
    // nothing was chosen for the ground unit.
    g.airEntry = 7;
    g.airExit = 8;
    ChooseMissionApproachDirection(1);
    EXPECT_EQ(+g.airEntry, 7);
    EXPECT_EQ(+g.airExit, 8);
    // Enemies three hexes towards home (direction 3 for home edge 0) draw the approach there.
    UnitRec& a = Aircraft(2, 0, 44);
    a.missionX = 80;
    a.missionY = 50;
    // Units 3, 4 and 5 go to columns 79, 78 and 77 of the target's row, a straight line in
    // direction 3. The aircraft then enters by 3 and leaves by the opposite direction, 0.
    for (int k = 1; k <= 3; ++k) PlaceTestUnit(2 + k, 80 - k, 50, 1, 1);
    EXPECT_EQ(ScoreApproachDirections(2), 3);
    ChooseMissionApproachDirection(2);
    EXPECT_EQ(+a.airEntry, 3);
    EXPECT_EQ(+a.airExit, 0);
    a.missionY = 10; // near the top
    for (int k = 1; k <= 3; ++k) gLoc[2 + k].y = 10;
    ChooseMissionApproachDirection(2);
    EXPECT_EQ(+a.airEntry, 3);
    // In row 10 the entry stays the same, but the exit turns from 0 to 5.
    EXPECT_EQ(+a.airExit, 5);
    // Own units there turn it away; with nothing around, the home edge's pairs.
    for (int k = 1; k <= 3; ++k) gLoc[2 + k].side = gUnit[2 + k].side = 0;
    EXPECT_EQ(ScoreApproachDirections(2), -1);
    a.missionY = 50;
    ChooseMissionApproachDirection(2);
    // -1 means that no direction stood out, so the pair comes from the home edge. For edge 0 in
    // mid-map that is 2 and 4, in either order, hence the two accepted results.
    EXPECT_TRUE((a.airEntry == 2 && a.airExit == 4) || (a.airEntry == 4 && a.airExit == 2));
    gScenario.homeEdge[0] = 1;
    a.missionY = 8;
    ChooseMissionApproachDirection(2);
    EXPECT_EQ(+a.airEntry, 0);
    EXPECT_EQ(+a.airExit, 4);
}

// Three enemies stand in rows 50 to 52 of column 80 + enemyAt, so a mission that shifts goes from
// column 80 to column 83 in the first case. Each other case changes one condition that must hold
// it at 80, and in all of them the firer keeps a bombardment.
TEST_F(FirePlanning, ShiftOntoABetterTargetOrCallOff) {
    struct Case {
        const char* what;
        int unitClass, delay, arm, bridge, enemyAt;
        bool moves;
    } cases[] = {
        {"moves 3 hexes", 10, 2, 0, 0, 3, true},
        {"not at 7 hexes", 10, 2, 0, 0, 7, false},
        {"not once on its way", 10, 5, 0, 0, 3, false},
        {"never with an anti-radiation weapon", 10, 2, 1, 0, 3, false},
        {"never a bridge strike", 44, 2, 0, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        UnitRec& f = Firer(1, -1, -1, 0, c.unitClass, LONG_GUN);
        f.target = TARGET_BOMBARD;
        f.missionX = 80;
        f.missionY = 50;
        f.missionDelay = static_cast<uint8_t>(c.delay);
        if (c.arm) {
            f.weapon[1] = ARM_MISSILE;
            f.ammo[1][AMMO_HE] = 2;
        }
        if (c.bridge) TestHex(80, 50).flags |= HEX_WOOD_BRIDGE;
        for (int k = 0; k < 3; ++k) PlaceTestUnit(2 + k, 80 + c.enemyAt, 50 + k, 1, 1);
        ShiftBombardTarget(0);
        EXPECT_EQ(f.missionX == 80 + c.enemyAt, c.moves) << +f.missionX;
        EXPECT_EQ(+f.target, TARGET_BOMBARD);
    }
    // Own men around the impact and no foe: called off while not yet on its way.
    Fresh();
    UnitRec& f = Firer(1, -1, -1, 0, 10, LONG_GUN);
    f.target = TARGET_BOMBARD;
    f.missionX = 80;
    f.missionY = 50;
    f.missionDelay = 5;
    // Set to 1 beforehand so that the checks at the end can tell that calling off the mission also
    // gives the firer its shot back. The delay of 5, which stopped a shift in the cases above,
    // does not stop a call-off.
    f.shotsThisTurn = f.hasFired = 1;
    PlaceTestUnit(2, 81, 50, 0, 1);
    gUnit[2].men = 5;
    // The human case has to run first, since the computer's call afterwards wipes the mission that
    // both cases need.
    gControlMode = CONTROL_BOTH_HUMAN;
    ShiftBombardTarget(0);
    EXPECT_EQ(+f.target, TARGET_BOMBARD) << "a human side's missions stay";
    gControlMode = CONTROL_BOTH_COMPUTER;
    ShiftBombardTarget(0);
    EXPECT_EQ(+f.target, -1);
    EXPECT_EQ(+f.hasFired, 0);
    EXPECT_EQ(+f.shotsThisTurn, 0);
}

// The side that answers must differ from the causing side, be played by the computer and be past
// turn 0. A causing value of 7 is neither side, and side 1 answers it just as it answers side 0.
TEST_F(FirePlanning, ArtilleryAnswersEventsOfTheOtherSide) {
    struct Case {
        int causing, reacting, control, turn;
        bool answers;
    } cases[] = {
        {1, 0, CONTROL_BOTH_COMPUTER, 3, true}, {0, 1, CONTROL_BOTH_COMPUTER, 3, true},
        {7, 1, CONTROL_BOTH_COMPUTER, 3, true}, {1, 1, CONTROL_BOTH_COMPUTER, 3, false},
        {1, 0, CONTROL_P2_COMPUTER, 3, false},  {1, 0, CONTROL_BOTH_COMPUTER, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.causing << " " << c.reacting << " " << c.control);
        Fresh();
        gControlMode = static_cast<uint16_t>(c.control);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        UnitRec& f = Firer(1, -1, -1, c.reacting, 10, LONG_GUN);
        SeedRandom(3);
        AiReactBombardHex(50, 50, 100, static_cast<int16_t>(c.causing));
        EXPECT_EQ(f.target == TARGET_BOMBARD, c.answers);
        if (c.answers) {
            // Unit 1 is the sole unit on the tables, so the firer is entered as the caller of its
            // own mission.
            EXPECT_EQ(+f.missionCaller, 1);
        }
    }
    // Chance 100, six mortars in range: the chance falls by 10 a unit and to 20 after four.
    int total = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Fresh();
        for (int i = 0; i < 6; ++i) Firer(1 + i, 40, 40 + i, 0, 5, SHORT_GUN);
        SeedRandom(seed);
        AiReactBombardHex(50, 45, 100, 1);
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += gUnit[i].target == TARGET_BOMBARD;
        total += n;
    }
    // If the chance stayed at 100, all six mortars would answer on each of the 50 seeds, 300 in
    // all. The falling chance must bring the total to between 200 and 250, that is four to five
    // mortars a call.
    EXPECT_GT(total, 50 * 4);
    EXPECT_LT(total, 50 * 5);
    // On the border or with chance 0 nothing answers.
    Fresh();
    UnitRec& f = Firer(1, -1, -1, 0, 10, LONG_GUN);
    // Each of these two calls has one thing wrong: the first has full chance but lies in column 0,
    // the second lies well inside the map but has chance 0.
    AiReactBombardHex(0, 50, 100, 1);
    AiReactBombardHex(50, 50, 0, 1);
    EXPECT_EQ(+f.target, -1);
}

TEST_F(FirePlanning, EarlySmokeOnTurnZeroAndOddTurnsToNine) {
    for (int turn = 0; turn <= 11; ++turn) {
        SCOPED_TRACE(turn);
        int ordered = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Fresh();
            gScenario.mission[0] = MISSION_ASSAULT;
            gScenario.turn = static_cast<uint8_t>(turn);
            UnitRec& m = Firer(1, 20, 50, 0, 5, SHORT_GUN);
            SeedRandom(seed);
            PlanPrebattleBombardment(0);
            if (m.target != TARGET_SMOKE) continue;
            ++ordered;
            // The mortar is alone on the map and so observes its own smoke.
            EXPECT_EQ(+m.missionCaller, 1);
            if (turn == 0) {
                EXPECT_EQ(+m.missionDelay, 0);
            }
            EXPECT_LT(+m.missionX, gMaxX);
            EXPECT_LT(+m.missionY, gMaxY);
        }
        const bool acts = turn == 0 || (turn % 2 == 1 && turn <= 9);
        // On turns 0, 1, 3, 5, 7 and 9 at least one of the twenty seeds must order smoke; on 2, 4,
        // 6, 8, 10 and 11 none may.
        EXPECT_EQ(ordered > 0, acts) << ordered;
    }
}

TEST_F(FirePlanning, DestinationsLieDeepInTheEnemyHalf) {
    struct Case {
        int home, unitClass, lo, hi;
    } cases[] = {
        // 160 x 0.85, x 0.15 and x 0.35 lie just below 136, 24 and 56; 160 x 0.65 just above 104.
        {0, 13, 135, 142}, // 0.85 W + r(8)
        {0, 1, 104, 111},  // infantry: 0.65 W + r(8)
        {1, 13, 16, 23},   // 0.15 W - r(8)
        {1, 1, 48, 55},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            Fresh();
            gScenario.homeEdge[0] = static_cast<uint8_t>(c.home);
            gScenario.homeEdge[1] = static_cast<uint8_t>(1 - c.home);
            // Odd seeds start the unit in the top row and even seeds in the bottom row, so the
            // limits on the destination's row are tried at both ends of the map.
            PlaceTestUnit(1, 10, seed % 2 ? 0 : 99, 0, c.unitClass);
            SeedRandom(seed);
            SetAiDestinations(0);
            const UnitRec& u = gUnit[1];
            // For home edge 0 and a tank, 160 x 0.85 is cut to 135 and r(8) adds 0 to 7, giving
            // 135 to 142. For home edge 1 the roll is taken away instead: 23 - 7 = 16 up to 23.
            EXPECT_GE(+u.aiDestX, c.lo);
            EXPECT_LE(+u.aiDestX, c.hi);
            EXPECT_GE(+u.aiDestY, 5);
            EXPECT_LE(+u.aiDestY, gMaxY - 6);
            EXPECT_GE(+u.aiDelay, 9); // r(3) + 20 x 0.6 - r(3), and 20 x 0.6 lies just below 12
            // The 20 is the turn limit set by Fresh. The least is 0 + 11.99 - 2, cut to 9, and the
            // most is 2 + 11.99 - 0, cut to 13.
            EXPECT_LE(+u.aiDelay, 13);
        }
    }
}

TEST_F(FirePlanning, BarrageProgrammesStayWithinTheirLimits) {
    int planned = 0, held = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Fresh();
        gScenario.mission[0] = MISSION_ASSAULT;
        // One seed in three plays a battle of 6 turns, where the battle's length bounds the
        // programme; with 45 turns the bound is 40 instead.
        gScenario.turnLimit = static_cast<uint8_t>(seed % 3 == 0 ? 6 : 45);
        gScenario.year = 95;
        for (int k = 0; k < 21; ++k) {
            // The 21 objectives run along row 50 from column 100 to 120. The gun at column 30
            // reaches 30 hexes, to column 60 at most, so none of them is within its range.
            gScenario.vhX[k] = static_cast<uint8_t>(100 + k);
            gScenario.vhY[k] = 50;
        }
        Firer(1, -1, -1, 0, 10, LONG_GUN).fireSupportGrade = 1;
        UnitRec& gun = Firer(2, 30, 50, 0, 9, SHORT_GUN);
        // Firer sets this flag just for units placed off the map, so it is set here for a gun that
        // does have a place on the map and a range to be measured from it.
        gun.offBoard = 1;
        gun.fireSupportGrade = 2;
        SeedRandom(seed);
        PlanAiFireSchedules(0, 50, 40, 60);
        for (int u = 1; u <= 2; ++u) {
            SCOPED_TRACE(u);
            const uint8_t* p = gExtraBlock.artilleryProgramme[u];
            ASSERT_EQ(+p[0], 1);
            int last = -1;
            for (int k = 0; k <= PROGRAMME_LAST_TURN; ++k) {
                // An entry holds the column, the row and the kind of fire, in that order. Entries
                // of kind none are skipped, so last ends as the latest turn with fire planned, or
                // -1 if there is none.
                const uint8_t* e = p + ProgrammeEntryOffset(k);
                if (e[2] == PROGRAMME_KIND_NONE) continue;
                last = k;
                EXPECT_LE(+e[2], 3);
                EXPECT_LT(+e[0], gMaxX);
                EXPECT_LT(+e[1], gMaxY);
                if (u == 2) {
                    EXPECT_LE(HexDistance(30, 50, e[0], e[1]), 30) << "the gun reaches its hex";
                    if (e[0] < 100) ++held; // fired short of an objective, within its reach
                }
            }
            EXPECT_LT(last, std::min<int>(40, gScenario.turnLimit));
            planned += last >= 0;
        }
    }
    // Two firers over 60 seeds make 120 programmes, and more than half must hold some fire;
    // without this, empty programmes would pass all the limits above.
    EXPECT_GT(planned, 60);
    EXPECT_GT(held, 0);
}

// An opening hex must lie in the enemy's half, 18 columns and 12 rows inside the map. With 20
// columns that asks for column 10 or more and 2 or less at once, and with 20 rows for 12 or more
// and 8 or less. The test is passed partly by returning at all, since a search without a limit
// would go on for ever.
TEST_F(FirePlanning, BattleStartOnASmallMapEnds) {
    // On a 20 x 20 map no opening hex can be drawn: every loop gives up and the plans end.
    MakeTestMap(20, 20);
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gForm[0].inUse = 1;
    gForm[0].hqUnit = 1;
    PlaceTestUnit(1, 3, 10, 0, 55);
    Firer(2, -1, -1, 0, 10, LONG_GUN);
    PlaceTestUnit(3, 15, 10, 1, 1);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        PlanAiBattleStart(0);
    }
    EXPECT_EQ(+gUnit[2].target, -1);
}

TEST_F(FirePlanning, BattleStartMissionsAreObservedByTheHeadquarters) {
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    for (int f = 0; f < 3; ++f) {
        gForm[f].inUse = 1;
        // Formations 0 to 2 are headed by units 1 to 3, which is why a mission's caller must be in
        // the range 1 to 3 below.
        gForm[f].hqUnit = static_cast<int16_t>(1 + f);
        PlaceTestUnit(1 + f, 10, 40 + 5 * f, 0, 55);
    }
    // Opening hexes are drawn with a roll against the ground's height; at 50 everywhere no hex is
    // turned down for being low, and the position limits alone decide.
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 100; ++y) TestHex(x, y).height = 50;
    for (int i = 10; i < 20; ++i) PlaceTestUnit(i, 120, 40 + i, 1, 1);
    int missions = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        // The firers are set up anew for each seed, so missions counted belong to that seed.
        // Without smoke rounds they open with bombardments, the one kind of mission counted here.
        for (int i = 4; i < 10; ++i) Firer(i, -1, -1, 0, 10, LONG_GUN).smokeAmmo = 0;
        SeedRandom(seed);
        PlanAiBattleStart(0);
        for (int i = 4; i < 10; ++i) {
            const UnitRec& u = gUnit[i];
            if (u.target != TARGET_BOMBARD) continue;
            ++missions;
            EXPECT_GE(+u.missionX, 80) << "the enemy's half";
            EXPECT_LE(+u.missionX, 160 - 18);
            EXPECT_GE(+u.missionY, 12);
            EXPECT_LE(+u.missionY, 100 - 12);
            EXPECT_GE(+u.missionCaller, 1);
            EXPECT_LE(+u.missionCaller, 3);
        }
    }
    EXPECT_GT(missions, 10);
}

} // namespace
