// The PBEM campaign: player 2's points, the counting of results and the scores, the calendar, the
// set-up screen's values, the interlude's scenes, the load check of a campaign game's step, and
// whole campaigns in the test's process, each step saved into the PBEM slot, the tables reset and
// the file loaded again before the next call, the players' screens answered through the battle
// driver's hook.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/security_menu.h"
#include "campaign/campaign_setup_screen.h"
#include "campaign/pbem_campaign.h"
#include "campaign/pbem_campaign_screens.h"
#include "campaign/pbem_campaign_setup.h"
#include "frontend/force_value.h"
#include "gamedata/data_paths.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/random.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/pbem_passwords.h"
#include "tests/fixtures/temp_folder.h"

namespace {

class PbemCampaignRulesTest : public CampaignTablesTest {
protected:
    // A side's force: units of the side from slot first on, each of cost at most 30000.
    static void SetSideForce(int side, int first, int32_t cost) {
        // A unit's cost is a 16-bit field, so a larger force is spread over several units: 45000
        // becomes one unit of 30000 and one of 15000. A cost of 0 places no unit. Side 0 starts at
        // slot 0 and side 1 at slot 10, so side 0 must stay within ten units or the two would
        // overlap.
        for (int u = first; cost > 0; ++u) {
            const int part = cost > 30000 ? 30000 : cost;
            PlaceTestUnit(u, 1 + u, 1, side, 55);
            gUnit[u].cost = static_cast<int16_t>(part);
            cost -= part;
        }
    }
};

TEST_F(PbemCampaignRulesTest, Player2BuysWhatPlayer1sForceIsWorthByHisMissionLessHisOwn) {
    struct Case {
        const char* what;
        int missionP1, missionP2;
        int32_t force1, force2, allowed;
    };
    // Player 1's force is scaled by the percentage for the missions, cut to a whole number, and
    // player 2's own force is taken off. 1001 at 36 % is 360.36, cut to 360, less 100 is 260; 1000
    // at 278 % is 2780, less 780 is 2000. A negative rest becomes 100, while a rest of exactly 0
    // stays 0.
    const Case cases[] = {
        {"a meeting: a less b", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 300, 700},
        {"Defend: 36 %", MISSION_ASSAULT, MISSION_DEFEND, 1000, 0, 360},
        {"Defend, truncated", MISSION_ASSAULT, MISSION_DEFEND, 1001, 100, 260},
        {"Assault: 278 %", MISSION_DEFEND, MISSION_ASSAULT, 1000, 780, 2000},
        {"Delay: 50 %", MISSION_ADVANCE, MISSION_DELAY, 1000, 0, 500},
        {"Advance against a Delay: 200 %", MISSION_DELAY, MISSION_ADVANCE, 1000, 0, 2000},
        {"worth more: exactly 100", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 1001, 100},
        {"worth as much: nothing", MISSION_ADVANCE, MISSION_ADVANCE, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        gAnswered.clear();
        SetSideForce(0, 0, c.force1);
        SetSideForce(1, 10, c.force2);
        SetMissions(c.missionP1, c.missionP2);
        // A leftover value, so that the check for 0 below proves that the call resets the points
        // spent.
        gSpent = 77;
        gMineBuy = 3;
        EXPECT_TRUE(SetPbemCampaignPoints());
        // The allowance is read from the recorded call of the purchase screen. Exactly one call is
        // expected, for side 1, because only player 2 buys here.
        const std::vector<AnsweredCallRec> bought = Answered("RunPurchaseScreen");
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].side, 1);
        EXPECT_EQ(bought[0].allowed, c.allowed);
        EXPECT_EQ(gSpent, 0);
    }
    // Leaving the purchase answers false.
    gCampaignAnswer = false;
    EXPECT_FALSE(SetPbemCampaignPoints());
}

TEST_F(PbemCampaignRulesTest, EachResultCountsForBothPlayersAndScoresBothOfThem) {
    struct Case {
        int result;
        int countP1, countP2; // index into resultCount of each player's new count, -1 none
        int32_t scoreP1, scoreP2;
        const char* verdict;
    };
    // For results from -2 to 2, player 1's row is result + 2 and player 2's is 2 - result. Each
    // row scores its index plus 1, so a result of 1 gives rows 3 and 1 and scores 4 and 2, and the
    // two scores of one battle add up to 6. Results of 3 and -3 lie outside the table: they count
    // for nobody and leave a draw.
    const Case cases[] = {
        {2, 4, 0, 5, 1, "- Player 1 Wins!"},  {1, 3, 1, 4, 2, "- Player 1 Wins!"},
        {0, 2, 2, 3, 3, "- A draw"},          {-1, 1, 3, 2, 4, "- Player 2 Wins!"},
        {-2, 0, 4, 1, 5, "- Player 2 Wins!"}, {3, -1, -1, 0, 0, "- A draw"},
        {-3, -1, -1, 0, 0, "- A draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The counts add up from battle to battle, so each case has to start from an empty table.
        std::memset(gScenario.resultCount, 0, sizeof gScenario.resultCount);
        gScenario.battleResult[0] = static_cast<int16_t>(c.result);
        gScenario.battleResult[1] = static_cast<int16_t>(-c.result);
        // The call with 0 comes first, while the counts are still zero, so that any count it made
        // would show in the sum.
        ScorePbemCampaignBattle(0);
        EXPECT_EQ(PbemCampaignScore(0) + PbemCampaignScore(1), 0) << "apply 0 counts nothing";
        ScorePbemCampaignBattle(1);
        // All ten counters are compared, not just the two expected to change, so a count put in a
        // wrong row or under the wrong player is caught too.
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(+gScenario.resultCount[r][0], r == c.countP1 ? 1 : 0) << r;
            EXPECT_EQ(+gScenario.resultCount[r][1], r == c.countP2 ? 1 : 0) << r;
        }
        EXPECT_EQ(PbemCampaignScore(0), c.scoreP1);
        EXPECT_EQ(PbemCampaignScore(1), c.scoreP2);
        EXPECT_STREQ(PbemCampaignVerdict(), c.verdict);
    }
}

TEST_F(PbemCampaignRulesTest, TheCalendarEndsTheCampaignByItsBattlesOrItsEndDate) {
    struct Case {
        const char* what;
        int16_t battles, fought, step, endMonth, endYear;
        uint8_t month, year;
        int16_t fraction;
        uint8_t wantMonth, wantYear;
    };
    // The step is added to the fraction in hundredths of a month, and a full 100 moves the month:
    // 0 + 33 stays in May, 67 + 33 reaches June. June is still inside a campaign that ends in
    // June; July is past it. The year also tells how a campaign ended: 123 when its battles are
    // done, 121 when its end date has passed. Years count from 1900, so December 120 moves on to
    // January 121 although this campaign's end date is later.
    const Case cases[] = {
        {"a third of a month: no move", 3, 1, 33, 6, 74, 5, 74, 0, 5, 74},
        {"the third third moves a month", 3, 2, 33, 6, 74, 5, 74, 67, 6, 74},
        {"3 battles end after the third", 3, 3, 0, 12, 80, 5, 74, 0, 5, 123},
        {"past the end month", 5, 1, 100, 6, 74, 6, 74, 0, 7, 121},
        {"past the end year", 5, 1, 100, 12, 74, 12, 74, 0, 1, 121},
        {"December into January", 5, 1, 100, 6, 76, 12, 74, 0, 1, 75},
        {"past 2020", 9, 1, 100, 12, 125, 12, 120, 0, 1, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.campaignBattles = c.battles;
        gScenario.battlesFought = static_cast<uint16_t>(c.fought);
        gScenario.dateStep = c.step;
        gScenario.dateFraction = c.fraction;
        gScenario.endMonth = c.endMonth;
        gScenario.endYear = c.endYear;
        gScenario.month = c.month;
        gScenario.year = c.year;
        AdvancePbemCampaignDate();
        // The unary plus turns the byte into an int, so a failed check prints a number and not a
        // character.
        EXPECT_EQ(+gScenario.month, +c.wantMonth);
        EXPECT_EQ(+gScenario.year, +c.wantYear);
    }
}

TEST_F(PbemCampaignRulesTest, TheSetUpOpensAtMay1974WithThreeBattlesAndAStepOf33) {
    ResetPbemCampaignSetup();
    EXPECT_EQ(gControlMode, CONTROL_BOTH_HUMAN);
    EXPECT_EQ(gCampaignNations[0], 7);
    EXPECT_EQ(gCampaignNations[1], 11);
    bool rebuild = false;
    // The function answers 1 for CONTINUE, 0 for EXIT and -1 while the screen stays open. May to
    // June is 100 hundredths over 3 battles, cut to a date step of 33.
    EXPECT_EQ(ActOnPbemSetupId(SETUP_CONTINUE, &rebuild), 1);
    EXPECT_EQ(+gScenario.campaignBattles, 3);
    EXPECT_EQ(+gScenario.dateStep, 33);
    EXPECT_EQ(+gScenario.dateFraction, 0);
    EXPECT_EQ(+gScenario.startMonth, 5);
    EXPECT_EQ(+gScenario.startYear, 74);
    EXPECT_EQ(+gScenario.endMonth, 6);
    EXPECT_EQ(+gScenario.endYear, 74);
    EXPECT_EQ(+gScenario.month, 5);
    EXPECT_EQ(+gScenario.year, 74);
    EXPECT_EQ(+gScenario.battleKind, CAMPAIGN_PBEM);
    EXPECT_EQ(+gScenario.playerNations[2], 11) << "players 3 and 4 repeat player 2";
    EXPECT_EQ(+gScenario.playerNations[3], 11);
    // EXIT stores nothing.
    ResetGameTables();
    // The set-up has its opening values again while the scenario is empty, so a value stored by
    // EXIT would stand out against the zeros.
    ResetPbemCampaignSetup();
    EXPECT_EQ(ActOnPbemSetupId(SETUP_EXIT, &rebuild), 0);
    EXPECT_EQ(+gScenario.campaignBattles, 0);
    EXPECT_EQ(+gScenario.battleKind, 0);
}

// The records list the player being set, start month and year, end month and year, battles and
// difficulty, in that order. Battles and difficulty stop at their limits, while months and years
// go round. A month that goes round does not carry into the year: December 74 plus one month is
// January 74.
TEST_F(PbemCampaignRulesTest, TheSetUpsValuesWrapAndClamp) {
    struct Case {
        const char* what;
        PbemSetupRec from;
        std::vector<int> presses;
        PbemSetupRec want;
    };
    // Nations 7 and 11 exist at every date: only the wraps and the month rules narrow.
    const Case cases[] = {
        {"21 battles stay 21",
         {0, 5, 74, 6, 74, 21, 0},
         {SETUP_BATTLES_UP},
         {0, 5, 74, 6, 74, 21, 0}},
        {"3 battles stay 3",
         {0, 5, 74, 6, 74, 3, 0},
         {SETUP_BATTLES_DOWN},
         {0, 5, 74, 6, 74, 3, 0}},
        {"difficulty -3 stays",
         {0, 5, 74, 6, 74, 3, -3},
         {SETUP_DIFFICULTY_DOWN},
         {0, 5, 74, 6, 74, 3, -3}},
        {"difficulty 3 stays",
         {0, 5, 74, 6, 74, 3, 3},
         {SETUP_DIFFICULTY_UP},
         {0, 5, 74, 6, 74, 3, 3}},
        {"1946 back a decade is 2020",
         {0, 5, 46, 6, 120, 3, 0},
         {SETUP_START_DECADE_DOWN},
         {0, 5, 120, 6, 120, 3, 0}},
        {"2020 on a year is 1946, the start clipped to it",
         {0, 5, 74, 6, 120, 3, 0},
         {SETUP_END_YEAR_UP},
         {0, 6, 46, 6, 46, 3, 0}},
        {"the start month wraps, not the year",
         {0, 12, 74, 12, 75, 3, 0},
         {SETUP_START_MONTH_UP},
         {0, 1, 74, 12, 75, 3, 0}},
        {"start back past the end: clipped to it",
         {0, 1, 74, 5, 74, 3, 0},
         {SETUP_START_MONTH_DOWN},
         {0, 5, 74, 5, 74, 3, 0}},
        {"start on past the end: the start stays",
         {0, 6, 74, 6, 74, 3, 0},
         {SETUP_START_MONTH_UP},
         {0, 6, 74, 6, 74, 3, 0}},
        {"end back before the start: the start's",
         {0, 6, 74, 6, 74, 3, 0},
         {SETUP_END_MONTH_DOWN},
         {0, 6, 74, 6, 74, 3, 0}},
        {"end on wraps to January: the start clipped",
         {0, 6, 74, 12, 74, 3, 0},
         {SETUP_END_MONTH_UP},
         {0, 1, 74, 1, 74, 3, 0}},
        {"end back wraps to December, unclipped",
         {0, 6, 74, 1, 75, 3, 0},
         {SETUP_END_MONTH_DOWN},
         {0, 6, 74, 12, 75, 3, 0}},
        {"player 2's flag selected",
         {0, 5, 74, 6, 74, 3, 0},
         {PBEM_SETUP_PLAYER_FIRST + 1},
         {1, 5, 74, 6, 74, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPbemCampaignSetup();
        // The reset supplies the nations, which this record does not hold. The record is then
        // replaced by the case's own starting values, so the order of the two lines matters.
        gPbemSetup = c.from;
        bool rebuild = false;
        // None of these buttons closes the screen, so each press has to answer -1.
        for (int id : c.presses) EXPECT_EQ(ActOnPbemSetupId(id, &rebuild), -1);
        const PbemSetupRec& s = gPbemSetup;
        EXPECT_EQ(s.player, c.want.player);
        EXPECT_EQ(s.startMonth, c.want.startMonth);
        EXPECT_EQ(s.startYear, c.want.startYear);
        EXPECT_EQ(s.endMonth, c.want.endMonth);
        EXPECT_EQ(s.endYear, c.want.endYear);
        EXPECT_EQ(s.battles, c.want.battles);
        EXPECT_EQ(s.difficulty, c.want.difficulty);
    }
    // A flag sets the nation of the player being set; the same month makes a date step of 0.
    ResetPbemCampaignSetup();
    bool rebuild = false;
    // Player 2 must be selected first, because a flag goes to the player being set. The flag's
    // button id is one above its nation, so 92 stores nation 91, and player 1 keeps his 7.
    ActOnPbemSetupId(PBEM_SETUP_PLAYER_FIRST + 1, &rebuild);
    ActOnPbemSetupId(92, &rebuild); // Uruguay's flag
    EXPECT_EQ(gCampaignNations[1], 91);
    EXPECT_EQ(gCampaignNations[0], 7);
    // The end month now equals the start month, so there are no months to spread over the battles.
    gPbemSetup.endMonth = 5;
    ActOnPbemSetupId(SETUP_CONTINUE, &rebuild);
    EXPECT_EQ(+gScenario.dateStep, 0);
    // The timed objectives step by 3 and wrap above 30; the location steps round.
    gScenario.timedValue = 30;
    // 30 + 3 is 33, above the limit, so the value goes back to 0 and not to the remainder of 3.
    ActOnPbemSetupId(SETUP_TIMED, &rebuild);
    EXPECT_EQ(+gScenario.timedValue, 0);
    // From 4 the choice steps to the default and from there to 0, so the default is one stop in
    // the round.
    gScenario.locationChoice = 4;
    ActOnPbemSetupId(SETUP_LOCATION, &rebuild);
    EXPECT_EQ(+gScenario.locationChoice, CAMPAIGN_LOCATION_DEFAULT);
    ActOnPbemSetupId(SETUP_LOCATION, &rebuild);
    EXPECT_EQ(+gScenario.locationChoice, 0);
}

TEST_F(PbemCampaignRulesTest, TheInterludesTwoColumnsNeverShowTheSameScenes) {
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        // The seed fixes the draw, and it is printed on failure, so a failing pair can be produced
        // again from that one number.
        SeedRandom(seed);
        int left = -1, right = -1;
        PickInterludeScenes(&left, &right);
        ASSERT_NE(left, right) << seed;
        ASSERT_GE(left, 0);
        ASSERT_LT(right, 93);
    }
}

// Whole campaigns: every call starts from the file the last one saved.
constexpr int CAMPAIGN_SLOT = 7;

// One entry of the battle driver's trace: the step it was at, and the call with its arguments as
// text, such as "RunRebuildScreen(0)".
struct RunTraceRec {
    int phase;
    std::string call;
};
std::vector<RunTraceRec> gRunTrace;
// Read when the set-up is answered, so a test that wants another length must change it before
// StartNew.
int16_t gRunBattles = 2;
bool gPasswordRight = true;
bool gNoSlotChosen = false; // the save list is left without saving

void RecordRun(int phase, int, const char* call) {
    gRunTrace.push_back({phase, call});
}

// The players: the set-up stores the campaign's battles, the security menu gives the side a
// password, the save list saves into the campaign's slot, the purchases buy and the deployments
// deploy as the computer would; a password is typed right while gPasswordRight.
bool AnswerPlayer(const char* call, int side) {
    const std::string c = call;
    if (c == "RunPbemCampaignSetup") {
        // The answer goes through the real CONTINUE and not through fields set by hand, so the
        // scenario holds just what the screen would have stored.
        ResetPbemCampaignSetup();
        gPbemSetup.battles = gRunBattles;
        bool rebuild = false;
        return ActOnPbemSetupId(SETUP_CONTINUE, &rebuild) == 1;
    }
    if (c == "RunSecurityMenu") GiveTestPassword(side);
    if (c == "RunSaveGameListScreen") {
        if (gNoSlotChosen) return false;
        // The slot has to be known before the save, so that the file lands where the next load
        // looks for it.
        gPbemSlot = CAMPAIGN_SLOT;
        return AutoSavePbemGame(0, true);
    }
    if (c == "RunPurchaseScreen") SetSidePurchasePoints(side);
    if (c == "RunDeployPhaseMenu") DeployComputerSide(side);
    if (c == "CheckPlayerPassword") return gPasswordRight;
    // Calls without an answer of their own count as carried out, so the campaign runs on without a
    // player.
    return true;
}

class PbemCampaignRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        ResetTypeCaches();
        // The old root is kept before the private folder replaces it, so that saving and loading
        // stay inside that folder and TearDown can put the old one back.
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(folder.root);
        // Another test may have left a heap ready. Only a heap made here is released again in
        // TearDown.
        ownHeap = gHeapReady == 0;
        if (ownHeap) {
            ASSERT_TRUE(InitGameHeap(40'000'000));
        }
        gOobLoaded = -1;
        gMaxX = gMaxY = 20;
        // Reseeding from the clock is off so that the seed given to StartNew decides the draws and
        // a run can be repeated. TearDown turns it on again.
        gRandomClockReseedEnabled = 0;
        ResetGeneratorState();
        ResetBattleRegions();
        gRunTrace.clear();
        gRunBattles = 2;
        gPasswordRight = true;
        gBattleTraceHook = RecordRun;
        gBattleAnswerHook = AnswerPlayer;
        gEndSaveSlot = -1;
    }
    void TearDown() override {
        gBattleTraceHook = nullptr;
        gBattleAnswerHook = nullptr;
        gRandomClockReseedEnabled = 1;
        // The shapes live in the game heap, so they are freed before the heap may go. The name is
        // emptied with them, so that it does not go on naming a set that is no longer there.
        gScreenShapes = static_cast<uint8_t*>(GameHeapFree(gScreenShapes));
        gScreenShapesName[0] = '\0';
        if (ownHeap) ReleaseGameHeap();
        // The folder is a member and is destroyed only after TearDown, so the root has to point
        // elsewhere by then.
        paths::SetGameRoot(oldRoot);
        ResetGameTables();
        ResetTypeCaches();
    }
    // PBEM CAMPAIGN on the main menu.
    static void StartNew(uint32_t seed) {
        SeedRandom(seed);
        gPref[PREF_POINT0] = 600;
        gCampNum = CAMPAIGN_PBEM;
        gCamp = 1;
        // Kind and step are cleared so that the call begins a new campaign even when an earlier
        // one is still in the tables, as in the test that starts two in a row.
        gScenario.battleKind = 0;
        gScenario.battlePhase = 0;
        RunPbemCampaign();
    }
    // The next player's START on the PBEM list: a fresh process's tables and the saved file.
    static bool LoadCampaignFile() {
        // Everything is emptied before the load, so whatever the campaign needs must come out of
        // the file; a value kept only in memory would be lost here and show up as a wrong step. On
        // failure the function returns at once, and the callers print gSaveFault.
        ResetGameTables();
        ResetTypeCaches();
        gOobLoaded = -1;
        if (!LoadSavedGame(CAMPAIGN_SLOT, 1)) return false;
        // Set again after the load, so that the saves of the following call go back into the same
        // file.
        gPbemSlot = CAMPAIGN_SLOT;
        PrepareUnitsForBattle();
        return true;
    }
    static std::vector<uint8_t> CampaignFileBytes() {
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, SAVE_KIND_PBEM, CAMPAIGN_SLOT, 0);
        std::vector<uint8_t> bytes;
        paths::ReadWholeFile(name, &bytes, paths::READ_FILE_NO_LIMIT);
        return bytes;
    }
    // The steps saved since the trace was cleared, in their order.
    static std::vector<int> SavedSteps() {
        std::vector<int> steps;
        for (const RunTraceRec& t : gRunTrace)
            if (t.call.rfind("AutoSavePbemGame", 0) == 0) steps.push_back(t.phase);
        return steps;
    }
    PrivateGameFolder folder{"pbem-campaign"};
    std::string oldRoot;
    bool ownHeap = false;
};

// One call per player's turn at the keyboard: what each call found in the file and what it
// saved, as "entry:saved,saved".
std::string Transition(int entry, const std::vector<int>& saved) {
    std::string t = std::to_string(entry) + ":";
    for (size_t i = 0; i < saved.size(); ++i) t += (i ? "," : "") + std::to_string(saved[i]);
    return t;
}

TEST_F(PbemCampaignRunTest, ANewCampaignSavedIntoASlotSaysSoAndOneLeftUnsavedDoesNot) {
    StartNew(5);
    ASSERT_EQ(SavedSteps(), std::vector<int>{PBEM_PHASE_P2_FIRST_PURCHASE});
    EXPECT_EQ(gRunTrace.back().call, "ShowPbemCampaignMessage(1)");
    // The list left without saving: no file, no message.
    gNoSlotChosen = true;
    gRunTrace.clear();
    StartNew(5);
    gNoSlotChosen = false;
    EXPECT_TRUE(SavedSteps().empty());
    EXPECT_EQ(gRunTrace.back().call, "RunSaveGameListScreen(1)");
}

TEST_F(PbemCampaignRunTest, ATwoBattleCampaignPassesItsFileStepByStepToItsEnd) {
    StartNew(5);
    ASSERT_EQ(SavedSteps(), std::vector<int>{PBEM_PHASE_P2_FIRST_PURCHASE});
    std::vector<std::string> calls;
    std::vector<std::vector<RunTraceRec>> traces;
    // The campaign takes 93 calls: the first purchase, then for each of 2 battles one preparing
    // call, one deployment and 22 turns of two calls. The limit of 200 only stops a campaign that
    // never reaches its last step.
    for (int call = 0; call < 200; ++call) {
        ASSERT_TRUE(LoadCampaignFile()) << gSaveFault;
        const int entry = gScenario.battlePhase;
        if (entry == PBEM_PHASE_FINISHED) break;
        // The battle is shortened in the loaded tables before the call, and the call's save
        // carries the limit on. Each battle passes this step once, so both get 22 turns.
        if (entry == PBEM_PHASE_P2_DEPLOY) gScenario.turnLimit = 22;
        gRunTrace.clear();
        RunPbemCampaign();
        calls.push_back(Transition(entry, SavedSteps()));
        if (entry == PBEM_PHASE_P2_DEPLOY) {
            EXPECT_GT(SumSideUnitCost(0, 0), 0);
            EXPECT_GT(SumSideUnitCost(1, 0), 0) << "player 2 has bought his force";
        }
        traces.push_back(gRunTrace);
    }
    // The first battle is prepared from step 0, the second from player 1's review at step 12. The
    // turns then swap between 3 and 4, one call for each player. Player 2's last half saves step
    // 13 and then 12 if another battle follows, or 8 when the campaign is finished.
    std::vector<std::string> want = {"11:0"};
    for (int battle = 0; battle < 2; ++battle) {
        want.push_back(battle == 0 ? "0:1,2" : "12:0,1,2");
        want.push_back("2:3");
        for (int turn = 1; turn <= 22; ++turn) {
            want.push_back("3:4");
            want.push_back(turn < 22 ? "4:3" : battle == 0 ? "4:13,12" : "4:13,8");
        }
    }
    EXPECT_EQ(calls, want);
    EXPECT_EQ(+gScenario.battlesFought, 2);
    EXPECT_EQ(+gScenario.year, PBEM_CAMPAIGN_BATTLES_DONE_YEAR);
    // Two battles counted for two players make 4, wherever in the table the counts fall.
    int counted = 0;
    for (int r = 0; r < 5; ++r)
        counted += gScenario.resultCount[r][0] + gScenario.resultCount[r][1];
    EXPECT_EQ(counted, 4) << "each battle counts once for each player";
    // Steps 12 and 2 begin with their player's password; player 2 rebuilds after each battle
    // but the last, player 1 before each but the first.
    for (size_t i = 0; i < calls.size(); ++i) {
        const std::vector<RunTraceRec>& t = traces[i];
        ASSERT_FALSE(t.empty());
        if (calls[i].rfind("12:", 0) == 0) {
            EXPECT_EQ(t.front().call, "ShowPbemCampaignInterlude(0)");
        }
        // This finds step 2 only: the match must be at the start of the text, and "12:" starts
        // with a 1.
        if (calls[i].rfind("2:", 0) == 0) {
            EXPECT_EQ(t.front().call, "ShowPbemCampaignInterlude(1)");
        }
        int rebuild0 = 0, rebuild1 = 0;
        for (const RunTraceRec& r : t) {
            rebuild0 += r.call == "RunRebuildScreen(0)";
            rebuild1 += r.call == "RunRebuildScreen(1)";
        }
        // Each player's half ends with his side's computer orders and end of turn.
        const int orders = calls[i] == "3:4" ? 0 : calls[i].rfind("4:", 0) == 0 ? 1 : -1;
        if (orders >= 0) {
            // Only the computer's orders and the ends of turn are kept, so other calls between
            // them do not disturb the check of the last two.
            std::vector<std::string> half;
            for (const RunTraceRec& r : t)
                if (r.call.rfind("RunComputerTurn", 0) == 0 || r.call.rfind("RunEndOfTurn", 0) == 0)
                    half.push_back(r.call);
            const std::string side = "(" + std::to_string(orders) + ")";
            ASSERT_FALSE(half.empty()) << calls[i];
            EXPECT_EQ(half.back(), "RunEndOfTurn" + side) << calls[i];
            EXPECT_EQ(half[half.size() - 2], "RunComputerTurn" + side) << calls[i];
        }
        // Each player rebuilds once in the campaign, since there is one gap between two battles:
        // player 2 in the call that ends the first, player 1 in the call that prepares the second.
        EXPECT_EQ(rebuild0, calls[i] == "12:0,1,2" ? 1 : 0) << calls[i];
        EXPECT_EQ(rebuild1, calls[i] == "4:13,12" ? 1 : 0) << calls[i];
    }
    // The finished campaign only shows its final summary.
    gRunTrace.clear();
    // The loop stopped just after loading the finished campaign, so the tables still hold it and
    // no further load is needed.
    RunPbemCampaign();
    EXPECT_TRUE(SavedSteps().empty());
    ASSERT_EQ(gRunTrace.size(), 1u);
    EXPECT_EQ(gRunTrace[0].call, "ShowPbemCampaignFinished(1)");
}

TEST_F(PbemCampaignRunTest, ThreeWrongPasswordsAtSteps12And13LeaveTheFileAsItWas) {
    StartNew(5);
    for (const int step : {PBEM_PHASE_P1_REVIEW, PBEM_PHASE_BATTLE_OVER, PBEM_PHASE_P2_DEPLOY}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(LoadCampaignFile()) << gSaveFault;
        // A real campaign file is moved to the wanted step and saved again, which avoids playing
        // up to it. Turn 23 of 22 puts the battle past its end, so a step that went on despite the
        // wrong password could count it.
        gScenario.battlePhase = static_cast<int8_t>(step);
        gScenario.turn = 23;
        gScenario.turnLimit = 22;
        ASSERT_TRUE(AutoSavePbemGame(1, true));
        // Taken after the changed step is saved, so a later difference can only come from the call
        // under test. The file is then loaded afresh, as the next player would do.
        const std::vector<uint8_t> before = CampaignFileBytes();
        ASSERT_TRUE(LoadCampaignFile()) << gSaveFault;
        gRunTrace.clear();
        gPasswordRight = false;
        RunPbemCampaign();
        gPasswordRight = true;
        // The review belongs to player 1; the end of the battle and the deployment belong to
        // player 2, and the interlude must ask that side.
        const int side = step == PBEM_PHASE_P1_REVIEW ? 0 : 1;
        const std::string ask = "ShowPbemCampaignInterlude(" + std::to_string(side) + ")";
        ASSERT_EQ(gRunTrace.size(), 3u) << "three tries and nothing else";
        for (const RunTraceRec& t : gRunTrace) EXPECT_EQ(t.call, ask);
        // Comparing the whole file also catches a save that would leave the step as it was but
        // change something else.
        EXPECT_EQ(CampaignFileBytes(), before);
        EXPECT_EQ(+gScenario.battlesFought, 0) << "no battle counted";
    }
}

} // namespace

// Writing accepts any step, turn or location, so the bad files can be made with the ordinary save
// call; the refusal comes when the file is read. A refused file must leave both the game in play
// and the file itself as they were.
TEST(PbemCampaignGameCheck, AKindFiveGameAtAnUnknownStepOrPastItsBattleIsRefused) {
    TempGameFolder folder("pbem-campaign-check");
    struct Case {
        const char* fault; // "" loads
        int step, turn;
        uint16_t location;
    };
    // Turn 98 loads at an orders step and 99 is refused there, while the same 99 loads at the
    // deployment. Steps are tried below the known ones, in a gap between them and above them.
    const Case cases[] = {
        {"", PBEM_PHASE_P1_REVIEW, 0, 126},
        {"", PBEM_PHASE_P2_FIRST_PURCHASE, 0, 126},
        {"", PBEM_PHASE_P2_ORDERS, 98, 126},
        {"", PBEM_PHASE_P2_DEPLOY, 99, 126}, // only the orders steps read the turn so
        {"step 5 is unknown", 5, 0, 126},
        {"step 14 is unknown", 14, 0, 126},
        {"step -1 is unknown", -1, 0, 126},
        {"turn 99 at step 3", PBEM_PHASE_P1_ORDERS, 99, 126},
        {"turn 120 at step 4", PBEM_PHASE_P2_ORDERS, 120, 126},
        {"battle location 350", PBEM_PHASE_NEXT_BATTLE, 0, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ResetGameTables();
        MakeTestMap();
        gScenario.battleKind = 1;
        gCampNum = CAMPAIGN_PBEM;
        gScenario.battlePhase = static_cast<int8_t>(c.step);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        gScenario.locationId = c.location;
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1) << gSaveFault;
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, SAVE_KIND_GAME, 4, 0);
        std::vector<uint8_t> before, after;
        ASSERT_EQ(paths::ReadWholeFile(name, &before, paths::READ_FILE_NO_LIMIT),
                  paths::READ_FILE_OK);
        ResetGameTables();
        // A value the saved game does not have, set after the reset. If it is still 55 after a
        // refusal, the file was turned down before it touched the tables.
        gScenario.turnLimit = 55; // the game in play
        const bool loaded = ReadSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList) == 1;
        EXPECT_EQ(loaded, c.fault[0] == 0) << gSaveFault;
        if (!loaded) {
            // The message has to name both the file, here slot 4's, and the reason, so the two are
            // looked for separately.
            EXPECT_NE(std::string(gSaveFault).find("QvSv004.dat"), std::string::npos);
            EXPECT_NE(std::string(gSaveFault).find(c.fault), std::string::npos) << gSaveFault;
            EXPECT_EQ(+gScenario.turnLimit, 55) << "the game unchanged";
            EXPECT_EQ(gCampNum, 0);
        }
        // Checked for the files that load as well as for the refused ones, since reading must not
        // change a file in either case.
        ASSERT_EQ(paths::ReadWholeFile(name, &after, paths::READ_FILE_NO_LIMIT),
                  paths::READ_FILE_OK);
        EXPECT_EQ(after, before) << "nothing written";
    }
    ResetGameTables();
}
