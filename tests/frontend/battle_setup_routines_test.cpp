// The set-up routines: the side styles, the date clamps to both nations, the random visibility
// and the mission line of the battle header.
#include <gtest/gtest.h>

#include "frontend/battle_date_rules.h"
#include "frontend/battle_header.h"
#include "frontend/side_styles.h"
#include "gamedata/game_state.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

// The tables are reset before and after each test because the routines take no arguments for
// nations, date or terrain: they read and write globals, which would otherwise carry over from one
// test to the next.
class SetupRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    void TearDown() override { ResetGameTables(); }
    void Nations(int a, int b) {
        gScenario.nation[0] = static_cast<uint8_t>(a);
        gScenario.nation[1] = static_cast<uint8_t>(b);
    }
    void Date(int month, int year) {
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.year = static_cast<uint8_t>(year);
    }
};

} // namespace

TEST_F(SetupRoutinesTest, SideStylesNeverMatch) {
    struct Case {
        int a, b, season;
        int style0, style1;
    };
    // The pair 12 against 1 runs in both seasons: in season 0 side 0 ends with style 3, in season
    // 1 with style 1. Swapped to 1 against 12 in season 0, side 1 takes the 3, so the change
    // follows the nation and not the side number.
    const Case cases[] = {
        {0, 44, 1, 0, 3}, // both style 0: side 1 takes 3
        {5, 40, 1, 3, 4}, // both style 3: side 1 takes 4
        {12, 6, 0, 1, 3}, // two style-1 nations in the desert: side 1 became 3, side 0 keeps 1
        {12, 1, 0, 3, 2}, // style 1 against style 2 in the desert: the style-1 side becomes 3
        {1, 12, 0, 2, 3}, {12, 1, 1, 1, 2}, // not the desert: as the table says
        {12, 5, 0, 1, 3},                   // the other side has 3 already
        {8, 17, 1, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " v " << c.b << " season " << c.season);
        Nations(c.a, c.b);
        gSeason = static_cast<uint8_t>(c.season);
        DeriveSideStyles();
        EXPECT_EQ(+gMapFlags[MAPFLAG_SIDE_STYLE_0], c.style0);
        EXPECT_EQ(+gMapFlags[MAPFLAG_SIDE_STYLE_1], c.style1);
        // The rule itself, apart from the table: a row edited to expect two equal styles would
        // still fail here.
        EXPECT_NE(gMapFlags[MAPFLAG_SIDE_STYLE_0], gMapFlags[MAPFLAG_SIDE_STYLE_1]);
    }
}

TEST_F(SetupRoutinesTest, DateClampsToTheTimeBothNationsExist) {
    struct Case {
        const char* name;
        int a, b, month, year;
        bool yearClamp;
        int forward;
        int month2, year2;
    };
    // Years count from 1900, so 120 is 2020. The year clamp may jump to the far end of the common
    // period: 5/91 going forward lands on 10/49. The month clamp stays within the year: 10/90
    // going forward becomes 1/90, and 12/90 going back becomes 9/90.
    const Case cases[] = {
        {"before Germany 44: back to the end", 44, 12, 1, 46, true, 0, 12, 120},
        {"before Germany 44: on to its start", 44, 12, 1, 46, true, 1, 5, 49},
        {"past the DDR raising the month", 36, 12, 10, 90, false, 1, 1, 90},
        {"past the DDR lowering the month", 36, 12, 12, 90, false, 0, 9, 90},
        {"past the DDR raising the year", 36, 12, 5, 91, true, 1, 10, 49},
        {"both exist: nothing changes", 36, 12, 5, 70, true, 1, 5, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nations(c.a, c.b);
        // Both clamps change the date in place, so each case has to load its own first.
        Date(c.month, c.year);
        if (c.yearClamp)
            ClampYearToNations(c.forward);
        else
            ClampMonthToNations(c.forward);
        EXPECT_EQ(+gScenario.month, c.month2);
        EXPECT_EQ(+gScenario.year, c.year2);
    }
}

TEST_F(SetupRoutinesTest, VisibilityLiesIn1To97AndRepeatsFromASeed) {
    // The start values lie outside the accepted range on the far side, so the first sample
    // replaces both.
    int lowest = 99, highest = 0, short4 = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        SeedRandom(seed);
        RandomizeVisibility();
        const int v = gScenario.visibility;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        if (v <= 4) ++short4;
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 97);
    // Integer division gives a band of 202 to 525 around the expected 364 (2000 * 18 / 99). The
    // seeds are fixed, so the count is the same on every run.
    EXPECT_GT(short4, 2000 * 10 / 99) << "the last step alone: 18 chances in 99";
    EXPECT_LT(short4, 2000 * 26 / 99);
    SeedRandom(77);
    RandomizeVisibility();
    // Copied before the second call overwrites the field.
    const int first = gScenario.visibility;
    SeedRandom(77);
    RandomizeVisibility();
    EXPECT_EQ(+gScenario.visibility, first);
}

TEST_F(SetupRoutinesTest, TheHeadersMissionLine) {
    struct Case {
        int mission0, mission1;
        uint8_t beach, river;
        int side;
        const char* text;
    };
    const Case cases[] = {
        {MISSION_ADVANCE, MISSION_ADVANCE, 0, 0, 1, "Meeting Engagement"},
        {MISSION_ASSAULT, MISSION_DEFEND, 0, 0, 1, "Defend"},
        {MISSION_ASSAULT, MISSION_DEFEND, 1, 0, 0, "Amphibious Landing"},
        {MISSION_ASSAULT, MISSION_DEFEND, 1, 0, 1, ""},
        {MISSION_DEFEND, MISSION_ADVANCE, 0, 1, 1, "River Crossing"},
    };
    for (const Case& c : cases) {
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        // Both flags are written for each case: the river row needs the beach flag of the rows
        // before it cleared.
        gBeach = c.beach;
        gWideRiver = c.river;
        // Compares the characters, since the routine returns a pointer.
        EXPECT_STREQ(BattleHeaderMission(c.side), c.text);
    }
}
