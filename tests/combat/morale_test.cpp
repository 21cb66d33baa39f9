// Morale: the status thresholds against morale, the floor and cap of suppression, the morale and
// aircraft exceptions, rally fatigue and the take-cover order.
#include "battle/update_morale_state.h"

#include "gamedata/unit_classes.h"
#include "tests/combat/fire_fixture.h"
#include "tests/fixtures/random_draws.h"

namespace {

using Morale = FireTest;

// Each row pairs the first and the last suppression of one status, so a limit shifted by one
// fails. At morale 70 the unit is Ready up to (70 + 5) / 10 = 7 in whole numbers, Pinned from 8 to
// 22, Retreating from 23 to 35 and Routed from 36.
TEST_F(Morale, StatusThresholdsAtMorale70) {
    struct Case {
        int suppression;
        uint8_t status;
    } cases[] = {{0, UNIT_STATUS_READY},       {7, UNIT_STATUS_READY},
                 {8, UNIT_STATUS_PINNED},      {22, UNIT_STATUS_PINNED},
                 {23, UNIT_STATUS_RETREATING}, {35, UNIT_STATUS_RETREATING},
                 {36, UNIT_STATUS_ROUTED},     {99, UNIT_STATUS_ROUTED}};
    for (const Case& c : cases)
        EXPECT_EQ(MoraleStatusFor(c.suppression, 70), c.status) << c.suppression;
    // Morale 74: pinned above (74 + 5) / 10 = 7, retreating above 23, routed above 37.
    EXPECT_EQ(MoraleStatusFor(7, 74), UNIT_STATUS_READY);
    EXPECT_EQ(MoraleStatusFor(8, 74), UNIT_STATUS_PINNED);
    EXPECT_EQ(MoraleStatusFor(24, 74), UNIT_STATUS_RETREATING);
    // Better morale moves the limit up: 37 still retreats here, while at morale 70 a unit is
    // routed from 36 on.
    EXPECT_EQ(MoraleStatusFor(37, 74), UNIT_STATUS_RETREATING);
    EXPECT_EQ(MoraleStatusFor(38, 74), UNIT_STATUS_ROUTED);
}

// Good morale halves a delta from 2 up on a draw of 300 below the morale; a pinned unit's delta
// of 2 or 3 is halved again on a draw of 100 at most the morale.
TEST_F(Morale, TheSofteningDrawsAtTheirLimits) {
    using Draws = bool (*)();
    // Draws is a condition on the generator's next numbers, written in the order in which
    // UpdateMoraleState asks for them. The && matters: the second number is drawn only once the
    // first has passed, just as in the code under test.
    const struct Case {
        int delta, status;
        Draws draws;
        // From 10, a delta of 2 ends at 11 on a draw of 69 and at 12 on 70, as 70 is not below the
        // morale. For the pinned unit the first draw spares the delta of 3; a 70 then halves it to
        // 1, rounded down, giving 11, and a 71 leaves 13.
        int suppression;
    } cases[] = {
        {2, UNIT_STATUS_READY, [] { return RandomBelow(300) == 69; }, 11},
        {2, UNIT_STATUS_READY, [] { return RandomBelow(300) == 70; }, 12},
        {3, UNIT_STATUS_PINNED, [] { return RandomBelow(300) >= 70 && RandomBelow(100) == 70; },
         11},
        {3, UNIT_STATUS_PINNED, [] { return RandomBelow(300) >= 70 && RandomBelow(100) == 71; },
         13},
    };
    for (const auto& c : cases) {
        UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
        u.morale = 70;
        u.suppression = 10;
        // Set by hand, because the softening goes by the status held before the update.
        // Suppression 10 at morale 70 would otherwise mean Pinned in every row.
        u.status = (uint8_t)c.status;
        // A result of 0 means that no seed gives these draws. UpdateMoraleState follows with no
        // other draw between, as it must meet exactly the numbers the condition described.
        ASSERT_NE(SeedWhoseDraws(c.draws), 0u);
        UpdateMoraleState(0, (int16_t)c.delta);
        EXPECT_EQ(u.suppression, c.suppression) << c.delta << " " << c.status;
    }
}

TEST_F(Morale, DeltaOneIsNeverHalvedAndPins) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    // Many seeds, so that the result cannot hang on one lucky draw. Halving 1 in whole numbers
    // would give 0 and leave the unit Ready at 7.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        SeedRandom(seed);
        u.suppression = 7;
        u.status = UNIT_STATUS_READY;
        UpdateMoraleState(0, 1);
        EXPECT_EQ(u.suppression, 8);
        EXPECT_EQ(u.status, UNIT_STATUS_PINNED);
    }
}

// The steps share unit 0 and run on from each other: the suppression of 99 left by the cap is what
// the step with the morale rules off starts from.
TEST_F(Morale, FloorCapAndExceptions) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.suppression = 5;
    UpdateMoraleState(0, -40);
    EXPECT_EQ(u.suppression, 1); // a suppressed unit never drops to 0
    // The floor of 1 is only for a unit that already had suppression; from 0 a negative delta
    // leaves 0.
    u.suppression = 0;
    UpdateMoraleState(0, -3);
    EXPECT_EQ(u.suppression, 0);
    // Over the cap whatever the softening draws: 98 + 99 = 197, and with the delta halved 98 + 49
    // = 147. No seed is needed.
    u.suppression = 98;
    UpdateMoraleState(0, 99);
    EXPECT_EQ(u.suppression, 99);
    EXPECT_EQ(u.status, UNIT_STATUS_ROUTED);
    // Morale rules off: every unit stays Ready.
    gPref[PREF_MORALE] = 0;
    // The unit is still at 99 and Routed from the step above, so this shows that the status is
    // reset in spite of heavy suppression.
    UpdateMoraleState(0, 1);
    EXPECT_EQ(u.status, UNIT_STATUS_READY);
    // Put back so that the exceptions below are tested with the morale rules on; otherwise a Ready
    // plane would prove nothing.
    gPref[PREF_MORALE] = 1;
    // An aircraft keeps 0 or 1 and its status; a demolition and a destroyed unit are not touched.
    UnitRec& plane = PlaceFireUnit(1, 6, 6, 0, 44);
    UpdateMoraleState(1, 50);
    EXPECT_EQ(plane.suppression, 0);
    // Above the aircraft's limit at the start, so the update must bring 30 down to 1 and not
    // merely refuse to add.
    plane.suppression = 30;
    UpdateMoraleState(1, 50);
    EXPECT_EQ(plane.suppression, 1);
    EXPECT_EQ(plane.status, UNIT_STATUS_READY);
    UnitRec& charge = PlaceFireUnit(2, 7, 7, 0, UNIT_CLASS_DEMOLITION);
    UpdateMoraleState(2, 50);
    EXPECT_EQ(charge.suppression, 0);
    u.status = UNIT_STATUS_DESTROYED;
    u.suppression = 3;
    UpdateMoraleState(0, 50);
    EXPECT_EQ(u.suppression, 3);
    // A number that names no unit must be turned away before gUnit is indexed.
    UpdateMoraleState(-1, 5); // no unit
    UpdateMoraleState(1000, 5);
}

// At morale 100 a draw of 300 is below the morale one time in three, so of 300 tries about 100 end
// at 25 and the rest at 50.
TEST_F(Morale, HighMoraleHalvesSomeLargeDeltas) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.morale = 100;
    int halved = 0;
    for (int i = 0; i < 300; ++i) {
        u.suppression = 0;
        u.status = UNIT_STATUS_READY;
        UpdateMoraleState(0, 50);
        if (u.suppression == 25) {
            ++halved;
        } else {
            EXPECT_EQ(u.suppression, 50);
        }
    }
    // The count spreads by about 8 around 100, so limits 40 away on each side leave wide room for
    // chance while still telling a third from a half.
    EXPECT_GT(halved, 60); // one time in three
    EXPECT_LT(halved, 140);
    // A Pinned unit of morale 100 hit by 3 gains only 1.
    for (int i = 0; i < 20; ++i) {
        u.suppression = 12;
        u.status = UNIT_STATUS_PINNED;
        // Certain without a seed: either the first draw halves 3 to 1, or the second does, since a
        // draw of 100 gives at most 99 and so never exceeds morale 100.
        UpdateMoraleState(0, 3);
        EXPECT_EQ(u.suppression, 13);
    }
}

TEST_F(Morale, CheckMoraleAfterHitOnlyTouchesReadyUnits) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.status = UNIT_STATUS_PINNED;
    u.suppression = 10;
    CheckMoraleAfterHit(0, 1);
    EXPECT_EQ(u.suppression, 10);
    u.status = UNIT_STATUS_READY;
    u.suppression = 0;
    CheckMoraleAfterHit(0, 1);
    EXPECT_EQ(u.suppression, 1);
    // The unit was left Ready, so a reinfTurn other than 0 is what keeps this third call from
    // touching it.
    u.reinfTurn = 3;
    CheckMoraleAfterHit(0, 1);
    EXPECT_EQ(u.suppression, 1);
}

// The chance is what remains of the leader's rally, so it shrinks as he is used: 10, 8, 6 and so
// on. Five successes reach 10 and one failure uses up the rest at once, so the loop ends long
// before its bound of 50.
TEST_F(Morale, RallyFatigue) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.leader = 0;
    gLeader[0].rally = 10;
    gPref[PREF_ROUT0] = 100;
    gControlMode = CONTROL_BOTH_COMPUTER;
    // Chance 10 - 0: keep trying until one fails; successes cost 2 each, a failure uses it up.
    for (int i = 0; i < 50 && gLeader[0].rallyUsed < gLeader[0].rally; ++i) {
        // Set back before each try, so that a success always shows as 40 halved to 20.
        u.suppression = 40;
        const uint8_t before = gLeader[0].rallyUsed;
        TryRally(0, 0);
        if (gLeader[0].rallyUsed == before + 2) {
            EXPECT_EQ(u.suppression, 20);
        }
    }
    EXPECT_EQ(gLeader[0].rallyUsed, gLeader[0].rally);
    u.suppression = 40;
    EXPECT_FALSE(TryRally(0, 0)); // no chance left this turn
    EXPECT_EQ(u.suppression, 40);
}

// Taking cover costs 2 points. With speed 3 and 2 used, one is left and the order is refused
// whole; with none used it goes through.
TEST_F(Morale, TakeCoverNeedsMovementPoints) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.speed = 3;
    u.movePointsUsed = 2;
    u.target = 1;
    OrderTakeCover(0, 0);
    // The unary plus hands the macro a promoted copy of the value instead of the field itself.
    EXPECT_EQ(+u.target, 1); // insufficient MP: nothing changes
    EXPECT_EQ(u.movePointsUsed, 2);
    u.movePointsUsed = 0;
    // Unit 1 aims at unit 0 and is ranged in on it, so that the last two checks can show the aim
    // lost when the unit hides.
    PlaceFireUnit(1, 8, 5, 1, 1).target = 0;
    gUnit[1].rangingShots = 3;
    OrderTakeCover(0, 0);
    EXPECT_EQ(+u.target, -1);
    EXPECT_EQ(u.movePointsUsed, 2);
    // Two points left are spent; the standing orders go.
    u.speed = 3;
    u.movePointsUsed = 1;
    // Something other than 0, so that the clearing of the mission can be seen.
    u.missionX = u.missionY = 7;
    ResetAfterTakeCover(0, 0);
    EXPECT_EQ(u.movePointsUsed, 3);
    EXPECT_EQ(u.missionX, 0);
    EXPECT_EQ(u.missionY, 0);
    // The second argument says whether the unit got hidden: with 1 the hex record is marked and
    // the enemy's target and ranging shots go.
    ResetAfterTakeCover(0, 1);
    EXPECT_EQ(u.movePointsUsed, 3) << "one point left is not spent";
    EXPECT_EQ(gLoc[0].hidden, 1);
    EXPECT_EQ(+gUnit[1].target, -1);
    EXPECT_EQ(gUnit[1].rangingShots, 0);
}

// A rally at its limits: unit 0 at (5, 5) with suppression 40 and its own leader 0; its
// formation's leader rides headquarters unit 1 at (8, 5) and the higher headquarters unit 2 at
// (6, 5) carries leader 2. Every leader has rally 10; the side's rally effectiveness is 100. A case
// names the draws of its seed and which leaders end with which fatigue.
TEST_F(Morale, ARallyTakesItsLeadersInTurnAtTheirLimits) {
    using Draws = bool (*)();
    // The fields without a default come first and the rest describe an undamaged, pinned unit in
    // contact. Rows are filled by position, so one that changes a late field must repeat those
    // before it, and a new field belongs at the end.
    const struct Case {
        const char* what;
        // One draw of 100 for each leader who tries, and it must be below his chance: with 10, a 9
        // succeeds and a 10 fails. A failure passes the attempt on to the next leader, which is
        // why failing rows name three draws.
        Draws draws;
        int used[3]; // rallyUsed of leaders 0 (own), 1 (formation), 2 (higher headquarters)
        // 20 after a success, 40 when all have failed.
        int suppression;
        // How the chance of 10 shrinks: routed 10 / 2 = 5, retreating 10 x 0.8 = 8, damage 1 gives
        // 10 - 3 = 7, and with only 1 man left 7 x 0.7 = 4.9, cut to 4. Damage 5 would give 10 -
        // 15, which is raised to 1. The unit stands at x 5, so hqX 8, 10 and 11 are 3, 5 and 6
        // hexes away.
        int status = UNIT_STATUS_PINNED, damage = 0, men = 10, chq = CHQ_IN_CONTACT, hqX = 8;
        // rout is a percentage: 50 turns the chance of 10 into 5. formationUsed is taken off the
        // rally: 8 leaves a chance of 2, and 10 leaves none, so that leader makes no draw and the
        // single draw goes to the higher headquarters.
        int hqStatus = UNIT_STATUS_READY, rout = 100, formationUsed = 0;
    } cases[] = {
        {"the formation leader succeeds on 9 of 10",
         [] { return RandomBelow(100) == 9; },
         {0, 2, 0},
         20},
        {"fails on 10, then the others fail on 99",
         [] { return RandomBelow(100) == 10 && RandomBelow(100) == 99 && RandomBelow(100) == 99; },
         {10, 10, 10},
         40},
        {"out of contact the higher headquarters' leader comes first",
         [] { return RandomBelow(100) == 9; },
         {0, 0, 2},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         1},
        {"a headquarters 5 hexes away acts",
         [] { return RandomBelow(100) == 9; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         10},
        {"one 6 hexes away does not",
         [] { return RandomBelow(100) == 9; },
         {0, 0, 2},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         11},
        {"nor a retreating one",
         [] { return RandomBelow(100) == 9; },
         {0, 0, 2},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         8,
         UNIT_STATUS_RETREATING},
        {"a pinned one does",
         [] { return RandomBelow(100) == 9; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         8,
         UNIT_STATUS_PINNED},
        {"a routed unit halves the chance: 4 of 5",
         [] { return RandomBelow(100) == 4; },
         {0, 2, 0},
         20,
         UNIT_STATUS_ROUTED},
        {"and not 5",
         [] { return RandomBelow(100) == 5 && RandomBelow(100) == 99 && RandomBelow(100) == 99; },
         {10, 10, 10},
         40,
         UNIT_STATUS_ROUTED},
        {"a retreating one takes 0.8: 7 of 8",
         [] { return RandomBelow(100) == 7; },
         {0, 2, 0},
         20,
         UNIT_STATUS_RETREATING},
        {"and not 8",
         [] { return RandomBelow(100) == 8 && RandomBelow(100) == 99 && RandomBelow(100) == 99; },
         {10, 10, 10},
         40,
         UNIT_STATUS_RETREATING},
        {"damage 1 takes 3: 6 of 7",
         [] { return RandomBelow(100) == 6; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         1},
        {"and not 7",
         [] { return RandomBelow(100) == 7 && RandomBelow(100) == 99 && RandomBelow(100) == 99; },
         {10, 10, 10},
         40,
         UNIT_STATUS_PINNED,
         1},
        {"damage up to the men takes 0.7 more: 3 of 4",
         [] { return RandomBelow(100) == 3; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         1,
         1},
        {"and not 4",
         [] { return RandomBelow(100) == 4 && RandomBelow(100) == 99 && RandomBelow(100) == 99; },
         {10, 10, 10},
         40,
         UNIT_STATUS_PINNED,
         1,
         1},
        {"the chance is at least 1",
         [] { return RandomBelow(100) == 0; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         5},
        {"rally effectiveness 50 halves it: 4 of 5",
         [] { return RandomBelow(100) == 4; },
         {0, 2, 0},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         8,
         UNIT_STATUS_READY,
         50},
        {"a tired leader has what is left: 1 of 2",
         [] { return RandomBelow(100) == 1; },
         {0, 10, 0},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         8,
         UNIT_STATUS_READY,
         100,
         8},
        {"and a spent one does not try",
         [] { return RandomBelow(100) == 9; },
         {0, 10, 2},
         20,
         UNIT_STATUS_PINNED,
         0,
         10,
         CHQ_IN_CONTACT,
         8,
         UNIT_STATUS_READY,
         100,
         10},
    };
    for (const Case& c : cases) {
        // Units, formations and leaders all change during a rally, so each case starts from empty
        // tables, and the preferences and control mode are set again after the reset.
        ResetGameTables();
        MakeTestMap(30, 30);
        gPref[PREF_ROUT0] = (int16_t)c.rout;
        gPref[PREF_MORALE] = 1;
        gControlMode = CONTROL_BOTH_COMPUTER;
        UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
        PlaceFireUnit(1, c.hqX, 5, 0, 1).status = (uint8_t)c.hqStatus;
        PlaceFireUnit(2, 6, 5, 0, 1);
        u.suppression = 40;
        u.status = (uint8_t)c.status;
        u.damage = (int16_t)c.damage;
        u.men = (uint8_t)c.men;
        u.chqLink = (uint8_t)c.chq;
        u.formation = 0;
        u.leader = 0;
        gUnit[2].leader = 2;
        gForm[0].inUse = 1;
        gForm[0].hqUnit = 1;
        // The formation's leader rides in the headquarters unit itself, so hqX and hqStatus decide
        // whether he can act.
        gForm[0].leaderUnit = 1;
        gForm[0].higherHq = 2;
        // All three have the same rally, so the only thing that tells them apart is the order in
        // which they are asked.
        for (int l = 0; l < 3; ++l) {
            gLeader[l].active = 1;
            gLeader[l].rally = 10;
        }
        gLeader[1].rallyUsed = (uint8_t)c.formationUsed;
        // Found after the whole setup, with nothing that draws before TryRally.
        ASSERT_NE(SeedWhoseDraws(c.draws), 0u) << c.what;
        TryRally(0, 0);
        // All three are checked, so a leader who tried out of turn is caught as well as one who
        // failed to try.
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(gLeader[l].rallyUsed, c.used[l]) << c.what << " " << l;
        // A success halves the suppression, rounded down, before the morale softening's draw.
        EXPECT_EQ(u.suppression, c.suppression) << c.what;
    }
    // A global that outlives the test, put back by hand for those that run after it.
    gControlMode = 0;
}

// Taking cover: chance 15, 30 on cover, 40 on thick cover after a draw above 50; +25 for a sniper
// unless a 1 of 3; halved for the mounted and for the seen pinned; hidden when a draw of 1..200
// is below the chance + experience / 2 (experience 70: 35).
TEST_F(Morale, TakingCoverHidesByTheHexAndTheUnitAtTheLimits) {
    using Draws = bool (*)();
    // Half the experience, 35, is added after any halving. Open ground: 15 + 35 = 50, so 49 hides
    // and 50 does not. A field: 30 + 35 = 65. Trees after a 51: 40 + 35 = 75. A sniper: 15 + 25 +
    // 35 = 75. Mounted or seen and pinned: 15 / 2 = 7 in whole numbers, and 7 + 35 = 42.
    const struct Case {
        const char* what;
        uint32_t flags;
        int unitClass, status;
        // The draw for thick cover or for the sniper comes before the draw of 200, so a condition
        // must name them in that order.
        Draws draws;
        bool hidden;
    } cases[] = {
        {"open ground hides below 50", 0, 1, UNIT_STATUS_READY,
         [] { return RandomOneToN(200) == 49; }, true},
        {"and not on 50", 0, 1, UNIT_STATUS_READY, [] { return RandomOneToN(200) == 50; }, false},
        {"a field hides below 65", HEX_FIELD, 1, UNIT_STATUS_READY,
         [] { return RandomOneToN(200) == 64; }, true},
        {"and not on 65", HEX_FIELD, 1, UNIT_STATUS_READY, [] { return RandomOneToN(200) == 65; },
         false},
        {"trees after a 51 hide below 75", HEX_TREES, 1, UNIT_STATUS_READY,
         [] { return RandomBelow(99) == 51 && RandomOneToN(200) == 74; }, true},
        {"trees after a 50 only below 65", HEX_TREES, 1, UNIT_STATUS_READY,
         [] { return RandomBelow(99) == 50 && RandomOneToN(200) == 65; }, false},
        {"a sniper gains 25 on a 2 of 3", 0, 45, UNIT_STATUS_READY,
         [] { return RandomOneToN(3) == 2 && RandomOneToN(200) == 74; }, true},
        {"and nothing on a 1", 0, 45, UNIT_STATUS_READY,
         [] { return RandomOneToN(3) == 1 && RandomOneToN(200) == 50; }, false},
        {"a mounted unit halves: below 42", 0, 3, UNIT_STATUS_READY,
         [] { return RandomOneToN(200) == 41; }, true},
        {"and not on 42", 0, 3, UNIT_STATUS_READY, [] { return RandomOneToN(200) == 42; }, false},
        {"a seen pinned unit halves too", 0, 1, UNIT_STATUS_PINNED,
         [] { return RandomOneToN(200) == 42; }, false},
    };
    for (const Case& c : cases) {
        ResetGameTables();
        MakeTestMap(30, 30);
        UnitRec& u = PlaceFireUnit(0, 5, 5, 0, c.unitClass);
        // Leaves enough points for the order's cost of 2; with fewer than that left it would do
        // nothing.
        u.speed = 6;
        u.status = (uint8_t)c.status;
        gLoc[0].hidden = 0;
        // Assigned and not added, so the hex has the case's cover and no other.
        gBlock[HexIndex(5, 5)].flags = c.flags;
        ASSERT_NE(SeedWhoseDraws(c.draws), 0u) << c.what;
        OrderTakeCover(0, 0);
        EXPECT_EQ(gLoc[0].hidden != 0, c.hidden) << c.what;
        // The points are paid whether or not the unit manages to hide.
        EXPECT_EQ(u.movePointsUsed, 2) << c.what;
    }
}

} // namespace
