// Air units: the turn-start lift, observation passes, glider landings, paradrops and the landing
// of dropped troops, and the strikes of the bombardment phase; every flight leaves the message
// speed and the cursor as it found them.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <utility>

#include "battle/unit_queries.h"
#include "combat/air_flight.h"
#include "combat/air_landings.h"
#include "combat/air_strikes.h"
#include "combat/air_units.h"
#include "combat/spotting_runs.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/preferences.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "tests/combat/artillery_fixture.h"

namespace {

// Sets up flights for side 0, which is why the tests run the phases with 0. An aircraft starts off
// the map with a mission due at once; after a flight the tests look for target -1, position -1 and
// the message delay of 2 set here.
class AirMissionTest : public ArtilleryTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the values below are laid over its preferences.
        ArtilleryTest::SetUp();
        gComputerSide[0] = gComputerSide[1] = 0;
        gPref[PREF_DELAY] = 2;
    }
    // An air unit of the class, off the map, with a mission at (mx, my) entering from the left
    // middle zone (6) and leaving by the right middle zone (2).
    static UnitRec& MakeAircraft(int unit, int unitClass, int mx, int my, int speed = 30) {
        UnitRec& u = PlaceFireUnit(unit, -1, -1, 0, unitClass);
        std::strcpy(u.name, "Aircraft");
        u.airborne = 1;
        u.moveClass = MOVE_AIR;
        u.offMap = 1;
        u.speed = static_cast<uint8_t>(speed);
        u.size = 3;
        u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 3; // durability
        u.airEntry = 6;
        u.airExit = 2;
        // A live order; the tests recognise a finished mission by target having become -1.
        u.target = TARGET_BOMBARD;
        u.missionX = static_cast<uint8_t>(mx);
        u.missionY = static_cast<uint8_t>(my);
        u.missionDelay = 0;
        gLoc[unit].x = gLoc[unit].y = -1;
        return u;
    }
    // A passenger chained behind the carrier.
    static UnitRec& Board(int carrier, int unit, int unitClass, int men) {
        UnitRec& p = PlaceFireUnit(unit, -1, -1, 0, unitClass, men);
        gLoc[unit].x = gLoc[unit].y = -1;
        p.offMap = 1;
        // Follows loadLink from the carrier to the end of the chain, so earlier passengers stay
        // linked. Boarding 2, 3 and 4 on unit 1 gives 1 -> 2 -> 3 -> 4, each with carrier 1. The
        // walk ends at a negative link, so a newly placed unit must have one.
        int16_t last = static_cast<int16_t>(carrier);
        while (gUnit[last].loadLink >= 0) last = gUnit[last].loadLink;
        gUnit[last].loadLink = static_cast<int16_t>(unit);
        p.carrier = static_cast<int16_t>(carrier);
        return p;
    }
};

TEST_F(AirMissionTest, TurnStartLiftsAirUnitsWithTheirLoadAndKeepsHulks) {
    UnitRec& plane = MakeAircraft(1, 50, 10, 10);
    // MakeAircraft leaves the plane off the map, so it and its passenger are put back on it by
    // hand to give the turn start something to lift.
    plane.offMap = 0;
    gLoc[1].x = gLoc[1].y = 5;
    Board(1, 2, 96, 8);
    gUnit[2].offMap = 0;
    UnitRec& hulk = MakeAircraft(3, 47, 10, 10);
    hulk.offMap = 0;
    // The abandoned status marks a wreck that stays where it lies, at 7, while the flying plane
    // goes to -1.
    hulk.status = UNIT_STATUS_ABANDONED;
    gLoc[3].x = gLoc[3].y = 7;
    PlaceFireUnit(4, 9, 9, 1, 1);
    gLoc[4].hidden = 0;
    // The enemy and the plane see each other. Lifting the plane must clear both directions and, as
    // nobody else sees unit 4, hide it again.
    gLosList[4][1] = gLosList[1][4] = 1;
    StartTurnAirUnits();
    EXPECT_EQ(gLosList[4][1] + gLosList[1][4], 0);
    EXPECT_EQ(+gLoc[4].hidden, 1);
    EXPECT_EQ(+plane.offMap, 1);
    EXPECT_EQ(+plane.offMapSupport, 1);
    EXPECT_EQ(+gLoc[1].x, -1);
    EXPECT_EQ(gUnit[2].offMap, 1);
    EXPECT_EQ(+hulk.offMap, 0);
    EXPECT_EQ(+gLoc[3].x, 7);
}

TEST_F(AirMissionTest, ASpottingRunOrbitsTheAimAndLeaves) {
    // The map is larger than the fixture's 30 x 30, so the aim at (30, 30) lies in its middle with
    // room around it to orbit.
    MakeTestMap(60, 60);
    UnitRec& u = MakeAircraft(1, 50, 30, 30, 10);
    RunSpottingRuns(0);
    EXPECT_TRUE(Printed("Aircraft performing spotting run"));
    EXPECT_TRUE(Printed("Aircraft completes spotting run"));
    EXPECT_EQ(+u.offMap, 1);
    // Mission hex 0 together with target -1 is an order wiped after the run, so the aircraft does
    // not fly it again.
    EXPECT_EQ(+u.missionX, 0);
    EXPECT_EQ(+u.target, -1);
    EXPECT_EQ(gPref[PREF_DELAY], 2);
    EXPECT_EQ(gCursorHidden, 0);
    EXPECT_EQ(+gLoc[1].x, -1);
}

// Both landings are due, yet one call moves just the first from delay 0 to 6. The second keeps 0,
// both keep their orders, and no message is shown.
TEST_F(AirMissionTest, OnTurnZeroNoLandingFliesAndOnlyTheFirstIsPutBack) {
    gScenario.turn = 0;
    UnitRec& a = MakeAircraft(1, 47, 15, 15);
    UnitRec& b = MakeAircraft(2, 60, 15, 15);
    LaunchAirLandings(0);
    EXPECT_EQ(+a.missionDelay, 6);
    EXPECT_EQ(+b.missionDelay, 0);
    EXPECT_EQ(+a.target, TARGET_BOMBARD);
    EXPECT_EQ(gArtyLines.size(), 0u);
}

TEST_F(AirMissionTest, AParadropPutsEverySquadDownInsideTheMapAndTheTransportGoesHome) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Each seed needs a fresh battle: the reset comes first, then the map, the turn and the
        // units, since the last pass left its squads on the ground and its messages in the list.
        ResetGameTables();
        MakeTestMap(60, 60);
        // Any turn but 0 will do here; on turn 0 no landing flies.
        gScenario.turn = 3;
        SeedRandom(seed);
        gArtyLines.clear();
        gScenario.visibility = 8;
        UnitRec& t = MakeAircraft(1, 60, 30, 30);
        for (int p = 2; p <= 4; ++p) Board(1, p, 96, 8);
        // Unit 2 is one of the jumpers, so an undo still pending for it would put back a unit that
        // has left its transport.
        gUndoUnit = 2;
        LaunchAirLandings(0);
        EXPECT_EQ(gUndoUnit, -1) << "a jump cannot be undone";
        gUndoUnit = -1;
        EXPECT_TRUE(Printed("Aircraft on finals for DZ")) << seed;
        EXPECT_TRUE(Printed("Aircraft returns to base ")) << seed;
        EXPECT_EQ(+t.offMap, 1);
        EXPECT_GE(+t.damage, 1);
        // The chain is cut at the transport, so it flies home without its load.
        EXPECT_EQ(+t.loadLink, -1);
        for (int p = 2; p <= 4; ++p) {
            const UnitRec& q = gUnit[p];
            // A drop takes two steps: LaunchAirLandings leaves the squads waiting in state 1, and
            // ResolveLandings below brings them to 0.
            EXPECT_EQ(+q.landingState, 1) << seed;
            EXPECT_GE(+gLoc[p].x, 1);
            // The columns of a 60-wide map are 0 to 59, so 1 to 58 keeps the squads off the
            // border, where ResolveLandings would not bring them down.
            EXPECT_LE(+gLoc[p].x, 58);
            EXPECT_GE(+gLoc[p].y, 1);
            EXPECT_LE(+gLoc[p].y, 58);
            EXPECT_GE(+gLoc[p].sprite, PARACHUTE_SPRITE_FIRST);
        }
        ResolveLandings(0);
        for (int p = 2; p <= 4; ++p) {
            EXPECT_EQ(+gUnit[p].landingState, 0) << seed;
            EXPECT_EQ(+gUnit[p].airborne, 0);
        }
        EXPECT_TRUE(Printed(" lands ") || Printed("casualties on landing"));
    }
}

// A dropped unit waiting under its parachute at (x, y).
static UnitRec& Dropped(int unit, int x, int y, int unitClass, int men) {
    UnitRec& u = PlaceFireUnit(unit, x, y, 0, unitClass, men);
    // State 1 is what ResolveLandings looks for. Dropped sets it directly, so a landing can be
    // tested on a chosen hex without a flight and its scatter.
    u.landingState = 1;
    u.casualties = 0;
    gLoc[unit].height = 2;
    return u;
}

// Three outcomes in one call: the squad over water is destroyed, the one on border column 0 is
// taken off the map but stays in state 1, and the single man of class 56 comes down on dry ground
// unharmed.
TEST_F(AirMissionTest, LandingInWaterLosesEveryManAndTheBorderKeepsItsJumpers) {
    TestHex(10, 10).flags |= HEX_WATER;
    UnitRec& wet = Dropped(1, 10, 10, 96, 8);
    UnitRec& edge = Dropped(2, 0, 12, 96, 8);
    UnitRec& ammo = Dropped(3, 12, 12, 56, 1);
    ResolveLandings(0);
    EXPECT_EQ(+wet.men, 0);
    EXPECT_GE(+wet.status, UNIT_STATUS_DESTROYED);
    EXPECT_EQ(+edge.landingState, 1);
    EXPECT_EQ(+gLoc[2].x, -1);
    EXPECT_EQ(+ammo.men, 1);
}

TEST_F(AirMissionTest, ASniperTeamLosingEveryManKeepsOneHalfTheTime) {
    int survived = 0, wiped = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        // The flags are replaced, not added to, so the hex is the same for every seed and just the
        // dice differ.
        TestHex(10, 10).flags = HEX_TREES | HEX_STONE_BUILDING;
        UnitRec& u = Dropped(1, 10, 10, 45, 2);
        ResolveLandings(0);
        // Seeds that cost nobody say nothing about the rule and are left out of both counts.
        if (u.casualties == 0) continue;
        if (u.men == 1 && u.casualties == 1) ++survived;
        if (u.men == 0) ++wiped;
    }
    // The limits are loose on purpose: more than 20 of 200 seeds must leave one man with one
    // casualty, and at least one must leave none. They show that both endings occur, not the exact
    // share.
    EXPECT_GT(survived, 20);
    EXPECT_GT(wiped, 0);
}

TEST_F(AirMissionTest, AGliderComingDownInWaterCrashesWithItsLoad) {
    UnitRec& g = MakeAircraft(1, 47, 15, 15);
    g.experience = 0; // no scatter of the landing zone
    UnitRec& p = Board(1, 2, 96, 8);
    // With no scatter the glider comes down on exactly this hex, so the crash is certain and the
    // message can be checked for 15:15.
    TestHex(15, 15).flags |= HEX_WATER;
    LaunchAirLandings(0);
    EXPECT_TRUE(Printed("Aircraft on finals for LZ 15:15"));
    EXPECT_TRUE(Printed("Aircraft crash lands!"));
    EXPECT_GE(+g.status, UNIT_STATUS_DESTROYED);
    EXPECT_GE(+p.status, UNIT_STATUS_DESTROYED);
}

TEST_F(AirMissionTest, AGliderLandingCleanlyUnloadsAndIsLeftAHulk) {
    gScenario.visibility = 40;
    int clean = 0;
    // Whether a landing is clean depends on the dice, so up to 20 seeds are tried and the loop
    // stops at the first clean one. The check after the loop fails if none was.
    for (uint32_t seed = 1; seed <= 20 && clean == 0; ++seed) {
        ResetGameTables();
        MakeTestMap(30, 30);
        gScenario.turn = 3;
        SeedRandom(seed);
        gArtyLines.clear();
        UnitRec& g = MakeAircraft(1, 47, 15, 15);
        // No experience, no scatter: the passenger must then stand at column 15, the aim itself.
        g.experience = 0;
        g.men = 2;
        Board(1, 2, 96, 8);
        LaunchAirLandings(0);
        if (!Printed("Aircraft lands OK")) continue;
        ++clean;
        // The same status keeps a hulk on the map at turn start, so the landed glider is not
        // lifted again.
        EXPECT_EQ(+g.status, UNIT_STATUS_ABANDONED);
        EXPECT_EQ(+g.men, 0);
        EXPECT_EQ(+g.speed, 0);
        EXPECT_EQ(+g.airborne, 0);
        EXPECT_EQ(+gUnit[2].carrier, -1);
        EXPECT_EQ(+gLoc[2].x, 15);
    }
    EXPECT_EQ(clean, 1);
}

TEST_F(AirMissionTest, ABomberWalksItsBombsAndIsSpent) {
    MakeWeapon(2, 3, 6, 50, 1);
    UnitRec& b = MakeAircraft(1, 62, 15, 15);
    // Slot 0 of unit 1 gets weapon 2 with three HE rounds; without them there would be no bombs to
    // count.
    ArmSlot(1, 0, 2, 3);
    RunBombardmentPhase(0);
    EXPECT_TRUE(Printed("Aircraft begins bomb run for target hex"));
    // CountLines matches whole lines, so neither the bomb run message nor one with more text is
    // counted as a shot.
    EXPECT_GE(CountLines("Aircraft firing"), 1);
    EXPECT_GE(+b.damage, 1);
    EXPECT_EQ(+b.offMap, 1);
    EXPECT_EQ(+b.target, -1);
    EXPECT_EQ(gPref[PREF_DELAY], 2);
    EXPECT_EQ(gCursorHidden, 0);
}

TEST_F(AirMissionTest, EveryFlightRestoresTheMessageSpeedAndLeavesTheMap) {
    MakeWeapon(2, 3, 6, 50, 1);
    // Five classes are sent through the same phase, each in a rebuilt battle, and each must leave
    // the delay, the cursor and the map as a finished flight should. The class is printed when a
    // check fails.
    for (int unitClass : {44, 62, 215, 223, 253}) {
        ResetGameTables();
        MakeTestMap(30, 30);
        gScenario.turn = 3;
        gPref[PREF_DELAY] = 2;
        UnitRec& u = MakeAircraft(1, unitClass, 15, 15);
        ArmSlot(1, 0, 2, 4);
        PlaceFireUnit(3, 15, 15, 1, 1);
        RunBombardmentPhase(0);
        EXPECT_EQ(gPref[PREF_DELAY], 2) << unitClass;
        EXPECT_EQ(gCursorHidden, 0) << unitClass;
        EXPECT_EQ(+u.target, -1) << unitClass;
        EXPECT_EQ(+gLoc[1].x, -1) << unitClass;
        EXPECT_EQ(+gAirLandingActive, 0);
    }
}

// From its flight an aircraft sees what lies ahead of it within 15 hexes, its own side included,
// on a clear line at most 10 degrees off its heading; its row is cleared first, and nobody is
// revealed by it.
TEST_F(AirMissionTest, AnAircraftSeesOnlyAheadAndCountsItsOwnSide) {
    UnitRec& a = MakeAircraft(1, 44, 15, 15);
    // Placed in mid-flight by hand at (10, 10), since RefreshAirUnitSpotting is called directly
    // and no phase brings the aircraft in.
    gLoc[1].x = 10;
    gLoc[1].y = 10;
    a.offMap = 0;
    // The heading comes from the same function that gives bearings, so a target farther along row
    // 10 lies dead ahead.
    const int16_t heading = HexBearing(10, 10, 14, 10);
    a.hullAngle = heading;
    struct Case {
        const char* what;
        int x, y, side;
        bool hidden, seen;
    } const cases[] = {
        {"own side ahead", 14, 10, 0, false, true},  {"enemy ahead", 13, 10, 1, false, true},
        {"enemy behind", 6, 10, 1, false, false},    {"14 hexes ahead", 24, 10, 1, false, true},
        {"15 hexes ahead", 25, 10, 1, false, false}, {"hidden ahead", 12, 10, 1, true, false},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // Case k becomes unit 2 + k: the enemy ahead is unit 3 and the hidden one unit 7, the
        // numbers used in the checks below. The case at x = 25 is 15 hexes off and not seen, the
        // one at x = 24 is, so the limit itself is out.
        const int unit = 2 + static_cast<int>(k);
        PlaceFireUnit(unit, c.x, c.y, c.side, 13);
        gLoc[unit].hidden = c.hidden ? 1 : 0;
    }
    PlaceFireUnit(9, 2, 2, 1, 13);
    // Neither unit 9, behind the aircraft, nor unit 0 can be seen now, so these entries vanish
    // only if the row is cleared before it is filled.
    gLosList[1][9] = gLosList[1][0] = 1; // old entries: the row starts empty
    RefreshAirUnitSpotting(1);
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(gLosList[1][2 + k], cases[k].seen ? 1 : 0) << cases[k].what;
    EXPECT_EQ(gLosList[1][9], 0);
    EXPECT_EQ(gLosList[1][0], 0);
    EXPECT_EQ(gLoc[7].hidden, 1) << "it reveals nothing";
    // The line's budget is 30: smoke of 30 between lets it see, 31 does not.
    for (const auto& [smoke, seen] : {std::pair{30, 1}, {31, 0}}) {
        // Hex (11, 10) lies on the line from the aircraft at (10, 10) to unit 3 at (13, 10).
        TestHex(11, 10).smoke = static_cast<uint8_t>(smoke);
        RefreshAirUnitSpotting(1);
        EXPECT_EQ(gLosList[1][3], seen) << "smoke " << smoke;
    }
    // The smoke goes before the cone is tested, so that the angle alone decides.
    TestHex(11, 10).smoke = 0;
    // The cone: 10 degrees off the heading is in, 11 out.
    const int16_t off = HexBearing(10, 10, 14, 12);
    PlaceFireUnit(10, 14, 12, 1, 13);
    for (const auto& [turn, seen] : {std::pair{10, 1}, {11, 0}, {-10, 1}}) {
        // The aircraft is turned instead of moving the target. Adding 360 before the remainder
        // keeps the angle in 0 to 359: a bearing of 5 turned by -10 becomes 355, not -5.
        a.hullAngle = static_cast<int16_t>((off + turn + 360) % 360);
        RefreshAirUnitSpotting(1);
        EXPECT_EQ(gLosList[1][10], seen) << turn;
    }
    // Unit 10 is the last one placed, so row 11 belongs to no unit. The mark must survive, which
    // shows that the call returns before clearing the row.
    gLosList[11][10] = 1;
    RefreshAirUnitSpotting(11); // past the unit count: nothing changes
    EXPECT_EQ(gLosList[11][10], 1);
    gLosList[11][10] = 0;
}

// A dive attack's target search reads what the aircraft sees, own units too: a tank of its own
// side near the aim point is sometimes taken for the target. With no spotter, unit 0's experience
// plays no part in the aim.
TEST_F(AirMissionTest, ADiveAttackMayTakeItsOwnSideForTheTargetAndNoSpotterRatesZero) {
    MakeWeapon(2, 3, 6, 50, 1);
    int ownTargeted = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Holds the state of the random generator after each of the two runs. If unit 0's
        // experience entered the aim, the runs could draw differently and end in different states.
        uint64_t ends[2] = {0, 0};
        for (int unit0 : {10, 99}) {
            ResetGameTables();
            MakeTestMap(30, 30);
            gScenario.turn = 3;
            // Unit 0 waits off the map, where nothing but a stand-in for a spotter could read it.
            UnitRec& first = PlaceFireUnit(0, -1, -1, 0, 1);
            first.experience = static_cast<uint8_t>(unit0);
            first.offMap = 1;
            UnitRec& f = MakeAircraft(1, 44, 15, 15);
            ArmSlot(1, 0, 2, 4);
            // The flight has no spotter. This -1 must not be used as a unit number, nor be
            // replaced by unit 0.
            f.missionCaller = -1;
            UnitRec& own = PlaceFireUnit(3, 15, 15, 0, 13);
            std::strcpy(own.name, "Own tank");
            gArtyLines.clear();
            // Seeded after the set-up, right before the phase, so both runs begin from the same
            // state.
            SeedRandom(seed);
            RunBombardmentPhase(0);
            // The comparison serves as the index: the run with experience 10 fills slot 0, the one
            // with 99 slot 1.
            ends[unit0 == 99] = gRandomState;
            // Counted in the first run alone, so that a seed adds at most 1.
            if (unit0 == 10) ownTargeted += Printed("targeting Own tank");
        }
        EXPECT_EQ(ends[0], ends[1]) << "unit 0's experience moved the dive of seed " << seed;
    }
    EXPECT_GT(ownTargeted, 0);
}

TEST_F(AirMissionTest, ADiveAttackDivesInAndClimbsAway) {
    MakeWeapon(2, 3, 6, 50, 1);
    UnitRec& f = MakeAircraft(1, 44, 15, 15);
    ArmSlot(1, 0, 2, 4);
    f.experience = 90;
    // The enemy stands on the aim hex itself, so the dive has a target there.
    PlaceFireUnit(3, 15, 15, 1, 1);
    RunBombardmentPhase(0);
    EXPECT_TRUE(Printed("Aircraft diving in to attack"));
    EXPECT_TRUE(Printed("Aircraft climbing away"));
    EXPECT_EQ(+f.offMap, 1);
}

} // namespace
