// The quick battle set-up by command id (start values, toggles, the timed values, date steps,
// visibility, water only while a side assaults), the flag grid and the preferences' clamps.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_driver.h"
#include "battle/movement.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/preferences_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Drives the quick battle and preferences screens through their command handlers with raw button
// ids, then checks the globals those handlers change. Quick battle tests share this fixture, which
// gives each one a 60 by 40 map, a fixed random seed and a freshly reset set-up. A test can
// therefore trace its values from known start values, press by press. The flag grid and
// preferences tests run without the fixture, and the preferences tests reset the game tables
// themselves.
class QuickBattleSetupTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        ResetGameTables();
        // The map size goes in after the table reset and before ResetQuickBattleSetup, so the
        // set-up starts from these numbers; gMaxX and gMaxY are later expected to match them.
        gPref[PREF_MAP_WIDTH] = 60;
        gPref[PREF_MAP_HEIGHT] = 40;
        SeedRandom(3);
        ResetQuickBattleSetup();
    }
    void TearDown() override {
        // ExitCancelsTheBattle leaves this global at 1, which would otherwise carry over into the
        // next test.
        gMoveInterrupted = 0;
        ResetGameTables();
        TempGameRoot::TearDown();
    }
};

} // namespace

TEST_F(QuickBattleSetupTest, StartValuesLeavePlayerTwoToTheComputer) {
    FinishQuickBattleSetup();
    EXPECT_EQ(gControlMode, CONTROL_P2_COMPUTER);
    EXPECT_EQ(+gCompBuy[0], 0);
    EXPECT_EQ(+gCompBuy[1], 1);
    EXPECT_EQ(+gCompDeploy[0], 0);
    EXPECT_EQ(+gCompDeploy[1], 1);
    EXPECT_EQ(+gScenario.mission[0], MISSION_ADVANCE);
    EXPECT_EQ(+gScenario.mission[1], MISSION_ADVANCE);
    EXPECT_EQ(+gUseLoadedMap, 0);
    EXPECT_EQ(+gScenario.timedValue, 0);
    EXPECT_EQ(gMaxX, 60);
    EXPECT_EQ(gMaxY, 40);
    EXPECT_EQ(+gScenario.nation[0], 7) << "the settings file's defaults";
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(gEmail.controlMode, CONTROL_P2_COMPUTER);
    EXPECT_EQ(+gEmail.controlsStored, 1);
}

TEST_F(QuickBattleSetupTest, PlayBuyAndDeployTogglesAndTheControlTable) {
    // The sides start as human, computer. 180 flips player 1 and 182 flips player 2, leaving
    // computer, human; the second 182 makes both computer.
    ActOnQuickBattleId(180);
    ActOnQuickBattleId(182);
    EXPECT_EQ(gControlMode, CONTROL_P1_COMPUTER);
    EXPECT_EQ(+gComputerSide[0], 1);
    EXPECT_EQ(+gComputerSide[1], 0);
    ActOnQuickBattleId(182);
    EXPECT_EQ(gControlMode, CONTROL_BOTH_COMPUTER);
    ActOnQuickBattleId(382);
    ActOnQuickBattleId(480);
    EXPECT_EQ(+gCompBuy[1], 0);
    EXPECT_EQ(+gCompDeploy[0], 1);
    // The two lookups must be inverses over all four modes, or a mode turned into its index and
    // back would come out as another.
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(ControlModeOfIndex(ControlIndexOfMode(mode)), mode);
}

TEST_F(QuickBattleSetupTest, TimedObjectivesStepThroughElevenValues) {
    std::vector<int> seen;
    // Ten presses climb from 0 to 30 in threes; the eleventh wraps to 0.
    for (int i = 0; i < 11; ++i) {
        ActOnQuickBattleId(1401);
        seen.push_back(gScenario.timedValue);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0}));
}

TEST_F(QuickBattleSetupTest, DateStepsStopAtTheEndsAndWrapTheMonth) {
    gScenario.nation[0] = 93; // two numbers the date table does not limit
    gScenario.nation[1] = 94;
    gScenario.month = 12;
    gScenario.year = 118;
    ActOnQuickBattleId(202);
    EXPECT_EQ(+gScenario.month, 1);
    ActOnQuickBattleId(201);
    EXPECT_EQ(+gScenario.month, 12);
    // A decade on from 118 would be 128, so the year stops at 120.
    ActOnQuickBattleId(238);
    EXPECT_EQ(+gScenario.year, 120);
    // Seven decade steps take 120 down to 50; the eighth would give 40 and stops at 46, where the
    // remaining two hold.
    for (int i = 0; i < 10; ++i) ActOnQuickBattleId(237);
    EXPECT_EQ(+gScenario.year, 46);
    ActOnQuickBattleId(239);
    EXPECT_EQ(+gScenario.year, 46);
    // A date outside a nation's time moves into the common time.
    gScenario.nation[1] = 36; // DDR
    gScenario.year = 100;
    // Only membership in the nation's time is checked, not the exact date the step lands on.
    ActOnQuickBattleId(240);
    EXPECT_TRUE(NationExistsAt(36, gScenario.month, gScenario.year));
}

TEST_F(QuickBattleSetupTest, VisibilityStaysWithinOneToNinetyNine) {
    gScenario.visibility = 98;
    // The first press reaches 99 and the other two must hold there.
    for (int i = 0; i < 3; ++i) ActOnQuickBattleId(1900);
    EXPECT_EQ(+gScenario.visibility, 99);
    gScenario.visibility = 2;
    for (int i = 0; i < 3; ++i) ActOnQuickBattleId(1901);
    EXPECT_EQ(+gScenario.visibility, 1);
}

TEST_F(QuickBattleSetupTest, WaterOnlyWhileASideAssaults) {
    ActOnQuickBattleId(174);
    EXPECT_EQ(+gScenario.mission[0], MISSION_ASSAULT);
    EXPECT_EQ(+gScenario.mission[1], MISSION_DEFEND);
    ActOnQuickBattleId(1902);
    ActOnQuickBattleId(1902);
    EXPECT_EQ(+gWaterCondition, WATER_BEACH);
    for (int i = 0; i < 5; ++i) ActOnQuickBattleId(1902);
    EXPECT_EQ(+gWaterCondition, WATER_RIVER_RANDOM);
    // The water was at RIVER_RANDOM until this press, so a chosen water condition does not outlive
    // the assault.
    ActOnQuickBattleId(172);
    EXPECT_EQ(+gWaterCondition, WATER_NONE) << "a meeting engagement after BEACH";
    ActOnQuickBattleId(170);
    EXPECT_EQ(+gScenario.mission[1], MISSION_ASSAULT);
}

TEST_F(QuickBattleSetupTest, ExitCancelsTheBattle) {
    // The false return and the raised flag together report the exit.
    EXPECT_FALSE(ActOnQuickBattleId(198));
    EXPECT_EQ(+gMoveInterrupted, 1);
}

TEST(FlagGridTest, NinetyTwoIdsToNinetyTwoNationsOnce) {
    // Sets drop repeats, so a size of 92 means 92 different values.
    std::set<int> nations, ids;
    for (const FlagGridCellRec& c : gFlagGrid) {
        EXPECT_EQ(FlagGridNationOfId(c.id), c.nation) << c.id;
        nations.insert(c.nation);
        ids.insert(c.id);
    }
    EXPECT_EQ(nations.size(), 92u);
    EXPECT_EQ(ids.size(), 92u);
    // Nation 44 comes first, at id 2, out of number order; the next three samples are the id minus
    // 2. Ids 1 and 94 lie just outside the grid and give -1.
    EXPECT_EQ(FlagGridNationOfId(2), 44);
    EXPECT_EQ(FlagGridNationOfId(14), 12);
    EXPECT_EQ(FlagGridNationOfId(44), 42);
    EXPECT_EQ(FlagGridNationOfId(45), 43);
    EXPECT_EQ(FlagGridNationOfId(94), -1);
    EXPECT_EQ(FlagGridNationOfId(1), -1);
}

TEST(FlagGridTest, FlagsFollowTheDate) {
    struct Case {
        int nation, month, year;
        bool shown;
    };
    // Pairs one month apart pin the edges: nation 60 begins in 6/91, and nation 36 still shows in
    // 9/90 but not in 10/90. Nation 12 fails just outside the years 46 to 120.
    const Case cases[] = {
        {60, 6, 91, true},   {60, 5, 91, false},  {79, 6, 91, false},
        {36, 10, 90, false}, {36, 9, 90, true},   {76, 9, 90, false},
        {12, 6, 91, true},   {12, 12, 45, false}, {12, 1, 121, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlagGridShowsNation(c.nation, c.month, c.year), c.shown)
            << c.nation << " at " << c.month << "/" << c.year;
}

TEST(PreferencesTest, StepsAndTypedValuesKeepTheKindsLimits) {
    ResetGameTables();
    struct Case {
        int entry, start, id, result;
    };
    // Ids here are 100 plus entry plus 1 for a step down and 200 plus entry plus 1 for a step up,
    // so 137 lowers entry 36. A step that would overshoot lands on the limit, as 64900 does at
    // 65000, and a value already at its limit stays.
    const Case cases[] = {
        {36, 300, 137, 0}, {36, 200, 137, 0}, {36, 64900, 237, 65000}, {38, 0, 139, -1},
        {38, -1, 239, 0},  {20, 30, 121, 30}, {20, 250, 221, 250},     {17, 4, 218, 4},
        {17, 0, 118, 0},   {32, 10, 133, 10}, {33, 160, 234, 160},     {41, 20, 142, 20},
    };
    for (const Case& c : cases) {
        const int word = PrefWordOfEntry(c.entry);
        gPref[word] = static_cast<int16_t>(c.start);
        ActOnPreferencesId(c.id, 1);
        // Words from 80 on are read back unsigned, since 65000 sits in an int16_t as -536. Lower
        // words stay signed so that -1 remains a valid result.
        const int value = word >= 80 ? static_cast<uint16_t>(gPref[word]) : gPref[word];
        EXPECT_EQ(value, c.result) << "entry " << c.entry << " id " << c.id;
    }
    EXPECT_EQ(ClampPrefValue(3, 500), 250);
    EXPECT_EQ(ClampPrefValue(3, -9999), 30) << "a cancelled prompt gives the least";
    // The least value belongs to the entry: -9999 gives 30 for entry 3 but -1 here.
    EXPECT_EQ(ClampPrefValue(11, -9999), -1);
    ResetGameTables();
}

TEST(PreferencesTest, TwoHumanPlayersMayNotChangeTheRealismEntriesFromABattle) {
    ResetGameTables();
    gControlMode = CONTROL_BOTH_HUMAN;
    gPref[PREF_BREAK] = 0;
    gPref[PREF_MUSIC] = 0;
    // The second argument is 0 when called from a battle and 1 from a set-up screen; the lock
    // needs both two human players and 0.
    EXPECT_FALSE(ActOnPreferencesId(10, 0)) << "BREAKDOWNS is locked";
    EXPECT_EQ(gPref[PREF_BREAK], 0);
    EXPECT_TRUE(ActOnPreferencesId(1, 0)) << "BATTLE FX is not";
    EXPECT_EQ(gPref[PREF_MUSIC], 1);
    EXPECT_TRUE(ActOnPreferencesId(10, 1)) << "from a set-up screen everything may change";
    EXPECT_EQ(gPref[PREF_BREAK], 1);
    gPref[PREF_COUNTRY_EXP] = 1;
    gPref[PREF_TROOP_QUAL0] = 70;
    // Passing 1 rules out the two-player lock, so the unchanged 70 comes from PREF_COUNTRY_EXP
    // alone.
    ActOnPreferencesId(227, 1);
    EXPECT_EQ(gPref[PREF_TROOP_QUAL0], 70) << "TRAINING on holds troop quality";
    ResetGameTables();
}
