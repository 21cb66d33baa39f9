// The generated battle's missions and special battles, the special battle after a battle, the
// calendar, the force headquarters test and the reset of the carried force.
#include <gtest/gtest.h>

#include "campaign/generated_campaign.h"
#include "gamedata/unit_bookkeeping.h"
#include "tests/battle/next_draws.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/random_draws.h"

namespace {

// Drives the campaign rules with chosen random draws and reads their outcome from the scenario,
// the special-battle flag and the unit and formation tables. A test first searches for a seed
// whose opening draws have the wanted values, then calls the rule, which consumes those draws in
// the same order. An added or reordered draw in a rule therefore breaks the tests that seed it.
// The set-up puts the campaign past its first battle, because that one is limited to a meeting.
class CampaignBattleTest : public CampaignTablesTest {
protected:
    void SetUp() override {
        CampaignTablesTest::SetUp();
        gCampNum = CAMPAIGN_GENERATED;
        gScenario.battlesFought = 5;
        gScenario.month = 6;
        gScenario.year = 85;
    }
    // A seed whose first RandomBelow(100) gives value.
    static uint32_t SeedGiving(int value) {
        // The search returns 0 when no seed fits, so callers assert on that. They then call the
        // rule without seeding again, relying on the generator being left at the seed found.
        return SeedWhoseDraws([value] { return RandomBelow(100) == value; });
    }
};

std::pair<int, int> Missions() {
    return {gScenario.mission[0], gScenario.mission[1]};
}

} // namespace

// The biased roll picks the pair of missions: above 85 assault against defend, 66 to 85 advance
// against delay, 31 to 65 both advance, 16 to 30 delay against advance, and 15 or less defend
// against assault. With the bias of 55 a draw of 30 becomes 85 and stays an advance, while 31
// becomes 86 and is an assault.
TEST_F(CampaignBattleTest, TheRollAndTheBiasPickTheMissionsByBand) {
    const int A = MISSION_ASSAULT, V = MISSION_ADVANCE, L = MISSION_DELAY, D = MISSION_DEFEND;
    struct Case {
        int draw; // the first RandomBelow(100)
        int player, enemy;
        std::pair<int, int> missions;
    };
    // 12 against 44 has no bias; 11 against 70 the first rule's +55.
    const Case cases[] = {
        {86, 12, 44, {A, D}}, {85, 12, 44, {V, L}}, {66, 12, 44, {V, L}}, {65, 12, 44, {V, V}},
        {31, 12, 44, {V, V}}, {30, 12, 44, {L, V}}, {16, 12, 44, {L, V}}, {15, 12, 44, {D, A}},
        {30, 11, 70, {V, L}}, {31, 11, 70, {A, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draw << " " << c.player << "-" << c.enemy);
        gScenario.nation[0] = static_cast<uint8_t>(c.player);
        gScenario.nation[1] = static_cast<uint8_t>(c.enemy);
        ASSERT_NE(SeedGiving(c.draw), 0u);
        SetGeneratedBattleParameters();
        EXPECT_EQ(Missions(), c.missions);
    }
}

TEST_F(CampaignBattleTest, TheFirstMatchingPairingRuleGivesTheBias) {
    struct Case {
        int player, enemy, year;
        int bias;
    };
    // Each pairing also matches a later rule, whose bias would differ.
    const Case cases[] = {
        {12, 72, 85, 55},  // U.S.Army against the Viet Cong (not the +20 of the enemy list)
        {13, 23, 85, 45},  // U.S.M.C. against N.Vietnam
        {45, 7, 82, -50},  // Argentina against GB in 1982
        {23, 26, 85, -30}, // N.Vietnam (before the enemy list's +20)
        {8, 47, 85, -40},  // the PLO
        {52, 22, 85, 35},  // South Africa (before the enemy list's +20)
        {12, 53, 85, 20},  // Switzerland as the enemy
        {12, 44, 85, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << "-" << c.enemy);
        gScenario.nation[0] = static_cast<uint8_t>(c.player);
        gScenario.nation[1] = static_cast<uint8_t>(c.enemy);
        gScenario.year = static_cast<uint8_t>(c.year);
        // Rolls that put the biased roll just either side of a band edge: one point of bias
        // more or less moves a mission.
        const int edge = c.bias >= 0 ? 86 : 31;
        for (const int side : {0, -1}) {
            ASSERT_NE(SeedGiving(edge + side - c.bias), 0u);
            SetGeneratedBattleParameters();
            const int want = c.bias >= 0 ? (side == 0 ? MISSION_ASSAULT : MISSION_ADVANCE)
                                         : (side == 0 ? MISSION_ADVANCE : MISSION_DELAY);
            EXPECT_EQ(gScenario.mission[0], want) << edge + side;
        }
    }
}

// The pairing's own roll is drawn before the mission roll, so the seed has to fix both in that
// order. The bias is 45, which lifts 40 to 85, the top of the advance and delay band; a roll of
// one leaves 40, a meeting.
TEST_F(CampaignBattleTest, IraqIn1991GetsItsBiasUnlessItsOwnRollIsOne) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 17;
    gScenario.year = 91;
    for (const bool one : {false, true}) {
        SCOPED_TRACE(one);
        // The pairing roll first, then the battle's roll of 40: 85 with the bias, else 40.
        ASSERT_NE(SeedWhoseDraws(
                      [one] { return (RandomOneToN(10) == 1) == one && RandomBelow(100) == 40; }),
                  0u);
        SetGeneratedBattleParameters();
        EXPECT_EQ(Missions(), (one ? std::pair<int, int>{MISSION_ADVANCE, MISSION_ADVANCE}
                                   : std::pair<int, int>{MISSION_ADVANCE, MISSION_DELAY}));
    }
}

// In a campaign the first battle's roll is limited from both sides: 99 would otherwise be an
// assault and 10 a defence. Once a battle has been fought the floor is gone as well, and the same
// 10 gives a defence.
TEST_F(CampaignBattleTest, TheFirstBattleIsAMeetingWithoutSpecialBattleOrRiver) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    gScenario.battlesFought = 0;
    for (const int draw : {99, 10}) {
        ASSERT_NE(SeedGiving(draw), 0u);
        gSpecialBattle = 0;
        SetGeneratedBattleParameters();
        EXPECT_EQ(Missions(), (std::pair<int, int>{MISSION_ADVANCE, MISSION_ADVANCE}));
        EXPECT_EQ(gSpecialBattle, 0);
        EXPECT_EQ(gWideRiver, 0);
    }
    // Outside a campaign only the floor of 33 holds: a roll of 10 is a meeting too.
    gCampNum = CAMPAIGN_NONE;
    ASSERT_NE(SeedGiving(10), 0u);
    SetGeneratedBattleParameters();
    EXPECT_EQ(Missions(), (std::pair<int, int>{MISSION_ADVANCE, MISSION_ADVANCE}));
    gScenario.battlesFought = 1;
    ASSERT_NE(SeedGiving(10), 0u);
    SetGeneratedBattleParameters();
    EXPECT_EQ(Missions(), (std::pair<int, int>{MISSION_DEFEND, MISSION_ASSAULT}));
}

TEST_F(CampaignBattleTest, AForceTooValuableToDefendGetsAnotherMission) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    SetForce(26000);
    ASSERT_NE(SeedGiving(5), 0u); // a defence
    // NextDraws looks ahead at the draws the rule is about to make, without using them up. The
    // first one is the 5 that was seeded, the second belongs to the special battle, and the third
    // picks the replacement roll from seven entries.
    NextDraws next;
    next.Below(100);
    next.Below(100); // the band's special-battle roll
    // The smallest entry, 25, is above the defence band's limit of 15, so the replacement can
    // never be a defence again.
    static constexpr int kBands[7] = {99, 99, 75, 75, 25, 50, 50};
    const int d = kBands[next.Below(7)];
    SetGeneratedBattleParameters();
    const int want = d > 85    ? MISSION_ASSAULT
                     : d >= 66 ? MISSION_ADVANCE
                     : d >= 31 ? MISSION_ADVANCE
                               : MISSION_DELAY;
    EXPECT_EQ(gScenario.mission[0], want) << d;
    EXPECT_NE(gScenario.mission[0], MISSION_DEFEND);
}

TEST_F(CampaignBattleTest, ABandsSpecialBattleIsRaisedOnlyWhenNoneIsPending) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    // A meeting (45) whose first special roll (1 .. 10) raises an optional special battle.
    ASSERT_NE(SeedWhoseDraws([] { return RandomBelow(100) == 45 && RandomOneToN(100) <= 10; }), 0u);
    // The state is saved after seeding so that the second call meets exactly the same draws. Only
    // the pending battle differs, and being forced rather than optional it would show if it were
    // overwritten.
    const uint64_t seeded = gRandomState;
    SetGeneratedBattleParameters();
    EXPECT_EQ(gSpecialBattle, SPECIAL_BATTLE_OPTIONAL);
    gRandomState = seeded;
    gSpecialBattle = SPECIAL_BATTLE_FORCED;
    SetGeneratedBattleParameters();
    EXPECT_EQ(gSpecialBattle, SPECIAL_BATTLE_FORCED) << "a pending one is kept";
}

// The draw must be below the chance, which is 12, 15 and 10 for difficulties 1, 2 and 3; zero or a
// negative difficulty never raises a battle. The flag is cleared for each case because a battle
// still pending would block the next one. The player is asked only when one is raised.
TEST_F(CampaignBattleTest, ASpecialBattleAfterABattleByDifficultyNeverTwoInARow) {
    struct Case {
        int difficulty;
        int draw; // RandomBelow(100) against the chance
        bool raised;
    };
    const Case cases[] = {{0, 0, false}, {-2, 0, false}, {1, 11, true}, {1, 12, false},
                          {2, 14, true}, {2, 15, false}, {3, 9, true},  {3, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.draw);
        gScenario.campaignType = static_cast<int8_t>(c.difficulty);
        gSpecialBattle = 0;
        ASSERT_NE(SeedGiving(c.draw), 0u);
        gAnswered.clear();
        EXPECT_EQ(RollSpecialBattle(), c.raised ? 1 : 0);
        EXPECT_EQ(Answered("ShowSpecialBattle").size(), c.raised ? 1u : 0u);
        if (!c.raised) {
            EXPECT_EQ(gSpecialBattle, 0);
        }
    }
    // A forced one (second roll below 40) is a delay, an optional one an advance; declining
    // leaves none.
    gScenario.campaignType = 2;
    ASSERT_NE(SeedWhoseDraws([] { return RandomBelow(100) < 15 && RandomBelow(100) < 40; }), 0u);
    EXPECT_EQ(RollSpecialBattle(), 1);
    EXPECT_EQ(gSpecialBattle, SPECIAL_BATTLE_FORCED);
    EXPECT_EQ(Missions(), (std::pair<int, int>{MISSION_DELAY, MISSION_ADVANCE}));
    // The pending battle makes this call return 0 and is cleared by it, so the call after it can
    // raise one again.
    EXPECT_EQ(RollSpecialBattle(), 0) << "never two in a row";
    EXPECT_EQ(gSpecialBattle, 0);
    ASSERT_NE(SeedWhoseDraws([] { return RandomBelow(100) < 15 && RandomBelow(100) >= 40; }), 0u);
    EXPECT_EQ(RollSpecialBattle(), 1);
    EXPECT_EQ(Missions(), (std::pair<int, int>{MISSION_ADVANCE, MISSION_DELAY}));
    gSpecialBattle = 0;
    gCampaignAnswer = false;
    // Only the chance is fixed here; the second roll is left open, since declining clears the flag
    // for either kind.
    ASSERT_NE(SeedWhoseDraws([] { return RandomBelow(100) < 15; }), 0u);
    EXPECT_EQ(RollSpecialBattle(), 0) << "declined";
    EXPECT_EQ(gSpecialBattle, 0);
}

// The fraction and the step count hundredths of a month: 50 + 50 = 100 carries April into May, and
// a step of 200 moves April to June. The campaign ends when the new date passes the end month and
// year, when the year passes 120, or when the battles fought reach the campaign's number. The end
// is told by a special value in the year, not by a return value.
TEST_F(CampaignBattleTest, TheCalendarMovesByItsStepAndEndsTheCampaign) {
    struct Case {
        const char* what;
        int month, year, fraction, step, endMonth, endYear, fought, battles;
        int wantMonth, wantYear;
    };
    const Case cases[] = {
        {"half a month", 4, 76, 0, 50, 9, 76, 1, 10, 4, 76},
        {"the second half", 4, 76, 50, 50, 9, 76, 2, 10, 5, 76},
        {"step 0", 4, 76, 0, 0, 9, 76, 3, 10, 4, 76},
        {"into the next year", 12, 76, 0, 100, 12, 78, 1, 10, 1, 77},
        {"past the end month", 9, 76, 0, 100, 9, 76, 1, 10, 10, CAMPAIGN_FINISHED_YEAR},
        {"December of the end year", 12, 76, 0, 100, 12, 76, 1, 10, 1, CAMPAIGN_FINISHED_YEAR},
        {"past 2020", 12, 120, 0, 100, 12, 125, 1, 10, 1, CAMPAIGN_FINISHED_YEAR},
        {"the battle count", 4, 76, 0, 50, 9, 76, 10, 10, 4, CAMPAIGN_FINISHED_YEAR},
        {"two months a battle", 4, 76, 0, 200, 12, 76, 1, 10, 6, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        gScenario.dateFraction = static_cast<int16_t>(c.fraction);
        gScenario.dateStep = static_cast<int16_t>(c.step);
        gScenario.endMonth = static_cast<int16_t>(c.endMonth);
        gScenario.endYear = static_cast<int16_t>(c.endYear);
        gScenario.battlesFought = static_cast<uint16_t>(c.fought);
        gScenario.campaignBattles = static_cast<int16_t>(c.battles);
        AdvanceCampaignCalendar();
        // A finished campaign is known by its year alone, so the month listed for those cases is
        // not checked.
        if (c.wantYear != CAMPAIGN_FINISHED_YEAR) {
            EXPECT_EQ(+gScenario.month, c.wantMonth);
        }
        EXPECT_EQ(+gScenario.year, c.wantYear);
    }
}

// Losing the headquarters vehicle is not enough: while its crew lives, even pinned, the force goes
// on. It is lost when the vehicle is abandoned or destroyed and the crew is destroyed too, or
// there never was one.
TEST_F(CampaignBattleTest, TheForceIsLostWithItsHeadquartersAndTheHqsCrew) {
    struct Case {
        const char* what;
        int hqStatus;
        bool crew;      // the HQ bailed out a crew
        int crewStatus; // of that crew
        bool lost;
    };
    const Case cases[] = {
        {"the HQ stands", UNIT_STATUS_ROUTED, false, 0, false},
        {"destroyed, crew alive", UNIT_STATUS_DESTROYED, true, UNIT_STATUS_PINNED, false},
        {"abandoned, crew gone", UNIT_STATUS_ABANDONED, true, UNIT_STATUS_DESTROYED, true},
        {"destroyed without a crew", UNIT_STATUS_DESTROYED, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        PlaceTestTank(0, 1, 1); // the lowest unit, not the HQ
        PlaceTestTank(3, 1, 2);
        gUnit[3].leavesWreck = 1;
        gUnit[3].status = static_cast<uint8_t>(c.hqStatus);
        if (c.crew) {
            PlaceTestUnit(5, 1, 3, 0, 54);
            gUnit[5].status = static_cast<uint8_t>(c.crewStatus);
            // The link is set in both directions, so that the vehicle leads to its crew and the
            // crew to its vehicle.
            gUnit[3].crewLink = 5;
            gUnit[5].crewLink = 3;
        }
        // The formation sits in slot 2 and names unit 3, while unit 0 is the lower one. An answer
        // of 3 therefore comes from the formation and not from the fallback to the lowest unit.
        gForm[2].inUse = 1;
        gForm[2].side = 0;
        gForm[2].hqUnit = 3;
        EXPECT_EQ(ForceHeadquartersUnit(0), 3) << "the first formation's HQ";
        EXPECT_EQ(TestUnitCarrierState(0), c.lost ? 1 : 0);
    }
    // Without a formation the lowest unit is the HQ.
    ResetGameTables();
    PlaceTestTank(4, 1, 1);
    EXPECT_EQ(ForceHeadquartersUnit(0), 4);
}

// Covers what the reset keeps, repairs and frees. A formation of side 0 bought as 1 stays in both
// campaign kinds, one bought as 2 goes in both, and the enemy's stays only in the PBEM kind.
TEST_F(CampaignBattleTest, TheResetFreesDeadCrewsAndClearsSupportAndEnemyFormations) {
    PlaceTestTank(0, 2, 2);
    gUnit[0].core = 1;
    gUnit[0].status = UNIT_STATUS_ABANDONED;
    gUnit[0].crewLink = 1;
    gUnit[0].target = 7;
    gUnit[0].suppression = 9;
    PlaceTestUnit(1, 2, 3, 0, 54);
    gUnit[1].core = 1;
    gUnit[1].oobIndex = 249;
    gUnit[1].status = UNIT_STATUS_DESTROYED;
    gUnit[1].crewLink = 0;
    PlaceTestTank(2, 3, 3);
    gUnit[2].core = 1;
    gUnit[2].status = UNIT_STATUS_ROUTED;
    struct FormCase {
        int side, boughtAs;
        bool keptGenerated, keptPbem;
    };
    const FormCase forms[] = {{0, 1, true, true}, {0, 2, false, false}, {1, 1, false, true}};
    // The units are set up once and go through both resets, so the checks after the loop also show
    // that a second reset does no harm to them. The formations and the wreck are rebuilt in each
    // pass because the reset before it may have removed them.
    for (const uint8_t kind : {uint8_t(CAMPAIGN_GENERATED), uint8_t(CAMPAIGN_PBEM)}) {
        SCOPED_TRACE(+kind);
        gCampNum = kind;
        for (int f = 0; f < 3; ++f) {
            gForm[f] = FormationRec{};
            gForm[f].inUse = 1;
            gForm[f].side = static_cast<int16_t>(forms[f].side);
            gForm[f].core = static_cast<uint8_t>(forms[f].boughtAs);
            gForm[f].number = static_cast<int16_t>(f);
            gForm[f].higherHq = gForm[f].hqUnit = gForm[f].leaderUnit = -1;
        }
        gLoc[LOC_WRECK_FIRST + 4].x = 5;
        gLoc[LOC_WRECK_FIRST + 4].y = 5;
        ResetUnitsForNextBattle();
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(gForm[f].inUse != 0,
                      kind == CAMPAIGN_PBEM ? forms[f].keptPbem : forms[f].keptGenerated)
                << f;
        EXPECT_EQ(+gLoc[LOC_WRECK_FIRST + 4].x, -1) << "wrecks go";
    }
    EXPECT_FALSE(gUnit[1].inUse) << "the dead crew is freed";
    // A link left behind would point at a free slot, which a later unit could take over.
    EXPECT_EQ(+gUnit[0].crewLink, -1) << "and its vehicle no longer names it";
    EXPECT_EQ(+gUnit[0].status, UNIT_STATUS_ABANDONED) << "kept for the rebuild";
    EXPECT_EQ(+gUnit[0].target, -1);
    EXPECT_EQ(+gUnit[0].suppression, 0);
    // A routed unit with no losses to rebuild is simply made ready, unlike the abandoned tank
    // above, whose status has to survive.
    EXPECT_EQ(+gUnit[2].status, UNIT_STATUS_READY);
    EXPECT_EQ(+gLoc[2].x, -1) << "off the map until the placement";
}
