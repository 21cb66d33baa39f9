// The computer's transports on a plain map: a carrier and the infantry paired with it board on
// one hex and part when the enemy comes near, the passenger search prefers the carrier's own
// formation, barges beside a unit are boarded at once (the barge-carrier never is), an armed
// helicopter is told from a transport, and a truck near the enemy drives toward its home edge.
#include "ai/computer_transports.h"

#include <gtest/gtest.h>

#include "combat/hard_target_shot.h"
#include "gamedata/type_cache.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int RIFLES = 1, HALFTRACK = 24, MEDIUM_TRUCK = 27, LANDING_BARGE = 41, BARGE_CARRIER = 48,
              HELICOPTER = 53, LIGHT_HELICOPTER = 204;

// Each test starts with side 1 to move and both sides run by the computer. The two helpers place
// side 1 units only, so a test that wants an enemy calls PlaceMover itself with side 0.
class ComputerTransports : public MoverTest {
protected:
    void SetUp() override {
        MoverTest::SetUp();
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCurrentSide = 1;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gScenario.turnLimit = 20;
    }
    // Capacity 12 takes a squad of ten. The partner index starts at -1 because 0 is a valid unit,
    // and the returned reference lets a test alter the record in place.
    UnitRec& Carrier(int unit, int x, int y, int unitClass = HALFTRACK) {
        UnitRec& c = PlaceMover(unit, x, y, 1, unitClass);
        c.carryCapacity = 12;
        c.aiUnit = -1;
        return c;
    }
    UnitRec& Rifles(int unit, int x, int y, int formation = 0) {
        UnitRec& p = PlaceMover(unit, x, y, 1, RIFLES, 6);
        p.formation = static_cast<int16_t>(formation);
        p.aiUnit = -1;
        return p;
    }
};

} // namespace

TEST_F(ComputerTransports, APairOnOneHexBoardsAndPartsWhenTheEnemyIsNear) {
    // The infantry is unit 0: a partner index of 0 is a partner.
    Rifles(0, 10, 10);
    Carrier(1, 10, 10);
    // The pair is linked both ways by hand, so this test does not lean on
    // PairCarriersWithInfantry.
    gUnit[0].aiUnit = 1;
    gUnit[1].aiUnit = 0;
    AiMoveUnit(1);
    // A boarding sets two links, the carrier's loadLink to the passenger and the passenger's
    // carrier to the vehicle, and both are negative when empty. It is an ASSERT because the
    // unloading half needs a loaded carrier.
    ASSERT_EQ(+gUnit[1].loadLink, 0) << "the rifles boarded the halftrack";
    EXPECT_EQ(+gUnit[0].carrier, 1);

    // An enemy three hexes off is nearer than the least drawn bound (4): the carrier unloads.
    PlaceMover(5, 13, 10, 0, RIFLES);
    AiMoveUnit(1);
    EXPECT_LT(+gUnit[1].loadLink, 0);
    EXPECT_LT(+gUnit[0].carrier, 0);
    // Parting has to put the passenger back on the map, on the hex where it boarded.
    EXPECT_EQ(+gLoc[0].x, 10);
    EXPECT_EQ(+gLoc[0].y, 10);
}

// Only a boarding that happened is announced: a partner already aboard is not boarded again, and a
// carrier too small for its partner takes nobody and says nothing.
TEST_F(ComputerTransports, ARefusedBoardingIsNotAnnounced) {
    gScenario.turn = 1;
    Rifles(0, 10, 10);
    Carrier(1, 10, 10);
    gUnit[0].aiUnit = 1;
    gUnit[1].aiUnit = 0;
    PutAboard(0, 1);
    gLoc[0].x = gLoc[0].y = -1;
    AiMoveUnit(1);
    EXPECT_EQ(+gUnit[0].carrier, 1);
    EXPECT_FALSE(Printed("loads onto")) << "already aboard";

    // Both ends of the load link are undone and the rifles get a hex again, while the aiUnit
    // pairing stays, so the next call has a boarding to try.
    gUnit[1].loadLink = gUnit[0].carrier = -1;
    gLoc[0].x = gLoc[0].y = 10;
    gUnit[1].carryCapacity = 5; // the ten riflemen do not fit
    AiMoveUnit(1);
    EXPECT_LT(+gUnit[0].carrier, 0);
    EXPECT_FALSE(Printed("loads onto"));
    // Only the capacity changes, from 5 to 12, so the refusal before was for lack of room. This
    // success comes last because its printed line would spoil the checks for silence.
    gUnit[1].carryCapacity = 12;
    AiMoveUnit(1);
    EXPECT_EQ(+gUnit[0].carrier, 1);
    EXPECT_TRUE(Printed("Unit 0 loads onto Unit 1"));
}

TEST_F(ComputerTransports, NoPartnerOrAnAirPartnerDoesNothing) {
    Rifles(0, 10, 10);
    Carrier(1, 10, 10, HELICOPTER);
    gUnit[0].aiUnit = -1;
    gUnit[1].aiUnit = -1;
    AiMoveUnit(1);
    // The pair now shares a hex and is linked both ways with room aboard, which leaves the
    // helicopter's class as the reason for not boarding.
    gUnit[1].aiUnit = 0;
    gUnit[0].aiUnit = 1;
    AiMoveUnit(1);
    EXPECT_LT(+gUnit[1].loadLink, 0);
}

TEST_F(ComputerTransports, APassengerOfTheCarriersFormationWinsAnEqualDistance) {
    Carrier(0, 10, 10);
    gUnit[0].formation = 2;
    for (int f = 0; f < 3; ++f) {
        gForm[f].inUse = 1;
        gForm[f].side = 1;
    }
    // Both squads stand two hexes from the carrier, at columns 12 and 8. Unit 1 would win the tie
    // by its lower index, so the answer 2 can come only from the formation asked for.
    Rifles(1, 12, 10, 1);
    Rifles(2, 8, 10, 2);
    EXPECT_EQ(FindPassengerForCarrier(0, 2), 2);
    EXPECT_EQ(FindPassengerForCarrier(0, 0), 1) << "no one of formation 0: the nearest, lowest";
    gForm[1].reactionTurn = 5;
    gForm[2].reactionTurn = 5;
    EXPECT_EQ(FindPassengerForCarrier(0, 2), -1) << "held formations stay";
    // The hold is lifted first, so that the enemy alone explains the next -1. It stands five hexes
    // from unit 1 and fewer than ten from unit 2.
    gForm[1].reactionTurn = gForm[2].reactionTurn = 0;
    PlaceMover(5, 12, 15, 0, RIFLES);
    EXPECT_EQ(FindPassengerForCarrier(0, 2), -1) << "an enemy within 19 hexes of each";
}

TEST_F(ComputerTransports, BargesBesideAUnitAreBoardedAndTheBargeCarrierIsNot) {
    struct Case {
        const char* name;
        int bargeClass, bargeX;
        int16_t result; // what AiLoadOntoBarge returns
        bool boarded;
    };
    const Case cases[] = {
        {"a landing barge beside it", LANDING_BARGE, 11, 0, true},
        {"a landing barge three hexes off is assigned", LANDING_BARGE, 13, 2, false},
        {"a barge-carrier beside it is only assigned", BARGE_CARRIER, 11, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case keeps the links and the barge's count of the case before out
        // of this one.
        MakeMoveBattle();
        gControlMode = CONTROL_P2_COMPUTER;
        PlaceMover(1, 10, 10, 1, MEDIUM_TRUCK);
        gUnit[1].carryCost = 10;
        UnitRec& b = PlaceMover(2, c.bargeX, 10, 1, c.bargeClass);
        // Room for 240 against a cost of 10: space never decides a case, only distance and class
        // do.
        b.carryCapacity = 240;
        b.carriesBoat = 1;
        EXPECT_EQ(AiLoadOntoBarge(1), c.result);
        EXPECT_EQ(+gUnit[1].carrier >= 0, c.boarded);
        EXPECT_EQ(+gUnit[1].aiBoardedBarge, c.boarded ? 1 : 0);
        if (!c.boarded) {
            EXPECT_EQ(+gUnit[1].aiBargeLink, 2);
            EXPECT_EQ(+gUnit[2].aiBargeState, 1) << "the barge counts the unit assigned";
        }
        // A second call finds the unit already assigned and must give the same result without
        // raising the barge's count to 2.
        if (!c.boarded && c.bargeClass == LANDING_BARGE) {
            EXPECT_EQ(AiLoadOntoBarge(1), 2);
            EXPECT_EQ(+gUnit[2].aiBargeState, 1) << "counted once";
        }
    }
}

TEST_F(ComputerTransports, AnArmedHelicopterCarriesAStrongGunOrAMissile) {
    struct Case {
        const char* name;
        int unitClass, weaponClass, heKill, warhead;
        bool armed;
    };
    // The gun's bound lies between an HE kill of 12 and 13. The missiles have a kill of 1, so
    // their warhead decides, 2 passing and 1 failing. Class 205 fails although its kill of 20 and
    // warhead of 5 exceed both bounds.
    const Case cases[] = {
        {"rockets", HELICOPTER, 1, 13, 2, true},
        {"a light gun", HELICOPTER, 1, 12, 2, false},
        {"a missile", LIGHT_HELICOPTER, WEAPON_CLASS_ATGM, 1, 2, true},
        {"a missile without a warhead", LIGHT_HELICOPTER, WEAPON_CLASS_TA_ATGM, 1, 1, false},
        {"a heavy helicopter", 205, WEAPON_CLASS_ATGM, 20, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitRec& h = PlaceMover(3, 5, 5, 1, c.unitClass);
        WeaponRec& w = gWeaponCache[7];
        w = {};
        w.inUse = 1;
        w.weaponClass = static_cast<uint8_t>(c.weaponClass);
        w.kill[AMMO_HE] = static_cast<uint8_t>(c.heKill);
        w.warhead = static_cast<uint8_t>(c.warhead);
        // The weapon sits in slot 2, so a search that looked at the first slot alone would miss
        // it.
        h.weapon[2] = 7;
        EXPECT_EQ(IsArmedHelicopter(3), c.armed);
    }
    // The weapon cache is global and outlives the test, so the borrowed entry is emptied.
    gWeaponCache[7] = {};
}

TEST_F(ComputerTransports, ATruckNearTheEnemyDrivesTowardItsHomeEdge) {
    PlaceMover(1, 10, 10, 1, MEDIUM_TRUCK);
    PlaceMover(5, 4, 10, 0, RIFLES);
    AiUseTransport(1, false);
    EXPECT_GT(+gLoc[1].x, 10) << "side 1's home is the high-x edge";
    EXPECT_EQ(gEvading, 0);
    EXPECT_EQ(gPref[PREF_ANIMATION], 0) << "the animation preference comes back";

    // A human side's truck stays.
    gControlMode = CONTROL_P1_COMPUTER;
    // Read afresh, since the first call has already moved the truck from column 10.
    const int16_t x = gLoc[1].x;
    AiUseTransport(1, false);
    EXPECT_EQ(+gLoc[1].x, x);
}

TEST_F(ComputerTransports, PairingJoinsTheNearestInfantryAndKeepsAnAblePartner) {
    // The mission matters: under MISSION_DEFEND no pairs are made, as the end of this test shows.
    gScenario.mission[1] = MISSION_ASSAULT;
    Carrier(0, 10, 10);
    Rifles(1, 14, 10);
    Rifles(2, 12, 10);
    PairCarriersWithInfantry(1);
    EXPECT_EQ(+gUnit[0].aiUnit, 2);
    EXPECT_EQ(+gUnit[2].aiUnit, 0);
    EXPECT_EQ(+gUnit[1].aiUnit, -1) << "no free carrier is left for it";
    gUnit[1].aiUnit = -1;
    PairCarriersWithInfantry(1);
    EXPECT_EQ(+gUnit[0].aiUnit, 2) << "an able partner is kept";
    // Unit 2 is still the nearer, two hexes against four, so its status alone makes the carrier
    // change partner.
    gUnit[2].status = UNIT_STATUS_RETREATING;
    PairCarriersWithInfantry(1);
    EXPECT_EQ(+gUnit[0].aiUnit, 1) << "a retreating partner is dropped for the next nearest";

    gScenario.mission[1] = MISSION_DEFEND;
    // Cleared by hand, so that -1 afterwards means no new pair was made. Unit 1 is still ready
    // four hexes off.
    gUnit[0].aiUnit = -1;
    PairCarriersWithInfantry(1);
    EXPECT_EQ(+gUnit[0].aiUnit, -1) << "a defender pairs nobody";
}
