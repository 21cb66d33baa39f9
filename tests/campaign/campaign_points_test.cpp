// The purchase points of a campaign battle: player 1's from his force, results, missions, water,
// difficulty and caps, then side 1's from what player 1 now has; and a user campaign node's
// support points.
#include <gtest/gtest.h>

#include "tests/battle/next_draws.h"
#include "tests/campaign/campaign_fixture.h"

namespace {

class CampaignPointsTest : public CampaignTablesTest {
protected:
    // Player 1's points as the purchase was given them.
    int32_t PlayerPoints() {
        gAnswered.clear();
        PrepareCampaignBattle(1);
        const std::vector<AnsweredCallRec> asked = Answered("RunPurchaseScreen");
        EXPECT_EQ(asked.size(), 1u);
        return asked.empty() ? -1 : asked[0].allowed;
    }
};

struct PlayerPointsCase {
    const char* what;
    int32_t force;
    int player, enemy;
    int difficulty;
    int special;
    int beach, river;
    int decisive, marginal; // side 0's victories so far
    int32_t base;           // the points before the draws
    bool assault;           // a RandomBelow(1000) + 3000 comes in before the RandomBelow(150)
    int32_t floor;          // the points are at least this after the draws
    bool capped = false;    // the force passes its mission's cap: no points at all
};

} // namespace

TEST_F(CampaignPointsTest, PlayerOnesPointsFollowEachStepInOrder) {
    const int A = MISSION_ASSAULT, V = MISSION_ADVANCE, L = MISSION_DELAY, D = MISSION_DEFEND;
    const PlayerPointsCase cases[] = {
        // A force of 1500 starts from 200, not 150: 200 x 278 % = 556.
        {"floor of a tenth", 1500, A, D, 0, 0, 0, 0, 0, 0, 556, true, 0},
        {"meeting: no mission share", 10000, V, V, 0, 0, 0, 0, 0, 0, 1000, false, 750},
        {"advance: 200 %", 10000, V, L, 0, 0, 0, 0, 0, 0, 2000, false, 0},
        {"victories before the share", 10000, V, L, 0, 0, 0, 0, 2, 1, 2010, false, 0},
        {"special battle halves", 10000, V, L, 0, 1, 0, 0, 0, 0, 1500, false, 0},
        {"beach", 10000, V, L, 0, 0, 1, 1, 0, 0, 5000, false, 0},
        {"wide river", 10000, V, L, 0, 0, 0, 1, 0, 0, 3500, false, 0},
        {"no water bonus in a delay", 10000, L, V, 0, 0, 1, 0, 0, 0, 500, false, 500},
        {"the enemy defends: minimum", 1000, V, L, 0, 0, 0, 0, 0, 0, 1500, false, 0},
        {"difficulty -3", 1000, V, L, -3, 0, 0, 0, 0, 0, 2800, false, 0},
        {"difficulty -2", 1000, V, L, -2, 0, 0, 0, 0, 0, 2200, false, 0},
        {"difficulty -1", 1000, V, L, -1, 0, 0, 0, 0, 0, 1850, false, 0},
        {"difficulty 2", 1000, V, L, 2, 0, 0, 0, 0, 0, 1500, false, 0},
        // The floor alone passes 26000.
        {"defender at the cap", 25950, D, A, 0, 0, 0, 0, 0, 0, 0, false, 0, true},
        {"delayer below the cap", 30000, L, V, 0, 0, 0, 0, 0, 0, 1500, false, 500},
        {"delayer whose points pass the cap", 32000, L, V, 0, 0, 0, 0, 0, 0, 0, false, 0, true},
        {"delayer over the cap", 32600, L, V, 0, 0, 0, 0, 0, 0, 0, false, 0, true},
    };
    for (const PlayerPointsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        SetForce(c.force);
        SetMissions(c.player, c.enemy);
        gScenario.campaignType = static_cast<int8_t>(c.difficulty);
        gSpecialBattle = static_cast<int16_t>(c.special);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gScenario.resultCount[4][0] = static_cast<uint16_t>(c.decisive);
        gScenario.resultCount[3][0] = static_cast<uint16_t>(c.marginal);
        gCampNum = CAMPAIGN_GENERATED;
        SeedRandom(5);
        NextDraws next;
        int32_t want = c.base;
        if (c.assault) want += next.Below(1000) + 3000;
        want += next.Below(150);
        if (want < c.floor) want = c.floor;
        if (c.capped) want = 0;
        EXPECT_EQ(PlayerPoints(), want);
    }
}

TEST_F(CampaignPointsTest, SideOnesPointsComeFromWhatPlayerOneNowHas) {
    struct Case {
        const char* what;
        int32_t force;
        int player, enemy;
        int beach, river;
        int32_t want;
    };
    const int A = MISSION_ASSAULT, V = MISSION_ADVANCE, L = MISSION_DELAY, D = MISSION_DEFEND;
    const Case cases[] = {
        {"meeting: the force, at least 150", 0, V, V, 0, 0, 150},
        {"meeting: one below the floor", 149, V, V, 0, 0, 150},
        {"meeting: at the floor", 150, V, V, 0, 0, 150},
        {"meeting: one above the floor", 151, V, V, 0, 0, 151},
        {"meeting", 1000, V, V, 0, 0, 1000},
        {"defends: 36 % + 100 + 50", 1000, A, D, 0, 0, 510},
        {"delays: 50 % + 100", 1000, V, L, 0, 0, 600},
        {"assaults a beach", 1000, D, A, 1, 0, 2980},
        {"advances over a river", 1000, L, V, 0, 1, 2150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        SetForce(c.force);
        SetMissions(c.player, c.enemy);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        // In a PBEM campaign the points stay in gAllowed: nobody buys for side 1 here.
        gCampNum = CAMPAIGN_PBEM;
        PrepareCampaignBattle(0);
        EXPECT_EQ(gAllowed, c.want);
    }
}

TEST_F(CampaignPointsTest, AUserCampaignNodesSupportPointsSetOrCapThePoints) {
    struct Case {
        int32_t support;
        bool exact; // the node's value is the points
    };
    for (const Case c : {Case{-300, true}, Case{300, true}, Case{0, false}, Case{60000, false}}) {
        SCOPED_TRACE(c.support);
        ResetGameTables();
        SetForce(10000);
        SetMissions(MISSION_ADVANCE, MISSION_DELAY);
        gCampNum = CAMPAIGN_USER;
        gScenario.campaignNode = 4;
        gUserCampaign.supportPoints[4] = c.support;
        SeedRandom(5);
        NextDraws next;
        const int32_t computed = 2000 + next.Below(150);
        EXPECT_EQ(PlayerPoints(), c.exact ? 300 : computed);
    }
}

TEST_F(CampaignPointsTest, TheSidesPurchaseIsAskedOnlyAfterAPurchaseThatWasNotLeft) {
    SetForce(1000);
    SetMissions(MISSION_ADVANCE, MISSION_ADVANCE);
    gCampNum = CAMPAIGN_PBEM;
    gCampaignAnswer = false;
    EXPECT_EQ(PrepareCampaignBattle(0), 0);
    EXPECT_EQ(gAllowed, 750) << "side 1's points are not worked out";
    EXPECT_EQ(gCamp, 2) << "a support purchase";
}
