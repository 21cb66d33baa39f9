// The user campaign's driver (see user_campaign_driver.h). Its progress lives in gScenario
// (campaignBattle, campaignNode, battlePhase, battlesFought) so that a game saved at any point
// resumes here: phase 0 starts the node's battle, 1 and 2 the deployment, 3 and 4 the turns, and
// 5 means the battle's result has been handled.
#include "campaign/user_campaign_driver.h"
#include "campaign/special_battle_screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "battle/dig_in.h"
#include "battle/recrew_vehicle.h"
#include "battle/reinforcements.h"
#include "battle/start_lines.h"
#include "campaign/battle_end.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_merge.h"
#include "campaign/campaign_message.h"
#include "campaign/campaign_steps.h"
#include "campaign/rebuild_screen.h"
#include "campaign/refit.h"
#include "campaign/user_campaign.h"
#include "campaign/user_campaign_text.h"
#include "combat/experience.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/player_control_screen.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "screens/unit_flag_markers.h"
#include "shell/button_menus.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/text_output.h"

namespace {

struct UserCampaignRunRec {
    int campaign;
    bool firstFixed; // the first battle of a FIXED core campaign started by this call
};

bool AskUserText(int campaign, int node, int kind, const char* caption, bool exitAllowed) {
    TraceBattleStepSide("ShowUserCampaignText", kind);
    if (gBattleAnswerHook) return gBattleAnswerHook("ShowUserCampaignText", kind);
    return ShowUserCampaignText(campaign, node, kind, caption, exitAllowed);
}

void SetControlBytes() {
    gControlMode = CONTROL_P2_COMPUTER;
    SetSideTwoComputer();
    StoreControlCopies();
}

// A node past the last (a link that ended the campaign, held at phase 5) has no values: the
// date and water stay as they are.
bool IsNode(int node) {
    return node >= 0 && node < USER_CAMPAIGN_MAX_NODES;
}

void SetNodeDate(int node) {
    if (!IsNode(node)) return;
    gScenario.month = static_cast<uint8_t>(gUserCampaign.month[node]);
    gScenario.year = static_cast<uint8_t>(gUserCampaign.year[node] & 0xFF);
}

void SetNodeWater(int node) {
    if (!IsNode(node)) return;
    gWideRiver = gUserCampaign.wideRiver[node];
    gBeach = gUserCampaign.beach[node];
}

// The start of a new campaign: the briefing, the campaign state and an OPEN core's purchase.
// False when the player left the briefing or the purchase.
bool StartUserCampaign(UserCampaignRunRec& run) {
    const int c = run.campaign;
    if (!AskUserText(c, 0, USER_TEXT_BRIEFING, "Start", true)) return false;
    RemoveFormationsOfSide(0);
    RemoveUnitsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(1);
    SetControlBytes();
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMineBuy2[0] = gMineBuy2[1] = 0;
    gMoney = 0;
    gAllowed = std::abs(gUserCampaign.buyPoints[0]);
    if (gPref[PREF_POINT0] > 0 && gAllowed == 0) gAllowed = gPref[PREF_POINT0];
    gUsrCampNum = static_cast<int16_t>(c);
    gScenario.userCampaign = static_cast<uint16_t>(c);
    gScenario.nation[0] = gUserCampaign.nation;
    SetNodeDate(0);
    gScenario.battlesFought = 0;
    gScenario.campaignNode = 0;
    gScenario.lastLandingBattle = 0;
    gScenario.campaignType = 0;
    std::memset(gScenario.resultCount, 0, sizeof gScenario.resultCount);
    gScenario.nation[1] = static_cast<uint8_t>(gUserCampaign.enemyNation[0]);
    gScenario.mission[0] = static_cast<uint8_t>(gUserCampaign.mission[0][0]);
    gScenario.mission[1] = static_cast<uint8_t>(gUserCampaign.mission[0][1]);
    gScenario.locationId = static_cast<uint16_t>(gUserCampaign.location[0]);
    std::memset(gScenario.menLostTotal, 0, sizeof gScenario.menLostTotal);
    std::memset(gScenario.lossesTotal, 0, sizeof gScenario.lossesTotal);
    gCapturedMode = 0;
    gOwnNation[0] = gScenario.nation[0];
    gOwnNation[1] = gScenario.nation[1];
    if (gUserCampaign.coreType != USER_CAMPAIGN_FIXED_CORE) {
        TraceBattleStep("BuyHqFormation(0)");
        BuyHqFormation(0);
        const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
        gAirControl[0] = gAirControl[1] = 0;
        TraceBattleStep("RunPurchaseScreen(0)");
        const bool bought = AskPurchaseScreen(0);
        gAirControl[0] = air[0];
        gAirControl[1] = air[1];
        if (!bought) return false;
    }
    gScenario.battleResult[0] = 0;
    gScenario.battleKind = 1;
    gScenario.locationId = 0;
    gScenario.scenarioFlag = 1;
    run.firstFixed = gUserCampaign.coreType == USER_CAMPAIGN_FIXED_CORE;
    return true;
}

// A merge of the node's battle file; a failed one says so and leaves the battle at phase 0.
bool MergeNodeBattle(const UserCampaignRunRec& run, int node, uint8_t fromFile) {
    TraceBattleStep(gCampaignReload ? "LoadCampaignBattle(reload)" : "LoadCampaignBattle");
    const uint8_t merged = LoadCampaignBattle(static_cast<int16_t>(run.campaign),
                                              static_cast<int16_t>(node), fromFile);
    gCampNum = CAMPAIGN_USER;
    return merged == 1;
}

void ShowBattleFileError(int campaign, int node) {
    char name[SAVE_FILE_NAME_SIZE];
    MakeSaveFileName(name, SAVE_KIND_CAMPAIGN_BATTLE, campaign, node);
    ShowCampaignLoadError(name, gSaveFault);
    gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
}

// Phase 0: the node's map and battle merged with the force, the briefing, the rebuild, the
// support purchase. False when the campaign is to stop here (a file, the briefing or the
// purchase), still at phase 0.
bool PrepareNodeBattle(UserCampaignRunRec& run) {
    const int n = gScenario.campaignNode;
    const UserCampaignRec& r = gUserCampaign;
    StartNewBattleState(true);
    gScenario.locationId = static_cast<uint16_t>(n);
    gScenario.nation[1] = static_cast<uint8_t>(r.enemyNation[n]);
    SetNodeDate(n);
    gScenario.mission[0] = static_cast<uint8_t>(r.mission[n][0]);
    gScenario.mission[1] = static_cast<uint8_t>(r.mission[n][1]);
    gScenario.visibility = static_cast<uint8_t>(r.visibility[n]);
    gScenario.deployLine[0] = r.deployLimitX[n][0];
    gScenario.deployLine[1] = r.deployLimitX[n][1];
    SetNodeWater(n);
    gScenario.userCampaign = static_cast<uint16_t>(run.campaign);
    gScenario.turn = 0;
    SetCursorKind(CURSOR_HOURGLASS);
    gMineBuy = 0;
    gMineBuy2[0] = gMineBuy2[1] = 0;
    TraceBattleStep("ReadCampaignMap");
    if (!ReadSaveFile(SAVE_KIND_CAMPAIGN_MAP, run.campaign, n, gCampaignMapBlockList)) {
        SetCursorKind(CURSOR_ARROW);
        ShowBattleFileError(run.campaign, n);
        return false;
    }
    gCampNum = CAMPAIGN_USER;
    if (n > 0) {
        if (!AskUserText(run.campaign, n, USER_TEXT_BRIEFING, "Start", true)) return false;
        TraceBattleStep("RefitPlayerUnits");
        RefitPlayerUnits();
        TraceBattleStep("SweepUnitsEndOfBattle");
        SweepUnitsEndOfBattle();
        TraceBattleStep("ResetUnitsForNextBattle");
        ResetUnitsForNextBattle();
        AskRebuildScreen(0);
    }
    if (!MergeNodeBattle(run, n, run.firstFixed ? 1 : 0)) {
        SetCursorKind(CURSOR_ARROW);
        ShowBattleFileError(run.campaign, n);
        return false;
    }
    if (r.airStrikes[n] < 0) {
        AllotAirStrikes();
    } else {
        gAirControl[0] = static_cast<uint8_t>(r.airStrikes[n]);
        gAirControl[1] = 0;
    }
    PlaceAuxiliaryUnits(1);
    TraceBattleStep("PrepareCampaignBattle(1)");
    if (!PrepareCampaignBattle(1)) {
        SetCursorKind(CURSOR_ARROW);
        return false;
    }
    PlaceAuxiliaryUnits(0);
    gCampaignReload = 1;
    const bool reloaded = MergeNodeBattle(run, n, 0);
    gCampaignReload = 0;
    if (!reloaded) {
        PlaceSidesAtStart(-1);
        DeployComputerSide(1);
    } else {
        PlaceSideAtPosition(0);
    }
    // A deployment line from a file lies on the map.
    for (int side = 0; side < 2; ++side)
        gScenario.deployLine[side] =
            static_cast<int16_t>(std::clamp<int>(gScenario.deployLine[side], 0, gMaxX - 1));
    RemoveCampaignCasualties(0);
    SetNodeDate(n);
    gScenario.battleKind = 1;
    gCamp = 1;
    gScenario.turnLimit = static_cast<uint8_t>(r.turnLimit[n]);
    gCampNum = CAMPAIGN_USER;
    SetCursorKind(CURSOR_ARROW);
    gScenario.battlePhase = CAMPAIGN_PHASE_DEPLOY_PLAYER;
    HoldBackReinforcements();
    run.firstFixed = false;
    return true;
}

// The deployment, the dig-in and the turns up to the node's turn limit. False when the player
// left the battle.
bool FightNodeBattle() {
    const int n = gScenario.campaignNode;
    if (gScenario.battlePhase == CAMPAIGN_PHASE_DEPLOY_PLAYER) {
        SetNodeWater(n);
        gScenario.turn = 0;
        PlaceSidesAtStart(-1);
        HoldBackReinforcements();
        AskDeployPhaseMenu(0);
        if (gScenario.turn > 98) return false;
        gScenario.battlePhase = CAMPAIGN_PHASE_DEPLOY_COMPUTER;
    }
    if (gScenario.battlePhase == CAMPAIGN_PHASE_DEPLOY_COMPUTER) {
        gScenario.turn = 0;
        gScenario.battlePhase = CAMPAIGN_PHASE_TURN_P1;
    }
    for (int side = 0; side < 2; ++side)
        if (gComputerSide[side] == 0) {
            TraceBattleStepSide("DigInSideUnits", side);
            DigInSideUnits(side);
        }
    PlaceUnitFlagMarkers();
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].side <= 1) {
            SetUnitIconFrames(gUnit[u].side, u);
            UpdateUnitFigureIcon(u);
        }
    gComputerTurnInterrupt = 0;
    while (BattleContinues() && gScenario.turn <= gScenario.turnLimit) {
        SetNodeWater(n);
        if (gScenario.battlePhase == CAMPAIGN_PHASE_TURN_P1) {
            if (gScenario.turn == 0) {
                StartBattleTurns(false);
                gCurrentTextPane = PANE_SLOT_FULL;
                PumpAndPresent();
            }
            if (!PlayCampaignPlayerHalf()) continue;
        }
        if (gScenario.battlePhase == CAMPAIGN_PHASE_TURN_P2) {
            const uint8_t interrupted = gComputerTurnInterrupt;
            PlayCampaignComputerHalf();
            if (interrupted == 1) gComputerTurnInterrupt = 1;
        }
        gScenario.turn = static_cast<uint8_t>(gScenario.turn + 1);
    }
    return !(gScenario.turn > 98 || gBattleQuit == 1);
}

// The kind of result text and link of a battle result, -1 for a result outside -2..2.
int ResultKind(int result) {
    return result >= BATTLE_RESULT_DECISIVE_DEFEAT && result <= BATTLE_RESULT_DECISIVE_VICTORY
               ? result + 2
               : -1;
}

// The end of the node's battle: the report, the HQ test, the result text and the link, the save
// offered. False when the headquarters was lost (the campaign ends).
bool EndNodeBattle(const UserCampaignRunRec& run) {
    const int n = gScenario.campaignNode;
    TraceBattleStep("FinishBattle");
    FinishBattle();
    if (TestUnitCarrierState(0)) {
        AskSpecialBattle(SPECIAL_TEXT_FORCE_LOST);
        CountLastBattle();
        return false;
    }
    gScenario.battlePhase = CAMPAIGN_PHASE_OVER;
    const int kind = ResultKind(gScenario.battleResult[0]);
    if (kind >= 0) {
        AskUserText(run.campaign, n, kind, "Go On", false);
        gScenario.campaignNode = static_cast<uint16_t>(gUserCampaign.link[n][kind]);
    }
    WriteEndSave();
    AskSaveGameList();
    return true;
}

} // namespace

void PlayUserCampaign(int16_t campaign) {
    ReadBattleTestSwitchesOnce();
    UserCampaignRunRec run{std::clamp<int>(campaign, 0, USER_CAMPAIGN_LAST), false};
    char name[32];
    MakeUserCampaignName(name, run.campaign);
    if (!ReadUserCampaign(run.campaign) || gUserCampaign.name[0] == 0) {
        ShowCampaignLoadError(name, gUserCampaignFault);
        return;
    }
    gCampNum = CAMPAIGN_USER;
    if (!CampaignStateResumable()) return;
    if (gScenario.battleKind == 0 && !StartUserCampaign(run)) return;
    bool lost = false;
    for (;;) {
        RequestFullRedraw();
        gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
        // A game saved after the last battle's result holds the link that ended it at phase 5:
        // it goes on to the count and the final summary below.
        if (!IsNode(gScenario.campaignNode) && gScenario.battlePhase != CAMPAIGN_PHASE_OVER) break;
        if (gScenario.battlePhase == CAMPAIGN_PHASE_SETUP && !PrepareNodeBattle(run)) return;
        if (!FightNodeBattle()) return;
        if (gScenario.battlePhase != CAMPAIGN_PHASE_OVER && !EndNodeBattle(run)) {
            lost = true;
            break;
        }
        const int next = UserCampaignNextNode(gScenario.campaignNode);
        if (gBeach == 1 && gScenario.mission[0] == MISSION_ASSAULT)
            gScenario.lastLandingBattle = static_cast<int16_t>(gScenario.battlesFought);
        if (next == USER_CAMPAIGN_END) {
            TraceBattleStep("UpdateUnitsBetweenBattles");
            UpdateUnitsBetweenBattles();
            gScenario.battlesFought = static_cast<uint16_t>(gScenario.battlesFought + 1);
            break;
        }
        gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
        SetNodeDate(next);
        PumpAndPresentPane(PANE_SLOT_FULL);
        CarryForceToNextBattle();
        AskCampaignFinished(0);
    }
    (void)lost;
    WriteEndSave();
    AskCampaignFinished(1);
}
