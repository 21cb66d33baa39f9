// The user campaign's driver on the kit's campaign 0, its screens answered through the battle
// driver's hook: a campaign or battle file that cannot be read says so and starts nothing, and a
// game saved after the last battle's result goes on to the count and the final summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign_battle.h"
#include "campaign/user_campaign.h"
#include "campaign/user_campaign_driver.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "shell/game_heap.h"
#include "shell/text_output.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/frontend/menu_fixture.h"

namespace {

std::vector<std::string> gDrawn, gCalls;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text);
}
void RecordCall(int, int, const char* call) {
    gCalls.push_back(call);
}
bool Drew(const std::string& text) {
    for (const std::string& t : gDrawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}
int CallAt(const std::string& call) {
    for (size_t i = 0; i < gCalls.size(); ++i)
        if (gCalls[i] == call) return static_cast<int>(i);
    return -1;
}

class UserCampaignDriverTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ownHeap = gHeapReady == 0;
        if (ownHeap) {
            ASSERT_TRUE(InitGameHeap(40'000'000));
        }
        gDrawn.clear();
        gCalls.clear();
        gAnswered.clear();
        SetTextDrawHook(RecordText);
        gBattleTraceHook = RecordCall;
        gBattleAnswerHook = AnswerCampaignScreen;
        gEndSaveSlot = -1;
        // The private folder starts with empty writable folders: the kit's campaign 0 comes in.
        for (const char* name : {"ucamp000.dat", "c000s000.dat", "c000s001.dat"})
            std::filesystem::copy_file(SharedGameFolder() + "/campaigns/" + name,
                                       File(std::string("campaigns/") + name),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gBattleTraceHook = nullptr;
        gBattleAnswerHook = nullptr;
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        if (ownHeap) ReleaseGameHeap();
        MenuScreenTest::TearDown();
    }
    bool ownHeap = false;
};

} // namespace

TEST_F(UserCampaignDriverTest, AFileThatCannotBeReadSaysSoAndStartsNothing) {
    // No campaign 5: its file is named and nothing starts.
    headless::Key(VK_RETURN, 13);
    PlayUserCampaign(5);
    EXPECT_TRUE(Drew("Error loading campaigns/ucamp005.dat [enter]!"));
    EXPECT_EQ(+gScenario.battleKind, 0);
    EXPECT_TRUE(gAnswered.empty()) << "no briefing";
    // Campaign 0 without node 0's battle file: the briefing and start run, then the battle file
    // is named and the campaign waits at phase 0 of node 0, to be resumed.
    std::filesystem::remove(File("campaigns/c000s000.dat"));
    gAnswered.clear();
    gDrawn.clear();
    headless::Key(VK_RETURN, 13);
    PlayUserCampaign(0);
    EXPECT_TRUE(Drew("Error loading campaigns/C000s000.dat [enter]!"));
    EXPECT_EQ(+gScenario.battleKind, 1);
    EXPECT_EQ(+gScenario.battlePhase, CAMPAIGN_PHASE_SETUP);
    EXPECT_EQ(+gScenario.campaignNode, 0);
    EXPECT_EQ(CallAt("PrepareCampaignBattle(1)"), -1);
}

TEST_F(UserCampaignDriverTest, AGameSavedAfterTheLastResultCountsItsBattleAndEnds) {
    // A campaign file that cannot be read would wait for a key: the test stops first.
    ASSERT_TRUE(ReadUserCampaign(0)) << gUserCampaignFault;
    // Saved on the save list after node 1's result, whose link ended the campaign.
    gCampNum = CAMPAIGN_USER;
    gScenario.battleKind = 1;
    gScenario.userCampaign = 0;
    gScenario.battlePhase = CAMPAIGN_PHASE_OVER;
    gScenario.campaignNode = USER_CAMPAIGN_END;
    gScenario.battlesFought = 1;
    gScenario.battleResult[0] = 2;
    gScenario.resultCount[4][0] = 1;
    gScenario.month = 6;
    gScenario.turnLimit = 3;
    PlayUserCampaign(0);
    const int update = CallAt("UpdateUnitsBetweenBattles");
    ASSERT_GE(update, 0) << "the last battle's step between battles";
    EXPECT_EQ(CallAt("FinishBattle"), -1) << "its result was handled before the save";
    EXPECT_EQ(+gScenario.battlesFought, 2);
    EXPECT_EQ(+gScenario.month, 6) << "no node past the last gives a date";
    ASSERT_FALSE(gAnswered.empty());
    EXPECT_EQ(gAnswered.back().call, "ShowCampaignFinished");
    EXPECT_EQ(gAnswered.back().side, 1);
}
