// The bombardment phase: volleys a phase, the volley window of a mission's delay, the ways a
// mission ends, the barrage programme, and the response delay of a mission order.
#include <gtest/gtest.h>

#include "combat/artillery_delay.h"
#include "combat/bombardment.h"
#include "combat/bombardment_phase.h"
#include "gamedata/unit_bookkeeping.h"
#include "tests/combat/artillery_fixture.h"

namespace {

using BombardmentPhaseTest = ArtilleryTest;

// Pins the volleys for each class and stored rate. Class 50 with rate 0 gets 9, and this is the
// one case where the rate itself is rewritten. The others leave it alone: class 5 fires 6 volleys
// at rate 5, and rate 255 is capped at 20.
TEST_F(BombardmentPhaseTest, VolleysByClassAndRateOfFire) {
    struct Case {
        int unitClass, rof, volleys, rofAfter;
    } cases[] = {
        {50, 0, 9, 9}, {211, 8, 3, 8}, {211, 0, 1, 0}, {210, 6, 1, 6},
        {5, 4, 4, 4},  {5, 5, 6, 5},   {10, 6, 6, 6},  {10, 255, 20, 255},
    };
    for (const Case& c : cases) {
        UnitRec& u = PlaceFireUnit(1, 2, 2, 0, c.unitClass);
        u.rateOfFire = static_cast<uint8_t>(c.rof);
        EXPECT_EQ(GetBombardVolleys(1), c.volleys) << c.unitClass << " " << c.rof;
        EXPECT_EQ(+u.rateOfFire, c.rofAfter);
    }
}

// A mission due within the phase loses its early volleys: rate 4 fires four times with delay 0 and
// once with delay 3, rate 6 with delay 2 four times. Rate 2 with delay 5 still fires once.
TEST_F(BombardmentPhaseTest, TheDelayDecidesHowManyOfThePhasesVolleysFire) {
    struct Case {
        int rof, delay, volleys;
    } cases[] = {{4, 0, 4}, {4, 3, 1}, {2, 5, 1}, {6, 2, 4}};
    for (const Case& c : cases) {
        UnitRec& u = MakeBattery(1, 0, 10, c.rof);
        OrderMission(u, TARGET_BOMBARD, 15, 15, c.delay);
        gArtyLines.clear();
        RunBombardmentPhase(0);
        EXPECT_EQ(CountLines("Battery firing"), c.volleys) << c.rof << " " << c.delay;
        EXPECT_EQ(CountLines("Battery bombardment >>>>>>"), 1);
        // The delay is used up but the order stands, so the mission would go on in the next phase
        // at the full rate.
        EXPECT_EQ(+u.missionDelay, 0);
        EXPECT_EQ(+u.target, TARGET_BOMBARD);
    }
}

TEST_F(BombardmentPhaseTest, AMissionNotDueWaitsAndTheOtherSideDoesNotFire) {
    UnitRec& u = MakeBattery(1, 0, 10, 4);
    // Delay 6 is the first that does not fall due in this phase, as 5 still fires. The phase
    // leaves it at 6 and does not count it down.
    OrderMission(u, TARGET_BOMBARD, 15, 15, 6);
    UnitRec& other = MakeBattery(2, 1, 10, 4);
    OrderMission(other, TARGET_BOMBARD, 15, 15, 0);
    RunBombardmentPhase(0);
    // Both batteries carry the same name, so this zero covers the waiting one and the other
    // side's, which was due at once.
    EXPECT_EQ(CountLines("Battery firing"), 0);
    EXPECT_EQ(+u.missionDelay, 6);
    EXPECT_EQ(+other.target, TARGET_BOMBARD);
}

TEST_F(BombardmentPhaseTest, MissionsEnd) {
    struct Case {
        const char* what;
        void (*change)(UnitRec&);
        int target, rangingShots;
    } cases[] = {
        {"no rounds", [](UnitRec& u) { u.ammo[0][AMMO_HE] = 0; }, -1, 0},
        {"more volleys than its rate", [](UnitRec& u) { u.rangingShots = 9; }, -1, 0},
        {"on the map beyond reach",
         [](UnitRec& u) {
             // MakeBattery leaves the battery off the map; here it stands at (2, 2), too far from
             // (15, 15) for a range of 5. The next case gets the long range back, because
             // MakeBattery makes the weapon anew.
             u.offMap = 0;
             gWeaponCache[1].range = 5;
         },
         -1, 0},
        {"smoke past four volleys",
         [](UnitRec& u) {
             u.target = TARGET_SMOKE;
             u.smokeAmmo = 5;
             // The fifth volley is within the rate of 8 and smoke rounds remain, so just the limit
             // of four can end the mission.
             u.rangingShots = 4 + 1;
         },
         -1, 0},
        {"mission hex off the map", [](UnitRec& u) { u.missionX = 40; }, -1, 0},
    };
    for (const Case& c : cases) {
        UnitRec& u = MakeBattery(1, 0, 10, 8);
        OrderMission(u, TARGET_BOMBARD, 15, 15, 0);
        // The change has to follow OrderMission, which sets the target and puts rangingShots back
        // to 0.
        c.change(u);
        RunBombardmentPhase(0);
        EXPECT_EQ(+u.target, c.target) << c.what;
        EXPECT_EQ(CountLines("Battery firing"), 0) << c.what;
        gArtyLines.clear();
    }
}

TEST_F(BombardmentPhaseTest, TheOffTurnFlagIsSetOnlyWhileThePhaseRuns) {
    // Static, so the hook can use it without a capture. -1 means that no text was drawn yet, and
    // it would fail the check if the phase showed nothing.
    static int seenDuring = -1;
    SetTextDrawHook([](VfxPane, int, int, const uint8_t*, const char*) {
        // Keeps the first value alone, taken while the phase is drawing its messages.
        if (seenDuring < 0) seenDuring = gOffTurnBombardment;
    });
    UnitRec& u = MakeBattery(1, 0, 10, 2);
    OrderMission(u, TARGET_BOMBARD, 15, 15, 0);
    RunBombardmentPhase(0);
    EXPECT_EQ(seenDuring, 1);
    EXPECT_EQ(gOffTurnBombardment, 0);
}

static void SetEntry(int unit, int turn, int x, int y, int kind) {
    // A unit's programme begins with its on/off byte; the entry of a turn is three bytes, x, y and
    // kind, at the offset ProgrammeEntryOffset gives.
    uint8_t* e = gExtraBlock.artilleryProgramme[unit] + ProgrammeEntryOffset(turn);
    e[0] = static_cast<uint8_t>(x);
    e[1] = static_cast<uint8_t>(y);
    e[2] = static_cast<uint8_t>(kind);
}

// Kind 1 bombards and 3 fires cluster; 2 without smoke rounds falls back to a bombardment, and 4
// fires nothing. The programme stays on while a later entry waits, except for the computer side on
// turn 9, where the entry for turn 12 does not save it.
TEST_F(BombardmentPhaseTest, TheProgrammeEntryOfTheTurnFiresAndTheProgrammeSwitchesOff) {
    struct Case {
        const char* what;
        int kind, laterTurn, control, turn;
        int target;
        bool activeAfter;
    } cases[] = {
        {"bombard, later entry", 1, 9, CONTROL_BOTH_HUMAN, 3, TARGET_BOMBARD, true},
        {"cluster, last entry", 3, -1, CONTROL_BOTH_HUMAN, 3, TARGET_CLUSTER_BOMBARD, false},
        {"smoke without rounds", 2, -1, CONTROL_BOTH_HUMAN, 3, TARGET_BOMBARD, false},
        {"kind above 3 fires nothing", 4, 9, CONTROL_BOTH_HUMAN, 3, -1, true},
        {"computer side after turn 8", 1, 12, CONTROL_BOTH_COMPUTER, 9, -1, false},
        {"last programme turn", 1, -1, CONTROL_BOTH_HUMAN, 47, TARGET_BOMBARD, false},
    };
    for (const Case& c : cases) {
        // Entries of the case before must go, or a later turn left over from it would keep this
        // programme switched on.
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        gControlMode = static_cast<uint16_t>(c.control);
        UnitRec& u = MakeBattery(1, 0, 10, 2);
        u.ammo[0][AMMO_AP] = 10; // cluster rounds
        gExtraBlock.artilleryProgramme[1][0] = 1;
        SetEntry(1, c.turn, 12, 13, c.kind);
        // Just the cases with a later turn get this second entry; with -1 the current entry is the
        // last one.
        if (c.laterTurn >= 0) SetEntry(1, c.laterTurn, 12, 13, 1);
        RunBombardmentPhase(0);
        EXPECT_EQ(+u.target, c.target) << c.what;
        EXPECT_EQ(gExtraBlock.artilleryProgramme[1][0] != 0, c.activeAfter) << c.what;
        if (c.target != -1) {
            // The entry's hex became the mission hex; the shells fired at it may walk it on.
            EXPECT_LE(std::abs(u.missionX - 12), 3) << c.what;
            EXPECT_LE(std::abs(u.missionY - 13), 3) << c.what;
            EXPECT_EQ(+u.bombardMark, 172) << c.what;
        }
    }
}

TEST_F(BombardmentPhaseTest, AProgrammeEntryOffTheMapFiresNothing) {
    UnitRec& u = MakeBattery(1, 0, 10, 2);
    gExtraBlock.artilleryProgramme[1][0] = 1;
    // Turn 3 is the one the fixture sets, so the entry is due now; column 200 on a 30-wide map is
    // what stops it.
    SetEntry(1, 3, 200, 13, 1);
    RunBombardmentPhase(0);
    EXPECT_EQ(+u.target, -1);
    EXPECT_EQ(CountLines("Battery firing"), 0);
}

// A spotter with the mission hex and a battery; the battery is unit 1, the spotter unit 2 (unit 0
// is the side's first unit).
struct DelayCase {
    const char* what;
    // The columns from repeat to supportMode are numbers handed on to the battery or the call;
    // supportMode becomes its fireSupportGrade.
    int year, spotterClass, spotterExp, artExp, repeat, offMap, supportMode;
    bool registered, sameHex;
    int delay;
};

class ArtilleryDelayTest : public ArtilleryTest {};

TEST_F(ArtilleryDelayTest, Cases) {
    // Neighbouring rows differ in few inputs, so a changed delay points to its rule: grade 2 adds
    // 30 to the 17 of the plain 1944 observer, and spotter experience 50 instead of 70 makes it
    // 20. The q in the names fits half the spotter's experience plus the battery's: 80 / 2 + 60 =
    // 100, 70 / 2 + 70 = 105.
    const DelayCase cases[] = {
        {"registered 1944, observer", 44, 63, 70, 70, 0, 1, 0, true, false, 6},
        {"registered 1944, other", 44, 1, 70, 70, 0, 1, 0, true, false, 6},
        {"registered 1920, observer", 20, 63, 70, 70, 0, 1, 0, true, false, 12},
        {"registered 1920, other", 20, 1, 70, 70, 0, 1, 0, true, false, 20},
        {"registered 1985, observer", 85, 63, 70, 70, 0, 1, 0, true, false, 4},
        {"repeat at the hex, other", 44, 1, 70, 70, 1, 1, 0, false, true, 2},
        {"repeat at the hex, observer", 44, 63, 70, 70, 1, 1, 0, false, true, 1},
        {"repeat elsewhere, on the map", 44, 63, 70, 70, 1, 0, 0, false, false, 7},
        {"1995, base 12, q 100", 95, 1, 80, 60, 0, 0, 0, false, false, 12},
        {"1944 observer, q 105", 44, 63, 70, 70, 0, 1, 0, false, false, 17},
        {"1944 observer, general support", 44, 63, 70, 70, 0, 1, 2, false, false, 47},
        {"1944 poor spotter", 44, 63, 50, 70, 0, 1, 0, false, false, 20},
    };
    for (const DelayCase& c : cases) {
        // A registered hex left from an earlier case would shorten the delay of the later ones.
        std::memset(gPri, 0, sizeof gPri);
        gScenario.year = static_cast<uint8_t>(c.year);
        PlaceFireUnit(0, 1, 1, 0, 1);
        UnitRec& art = MakeBattery(1, 0, 10, 4);
        art.experience = static_cast<uint8_t>(c.artExp);
        art.offMap = static_cast<uint8_t>(c.offMap);
        art.fireSupportGrade = static_cast<uint8_t>(c.supportMode);
        UnitRec& s = PlaceFireUnit(2, 5, 5, 0, c.spotterClass);
        s.experience = static_cast<uint8_t>(c.spotterExp);
        // The wanted hex is read from the spotter, while the battery still holds its last mission.
        // Column 10 there means a repeat at the same hex, 20 a shift to another.
        s.missionX = 10;
        s.missionY = 11;
        art.missionX = static_cast<uint8_t>(c.sameHex ? 10 : 20);
        art.missionY = 11;
        // The last two numbers match the spotter's mission hex. The entry sits in place 3 with
        // empty ones before it, so the search must not stop at the first empty place.
        if (c.registered) gPri[0][3] = {1, 0, 10, 11};
        EXPECT_EQ(GetArtilleryResponseDelay(1, 2, static_cast<int16_t>(c.repeat)), c.delay)
            << c.what;
    }
}

TEST_F(ArtilleryDelayTest, NoUnitNoDelayAndNoLeaderRatesZero) {
    MakeBattery(1, 0, 10, 4);
    // Three ways of having no spotter, each with delay 0: no number, a number past the units, and
    // a unit that was not placed.
    EXPECT_EQ(GetArtilleryResponseDelay(1, -1, 0), 0);
    EXPECT_EQ(GetArtilleryResponseDelay(1, 1000, 0), 0);
    EXPECT_EQ(GetArtilleryResponseDelay(1, 7, 0), 0);
    // A spotter whose formation has no leader unit: command counts 0, q = 35 + 70 (observer, +10).
    UnitRec& s = PlaceFireUnit(2, 5, 5, 0, 63);
    s.formation = 3;
    gForm[3].leaderUnit = -1;
    gForm[3].hqUnit = -1;
    EXPECT_EQ(GetArtilleryResponseDelay(1, 2, 0), 17);
    // Now the formation has a leader, the spotter, whose own leader link is empty. Command still
    // counts 0 and the delay stays 17.
    gForm[3].leaderUnit = 2;
    s.leader = -1;
    EXPECT_EQ(GetArtilleryResponseDelay(1, 2, 0), 17);
    std::memset(gForm, 0, sizeof gForm);
}

} // namespace
