// Morale: the status thresholds against morale, the floor and cap of suppression, the morale and
// aircraft exceptions, rally fatigue and the take-cover order.
#include "battle/update_morale_state.h"

#include "gamedata/unit_classes.h"
#include "tests/combat/fire_fixture.h"

namespace {

using Morale = FireTest;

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
}

TEST_F(Morale, DeltaOneIsNeverHalvedAndPins) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    for (uint32_t seed = 1; seed < 20; ++seed) {
        SeedRandom(seed);
        u.suppression = 7;
        u.status = UNIT_STATUS_READY;
        UpdateMoraleState(0, 1);
        EXPECT_EQ(u.suppression, 8);
        EXPECT_EQ(u.status, UNIT_STATUS_PINNED);
    }
}

TEST_F(Morale, FloorCapAndExceptions) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.suppression = 5;
    UpdateMoraleState(0, -40);
    EXPECT_EQ(u.suppression, 1); // a suppressed unit never drops to 0
    u.suppression = 0;
    UpdateMoraleState(0, -3);
    EXPECT_EQ(u.suppression, 0);
    u.suppression = 98;
    UpdateMoraleState(0, 99);
    EXPECT_EQ(u.suppression, 99);
    EXPECT_EQ(u.status, UNIT_STATUS_ROUTED);
    // Morale rules off: every unit stays Ready.
    gPref[PREF_MORALE] = 0;
    UpdateMoraleState(0, 1);
    EXPECT_EQ(u.status, UNIT_STATUS_READY);
    gPref[PREF_MORALE] = 1;
    // An aircraft keeps 0 or 1 and its status; a demolition and a destroyed unit are not touched.
    UnitRec& plane = PlaceFireUnit(1, 6, 6, 0, 44);
    UpdateMoraleState(1, 50);
    EXPECT_EQ(plane.suppression, 0);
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
    UpdateMoraleState(-1, 5); // no unit
    UpdateMoraleState(1000, 5);
}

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
    EXPECT_GT(halved, 60); // one time in three
    EXPECT_LT(halved, 140);
    // A Pinned unit of morale 100 hit by 3 gains only 1.
    for (int i = 0; i < 20; ++i) {
        u.suppression = 12;
        u.status = UNIT_STATUS_PINNED;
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
    u.reinfTurn = 3;
    CheckMoraleAfterHit(0, 1);
    EXPECT_EQ(u.suppression, 1);
}

TEST_F(Morale, RallyFatigue) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.leader = 0;
    gLeader[0].rally = 10;
    gPref[PREF_ROUT0] = 100;
    gControlMode = CONTROL_BOTH_COMPUTER;
    // Chance 10 - 0: keep trying until one fails; successes cost 2 each, a failure uses it up.
    for (int i = 0; i < 50 && gLeader[0].rallyUsed < gLeader[0].rally; ++i) {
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

TEST_F(Morale, TakeCoverNeedsMovementPoints) {
    UnitRec& u = PlaceFireUnit(0, 5, 5, 0, 1);
    u.speed = 3;
    u.movePointsUsed = 2;
    u.target = 1;
    OrderTakeCover(0, 0);
    EXPECT_EQ(+u.target, 1); // insufficient MP: nothing changes
    EXPECT_EQ(u.movePointsUsed, 2);
    u.movePointsUsed = 0;
    PlaceFireUnit(1, 8, 5, 1, 1).target = 0;
    gUnit[1].rangingShots = 3;
    OrderTakeCover(0, 0);
    EXPECT_EQ(+u.target, -1);
    EXPECT_EQ(u.movePointsUsed, 2);
    ResetAfterTakeCover(0, 1);
    EXPECT_EQ(gLoc[0].hidden, 1);
    EXPECT_EQ(+gUnit[1].target, -1);
    EXPECT_EQ(gUnit[1].rangingShots, 0);
}

} // namespace
