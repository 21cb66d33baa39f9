// The purchase rules on a small file made in memory: prices by quality, templates turned into
// unit types at the battle date, formations bought against the points and the cap, the force HQ's
// leader, leader names and ratings, and the artillery-overload points.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/computer_player.h"
#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "frontend/init_bought_unit.h"
#include "frontend/leader_names.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "frontend/template_listing.h"
#include "frontend/unit_cost.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/startup_data.h"
#include "tests/frontend/oob_fixture.h"

namespace {

// Drives the purchase code with records small enough to work out by hand. SetUp writes a few types
// and templates and a test adds its own; BuildTemplateUnitList then turns a template into the
// shared list gTemplateUnits, and BuyFormation turns that into units, leaders and formations.
// Purchases of a template here build its list first. Money is followed through gAllowed, the
// budget, and gSpent, the running total. ScaleCostByQuality is tested apart, without the fixture.
class PurchaseRulesTest : public OobTest {
protected:
    void SetUp() override {
        OobTest::SetUp();
        gPref[PREF_TROOP_QUAL0] = gPref[PREF_TROOP_QUAL1] = 70; // prices equal the costs
        // Types 10, 11 and 40 share class 13, and 50 and 51 share class 20, so that a class offers
        // more than one candidate. Type 40 starts in 1990, after the fixture's date of June 1985.
        Type({.index = 10, .unitClass = 13, .cost = 100});
        Type({.index = 11, .unitClass = 13, .cost = 100});
        Type({.index = 20, .unitClass = 1, .cost = 20});
        Type({.index = 30, .unitClass = 55, .cost = 30});
        Type({.index = 40, .unitClass = 13, .cost = 100, .firstYear = 90});
        Type({.index = 50, .unitClass = 20, .cost = 10, .rarity = 3});
        Type({.index = 51, .unitClass = 20, .cost = 10});
        // An entry below 1000 names a type, and 1000 + n names template n, so 1005 puts the
        // Platoon into the Company twice. The 0 in the Platoon is a gap that yields no unit.
        Template(1, 1, {30}, "Force HQ");
        Template(2, 0, {20, 20, 20}, "Rifles");
        Template(5, 0, {30, 0, 20}, "Platoon");
        Template(6, 2, {30, 1005, 1005, 20}, "Company");
    }
    void TearDown() override {
        gCamp = 0;
        gCapturedMode = 0;
        gOwnNation[0] = gOwnNation[1] = 0;
        gCurExpMod = gCurMoraleMod = 0;
        OobTest::TearDown();
    }
    // The list as "type/group/template" entries up to the first empty one.
    static std::string ListText() {
        std::string text;
        for (const TemplateUnitEntryRec& e : gTemplateUnits) {
            // A slot with type 0 but a template number is still printed, as in "0/0/7"; only an
            // entry with both at zero ends the list.
            if (e.type == 0 && e.formTemplate == 0) break;
            text += std::to_string(e.type) + "/" + std::to_string(e.group) + "/" +
                    std::to_string(e.formTemplate) + " ";
        }
        return text;
    }
};

} // namespace

TEST(UnitCost, BandEdgesRoundAwayFromTheBaseCost) {
    struct Case {
        int morale, experience, cost, expected;
    };
    // Pairs sit on both sides of a band edge: experience 39 and 40 give 88 and 89, 102 and 103
    // give 109 and 110. Small costs show the rounding: where 100 becomes 89, 10 becomes 8, and
    // where 100 becomes 115, 10 becomes 12. A cost of 1 stays 1 even at the lowest quality.
    const Case cases[] = {
        {70, 39, 100, 88},   {70, 40, 100, 89},   {70, 99, 100, 109},  {70, 100, 100, 109},
        {70, 102, 100, 109}, {70, 103, 100, 110}, {70, 118, 100, 115}, {70, 200, 100, 115},
        {40, 70, 100, 80},   {41, 70, 100, 85},   {90, 70, 100, 105},  {89, 70, 100, 103},
        {0, 0, 1, 1},        {95, 118, 1, 2},     {70, 40, 10, 8},     {70, 118, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.morale << " e " << c.experience);
        EXPECT_EQ(ScaleCostByQuality(c.morale, c.experience, c.cost), c.expected);
    }
}

TEST_F(PurchaseRulesTest, PricesFollowTheNationAndPeriodWithNationalRatings) {
    gPref[PREF_COUNTRY_EXP] = 1;
    gScenario.nation[0] = 4; // experience 79, morale 81 in the 1980s
    gScenario.year = 85;
    EXPECT_EQ(GetUnitTypeCost(100, 0, 0, 0), ScaleCostByQuality(81, 79, 100));
    gScenario.year = 55; // 72 and 75
    EXPECT_EQ(GetUnitTypeCost(100, 0, 0, 0), ScaleCostByQuality(75, 72, 100));
    // The modifiers come morale first, then experience: 75 - 40 = 35 and 72 + 10 = 82.
    EXPECT_EQ(GetUnitTypeCost(100, 0, -40, 10), ScaleCostByQuality(35, 82, 100));
    gSupportModeOn = 1;
    gSupportMode = 1;
    // Mode 1 keeps three quarters and mode 2 half, rounded down: 75.75 becomes 75 and 50.5 becomes
    // 50. With gSupportModeOn at 0 the cost passes unchanged.
    EXPECT_EQ(ApplySupportReduction(101), 75);
    gSupportMode = 2;
    EXPECT_EQ(ApplySupportReduction(101), 50);
    gSupportModeOn = 0;
    gSupportMode = 0;
    EXPECT_EQ(ApplySupportReduction(101), 101);
}

TEST_F(PurchaseRulesTest, OneTypePerClassAndATemplateOutOfDateListsNothing) {
    Template(3, 0, {10, 11, 40, 10});
    // Every candidate costs 100, so the sum is 400 whichever is drawn. One draw serves all four
    // entries, even the one that names type 40.
    EXPECT_EQ(BuildTemplateUnitList(3, 0), 400);
    const int16_t chosen = gTemplateUnits[0].type;
    EXPECT_TRUE(chosen == 10 || chosen == 11) << chosen; // 40 enters service in 1990
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gTemplateUnits[i].type, chosen);

    Template(4, 0, {20}, "Later", 0, 90, 120);
    EXPECT_EQ(BuildTemplateUnitList(4, 0), 0);
    EXPECT_EQ(ListText(), "");
}

TEST_F(PurchaseRulesTest, SubTemplatesListTheirNonEmptyEntriesAsGroups) {
    // The Company's own lead is group 0 and costs 30; the two Platoons are groups 1 and 2 at 30 +
    // 20 each, and the last 20 is the Company's plain entry.
    EXPECT_EQ(BuildTemplateUnitList(6, 0), 30 + 50 + 50 + 20);
    // A plain entry after a sub-template joins that sub-template's group.
    EXPECT_EQ(ListText(), "30/0/6 30/1/5 20/1/5 30/2/5 20/2/5 20/2/6 ");
}

TEST_F(PurchaseRulesTest, ForeignEntriesOutsideTheArraysAndNestedSubTemplatesAreSkipped) {
    // 2500, -5 and 2000 lie outside the arrays, and 1000 and 1999 name templates that were never
    // written. None of them uses up a group number, so the Platoon from 1005 is still group 1.
    Template(7, 2, {2500, -5, 1000, 2000, 1999, 999, 1005});
    Template(8, 2, {20, 1005}); // a sub-template's own sub-template is not listed
    Template(9, 4, {1008});
    Template(12, 0, {20, 1005}); // a platoon ignores sub-template entries
    BuildTemplateUnitList(7, 0);
    EXPECT_EQ(ListText(), "0/0/7 30/1/5 20/1/5 ") << "999 is an empty type: listed as none";
    BuildTemplateUnitList(9, 0);
    EXPECT_EQ(ListText(), "20/1/8 ");
    BuildTemplateUnitList(12, 0);
    EXPECT_EQ(ListText(), "20/0/12 ");
    EXPECT_EQ(BuildTemplateUnitList(0, 0), 0);
    EXPECT_EQ(BuildTemplateUnitList(1000, 0), 0);
}

TEST_F(PurchaseRulesTest, ARarityThreeTypeComesOnlyWhereATemplateNamesIt) {
    // Type 50 shares class 20 with type 51 and could fill this entry too, but its rarity of 3
    // keeps it out.
    Template(13, 0, {51});
    Template(14, 0, {50});
    Template(15, 2, {1014});
    BuildTemplateUnitList(13, 0);
    EXPECT_EQ(gTemplateUnits[0].type, 51);
    BuildTemplateUnitList(14, 0);
    EXPECT_EQ(gTemplateUnits[0].type, 50);
    BuildTemplateUnitList(15, 0); // named only by the sub-template: not the template's own slot
    EXPECT_EQ(gTemplateUnits[0].type, 51);
}

TEST_F(PurchaseRulesTest, TheForceHqOfAnEmptySideAndTheCompanyUnderIt) {
    gAllowed = 1000;
    BuyHqFormation(0);
    const int16_t hq = FindFirstUnitOfSide(0);
    ASSERT_GE(hq, 0);
    const int16_t hqForm = gUnit[hq].formation;
    EXPECT_EQ(gLeader[hq].rank, 8);
    EXPECT_EQ(gForm[hqForm].commandLevel, 3);
    EXPECT_EQ(gLeader[hq].active, 1);
    EXPECT_EQ(gSpent, 30);

    BuildTemplateUnitList(6, 0);
    BuyFormation(0, 6);
    // The force HQ plus the Company's six units, in four formations: the HQ's, the Company's own
    // and two Platoons, the second of which also takes the last 20.
    EXPECT_EQ(CountSideUnits(0), 7);
    EXPECT_EQ(CountSideFormations(0), 4);
    const int16_t top = FindNextUnitOfSide(0, hq, 0);
    const FormationRec& company = gForm[gUnit[top].formation];
    EXPECT_EQ(company.commandLevel, 1);
    // higherHq holds the number of a unit, not of a formation; the platoons below point to the
    // company's leading unit in the same way.
    EXPECT_EQ(company.higherHq, hq);
    EXPECT_EQ(company.leaderUnit, top);
    EXPECT_GE(gLeader[top].rank, 6);
    EXPECT_LE(gLeader[top].rank, 7);
    int platoons = 0;
    for (int f = 0; f < MAX_FORMATIONS; ++f) {
        if (!gForm[f].inUse || f == hqForm || f == gUnit[top].formation) continue;
        ++platoons;
        EXPECT_EQ(gForm[f].higherHq, top);
        EXPECT_EQ(gLeader[gForm[f].hqUnit].rank, 3);
        EXPECT_STREQ(gForm[f].name, "Platoon");
    }
    EXPECT_EQ(platoons, 2);
    int32_t cost = 0;
    for (const UnitRec& u : gUnit)
        if (u.inUse) cost += u.cost;
    EXPECT_EQ(gSpent, cost);
}

TEST_F(PurchaseRulesTest, PointsRunningOutPassOverWhatCannotBePaid) {
    gAllowed = 80;
    BuildTemplateUnitList(6, 0);
    BuyFormation(0, 6);
    EXPECT_EQ(gSpent, 80); // 30, then the first platoon's 30 and 20
    EXPECT_EQ(CountSideUnits(0), 3);
    // gAllowed is the whole budget, not what is left: with gSpent already at 80, this purchase has
    // nothing to spend.
    gAllowed = 80;
    BuildTemplateUnitList(2, 0);
    BuyFormation(0, 2); // nothing left: no unit, and no formation left behind
    EXPECT_EQ(CountSideUnits(0), 3);
    EXPECT_EQ(CountSideFormations(0), 2);
}

TEST_F(PurchaseRulesTest, ACoreForcePassesItsCapByOneUnitAtMost) {
    gCamp = 1;
    gAllowed = 10000;
    // Points are plentiful, so only the cap can stop the purchase: 199 units grow to 200 and then
    // 201, and the third rifle unit is refused.
    for (int i = 0; i < 199; ++i) {
        gUnit[i].inUse = 1;
        gUnit[i].side = 0;
    }
    BuildTemplateUnitList(2, 0);
    BuyFormation(0, 2);
    EXPECT_EQ(CountSideUnits(0), 201);
}

TEST_F(PurchaseRulesTest, RatingsAreHeldInTheirRangeAndNamesNeverRunOut) {
    gPref[PREF_COUNTRY_EXP] = 1;
    // Captured equipment is rated by the side's own nation: 24, whose table holds 0 from 1980.
    gCapturedMode = 1;
    gOwnNation[0] = 24;
    gCurExpMod = -20;
    gCurMoraleMod = -20;
    // 0 - 20 is held at 0 for both ratings; a negative number kept in an unsigned byte would read
    // as a very high one.
    const int16_t u = AllocateUnit(0);
    InitBoughtUnit(u, 20, 0, 1);
    EXPECT_EQ(gUnit[u].oobNation, kNation);
    EXPECT_EQ(gUnit[u].flagNation, 24);
    EXPECT_EQ(gUnit[u].experience, 0);
    EXPECT_EQ(gUnit[u].morale, 0);
    EXPECT_LE(gLeader[u].rally, 20) << "not wrapped to an elite";

    gOwnNation[0] = 4;
    // The other end of the range: 81 + 40 = 121 is held at 95.
    gCurMoraleMod = 40;
    const int16_t v = AllocateUnit(0);
    InitBoughtUnit(v, 20, 0, 1);
    EXPECT_EQ(gUnit[v].morale, 95);

    std::memset(gNameUsed[4], 1, sizeof gNameUsed[4]); // every name of nation 4 given out
    EXPECT_EQ(AssignLeaderName(0, 0, 2, 7), 7);
    EXPECT_EQ(gLeader[7].active, 1);
    gOwnNation[0] = 99; // no row of used marks: none is written
    EXPECT_EQ(AssignLeaderName(0, 3, 2, 8), 8);
    gNameUsed[98][99] = 1;
    ClearUsedLeaderNames();
    EXPECT_EQ(gNameUsed[98][99], 0);
    EXPECT_EQ(gNameUsed[4][50], 0);
    // Unit number 1000 is refused, and -1 comes back instead of the unit's number.
    EXPECT_EQ(AssignLeaderName(0, 0, 2, 1000), -1);
}

TEST_F(PurchaseRulesTest, ArtilleryOverTheMissionsShareGivesTheOpponentPoints) {
    gUnit[0] = {};
    PlaceTestUnit(0, 1, 1, 0, 5);
    // Unit 0 is the artillery: 400 of 1000 is 40 %, allowed in an assault but too much for the
    // other missions below. The points depend on both sides' missions: an advance gives 50 against
    // a defender and 100 against another advance.
    gUnit[0].cost = 400;
    PlaceTestUnit(1, 1, 1, 0, 1);
    gUnit[1].cost = 600;
    struct Case {
        int mission, other;
        bool over;
        int points;
    };
    const Case cases[] = {
        {MISSION_ASSAULT, MISSION_DEFEND, false, 0},   {MISSION_ADVANCE, MISSION_DEFEND, true, 50},
        {MISSION_ADVANCE, MISSION_ADVANCE, true, 100}, {MISSION_DEFEND, MISSION_ASSAULT, true, 125},
        {MISSION_DELAY, MISSION_ADVANCE, true, 125},
    };
    for (const Case& c : cases) {
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.mission[1] = static_cast<uint8_t>(c.other);
        // Starting from -1 shows that the function itself writes 0 when there is no overload.
        int32_t points = -1;
        EXPECT_EQ(ComputeArtilleryOverloadVp(0, &points), c.over) << c.mission;
        EXPECT_EQ(points, c.points) << c.mission;
    }
    gUnit[0].cost = 100; // 14 %
    gScenario.mission[0] = MISSION_DEFEND;
    int32_t points = -1;
    EXPECT_FALSE(ComputeArtilleryOverloadVp(0, &points));
    EXPECT_EQ(points, 0);
}

TEST_F(PurchaseRulesTest, AnAirStrikeIsSpentByItsPurchaseAndGivenBackByItsDeletion) {
    Type({.index = 60, .unitClass = 44, .cost = 200});
    Template(20, 0, {60}, "Air Strike", GROUP_AIR);
    gAllowed = 1000;
    gAirControl[0] = 1;
    // With the force HQ as the side's first unit, the search that starts after it finds the
    // strike.
    BuyHqFormation(0);
    BuildTemplateUnitList(20, 0);
    BuyFormation(0, 20);
    EXPECT_EQ(gAirControl[0], 0);
    const int16_t strike = FindNextUnitOfSide(0, FindFirstUnitOfSide(0), 0);
    ASSERT_GE(strike, 0);
    EXPECT_EQ(gUnit[strike].unitClass, 44);
    const int32_t spent = gSpent;
    DeleteLastFormation(strike);
    EXPECT_FALSE(gUnit[strike].inUse);
    EXPECT_EQ(gSpent, spent - 200);
    EXPECT_EQ(gAirControl[0], 1);
}

TEST_F(PurchaseRulesTest, TheListingFilter) {
    Type({.index = 60, .unitClass = 44, .cost = 200});
    Template(20, 0, {60}, "Air Strike", GROUP_AIR);
    Template(21, 0, {10}, "Tanks");              // group 0: by the lead's category
    Template(22, 0, {10}, "Tanks later", 0, 90); // out of date
    Template(23, 4, {10}, "Battle group");       // type 4: only for a beach landing
    Template(24, 0, {20}, "Tank riders", GROUP_ARMOUR);
    BuildAvailableTypeTable(0);
    struct Case {
        int formTemplate, group, airStrikes;
        bool listed;
    };
    // An air strike is listed under infantry, and only while gAirControl has one left. Template 21
    // has no group and follows its lead of class 13 to armour; template 24 stays in armour by its
    // own group, although its lead is of class 1.
    const Case cases[] = {
        {20, GROUP_INFANTRY, 1, true},   {20, GROUP_INFANTRY, 0, false},
        {20, GROUP_ARTILLERY, 1, false}, {21, GROUP_ARMOUR, 0, true},
        {21, GROUP_INFANTRY, 0, false},  {22, GROUP_ARMOUR, 0, false},
        {23, GROUP_ARMOUR, 0, false},    {24, GROUP_ARMOUR, 0, true},
        {24, GROUP_INFANTRY, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.formTemplate << " group " << c.group);
        gAirControl[0] = static_cast<uint8_t>(c.airStrikes);
        EXPECT_EQ(IsTemplateListed(0, c.group, c.formTemplate), c.listed);
    }
}
