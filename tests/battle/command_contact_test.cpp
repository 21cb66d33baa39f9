// Command and control at the end of a side's turn, case by case over seeds: for each case the
// draws the rule makes next are read ahead and the contact they must give is stated, so a wrong
// distance, rating, threshold or order of draws shows as a seed whose outcome differs.
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/command_control.h"
#include "battle/update_morale_state.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "tests/battle/mover_fixture.h"
#include "tests/battle/next_draws.h"
#include "tests/fixtures/game_tables.h"

namespace {

// Short names keep the expectation lambdas readable: OUT is no contact, RADIO is contact through a
// radio roll, and IN is full contact, which is also what the last chances give.
constexpr uint8_t OUT = CHQ_OUT_OF_CONTACT, RADIO = CHQ_RADIO_CONTACT, IN = CHQ_IN_CONTACT;
constexpr int kRifles = 1, kAtGun = 6, kOffMapArtillery = 10, kTank = 13, kTruck = 27;
constexpr int kDemolition = 134;
constexpr int kSeeds = 50;

// A headquarters unit on (x, y) heading formation f, with its own leader record of the ratings.
void Headquarters(int u, int x, int y, int side, int f, int inf, int art, int arm) {
    PlaceTestUnit(u, x, y, side, kRifles);
    gUnit[u].formation = static_cast<int16_t>(f);
    gUnit[u].radio = 1;
    gUnit[u].men = 5;
    // The leader record has the unit's own index, so two headquarters in one test, such as units 3
    // and 4 further down, keep separate ratings.
    gUnit[u].leader = static_cast<int16_t>(u);
    gLeader[u].unit = static_cast<int16_t>(u);
    gLeader[u].active = 1;
    gLeader[u].infCommand = static_cast<uint8_t>(inf);
    gLeader[u].artCommand = static_cast<uint8_t>(art);
    gLeader[u].armCommand = static_cast<uint8_t>(arm);
}

// An hq or higher of -1 stands for none. Headquarters() sets the unit's side of the link, so a
// formation with a headquarters needs both calls with matching numbers.
void Formation(int f, int side, int hq, int higher) {
    gForm[f].inUse = 1;
    gForm[f].side = static_cast<int16_t>(side);
    gForm[f].hqUnit = static_cast<int16_t>(hq);
    gForm[f].higherHq = static_cast<int16_t>(higher);
    gForm[f].radioContact = 7; // a value no step writes: shows whether the step wrote it
}

// Off-map artillery bought in the support mode given, and the contact it must get: the radio roll
// on the artillery rating is overruled, the 200-sided roll, then out of contact above the mode's
// mark in 100, then the last chances.
template <int Mode> void OffMapArtillery(UnitRec& s) {
    s.offMap = 1;
    s.unitClass = kOffMapArtillery;
    // The location cleared is that of unit 1 whatever record is passed as s, so this setter fits
    // only cases whose squad is unit 1.
    gLoc[1].x = gLoc[1].y = -1;
    gSupportMode = Mode;
}
// Replays the rule's draws in its own order. With LostAbove 90, a 200-sided draw of 50 gives
// contact, a following draw of 95 in 100 takes it away again, and the last chances then decide.
template <int LostAbove> uint8_t OffMapArtilleryContact(NextDraws& r) {
    // The result is dropped, but the draw must still be made: without it each later draw would be
    // read one place too early. The 60 is the leader's artillery rating.
    r.Below(60);
    uint8_t link = r.Below(200) > 10 ? IN : OUT;
    // This draw is made even when the link is already OUT, so it can't be skipped in that case.
    if (r.Below(100) > LostAbove) link = OUT;
    // The last two draws happen only for a unit still out of contact, and the 99-sided one only
    // when the 300-sided one has failed. The 0 is the squad's experience.
    if (link == OUT && (r.Below(300) <= 0 || r.Below(99) > 90)) link = IN;
    return link;
}

// Each test builds a small battle, seeds the generator, reads the coming draws ahead through
// NextDraws to state the contact they must give, and then runs ResolveCommandAndControl on the
// same draws. The tables are rebuilt by Reset() for every seed, so no result of one run can pass
// for that of the next.
class CommandContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cases and Reset() both write these two settings, so the values found here are put
        // back in TearDown.
        savedCommand = gPref[PREF_COMMAND];
        savedSupportMode = gSupportMode;
        Reset();
    }
    void TearDown() override {
        ResetGameTables();
        gPref[PREF_COMMAND] = savedCommand;
        gSupportMode = savedSupportMode;
    }
    // Side 0 of the U.S. Army (12) in 1944: threshold 10, visibility 3, command rules on,
    // artillery under command.
    static void Reset() {
        // Besides clearing the tables, this undoes what a case's set function changed outside the
        // unit records: visibility, the command preference and the support mode. A new case that
        // touches another global needs it set here too.
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.year = 44;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.visibility = 3;
        gPref[PREF_COMMAND] = 1;
        gSupportMode = 0;
    }
    // Formation 0 headed by unit 0 on (5, 15), whose leader rates 50 infantry, 60 artillery,
    // 70 armour; unit 1, a rifle squad of experience 0 with a radio, `distance` hexes east of it.
    static void HeadquartersAndSquad(int distance) {
        // The formation has no higher headquarters and so draws nothing itself, which makes the
        // squad's rolls the first after the seed. The three ratings differ so that the size of the
        // radio roll, 50, 60 or 70, shows which one was asked.
        Formation(0, 0, 0, -1);
        Headquarters(0, 5, 15, 0, 0, 50, 60, 70);
        PlaceTestUnit(1, 5 + distance, 15, 0, kRifles);
        gUnit[1].formation = 0;
        gUnit[1].radio = 1;
        gUnit[1].men = 9;
    }

    int16_t savedCommand = 0, savedSupportMode = 0;
};

} // namespace

// Near enough means 5 hexes, or 10 when in sight. Beyond that comes a radio roll of the leader's
// rating against the threshold of 10, and then the last chances: nearness, experience, distance
// and being carried.
TEST_F(CommandContactTest, AUnitsContactFromDistanceSightRadioAndItsFourLastChances) {
    struct Case {
        const char* what;
        int distance;
        // Applied after the squad and its headquarters are placed, so it may change either of them
        // as well as the scenario.
        void (*set)(UnitRec& squad);
        // Must ask for the same draws, of the same sizes and in the same order, as the rule makes;
        // a draw left out or added shifts all later ones.
        uint8_t (*expect)(NextDraws& r);
    };
    const Case cases[] = {
        {"5 hexes: near enough", 5, [](UnitRec&) {}, [](NextDraws&) { return IN; }},
        {"10 hexes in sight", 10, [](UnitRec&) { gScenario.visibility = 20; },
         [](NextDraws&) { return IN; }},
        {"11 hexes in sight is not near enough", 11, [](UnitRec&) { gScenario.visibility = 20; },
         [](NextDraws& r) { return r.Below(50) > 10    ? RADIO
                                   : r.Below(300) <= 0 ? IN
                                                       : OUT; }},
        {"6 hexes out of sight", 6, [](UnitRec&) {},
         [](NextDraws& r) {
             // The || binds tighter than the ?:, so either chance gives IN. It also stops at the
             // first success: with a radio draw of 7 and a near draw of 85, the 300-sided draw is
             // not made.
             return r.Below(50) > 10 ? RADIO : r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT;
         }},
        {"15 hexes, command rules off", 15, [](UnitRec&) { gPref[PREF_COMMAND] = 0; },
         [](NextDraws&) { return IN; }},
        {"8 hexes out of sight: radio, then the near and the experience chances", 8,
         [](UnitRec&) {},
         [](NextDraws& r) {
             return r.Below(50) > 10 ? RADIO : r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT;
         }},
        {"no radio: no radio roll", 8, [](UnitRec& s) { s.radio = 0; },
         [](NextDraws& r) { return r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT; }},
        {"a headquarters without a leader rates 0: no roll", 8,
         [](UnitRec&) { gUnit[0].leader = -1; },
         [](NextDraws& r) { return r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT; }},
        {"11 hexes, experience 120: no near chance", 11, [](UnitRec& s) { s.experience = 120; },
         [](NextDraws& r) { return r.Below(50) > 10      ? RADIO
                                   : r.Below(300) <= 120 ? IN
                                                         : OUT; }},
        {"19 hexes: no far chance", 19, [](UnitRec&) {},
         [](NextDraws& r) { return r.Below(50) > 10    ? RADIO
                                   : r.Below(300) <= 0 ? IN
                                                       : OUT; }},
        {"20 hexes, ready: the far chance", 20, [](UnitRec&) {},
         [](NextDraws& r) {
             // At this distance the experience draw comes before the 99-sided one, the reverse of
             // the near cases, and the mark is 90 instead of 80.
             return r.Below(50) > 10 ? RADIO : r.Below(300) <= 0 || r.Below(99) > 90 ? IN : OUT;
         }},
        {"20 hexes, routed: no far chance", 20, [](UnitRec& s) { s.status = UNIT_STATUS_ROUTED; },
         [](NextDraws& r) { return r.Below(50) > 10    ? RADIO
                                   : r.Below(300) <= 0 ? IN
                                                       : OUT; }},
        {"a gun asks the artillery rating", 8, [](UnitRec& s) { s.unitClass = kAtGun; },
         [](NextDraws& r) {
             // The roll is 60-sided because the leader's artillery rating replaces the infantry
             // 50; the threshold and the last chances stay as for a rifle squad.
             return r.Below(60) > 10 ? RADIO : r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT;
         }},
        {"a tank asks the armour rating", 8, [](UnitRec& s) { s.unitClass = kTank; },
         [](NextDraws& r) {
             return r.Below(70) > 10 ? RADIO : r.Below(99) > 80 || r.Below(300) <= 0 ? IN : OUT;
         }},
        {"carried, 12 hexes off: in contact once the radio fails", 0,
         [](UnitRec&) {
             // The truck stands 12 hexes from the headquarters at x 5, too far for contact by
             // distance. It is in no formation, so it adds no draws of its own.
             PlaceTestUnit(2, 17, 15, 0, kTruck);
             gUnit[2].formation = -1;
             PutAboard(1, 2);
             // The squad was placed with distance 0, on the headquarters' own hex; without this
             // column it would count as near enough and no radio roll would be made.
             gLoc[1].x = 17;
         },
         [](NextDraws& r) { return r.Below(50) > 10 ? RADIO : IN; }},
        {"off the map with a radio: the 200-sided roll", 0,
         [](UnitRec& s) {
             s.offMap = 1;
             gLoc[1].x = gLoc[1].y = -1;
         },
         [](NextDraws& r) {
             r.Below(50); // the radio roll of the unit on the map is made and overruled
             // A 200-sided draw above 10 settles it. Otherwise the experience draw follows and
             // then the far one, each made only when the one before has failed.
             return r.Below(200) > 10 || r.Below(300) <= 0 || r.Below(99) > 90 ? IN : OUT;
         }},
        {"off the map without a radio", 0,
         [](UnitRec& s) {
             // Without a radio neither the 50-sided nor the 200-sided roll is made, so the first
             // draw read is already the experience chance.
             s.offMap = 1;
             s.radio = 0;
             gLoc[1].x = gLoc[1].y = -1;
         },
         [](NextDraws& r) { return r.Below(300) <= 0 || r.Below(99) > 90 ? IN : OUT; }},
        {"off the map, artillery in direct support", 0, OffMapArtillery<1>,
         OffMapArtilleryContact<90>},
        {"off the map, artillery in general support", 0, OffMapArtillery<2>,
         OffMapArtilleryContact<80>},
    };
    for (const Case& c : cases) {
        // One seed could agree with a wrong rule by luck; over 50 seeds a wrong threshold or draw
        // size has many chances to give a different contact.
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            HeadquartersAndSquad(c.distance);
            c.set(gUnit[1]);
            // Seeding comes after all the placing, so that the rule's first draw is the first one
            // of the seed whatever the set-up does.
            SeedRandom(seed);
            NextDraws r;
            // The expectation is read before the rule runs, because the rule uses up the draws
            // that r looks ahead to.
            const uint8_t expected = c.expect(r);
            ResolveCommandAndControl(0);
            // The unary plus makes ints of the byte values, so a failure prints numbers instead of
            // characters.
            EXPECT_EQ(+gUnit[1].chqLink, +expected);
            EXPECT_EQ(+gUnit[0].chqLink, +IN) << "the headquarters itself";
        }
    }
}

// A formation's contact is that of its headquarters unit with the higher one: full within 5 hexes,
// otherwise a roll on the higher leader's infantry rating that must exceed a threshold set by year
// and nation. Unlike a unit, a formation gets no last chances when that roll fails.
TEST_F(CommandContactTest, AFormationsContactWithItsHigherHeadquartersAndTheThreshold) {
    struct Case {
        const char* what;
        int year, nation, distance;
        void (*set)();
        uint8_t (*expect)(NextDraws& r);
    };
    // The years count from 1900, so 100 is 2000. The default higher headquarters is unit 4; the
    // first two cases replace it with the formation's own unit 3 and with none.
    const Case cases[] = {
        {"its own higher headquarters", 44, 12, 10, [] { gForm[1].higherHq = 3; },
         [](NextDraws&) { return IN; }},
        {"no higher headquarters", 44, 12, 10, [] { gForm[1].higherHq = -1; },
         [](NextDraws&) { return IN; }},
        {"5 apart", 44, 12, 5, [] {}, [](NextDraws&) { return IN; }},
        {"6 apart", 44, 12, 6, [] {}, [](NextDraws& r) { return r.Below(40) > 10 ? RADIO : OUT; }},
        {"10 apart, command rules off", 44, 12, 10, [] { gPref[PREF_COMMAND] = 0; },
         [](NextDraws&) { return IN; }},
        {"10 apart: the higher leader's infantry rating against 10", 44, 12, 10, [] {},
         [](NextDraws& r) { return r.Below(40) > 10 ? RADIO : OUT; }},
        {"the higher headquarters without a radio", 44, 12, 10, [] { gUnit[4].radio = 0; },
         [](NextDraws&) { return OUT; }},
        {"the higher headquarters without a leader", 44, 12, 10, [] { gUnit[4].leader = -1; },
         [](NextDraws&) { return OUT; }},
        {"1970: threshold 5", 70, 12, 10, [] {},
         [](NextDraws& r) { return r.Below(40) > 5 ? RADIO : OUT; }},
        {"2000: threshold 3", 100, 12, 10, [] {},
         [](NextDraws& r) { return r.Below(40) > 3 ? RADIO : OUT; }},
        {"a nation of loose command: 15", 44, 8, 10, [] {},
         [](NextDraws& r) { return r.Below(40) > 15 ? RADIO : OUT; }},
        {"loose command in 1985: 10", 85, 72, 10, [] {},
         [](NextDraws& r) { return r.Below(40) > 10 ? RADIO : OUT; }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            gScenario.year = static_cast<uint8_t>(c.year);
            gScenario.nation[0] = static_cast<uint8_t>(c.nation);
            Formation(1, 0, 3, 4);
            // The higher leader's artillery and armour ratings are not the formation's.
            Headquarters(3, 5, 5, 0, 1, 99, 99, 99);
            // Both headquarters stand on row 5, so the distance is simply the difference in x.
            // Only the infantry rating is 40, and a rule that asked another rating or the other
            // leader would roll 90 or 99.
            Headquarters(4, 5 + c.distance, 5, 0, -1, 40, 90, 90);
            c.set();
            SeedRandom(seed);
            NextDraws r;
            const uint8_t expected = c.expect(r);
            ResolveCommandAndControl(0);
            EXPECT_EQ(+gForm[1].radioContact, expected);
        }
    }
}

TEST_F(CommandContactTest, WithoutAnHqUnitTheFormationKeepsItsValueAndItsUnitsAreOutOfContact) {
    for (int command : {1, 0}) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", seed " << seed);
            Reset();
            gPref[PREF_COMMAND] = static_cast<int16_t>(command);
            Formation(2, 0, -1, 4);
            gForm[2].radioContact = CHQ_RADIO_CONTACT;
            // A higher headquarters with a good leader and a radio stands two hexes from unit 5,
            // to show that it does not stand in for the missing headquarters unit.
            Headquarters(4, 20, 5, 0, -1, 90, 90, 90);
            PlaceTestUnit(5, 22, 5, 0, kRifles);
            gUnit[5].formation = 2;
            gUnit[5].radio = 1;
            gUnit[5].men = 9;
            gUnit[5].experience = 255;           // would regain contact on almost every draw
            PlaceTestUnit(6, 22, 7, 0, kRifles); // no formation at all
            gUnit[6].formation = -1;
            gUnit[6].experience = 255;
            // The other side's formation is not this side's business.
            Formation(3, 1, -1, -1);
            SeedRandom(seed);
            ResolveCommandAndControl(0);
            EXPECT_EQ(+gForm[2].radioContact, CHQ_RADIO_CONTACT);
            EXPECT_EQ(+gForm[3].radioContact, 7);
            // With the command rules off every unit is in contact, even one without a headquarters
            // or a formation. With them on, such units get no last chance, though experience 255
            // would win it on most draws.
            EXPECT_EQ(+gUnit[5].chqLink, command ? +OUT : +IN);
            EXPECT_EQ(+gUnit[6].chqLink, command ? +OUT : +IN);
        }
    }
}

// Charges are handled for both sides in one call: side 0's turn also settles side 1's charge. The
// roll needs neither a formation nor a headquarters, and it is not made without a radio or for an
// abandoned charge.
TEST_F(CommandContactTest, DemolitionChargesOfBothSidesAnswerTheirRemoteControl) {
    struct Case {
        const char* what;
        int side;
        uint8_t radio, status;
        uint8_t (*expect)(NextDraws& r);
    };
    const Case cases[] = {
        {"the enemy's charge with a radio", 1, 1, UNIT_STATUS_READY,
         [](NextDraws& r) { return r.Below(99) > 10 ? IN : OUT; }},
        {"a charge of the side, in no formation", 0, 1, UNIT_STATUS_PINNED,
         [](NextDraws& r) { return r.Below(99) > 10 ? IN : OUT; }},
        {"no radio", 1, 0, UNIT_STATUS_READY, [](NextDraws&) { return OUT; }},
        {"abandoned", 1, 1, UNIT_STATUS_ABANDONED, [](NextDraws&) { return OUT; }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            PlaceTestUnit(0, 12, 12, c.side, kDemolition);
            gUnit[0].formation = -1;
            gUnit[0].radio = c.radio;
            gUnit[0].status = c.status;
            // The start value is neither of the two possible outcomes, so a charge that the step
            // passed over would fail the test.
            gUnit[0].chqLink = RADIO;
            SeedRandom(seed);
            NextDraws r;
            const uint8_t expected = c.expect(r);
            ResolveCommandAndControl(0);
            EXPECT_EQ(+gUnit[0].chqLink, +expected);
        }
    }
}

TEST_F(CommandContactTest, TheRatingByCategoryAndTheRefusedIndices) {
    // Three different ratings, so the number returned tells which category the class was put in.
    Headquarters(0, 5, 5, 0, 0, 11, 22, 33);
    struct Case {
        int unitClass, rating;
    };
    const Case cases[] = {
        {kRifles, 11}, {4, 11} /* machinegun: support */, {kAtGun, 22}, {kOffMapArtillery, 22},
        {kTank, 33},   {24, 33} /* halftrack */,          {kTruck, 33}};
    for (const Case& c : cases) {
        PlaceTestUnit(1, 6, 5, 0, c.unitClass);
        EXPECT_EQ(HqCommandRating(0, 1), c.rating) << "class " << c.unitClass;
    }
    // An index outside the unit table, for the headquarters or for the unit, rates 0, the same as
    // a missing leader; with a rating of 0 no radio roll is made.
    EXPECT_EQ(HqCommandRating(-1, 1), 0);
    EXPECT_EQ(HqCommandRating(1000, 1), 0);
    EXPECT_EQ(HqCommandRating(0, -1), 0);
    EXPECT_EQ(HqCommandRating(0, 1000), 0);
    gUnit[0].leader = -1;
    EXPECT_EQ(HqCommandRating(0, 1), 0) << "no leader rates 0";
    ResolveCommandAndControl(2); // no such side: nothing happens
    ResolveCommandAndControl(-1);
    EXPECT_EQ(+gUnit[1].chqLink, 0);
}
