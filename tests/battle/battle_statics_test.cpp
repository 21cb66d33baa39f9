// The working values a battle keeps outside the saved tables (the last bombardment and smoke
// hexes, the impact queue, the computer's objective hexes and artillery rows, a move to undo, a
// stop request, a planner's hex, the last shot's rounds and the fire's flags) are left behind by
// one battle: a new battle's set-up and a loaded game start from none of them.
#include <gtest/gtest.h>

#include "ai/ai_objectives.h"
#include "ai/computer_deployment.h"
#include "ai/mission_orders.h"
#include "battle/battle_driver.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/retreat.h"
#include "battle/unit_queries.h"
#include "combat/best_hit_chance.h"
#include "combat/bombardment.h"
#include "combat/bombardment_phase.h"
#include "combat/fire_order.h"
#include "combat/fire_smoke.h"
#include "combat/hard_target_shot.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/battle_statics.h"
#include "shell/recorder.h"
#include "tests/battle/battle_fixture.h"
#include "tests/gamedata/save_fixture.h"

namespace {

// What a battle on a 40 x 60 map leaves when it stops in its fourth turn.
void LeaveBattleValues() {
    gOffTurnBombardment = 1;
    gLastBombardX = 14;
    gLastBombardY = 22;
    gImpactQueueCount = 9;
    gLastSmokeX = 30;
    gLastSmokeY = 41;
    gAiObjectiveX[0] = 35;
    gAiObjectiveY[0] = 40;
    gAiObjectiveX[1] = 6;
    gAiObjectiveY[1] = 12;
    gDeployRowMin[0] = 5;
    gDeployRowMax[0] = 55; // the rows of the old map's height
    gDeployRowMin[1] = 30;
    gDeployRowMax[1] = 58;
    gMoveUndo.unit = 17;
    gMoveInterrupted = 1;
    gRetreatPhase = 1;
    gCostFromHex = {1, 12, 30}; // a planner's hex, as a test or a failed plan leaves it
    gShotAmmoKind = AMMO_HEAT;  // the last shot's rounds
    gIndirectFire = gStandoffAttack = gEvading = 1;
    gChosenWeaponSlot = 3;
}

// Every value at its start, as when the game starts.
void ExpectStartValues() {
    EXPECT_EQ(+gOffTurnBombardment, 0);
    EXPECT_EQ(gLastBombardX, -1);
    EXPECT_EQ(gLastBombardY, -1);
    EXPECT_EQ(gImpactQueueCount, 0);
    EXPECT_EQ(gLastSmokeX, 0);
    EXPECT_EQ(gLastSmokeY, 0);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(gAiObjectiveX[side], -1);
        EXPECT_EQ(gAiObjectiveY[side], -1);
        EXPECT_EQ(gDeployRowMin[side], 0);
        EXPECT_EQ(gDeployRowMax[side], 0);
    }
    EXPECT_EQ(gMoveUndo.unit, -1);
    EXPECT_EQ(+gMoveInterrupted, 0);
    EXPECT_EQ(+gRetreatPhase, 0);
    EXPECT_EQ(+gCostFromHex.set, 0);
    EXPECT_EQ(+gShotAmmoKind, AMMO_HE);
    EXPECT_EQ(gIndirectFire + gStandoffAttack + gEvading, 0);
    EXPECT_EQ(+gChosenWeaponSlot, 0);
}

// The values as the quick battle set-up screen opens; the player then leaves the set-up.
bool gSeenAtSetUp = false;
void LeaveSetUp() {
    ExpectStartValues();
    gSeenAtSetUp = true;
    gMoveInterrupted = 1;
}

using NewBattleStaticsTest = BattleTablesTest;
using LoadedGameStaticsTest = save_fixture::SaveFileTest;

} // namespace

TEST_F(NewBattleStaticsTest, ANewBattleStartsFromNoneOfTheLastBattlesValues) {
    LeaveBattleValues();
    gSeenAtSetUp = false;
    gQuickBattleSetupHook = LeaveSetUp;
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    RunBattle();
    EXPECT_TRUE(gSeenAtSetUp);
    EXPECT_EQ(CallsNamed("RunQuickBattleSetup").size(), 1u);
    EXPECT_EQ(CallsNamed("SetUpBattleLocation").size(), 0u) << "the set-up was left";
    ResetBattleStatics();
}

TEST_F(LoadedGameStaticsTest, ALoadedGameStartsFromNoneOfTheLastBattlesValues) {
    save_fixture::PopulateGame(3);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1) << gSaveFault;
    LeaveBattleValues();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1) << gSaveFault;
    ExpectStartValues();
}

// A battle against a person leaves its last turn on a recorder channel; the next battle, of two
// computer sides, records nothing, so its end save would carry the old turn.
TEST_F(LoadedGameStaticsTest, ANewBattleKeepsNoRecordedTurnOfTheLastBattle) {
    ASSERT_TRUE(OpenRecorderChannel(REC_CHANNEL_BYTES, 1, 1));
    const uint8_t turn[] = {1, 2, 3, 4};
    WriteChannelBytes(turn, sizeof turn);
    ASSERT_EQ(int32_t{gRecChannel[1].writePos}, 4);
    gSeenAtSetUp = false;
    gQuickBattleSetupHook = LeaveSetUp;
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    RunBattle();
    gQuickBattleSetupHook = nullptr;
    EXPECT_TRUE(gSeenAtSetUp);
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(gRecChannelBuffer[ch], nullptr);
        EXPECT_EQ(+gRecChannel[ch].open, 0);
        EXPECT_EQ(int32_t{gRecChannel[ch].writePos}, 0);
    }
    ResetBattleStatics();
}
