// Helpers of the campaign tests: fresh tables with the campaign's player screens answered through
// the battle driver's hook (each call recorded with the points the purchase was given), and a
// side-0 force of a given cost.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_merge.h"
#include "campaign/user_campaign.h"
#include "gamedata/game_state.h"
#include "tests/fixtures/game_tables.h"

struct AnsweredCallRec {
    std::string call;
    int side;
    int32_t allowed; // gAllowed when the screen was asked
};

inline std::vector<AnsweredCallRec> gAnswered;
inline bool gCampaignAnswer = true; // what every screen answers

inline bool AnswerCampaignScreen(const char* call, int side) {
    gAnswered.push_back({call, side, gAllowed});
    return gCampaignAnswer;
}

// The answers to the calls of one name, in order.
inline std::vector<AnsweredCallRec> Answered(const std::string& call) {
    std::vector<AnsweredCallRec> out;
    for (const AnsweredCallRec& a : gAnswered)
        if (a.call == call) out.push_back(a);
    return out;
}

// Every table reset, the screens answered, no campaign running; all put back afterwards.
class CampaignTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        ResetTypeCaches();
        MakeTestMap(40, 30);
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        gAnswered.clear();
        gCampaignAnswer = true;
        gBattleAnswerHook = AnswerCampaignScreen;
        gSpecialBattleIntro = 0;
        gCampaignReload = 0;
    }
    void TearDown() override {
        gBattleAnswerHook = nullptr;
        gRandomClockReseedEnabled = 1;
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        ResetGameTables();
        ResetTypeCaches();
    }
    // Side 0's force: units of the side, each of cost at most 30000, summing to cost.
    static void SetForce(int32_t cost) {
        for (int u = 0; cost > 0; ++u) {
            const int part = cost > 30000 ? 30000 : cost;
            PlaceTestUnit(u, 1, 1 + u, 0, 55);
            gUnit[u].cost = static_cast<int16_t>(part);
            gUnit[u].core = 1;
            cost -= part;
        }
    }
    static void SetMissions(int player, int enemy) {
        gScenario.mission[0] = static_cast<uint8_t>(player);
        gScenario.mission[1] = static_cast<uint8_t>(enemy);
    }
};
