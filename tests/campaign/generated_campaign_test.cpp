// Whole generated and long campaigns run in the test's process on the kit's files, the player's
// screens answered through the battle driver's hook: the calls in their order, a special battle
// after a battle, the loss of the headquarters, a game resumed after its battle's end, and the
// long campaign's fixed enemy and date.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "campaign/campaign_battle.h"
#include "campaign/generated_campaign.h"
#include "campaign/long_campaign.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/data_paths.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace {

struct TraceRec {
    int phase, turn;
    std::string call;
    int16_t special; // gSpecialBattle at the call
    uint8_t enemy, month;
    uint16_t location;
};
std::vector<TraceRec> gTrace;
void (*gOnCall)(const std::string& call) = nullptr;

void Record(int phase, int turn, const char* call) {
    gTrace.push_back({phase, turn, call, gSpecialBattle, gScenario.nation[1], gScenario.month,
                      gScenario.locationId});
    if (gOnCall) gOnCall(call);
}

// The player's screens: the set-up stores a five-battle campaign at difficulty 2 and hands
// player 1 to the computer; the deployment menu deploys by the computer; everything else goes on.
bool Answer(const char* call, int side) {
    const std::string c = call;
    if (c == "RunCampaignSetup") {
        const int16_t nations[4] = {11, 7, 12, 30};
        for (int p = 0; p < 4; ++p) gScenario.playerNations[p] = nations[p];
        gScenario.startMonth = gScenario.month = 4;
        gScenario.startYear = gScenario.year = 76;
        gScenario.endMonth = 9;
        gScenario.endYear = 76;
        gScenario.campaignBattles = 5;
        gScenario.dateStep = 100;
        gScenario.dateFraction = 0;
        gScenario.campaignType = 2;
        gScenario.locationChoice = 999;
        gControlMode = CONTROL_BOTH_COMPUTER;
    }
    if (c == "RunDeployPhaseMenu") DeployComputerSide(side);
    // The core purchase buys as the computer would.
    if (c == "RunPurchaseScreen" && side == 0 && gCamp == 1 && !gExpandCore)
        SetSidePurchasePoints(0);
    return true;
}

std::vector<TraceRec> CallsNamed(const std::string& prefix) {
    std::vector<TraceRec> out;
    for (const TraceRec& t : gTrace)
        if (t.call.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// The index of the first call named so from index from on, -1 none.
int Find(const std::string& name, size_t from = 0) {
    for (size_t i = from; i < gTrace.size(); ++i)
        if (gTrace[i].call == name) return static_cast<int>(i);
    return -1;
}

class GeneratedCampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        ResetTypeCaches();
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(folder.root);
        ownHeap = gHeapReady == 0;
        if (ownHeap) {
            ASSERT_TRUE(InitGameHeap(40'000'000));
        }
        gOobLoaded = -1;
        gMaxX = gMaxY = 20;
        gRandomClockReseedEnabled = 0;
        // What a battle before left in the generator's and the locations' tables.
        ResetGeneratorState();
        ResetBattleRegions();
        gTrace.clear();
        gOnCall = nullptr;
        gBattleTraceHook = Record;
        gBattleAnswerHook = Answer;
        gEndSaveSlot = -1;
    }
    void TearDown() override {
        gBattleTraceHook = nullptr;
        gBattleAnswerHook = nullptr;
        gOnCall = nullptr;
        gRandomClockReseedEnabled = 1;
        // The battles load button sheets into the heap: none is left behind it.
        gScreenShapes = static_cast<uint8_t*>(GameHeapFree(gScreenShapes));
        gScreenShapesName[0] = '\0';
        if (ownHeap) ReleaseGameHeap();
        paths::SetGameRoot(oldRoot);
        ResetGameTables();
        ResetTypeCaches();
    }
    // A new generated campaign from the main menu's GENERATE with small forces.
    void RunNewCampaign(uint32_t seed) {
        SeedRandom(seed);
        gPref[PREF_POINT0] = 600;
        gPref[PREF_POINT1] = 600;
        gCampNum = CAMPAIGN_GENERATED;
        gScenario.battleKind = 0;
        gScenario.battlePhase = 0;
        RunGeneratedCampaign();
    }
    PrivateGameFolder folder{"generated-campaign"};
    std::string oldRoot;
    bool ownHeap = false;
};

// Seeds of the campaigns (renewed when a rule changes the campaign's draws on purpose): one that
// plays its five battles, one that raises an optional special battle after a battle.
constexpr uint32_t FIVE_BATTLES_SEED = 21;
constexpr uint32_t SPECIAL_BATTLE_SEED = 1;

} // namespace

TEST_F(GeneratedCampaignTest, FiveBattlesInTheirOrderToTheFinalScreen) {
    // Russia against any of its enemies here fights from the right edge, whatever came before.
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    RunNewCampaign(FIVE_BATTLES_SEED);
    EXPECT_EQ(+gScenario.homeEdge[0], 1) << "the map edges follow the nations";
    EXPECT_EQ(+gScenario.homeEdge[1], 0);
    EXPECT_EQ(+gScenario.year, CAMPAIGN_FINISHED_YEAR);
    const std::vector<TraceRec> finished = CallsNamed("FinishBattle");
    ASSERT_EQ(finished.size(), 5u);
    EXPECT_EQ(+gScenario.battlesFought, static_cast<int>(finished.size()));
    // The core purchase, then every battle: map, purchase, placement, deployments, dig-in.
    const std::vector<std::string> opening = {
        "RunCampaignSetup(0)",   "SetUpBattleLocation",   "BuyHqFormation(0)",
        "RunPurchaseScreen(0)",  "GenerateRandomMap",     "PrepareCampaignBattle(0)",
        "PlaceSidesAtStart(-1)", "RunDeployPhaseMenu(0)", "DeployComputerSide(1)",
        "DigInSideUnits(0)",     "DigInSideUnits(1)",     "StartTurnAirUnits"};
    std::vector<std::string> first;
    for (size_t i = 0; i < gTrace.size() && first.size() < opening.size(); ++i)
        first.push_back(gTrace[i].call);
    EXPECT_EQ(first, opening);
    EXPECT_TRUE(CallsNamed("RunSpottingRuns").empty()) << "no spotting runs at turn 0";
    EXPECT_EQ(gTrace.back().call, "ShowCampaignFinished(1)");
    EXPECT_EQ(CallsNamed("RunRebuildScreen(0)").size(), 4u) << "before every battle but the first";
    int counted = 0;
    for (int r = 0; r < 5; ++r) counted += gScenario.resultCount[r][0];
    EXPECT_EQ(counted, static_cast<int>(finished.size()));
}

TEST_F(GeneratedCampaignTest, ASpecialBattleAfterABattleKeepsEnemyPlaceAndDateAndSkipsTheRebuild) {
    RunNewCampaign(SPECIAL_BATTLE_SEED);
    // After a battle: the carry-over, then the special battle's screen before the summary.
    int asked = -1;
    for (size_t i = 0; i < gTrace.size(); ++i)
        if (gTrace[i].call.rfind("ShowSpecialBattle", 0) == 0 && i > 0 &&
            gTrace[i - 1].call == "RefitPlayerUnits")
            asked = static_cast<int>(i);
    ASSERT_GE(asked, 0) << "the seed raises a special battle after a battle";
    const int summary = Find("ShowCampaignFinished(0)", asked);
    const int purchase = Find("PrepareCampaignBattle(0)", asked);
    ASSERT_GT(purchase, summary);
    for (int i = summary; i < purchase; ++i) {
        EXPECT_NE(gTrace[i].call, "RunRebuildScreen(0)");
        EXPECT_NE(gTrace[i].call, "RefitPlayerUnits");
    }
    const TraceRec& before = gTrace[asked];
    const TraceRec& fought = gTrace[purchase];
    EXPECT_GT(fought.special, 0) << "bought at half points";
    EXPECT_EQ(+fought.enemy, +before.enemy);
    EXPECT_EQ(fought.location, before.location);
    EXPECT_EQ(+fought.month, +before.month) << "the calendar did not move";
    // After the special battle none follows at once.
    const int next = Find("RefitPlayerUnits", purchase);
    if (next >= 0) {
        EXPECT_EQ(gTrace[next + 1].call.rfind("ShowSpecialBattle", 0), std::string::npos);
    }
}

TEST_F(GeneratedCampaignTest, TheLossOfTheHeadquartersEndsTheCampaignAndCountsItsBattle) {
    for (const bool crew : {true, false}) {
        SCOPED_TRACE(crew);
        ResetGameTables();
        gTrace.clear();
        static bool keepCrew;
        keepCrew = crew;
        // The first battle's end: the HQ is destroyed, its crew survives or not.
        gOnCall = [](const std::string& call) {
            if (call != "FinishBattle" || gScenario.battlesFought != 0) return;
            const int16_t hq = ForceHeadquartersUnit(0);
            ASSERT_GE(hq, 0);
            gUnit[hq].status = UNIT_STATUS_DESTROYED;
            gUnit[hq].leavesWreck = 1;
            gUnit[hq].crewLink = -1;
            if (!keepCrew) return;
            const int16_t crewUnit = AllocateUnit(0);
            gUnit[crewUnit].inUse = 1;
            gUnit[crewUnit].men = 3;
            gUnit[crewUnit].crewLink = hq;
            gUnit[hq].crewLink = crewUnit;
        };
        RunNewCampaign(FIVE_BATTLES_SEED);
        gOnCall = nullptr;
        // Right after the first battle's end: the force lost, or the save list of a campaign
        // that goes on.
        const int end = Find("FinishBattle");
        ASSERT_GE(end, 0);
        ASSERT_LT(end + 1, static_cast<int>(gTrace.size()));
        EXPECT_EQ(gTrace[end + 1].call,
                  crew ? "RunSaveGameListScreen(0)" : "ShowSpecialBattle(99)");
        if (crew) {
            EXPECT_GT(CallsNamed("FinishBattle").size(), 1u) << "the campaign goes on";
        } else {
            EXPECT_EQ(CallsNamed("FinishBattle").size(), 1u);
            EXPECT_EQ(+gScenario.battlesFought, 1) << "the last battle is counted";
            int counted = 0;
            for (int r = 0; r < 5; ++r) counted += gScenario.resultCount[r][0];
            EXPECT_EQ(counted, 1);
            EXPECT_EQ(gTrace.back().call, "ShowCampaignFinished(1)");
        }
    }
}

TEST_F(GeneratedCampaignTest, AGameResumedAfterItsBattleSkipsTheReportAndGoesOn) {
    // The first battle's end save list: the game is saved into slot 3 (phase 5).
    gOnCall = [](const std::string& call) {
        if (call == "RunSaveGameListScreen(0)" && gScenario.battlesFought == 0)
            WriteSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList);
    };
    RunNewCampaign(FIVE_BATTLES_SEED);
    gOnCall = nullptr;
    ResetGameTables();
    gTrace.clear();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList), 1) << gSaveFault;
    ASSERT_EQ(+gScenario.battlePhase, CAMPAIGN_PHASE_OVER);
    gControlMode = CONTROL_BOTH_COMPUTER;
    RunGeneratedCampaign();
    ASSERT_FALSE(gTrace.empty());
    const int carry = Find("SweepUnitsEndOfBattle");
    ASSERT_GE(carry, 0);
    for (int i = 0; i < carry; ++i) {
        EXPECT_NE(gTrace[i].call, "FinishBattle");
        EXPECT_NE(gTrace[i].call, "RunSaveGameListScreen(0)");
    }
    EXPECT_EQ(+gScenario.year, CAMPAIGN_FINISHED_YEAR);
}

TEST_F(GeneratedCampaignTest, ALongCampaignKeepsItsEnemyAndDateUntilItsHeadquartersIsLost) {
    // The generated campaign turns into a long one at the first battle's end.
    gOnCall = [](const std::string& call) {
        if (call == "RunSaveGameListScreen(0)" && gScenario.battlesFought == 0)
            gCampNum = CAMPAIGN_LONG;
        // The headquarters survives three battles and falls in the fourth.
        if (call == "FinishBattle" && ForceHeadquartersUnit(0) >= 0) {
            UnitRec& hq = gUnit[ForceHeadquartersUnit(0)];
            hq.status = gScenario.battlesFought == 3 ? UNIT_STATUS_DESTROYED : UNIT_STATUS_READY;
            hq.leavesWreck = 0;
        }
    };
    RunNewCampaign(FIVE_BATTLES_SEED);
    gOnCall = nullptr;
    EXPECT_EQ(+gScenario.year, LONG_CAMPAIGN_FINISHED_YEAR);
    const std::vector<TraceRec> battles = CallsNamed("PrepareCampaignBattle(0)");
    ASSERT_EQ(battles.size(), 4u);
    for (size_t b = 1; b < battles.size(); ++b) {
        EXPECT_EQ(+battles[b].enemy, +battles[1].enemy);
        EXPECT_EQ(+battles[b].month, +battles[1].month);
    }
    EXPECT_EQ(gTrace.back().call, "ShowBattleReport") << "the last report after the final screen";
}
