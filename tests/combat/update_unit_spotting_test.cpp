// The spotting update on a 20 x 20 map: heights and smoke block the sight line, the border and
// units off the map are blind, radar sees aircraft beyond vision, a mode 3 update never hides,
// concealment falls to 0 for a unit that fired when hidden fire is off, helicopter heights.
#include "combat/update_unit_spotting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "battle/unit_queries.h"
#include "combat/spotting.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int kInfantry = 1, kHelicopter = 53;

class Spotting : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        gScenario.visibility = 10;
        gScenario.turn = 1;
        gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
        gPref[PREF_HIDDEN_FIRE] = 1;
        Soldier(0, 5, 10, 0, 0);
        Soldier(1, 8, 10, 1, 180);
    }
    void TearDown() override { ResetGameTables(); }

    // A hidden infantry unit facing the given bearing, no weapons.
    static void Soldier(int unit, int x, int y, int side, int facing, int unitClass = kInfantry) {
        PlaceTestUnit(unit, x, y, side, unitClass);
        UnitRec& u = gUnit[unit];
        u.experience = 70;
        u.size = 3;
        u.men = 4;
        u.hullAngle = u.turretAngle = static_cast<int16_t>(facing);
        for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
        gLoc[unit].hidden = 1;
        gLoc[unit].turretSprite = -1;
    }
};

TEST_F(Spotting, BothWaysInTheOpen) {
    UpdateUnitSpotting(0, 1, 0);
    EXPECT_EQ(gLosList[0][1], 1);
    EXPECT_EQ(gLosList[1][0], 1);
    EXPECT_EQ(gLoc[0].hidden, 0);
    EXPECT_EQ(gLoc[1].hidden, 0);
    EXPECT_EQ(gLoc[LOC_NATION_FLAG_FIRST + 1].hidden, 0);
    EXPECT_EQ(gLoc[LOC_FOXHOLE_FIRST + 1].hidden, 0);
}

TEST_F(Spotting, HillHidesAMoverAndItReappears) {
    TestHex(7, 10).height = 20;
    gLoc[1].hidden = 0; // seen earlier in the turn
    gLosList[0][1] = 1;
    UpdateUnitSpotting(1, 1, 0);
    EXPECT_EQ(gLosList[0][1], 0);
    EXPECT_EQ(gLoc[1].hidden, 1);
    gLoc[1].y = 13; // steps out from behind the hill
    UpdateUnitSpotting(1, 1, 0);
    EXPECT_EQ(gLosList[0][1], 1);
    EXPECT_EQ(gLoc[1].hidden, 0);
}

TEST_F(Spotting, SmokeSpendsTheBudget) {
    TestHex(6, 10).smoke = 6;
    TestHex(7, 10).smoke = 6; // 12 against visibility + 1 = 11
    UpdateUnitSpotting(0, 1, 0);
    EXPECT_EQ(gLosList[0][1], 0);
    EXPECT_EQ(gLosList[1][0], 0);
    TestHex(7, 10).smoke = 0;
    UpdateUnitSpotting(0, 1, 0);
    EXPECT_EQ(gLosList[0][1], 1);
}

TEST_F(Spotting, BorderAndOffMapUnitsAreBlind) {
    gLoc[1].x = 0;
    UpdateUnitSpotting(0, 1, 0);
    EXPECT_EQ(gLosList[0][1], 0);
    EXPECT_EQ(gLosList[1][0], 0);
    gLoc[1].x = 8;
    gLoc[1].y = 0;
    UpdateUnitSpotting(1, 1, 0);
    EXPECT_EQ(gLosList[0][1], 0);
    // Two units off the map stand in the same "hex" (-1, -1) but see nothing.
    Soldier(2, -1, -1, 0, 0);
    Soldier(3, -1, -1, 1, 0);
    UpdateUnitSpotting(2, 1, 0);
    EXPECT_EQ(gLosList[2][3], 0);
    EXPECT_EQ(gLosList[3][2], 0);
    EXPECT_EQ(gLoc[3].hidden, 1);
}

TEST_F(Spotting, RadarSeesAnAircraftBeyondVision) {
    Soldier(2, 19 - 1, 10, 1, 180, kHelicopter);
    gUnit[2].airborne = 1;
    gUnit[2].heliAltitude = HELI_HIGH;
    gLoc[2].height = 250;
    gLoc[1].x = 3; // out of the way
    UpdateUnitSpotting(0, 3, 0);
    EXPECT_EQ(gLosList[0][2], 0);
    gUnit[0].fireControl = 100;
    UpdateUnitSpotting(0, 3, 0);
    EXPECT_EQ(gLosList[0][2], 1);
}

TEST_F(Spotting, ModeThreeNeverHides) {
    gLoc[0].hidden = 0;
    TestHex(7, 10).height = 20;
    UpdateUnitSpotting(0, 3, 0);
    EXPECT_EQ(gLoc[0].hidden, 0); // its own flag untouched
    EXPECT_EQ(gLosList[0][1], 0);
    EXPECT_EQ(gLoc[1].hidden, 1);
}

TEST_F(Spotting, NestedUpdateDoesNothing) {
    gSpottingBusy = 1;
    UpdateUnitSpotting(0, 1, 0);
    gSpottingBusy = 0;
    EXPECT_EQ(gLosList[0][1], 0);
    EXPECT_EQ(gLoc[1].hidden, 1);
}

TEST_F(Spotting, ConcealmentOfAUnitThatFired) {
    gUnit[1].shotsThisTurn = 2;
    const int32_t hiddenFire = GetConcealmentThreshold(0, 1);
    EXPECT_GT(hiddenFire, 0);
    gPref[PREF_HIDDEN_FIRE] = 0;
    EXPECT_EQ(GetConcealmentThreshold(0, 1), 0);
    // A unit already in view needs no value at all; a demolition charge is never seen.
    gPref[PREF_HIDDEN_FIRE] = 1;
    gLoc[1].hidden = 0;
    EXPECT_EQ(GetConcealmentThreshold(0, 1), 0);
    gUnit[1].unitClass = UNIT_CLASS_DEMOLITION;
    EXPECT_EQ(GetConcealmentThreshold(0, 1), 999);
    EXPECT_EQ(GetSpottingValue(0, 1), 0);
}

TEST_F(Spotting, CoverAndFacingRatings) {
    const int32_t open = GetConcealmentThreshold(0, 1);
    gUnit[1].dugIn = 1;
    TestHex(8, 10).flags |= HEX_TREES;
    EXPECT_GT(GetConcealmentThreshold(0, 1), open * 4); // column 0 of the table against column 2
    const int32_t ahead = GetSpottingValue(0, 1);
    gUnit[0].hullAngle = 180; // looking away: foot units see at half value
    EXPECT_EQ(GetSpottingValue(0, 1), ahead / 2);
    gUnit[0].status = UNIT_STATUS_RETREATING;
    EXPECT_EQ(GetSpottingValue(0, 1), 0);
}

// A vehicle in clear weather within 10 hexes is seen at 1.15 times the value, and the double
// nearest 1.15 lies just below it: 3000 and 6000 give 3449 and 6899, not 3450 and 6900.
TEST_F(Spotting, AFractionOfTheValueIsTruncatedFromExtendedPrecision) {
    gScenario.visibility = 30;
    gUnit[1].isVehicle = 1;
    gUnit[0].hullAngle = HexBearing(5, 10, 8, 10);
    for (const auto& [experience, value] : {std::pair{20, 3449}, {40, 6899}, {10, 1724}}) {
        gUnit[0].experience = static_cast<uint8_t>(experience);
        EXPECT_EQ(GetSpottingValue(0, 1), value) << experience;
    }
}

// A reveal and a helicopter's take-off cancel the move undo and leave the unit picked on the map
// as it was; looking again with nothing new to reveal keeps the undo.
TEST_F(Spotting, ARevealAndATakeOffCancelTheUndoNotThePick) {
    gSelectedUnit = 1;
    gUndoUnit = 0;
    UpdateUnitSpotting(0, 3, 0);
    EXPECT_EQ(gLoc[1].hidden, 0);
    EXPECT_EQ(gUndoUnit, -1);
    EXPECT_EQ(gSelectedUnit, 1);
    gUndoUnit = 0;
    UpdateUnitSpotting(0, 3, 0);
    EXPECT_EQ(gUndoUnit, 0) << "nobody new was revealed";
    Soldier(2, 12, 12, 0, 0, kHelicopter);
    gUndoUnit = 2;
    UpdateHelicopterHeight(2, 0);
    EXPECT_EQ(gUndoUnit, 2) << "a helicopter that stays down can still undo";
    UpdateHelicopterHeight(2, 1);
    EXPECT_EQ(gUndoUnit, -1);
    EXPECT_EQ(gSelectedUnit, 1);
    gUndoUnit = gSelectedUnit = -1;
}

TEST_F(Spotting, HelicopterHeights) {
    Soldier(2, 12, 12, 0, 0, kHelicopter);
    gUnit[2].speed = 10;
    TestHex(12, 12).obstacleHeight = 4;
    UpdateHelicopterHeight(2, 0);
    EXPECT_EQ(int{gLoc[2].height}, 7);
    UpdateHelicopterHeight(2, 1); // takes off, paying half its speed
    EXPECT_EQ(int{gLoc[2].height}, 13);
    EXPECT_EQ(int{gUnit[2].heliAltitude}, HELI_LOW);
    EXPECT_EQ(gUnit[2].movePointsUsed, 5);
    // A take-off late in a long move holds the points used at 255.
    gUnit[2].heliAltitude = HELI_LANDED;
    gUnit[2].speed = 200;
    gUnit[2].movePointsUsed = 250;
    UpdateHelicopterHeight(2, 1);
    EXPECT_EQ(gUnit[2].movePointsUsed, 255);
    gUnit[2].heliAltitude = HELI_HIGH;
    UpdateHelicopterHeight(2, 0);
    EXPECT_EQ(int{gLoc[2].height}, 250);
    // Placed before the first turn it stays landed; off the map nothing changes.
    gUnit[2].heliAltitude = HELI_LANDED;
    gUnit[2].movePointsUsed = 0;
    gScenario.turn = 0;
    UpdateHelicopterHeight(2, 1);
    EXPECT_EQ(int{gUnit[2].heliAltitude}, HELI_LANDED);
    EXPECT_EQ(gUnit[2].movePointsUsed, 0);
    gLoc[2].x = gLoc[2].y = -1;
    gLoc[2].height = 99;
    UpdateHelicopterHeight(2, 0);
    EXPECT_EQ(int{gLoc[2].height}, 99);
}

} // namespace
