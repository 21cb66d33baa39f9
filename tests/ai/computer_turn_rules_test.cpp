// The computer turn's own rules on a plain 20 x 20 map, side 1 the computer: the trigger chance of
// a demolition charge and the linked demolitions that go off with it, the look-round of a shaken
// unit, the contact table, the pop-up of an attack helicopter during the turn, and the armour a
// side with few armoured platoons holds back.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ai/ai_objectives.h"
#include "ai/computer_deployment.h"
#include "ai/computer_player.h"
#include "ai/computer_turn.h"
#include "ai/computer_turn_setup.h"
#include "combat/weapon_classes.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int RIFLES = 1, MG = 4, MEDIUM_TANK = 13, ENGINEER = 20, SP_FLAK = 22, UTILITY = 26,
              SP_SAM = 30, HELICOPTER = 53, DEMOLITION = 134, ATTACK_HELICOPTER = 203;
constexpr int16_t CHARGE_WEAPON = 1;

class ComputerTurnRules : public MoverTest {
protected:
    void SetUp() override {
        MoverTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        std::memset(&gWeaponCache[CHARGE_WEAPON], 0, sizeof(WeaponRec));
        MoverTest::TearDown();
    }
    // A clean battle of side 1's computer against side 0, turn 2 of 20, both assaulting, the
    // computer commanding formation 0.
    void Fresh(int width = 20, int height = 20) {
        MakeMoveBattle(width, height);
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCurrentSide = 1;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gScenario.mission[0] = gScenario.mission[1] = MISSION_ASSAULT;
        gScenario.turnLimit = 20;
        gScenario.turn = 2;
        gForm[0].inUse = 1;
        gForm[0].side = 1;
        gForm[0].hqUnit = gForm[0].higherHq = -1;
        gFormCon[0] = CONTROL_COMPUTER;
        // The sides' objective hexes are chosen: the turns draw nothing for them.
        gAiObjectiveX[0] = gAiObjectiveX[1] = gAiObjectiveY[0] = gAiObjectiveY[1] = 10;
        std::memset(&gWeaponCache[CHARGE_WEAPON], 0, sizeof(WeaponRec));
    }
    // A unit of the computer's formation 0.
    UnitRec& Own(int unit, int x, int y, int unitClass, int speed = 20) {
        UnitRec& u = PlaceMover(unit, x, y, 1, unitClass, speed);
        u.formation = 0;
        u.vision = 30;
        u.aiUnit = -1;
        return u;
    }
    UnitRec& Enemy(int unit, int x, int y, int unitClass, int men = 5) {
        UnitRec& u = PlaceMover(unit, x, y, 0, unitClass);
        u.formation = 1;
        u.men = static_cast<uint8_t>(men);
        u.vision = 30;
        return u;
    }
    // A unit of the computer's at (10, 10) with a weapon of the class, range 10, and 20 rounds.
    UnitRec& Armed(int unit, int unitClass, uint8_t weaponClass) {
        WeaponRec& w = gWeaponCache[CHARGE_WEAPON];
        w.inUse = 1;
        w.weaponClass = weaponClass;
        w.range = 10;
        UnitRec& u = Own(unit, 10, 10, unitClass);
        u.weapon[0] = CHARGE_WEAPON;
        u.slotPresent[0] = 1;
        u.ammo[0][AMMO_HE] = 20;
        u.rateOfFire = 6;
        return u;
    }
    // A radio-linked charge of the computer's side.
    UnitRec& Charge(int unit, int x, int y) {
        WeaponRec& w = gWeaponCache[CHARGE_WEAPON];
        w.inUse = 1;
        w.weaponClass = WEAPON_CLASS_EXPLOSIVES;
        w.warhead = 10;
        w.kill[AMMO_HE] = 20;
        UnitRec& c = Own(unit, x, y, DEMOLITION, 0);
        c.weapon[0] = CHARGE_WEAPON;
        c.slotPresent[0] = 1;
        c.ammo[0][AMMO_HE] = 1;
        c.radio = 1;
        c.chqLink = 1;
        return c;
    }
};

} // namespace

TEST_F(ComputerTurnRules, TheTriggerChanceCountsTheMenOfEnemiesWithinOneHex) {
    struct Case {
        const char* what;
        int unitClass, men, x, status;
        bool hidden, own;
        int chance;
    };
    const Case cases[] = {
        {"no enemy near", RIFLES, 5, 13, UNIT_STATUS_READY, false, false, 0},
        {"soft: 30, its men and three times again", RIFLES, 5, 11, UNIT_STATUS_READY, false, false,
         50},
        {"on the charge's own hex", RIFLES, 5, 10, UNIT_STATUS_READY, false, false, 50},
        {"hard: 30 and its men", MEDIUM_TANK, 4, 11, UNIT_STATUS_READY, false, false, 34},
        {"an engineer: 90 at most", ENGINEER, 5, 11, UNIT_STATUS_READY, false, false, 90},
        {"retreating still counts", RIFLES, 5, 11, UNIT_STATUS_RETREATING, false, false, 50},
        {"routed does not", RIFLES, 5, 11, UNIT_STATUS_ROUTED, false, false, 0},
        {"hidden does not", RIFLES, 5, 11, UNIT_STATUS_READY, true, false, 0},
        {"a unit of the charge's side does not", RIFLES, 5, 11, UNIT_STATUS_READY, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Charge(0, 10, 10);
        UnitRec& e = Enemy(1, c.x, 10, c.unitClass, c.men);
        e.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] = c.unitClass == MEDIUM_TANK ? 40 : 0;
        e.status = static_cast<uint8_t>(c.status);
        gLoc[1].hidden = c.hidden ? 1 : 0;
        if (c.own) gLoc[1].side = e.side = 1;
        EXPECT_EQ(GetDemolitionTriggerChance(0), c.chance);
    }
    // Two squads of ten: 70 after the first, 110 after the second, held to 90.
    Fresh();
    Charge(0, 10, 10);
    Enemy(1, 11, 10, RIFLES, 10);
    Enemy(2, 9, 10, RIFLES, 10);
    EXPECT_EQ(GetDemolitionTriggerChance(0), 90);
}

TEST_F(ComputerTurnRules, ALinkedChargeGoesOffOnlyWithContactFromTurnOneOnAComputerSide) {
    struct Case {
        const char* what;
        int turn, control, side, enemyX;
        bool contact;
        bool fires;
    };
    const Case cases[] = {
        {"an engineer beside it", 2, CONTROL_BOTH_COMPUTER, 1, 11, true, true},
        {"called on the enemy's computer turn too", 2, CONTROL_P1_COMPUTER, 0, 11, true, true},
        {"no radio contact", 2, CONTROL_BOTH_COMPUTER, 1, 11, false, false},
        {"turn 0", 0, CONTROL_BOTH_COMPUTER, 1, 11, true, false},
        {"a side played by a person", 2, CONTROL_P2_COMPUTER, 0, 11, true, false},
        {"the engineer two hexes off", 2, CONTROL_BOTH_COMPUTER, 1, 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fired = 0;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Fresh();
            gControlMode = static_cast<uint8_t>(c.control);
            gScenario.turn = static_cast<uint8_t>(c.turn);
            Charge(0, 10, 10).chqLink = c.contact ? 1 : 0;
            Enemy(1, c.enemyX, 10, ENGINEER);
            SeedRandom(seed);
            TriggerLinkedDemolitions(c.side);
            fired += gLoc[0].x < 0;
        }
        if (c.fires)
            EXPECT_GE(fired, 7) << "a chance of 90 in 100";
        else
            EXPECT_EQ(fired, 0);
    }
}

TEST_F(ComputerTurnRules, AShakenUnitLooksRoundAndTakesTheNearestEnemyItSees) {
    struct Case {
        const char* what;
        int suppression, control;
        bool hasTarget;
        int target, facing;
    };
    // The roll below the suppression is r(105), below the experience r(125): 104 and 200 pass
    // all but one draw in 105.
    const Case cases[] = {
        {"looks round and keeps facing its last direction", 104, CONTROL_BOTH_COMPUTER, false, 2,
         5},
        {"not shaken: nothing", 0, CONTROL_BOTH_COMPUTER, false, -1, 1},
        {"keeps its target and its facing", 104, CONTROL_BOTH_COMPUTER, true, 3, 1},
        {"a side played by a person: nothing", 104, CONTROL_P1_COMPUTER, false, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gControlMode = static_cast<uint8_t>(c.control);
        UnitRec& u = Own(0, 10, 10, RIFLES);
        u.suppression = static_cast<uint8_t>(c.suppression);
        u.experience = 200;
        gLoc[0].hullFacing = gLoc[0].turretFacing = 1;
        Enemy(2, 12, 10, MEDIUM_TANK);
        Enemy(3, 16, 10, MEDIUM_TANK);
        if (c.hasTarget) u.target = 3;
        SeedRandom(3);
        ScanForNearbyEnemies(1);
        EXPECT_EQ(+u.target, c.target);
        EXPECT_EQ(+gLoc[0].hullFacing, c.facing);
        EXPECT_EQ(+gLoc[0].turretFacing, c.facing);
    }
}

TEST_F(ComputerTurnRules, TheContactTableByClassTargetAndDistances) {
    struct Case {
        int unitClass;
        bool target;
        int N, D, V;
        bool contact;
    };
    const Case cases[] = {
        {MG, true, 50, 50, 0, true},
        {MG, false, 1, 222, 1, false},
        {MEDIUM_TANK, true, 11, 11, 1, true},
        {MEDIUM_TANK, true, 12, 12, 1, false},
        {MEDIUM_TANK, false, 2, 222, 1, false},
        {UTILITY, true, 23, 23, 1, true},
        {UTILITY, true, 24, 24, 1, false},
        {SP_FLAK, true, 19, 19, 1, true},
        {SP_FLAK, true, 20, 20, 1, false},
        {ATTACK_HELICOPTER, false, 2, 222, 0, true},
        {ATTACK_HELICOPTER, false, 3, 222, 0, false},
        {HELICOPTER, true, 6, 14, 1, true},
        {HELICOPTER, true, 5, 14, 1, false},
        {HELICOPTER, true, 6, 15, 1, false},
        {HELICOPTER, true, 6, 14, 0, false},
        {RIFLES, true, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "class " << c.unitClass << " N " << c.N << " D " << c.D << " V " << c.V);
        Fresh();
        Enemy(0, 1, 1, RIFLES);
        Enemy(6, 2, 2, RIFLES);
        UnitRec& u = Own(5, 10, 10, c.unitClass);
        u.target = c.target ? 6 : -1;
        EXPECT_EQ(InContact(5, c.N, c.D, c.V), c.contact);
    }
    // A surface-to-air vehicle counts a target above unit 0 only.
    Fresh();
    Enemy(0, 1, 1, RIFLES);
    Enemy(6, 2, 2, RIFLES);
    UnitRec& sam = Own(5, 10, 10, SP_SAM);
    sam.target = 0;
    EXPECT_FALSE(InContact(5, 5, 5, 1));
    sam.target = 6;
    EXPECT_TRUE(InContact(5, 5, 5, 1));
}

TEST_F(ComputerTurnRules, AnAttackHelicopterPopsUpInTheTurnFromTurnTwo) {
    struct Case {
        const char* what;
        int turn, suppression, enemyX;
        bool popUps;
    };
    const Case cases[] = {
        {"turn 2, the enemy 8 hexes off", 2, 0, 2, true},
        {"turn 1", 1, 0, 2, false},
        {"suppressed", 2, 2, 2, false},
        {"the enemy 2 hexes off", 2, 0, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int popped = 0;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            Fresh();
            gScenario.turn = static_cast<uint8_t>(c.turn);
            UnitRec& h = Own(0, 10, 10, ATTACK_HELICOPTER);
            h.heliAltitude = HELI_LOW;
            h.suppression = static_cast<uint8_t>(c.suppression);
            Enemy(1, c.enemyX, 10, RIFLES);
            gPrinted.clear();
            SeedRandom(seed);
            RunComputerTurn(1);
            popped += Printed("performs a pop-up");
        }
        if (c.popUps)
            EXPECT_GT(popped, 0) << "a roll of 5 or 6 on a die";
        else
            EXPECT_EQ(popped, 0);
    }
}

TEST_F(ComputerTurnRules, AFewArmouredPlatoonsHoldOneBackNowAndThen) {
    // Three armoured platoons: at most one, each with a chance of 10 in 100, after the stop rolls.
    int sides = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Fresh(40, 30);
        gScenario.turnLimit = 30;
        for (int f = 0; f < 3; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = 1;
            gForm[f].commandLevel = 0;
            for (int k = 0; k < 2; ++k)
                Own(2 * f + k, 30, 5 + 5 * f + k, MEDIUM_TANK).formation = static_cast<int16_t>(f);
        }
        SeedRandom(seed);
        DelayArmourFormations(1);
        int delayed = 0;
        for (int f = 0; f < 3; ++f) {
            const UnitRec& a = gUnit[2 * f];
            const UnitRec& b = gUnit[2 * f + 1];
            EXPECT_EQ(a.reinfTurn, b.reinfTurn) << "the whole platoon waits";
            if (a.reinfTurn == 0) continue;
            ++delayed;
            EXPECT_EQ(+a.arrivalX, gMaxX - 2);
            EXPECT_EQ(+a.arrivalChance, 100);
            EXPECT_GE(+a.reinfTurn, 3);
            EXPECT_LE(+a.reinfTurn, gScenario.turnLimit - 10);
        }
        EXPECT_LE(delayed, 1);
        sides += delayed;
    }
    EXPECT_GT(sides, 0);
}

TEST_F(ComputerTurnRules, HoldRulesOfSupportSquadsSelfPropelledGunsAndEngineers) {
    struct Case {
        int unitClass;
        bool hidden;
        int pass, N, moved, mission;
        bool dragon, holds;
    };
    constexpr int A = MISSION_ASSAULT, ADV = MISSION_ADVANCE;
    const Case cases[] = {
        // Support squads near the enemy.
        {73, false, 5, 3, 0, A, false, true},
        {73, false, 5, 4, 0, A, false, false},
        // Self-propelled artillery in the open: still while it has moved fewer than r(3) + 3.
        {21, false, 5, 21, 0, A, false, true},
        {21, false, 5, 20, 0, A, false, false},
        {21, false, 5, 30, 5, A, false, false},
        {21, true, 5, 5, 5, A, false, true},
        // Self-propelled mortars, the light one by pass, hidden or not.
        {38, false, 7, 21, 0, A, false, true},
        {38, false, 6, 21, 0, A, false, false},
        {133, true, 5, 21, 0, A, false, true},
        {133, true, 4, 21, 0, A, false, false},
        {133, false, 7, 5, 0, A, false, true},
        {133, false, 6, 5, 0, A, false, false},
        // The self-propelled SAM after pass 4, the airborne light tank near the enemy.
        {SP_SAM, false, 5, 30, 0, A, false, true},
        {SP_SAM, false, 4, 30, 0, A, false, false},
        {175, false, 5, 4, 0, A, false, true},
        {175, false, 5, 5, 0, A, false, false},
        // An engineer on dragon's teeth in an assault.
        {ENGINEER, false, 5, 30, 0, A, true, true},
        {ENGINEER, false, 5, 30, 0, ADV, true, false},
        {ENGINEER, false, 5, 30, 0, A, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.unitClass << " pass " << c.pass << " N "
                                        << c.N << (c.hidden ? " hidden" : ""));
        Fresh();
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        UnitRec& u = Armed(0, c.unitClass, WEAPON_CLASS_SMALL_ARMS);
        u.hexesMoved = static_cast<uint8_t>(c.moved);
        gLoc[0].hidden = c.hidden ? 1 : 0;
        gHexOccupancy[HexIndex(10, 10)] = 2; // not a gun alone in its hex
        SetHexPlane(gDragon, 10, 10, c.dragon ? 1 : 0);
        EXPECT_EQ(MainPassHolds(0, c.pass, c.N, 0), c.holds);
    }
}

TEST_F(ComputerTurnRules, OpeningFireTakesAFartherHelicopterItsWeaponsReachButNotAFartherTank) {
    struct Case {
        const char* what;
        int enemyClass;
        bool closing;
        int target;
    };
    // A hit chance of 2 in 100: the helicopter is taken as the target but not fired at.
    const Case cases[] = {
        {"a helicopter six hexes off", HELICOPTER, false, 1},
        {"a tank six hexes off", MEDIUM_TANK, false, -1},
        {"a helicopter in the closing passes", HELICOPTER, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        UnitRec& u = Armed(0, SP_FLAK, WEAPON_CLASS_AAA);
        UnitRec& e = Enemy(1, 16, 10, c.enemyClass);
        if (e.airborne) e.heliAltitude = HELI_LOW;
        gLoc[1].hidden = 0;
        RunFirePasses(c.closing);
        EXPECT_EQ(+u.target, c.target);
        EXPECT_EQ(+u.shotsThisTurn, 0);
    }
}

// The fire loop: a hidden unit gives up a poor shot (its score below 30) and with it its target; in
// the open it fires at the same enemy.
TEST_F(ComputerTurnRules, AHiddenUnitKeepsItsCoverForAPoorShot) {
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "in the open");
        Fresh();
        gPref[PREF_HIT0] = gPref[PREF_HIT0 + 1] = 100;
        UnitRec& u = Armed(0, RIFLES, WEAPON_CLASS_SMALL_ARMS);
        u.speed = 0;
        u.leavesWreck = 1; // crewed: rifles 3 hexes off score 5
        gLoc[0].hidden = hidden;
        Enemy(1, 13, 10, RIFLES);
        gLosList[0][1] = 1;
        SeedRandom(3);
        RunComputerTurn(1);
        if (hidden) {
            EXPECT_EQ(+gUnit[0].target, -1);
            EXPECT_EQ(+gUnit[0].hasFired, 0);
        } else {
            EXPECT_EQ(+gUnit[0].target, 1);
            EXPECT_NE(+gUnit[0].hasFired, 0);
        }
    }
}

// Reaction turns on turn 1 by mission: attackers free, defenders held until released, a delaying
// formation held, or on a roll above 70 of 99 until three quarters of the battle (any delay
// above 7.5 % of it becomes that); a formation that never reacts (98) keeps its turn.
TEST_F(ComputerTurnRules, ReactionTurnsOnTurnOneFollowTheMission) {
    struct Case {
        int mission, limit;
        std::set<int> turns;
    };
    const Case cases[] = {{MISSION_ASSAULT, 20, {0}},
                          {MISSION_ADVANCE, 20, {0}},
                          {MISSION_DEFEND, 20, {REACTION_TURN_AI}},
                          {MISSION_DELAY, 20, {REACTION_TURN_AI, 15}},
                          {MISSION_DELAY, 0, {REACTION_TURN_AI, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << ", limit " << c.limit);
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Fresh();
            gScenario.mission[1] = static_cast<uint8_t>(c.mission);
            gScenario.turnLimit = static_cast<uint8_t>(c.limit);
            gForm[0].reactionTurn = 0;
            gForm[1].inUse = 1;
            gForm[1].side = 1;
            gForm[1].reactionTurn = REACTION_TURN_NEVER;
            SeedRandom(seed * 7919);
            SetUpReactionTurns(1);
            seen.insert(gForm[0].reactionTurn);
            EXPECT_EQ(+gForm[1].reactionTurn, REACTION_TURN_NEVER);
        }
        EXPECT_EQ(seen, c.turns);
    }
}

namespace {

// A seed whose next draws of RandomBelow (100) pass the tests in order (tests that need no draw
// are left out).
template <typename... Tests> uint32_t SeedWhereDraws(Tests... tests) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        if ((tests(RandomBelow(100)) && ...)) return seed;
    }
    ADD_FAILURE() << "no seed draws so";
    return 1;
}

} // namespace

// The base release chance from the share of the victory values the side does not hold (r), at
// the limits of each rule: a third to a half after the first third of the battle mostly stays
// (15 on a roll above 90); above a half a roll below 5 gives 33 in the first half and 33 or 100
// after; 75 to 89 with a roll below 25 gives 50 or, in the second half, 100; 90 and more halve;
// every other share gives 0.
TEST_F(ComputerTurnRules, TheReleaseChanceFollowsTheShareOfVictoryValuesNotHeld) {
    const auto above90 = [](int d) { return d > 90; };
    const auto upTo90 = [](int d) { return d <= 90; };
    const auto below5 = [](int d) { return d < 5; };
    const auto from5 = [](int d) { return d >= 5; };
    const auto below25 = [](int d) { return d < 25; };
    const auto from25 = [](int d) { return d >= 25; };
    const auto above50 = [](int d) { return d > 50; };
    const auto upTo50 = [](int d) { return d <= 50; };
    struct Case {
        int r, turn;
        uint32_t seed;
        int expected;
    };
    const Case cases[] = {
        {33, 10, SeedWhereDraws(above90), 15},
        {33, 10, SeedWhereDraws(upTo90), 33},
        {50, 10, SeedWhereDraws(above90), 15},
        {32, 10, SeedWhereDraws(below5), 0},
        {33, 9, SeedWhereDraws(below5), 0},
        {51, 10, SeedWhereDraws(above90), 0},
        {51, 10, SeedWhereDraws(below5), 33},
        {60, 15, SeedWhereDraws(below5), 33},
        {60, 16, SeedWhereDraws(below5, above50), 33},
        {60, 16, SeedWhereDraws(below5, upTo50), 100},
        {75, 15, SeedWhereDraws(from5, below25), 50},
        {75, 16, SeedWhereDraws(from5, below25), 100},
        {89, 15, SeedWhereDraws(from5, below25), 50},
        {80, 15, SeedWhereDraws(from5, from25), 0},
        {74, 15, SeedWhereDraws(from5, below25), 0},
        {90, 15, SeedWhereDraws(from5), 45},
        {100, 15, SeedWhereDraws(from5), 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", turn " << c.turn);
        Fresh();
        gScenario.turnLimit = 30;
        gScenario.turn = static_cast<int16_t>(c.turn);
        // Hex 0 is the enemy's, hex 1 the side's: r = 100 x hex 0's value / both values.
        gScenario.vhValue[0] = static_cast<uint8_t>(c.r);
        gScenario.vhOwner[0] = 0;
        gScenario.vhValue[1] = static_cast<uint8_t>(100 - c.r);
        gScenario.vhOwner[1] = 1;
        SeedRandom(c.seed);
        EXPECT_EQ(ComputeReleaseChance(1), c.expected);
    }
}

// Scouts release their formation at once; every unit of a held formation rolls against the
// chance, one held for the computer (99) only until three quarters of the battle, then with a
// further roll below 110 - 99; a formation held for good (98) stays.
TEST_F(ComputerTurnRules, TheReleaseLoopFreesHeldFormationsByTheirUnitsRolls) {
    constexpr int ARMOURED_CAR = 11;
    ASSERT_EQ(gUnitClassCategory[ARMOURED_CAR], UNIT_CATEGORY_ARMOUR);
    const auto any = [](int) { return true; };
    const auto below11 = [](int d) { return d < 11; };
    const auto from11 = [](int d) { return d >= 11; };
    struct Case {
        const char* what;
        int unitClass, held, turn, chance;
        uint32_t seed;
        int expected;
    };
    const Case cases[] = {
        {"rifles, chance 100, turn 22", RIFLES, REACTION_TURN_AI, 22, 100, 1, 0},
        {"rifles, chance 100, turn 23, roll below 11", RIFLES, REACTION_TURN_AI, 23, 100,
         SeedWhereDraws(any, below11), 0},
        {"rifles, chance 100, turn 23, roll 11", RIFLES, REACTION_TURN_AI, 23, 100,
         SeedWhereDraws(any, from11), REACTION_TURN_AI},
        {"rifles, chance 0", RIFLES, 20, 5, 0, 1, 20},
        {"rifles held until turn 20, chance 100", RIFLES, 20, 5, 100, 1, 0},
        {"rifles held for good", RIFLES, REACTION_TURN_NEVER, 5, 100, 1, REACTION_TURN_NEVER},
        {"an armoured car, chance 0", ARMOURED_CAR, REACTION_TURN_AI, 14, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gScenario.turnLimit = 30;
        gScenario.turn = static_cast<int16_t>(c.turn);
        gForm[0].reactionTurn = static_cast<uint8_t>(c.held);
        Own(0, 10, 10, c.unitClass);
        SeedRandom(c.seed);
        RunReleaseLoop(1, c.chance);
        EXPECT_EQ(+gForm[0].reactionTurn, c.expected);
    }
}

// An armoured scout released at once still makes the armour's rolls of the early turns: one
// roll of 100, and above 50 a roll of 99 for the scouting classes.
TEST_F(ComputerTurnRules, AnArmouredScoutReleasedAtOnceStillRollsForTheArmour) {
    constexpr int ARMOURED_CAR = 11;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Fresh();
        gScenario.turnLimit = 30;
        gScenario.turn = 2;
        gForm[0].reactionTurn = REACTION_TURN_AI;
        Own(0, 10, 10, ARMOURED_CAR);
        SeedRandom(seed);
        if (RandomBelow(100) > 50) RandomBelow(99);
        const uint64_t after = gRandomState;
        SeedRandom(seed);
        RunReleaseLoop(1, 0);
        EXPECT_EQ(+gForm[0].reactionTurn, 0);
        EXPECT_EQ(gRandomState, after);
    }
}

// Late in the battle an attacker's unit that has fired moves on, a delaying or defending side's
// stays; an AA truck holds on the turns whose parity is not its index's.
TEST_F(ComputerTurnRules, LateInTheBattleAHolderByMissionAndTheAaTrucksAlternateTurns) {
    constexpr int AA_TRUCK = 181;
    struct Case {
        const char* what;
        int mission, unitClass, turn, shots;
        bool holds;
    };
    const Case cases[] = {
        {"an assault's rifles that fired", MISSION_ASSAULT, RIFLES, 15, 1, false},
        {"an advance's rifles that fired", MISSION_ADVANCE, RIFLES, 15, 1, false},
        {"a delaying side's rifles that fired", MISSION_DELAY, RIFLES, 15, 1, true},
        {"a defender's rifles that fired", MISSION_DEFEND, RIFLES, 15, 1, true},
        {"an AA truck of an even index on an odd turn", MISSION_ASSAULT, AA_TRUCK, 15, 0, true},
        {"an AA truck of an even index on an even turn", MISSION_ASSAULT, AA_TRUCK, 16, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        UnitRec& u = Own(0, 10, 10, c.unitClass);
        u.shotsThisTurn = static_cast<uint8_t>(c.shots);
        EXPECT_EQ(MainPassHolds(0, 7, 50, 0), c.holds);
    }
}

// In the opening fire a ready infantry unit next to armour assaults it; one a hex farther off
// fires instead.
TEST_F(ComputerTurnRules, OpeningFireSendsReadyInfantryNextToArmourIntoCloseAssault) {
    struct Case {
        const char* what;
        int distance, status;
        bool assaults;
    };
    const Case cases[] = {
        {"ready, next to the tank", 1, UNIT_STATUS_READY, true},
        {"ready, two hexes off", 2, UNIT_STATUS_READY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        UnitRec& u = Armed(0, RIFLES, WEAPON_CLASS_SMALL_ARMS);
        u.status = static_cast<uint8_t>(c.status);
        Enemy(1, 10 + c.distance, 10, MEDIUM_TANK);
        gLoc[1].hidden = 0;
        SeedRandom(5);
        RunFirePasses(false);
        EXPECT_EQ(gUnit[0].movePointsUsed >= 2, c.assaults) << +gUnit[0].movePointsUsed;
    }
}
