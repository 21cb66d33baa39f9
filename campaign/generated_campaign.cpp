// The generated campaign's driver and the battle loop it shares with the long campaign (see
// generated_campaign.h). A campaign battle runs without the spotting runs at turn 0 and with one
// end test per turn after both halves; it never goes through the single battle's driver.
#include "campaign/generated_campaign.h"

#include <cstring>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "battle/dig_in.h"
#include "battle/start_lines.h"
#include "campaign/battle_end.h"
#include "campaign/battle_length.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_steps.h"
#include "campaign/long_campaign.h"
#include "campaign/rebuild_screen.h"
#include "campaign/refit.h"
#include "campaign/special_battle_screen.h"
#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/side_styles.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "maps/map_generator.h"
#include "maps/map_reset.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

namespace {

constexpr int NATION_CHINA = 14, NATION_NORTH_KOREA = 19;

bool IsLong() {
    return gCampNum == CAMPAIGN_LONG;
}

int FinishedYear() {
    return IsLong() ? LONG_CAMPAIGN_FINISHED_YEAR : CAMPAIGN_FINISHED_YEAR;
}

void EmptyLocationName() {
    std::memset(gPendingLocationName, 0, sizeof gPendingLocationName);
}

// One of players 2 to 4, each as likely.
void DrawEnemy() {
    gScenario.nation[1] = static_cast<uint8_t>(gScenario.playerNations[RandomOneToN(3)]);
}

void RestoreAir(const uint8_t (&air)[2]) {
    gAirControl[0] = air[0];
    gAirControl[1] = air[1];
}

// The start of a new campaign: the set-up, the first enemy and the core purchase. False when the
// player left the set-up or the purchase.
bool StartGeneratedCampaign() {
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    gControlMode = CONTROL_P2_COMPUTER;
    gCampNum = CAMPAIGN_GENERATED;
    gBattleQuit = 0;
    const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
    gAirControl[0] = gAirControl[1] = 0;
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    gScenario.battlesFought = 0;
    gScenario.lastLandingBattle = 0;
    if (!AskCampaignSetup()) {
        RestoreAir(air);
        return false;
    }
    StartCampaignTallies();
    DrawEnemy();
    if (IsDateInRange(6, 50, 10, 50) && gScenario.nation[1] == NATION_CHINA)
        for (int p = 1; p <= 3; ++p)
            if (gScenario.playerNations[p] == NATION_NORTH_KOREA)
                gScenario.nation[1] = NATION_NORTH_KOREA;
    SetGeneratedBattleParameters();
    gSpecialBattle = 0;
    gSpecialBattleIntro = 0;
    TraceBattleStep("SetUpBattleLocation");
    SetUpBattleLocation();
    DeriveSideStyles();
    gAllowed = RandomBelow(250) + (gScenario.startYear - 46) * 50 + 450;
    if (gPref[PREF_POINT0] != 0) gAllowed = static_cast<uint16_t>(gPref[PREF_POINT0]);
    gCorePurchase = 1;
    TraceBattleStep("BuyHqFormation(0)");
    BuyHqFormation(0);
    TraceBattleStep("RunPurchaseScreen(0)");
    if (!AskPurchaseScreen(0)) {
        RestoreAir(air);
        gCorePurchase = 0;
        return false;
    }
    gCorePurchase = 0;
    gScenario.battleKind = 1;
    gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
    RestoreAir(air);
    return true;
}

// The enemy, missions and location of the next battle, the refit and the rebuild; a special
// battle raised after the last battle keeps all of them and skips the refit and rebuild.
void ChooseNextBattle() {
    if (IsLong()) {
        if (gBeach == 1 || gWideRiver == 1) {
            gSpecialBattle = 0;
            gSpecialBattleIntro = 0;
        }
        if (gSpecialBattle == 0 && gScenario.battlesFought > 0) {
            ClearLongCampaignBattleFlags();
            SetGeneratedBattleParameters();
            RefitPlayerUnits();
            // A special battle raised here is fought without its announcement.
            if (gSpecialBattle == 0) AskRebuildScreen(0);
        } else if (AskSpecialBattle(gSpecialBattle) == SPECIAL_BATTLE_DECLINE) {
            gSpecialBattle = 0;
            gSpecialBattleIntro = 0;
            AskRebuildScreen(0);
        }
        TraceBattleStep("SetUpBattleLocation");
        SetUpBattleLocation();
        DeriveSideStyles();
        return;
    }
    if (gSpecialBattle != 0 || gScenario.battlesFought == 0) return;
    DrawEnemy();
    SetGeneratedBattleParameters();
    TraceBattleStep("SetUpBattleLocation");
    SetUpBattleLocation();
    DeriveSideStyles();
    RefitPlayerUnits();
    if (gSpecialBattle == 0) {
        AskRebuildScreen(0);
    } else if (AskSpecialBattle(gSpecialBattle) == SPECIAL_BATTLE_DECLINE) {
        gSpecialBattle = 0;
        gSpecialBattleIntro = 0;
        AskRebuildScreen(0);
    }
}

// Phase 0: the battle's length, map and both purchases; the sides at their start lines. False
// when the player left the purchase.
bool PrepareBattle() {
    StartNewBattleState(false);
    std::memset(gLosList, 0, sizeof gLosList);
    gScenario.turnLimit = static_cast<uint8_t>(RandomBelow(4) + RandomBelow(4) + 15);
    gLocationState = 0;
    gScenario.turn = 0;
    EmptyLocationName();
    ChooseNextBattle();
    AllotAirStrikes();
    SetCursorKind(CURSOR_HOURGLASS);
    gScenario.turnLimit = static_cast<uint8_t>(
        gScenario.turnLimit + GetBattleLengthTurns(static_cast<int16_t>(gScenario.locationId)));
    if (!GenerateCampaignBattleMap()) return false;
    if (!IsLong()) gMineBuy2[1] = gMineBuy;
    SetCursorKind(CURSOR_ARROW);
    TraceBattleStep("PlaceSidesAtStart(-1)");
    PlaceSidesAtStart(-1);
    gScenario.battlePhase = CAMPAIGN_PHASE_DEPLOY_PLAYER;
    return true;
}

// Both deployments, the dig-in and the turns. False when the player left the battle.
bool FightBattle() {
    if (gScenario.battlePhase == CAMPAIGN_PHASE_DEPLOY_PLAYER) {
        gScenario.turn = 0;
        SetCursorKind(CURSOR_ARROW);
        AskDeployPhaseMenu(0);
        if (gScenario.turn > 98) return false;
        gScenario.battlePhase = CAMPAIGN_PHASE_DEPLOY_COMPUTER;
    }
    if (gScenario.battlePhase == CAMPAIGN_PHASE_DEPLOY_COMPUTER) {
        gScenario.turn = 0;
        TraceBattleStepSide("DeployComputerSide", 1);
        DeployComputerSide(1);
        if (gScenario.turn > 98) return false;
        gScenario.battlePhase = CAMPAIGN_PHASE_TURN_P1;
    }
    TraceBattleStepSide("DigInSideUnits", 0);
    DigInSideUnits(0);
    TraceBattleStepSide("DigInSideUnits", 1);
    DigInSideUnits(1);
    if (gSpecialBattleIntro == 1 && !IsLong()) AskSpecialBattle(gSpecialBattle);
    gComputerTurnInterrupt = 0;
    while (BattleContinues()) {
        if (gScenario.battlePhase == CAMPAIGN_PHASE_TURN_P1) {
            if (gScenario.turn == 0) {
                StartBattleTurns(false);
                gCurrentTextPane = PANE_SLOT_FULL;
                PumpAndPresent();
            }
            if (!PlayCampaignPlayerHalf()) continue; // straight to the end test
        }
        if (gScenario.battlePhase == CAMPAIGN_PHASE_TURN_P2) PlayCampaignComputerHalf();
        gScenario.turn = static_cast<uint8_t>(gScenario.turn + 1);
    }
    return !(gScenario.turn > 98 && gBattleQuit == 1);
}

// The end of the battle and the step to the next: the report, the HQ test, the save offered, the
// carry-over, a special battle or the calendar, the summary. A game resumed after its end (phase
// 5) skips the report, the HQ test and the save.
void EndBattleAndStepOn() {
    if (gScenario.battlePhase != CAMPAIGN_PHASE_OVER) {
        TraceBattleStep("FinishBattle");
        FinishBattle();
        if (TestUnitCarrierState(0)) {
            AskSpecialBattle(SPECIAL_TEXT_FORCE_LOST);
            gScenario.year = static_cast<uint8_t>(FinishedYear());
            CountLastBattle();
            return;
        }
        ClearActiveMenus();
        gScenario.battlePhase = CAMPAIGN_PHASE_OVER;
        WriteEndSave();
        AskSaveGameList();
        if (IsLong()) {
            if (gScreenWidth == 640)
                DrawActionIcon(PANE_SLOT_FULL, 0, 1);
            else if (gPanes[PANE_SLOT_FULL])
                VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
        }
    }
    gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
    CarryForceToNextBattle();
    if (!IsLong() && RollSpecialBattle() == 0) AdvanceCampaignCalendar();
    AskCampaignFinished(0);
}

} // namespace

// A new campaign: the set-up's nations, no losses or results yet, no special battle, no
// location chosen.
void StartCampaignTallies() {
    gScenario.nation[0] = static_cast<uint8_t>(gScenario.playerNations[0]);
    gScenario.nation[1] = static_cast<uint8_t>(gScenario.playerNations[1]);
    std::memset(gScenario.menLostTotal, 0, sizeof gScenario.menLostTotal);
    std::memset(gScenario.lossesTotal, 0, sizeof gScenario.lossesTotal);
    std::memset(gScenario.resultCount, 0, sizeof gScenario.resultCount);
    gSpecialBattle = 0;
    gLocationState = 0;
    gWideRiver = 0;
    gBeach = 0;
    EmptyLocationName();
}

bool GenerateCampaignBattleMap() {
    const GeneratorLevelsRec levels = LoadRegionGenerator(gScenario.locationId);
    gScenario.wind = static_cast<uint8_t>(RandomBelow(6));
    // The sides' map edges by the nation pair of this battle.
    PickSideMapEdges();
    ResetMapBeforeGeneration();
    TraceBattleStep("GenerateRandomMap");
    GenerateRandomMap(levels);
    SetCursorKind(CURSOR_ARROW);
    gMineBuy = 0;
    TraceBattleStep("PrepareCampaignBattle(0)");
    const bool prepared = PrepareCampaignBattle(0);
    SetCursorKind(CURSOR_ARROW);
    return prepared;
}

void AdvanceCampaignCalendar() {
    gScenario.dateFraction = static_cast<int16_t>(gScenario.dateFraction + gScenario.dateStep);
    while (gScenario.dateFraction >= 100) {
        gScenario.dateFraction = static_cast<int16_t>(gScenario.dateFraction - 100);
        if (++gScenario.month > 12) {
            gScenario.month = 1;
            gScenario.year = static_cast<uint8_t>(gScenario.year + 1);
        }
        const int year = gScenario.year;
        if (year > gScenario.endYear || year > 120 ||
            (year == gScenario.endYear && gScenario.month > gScenario.endMonth))
            gScenario.year = CAMPAIGN_FINISHED_YEAR;
    }
    if (gScenario.battlesFought >= gScenario.campaignBattles)
        gScenario.year = CAMPAIGN_FINISHED_YEAR;
}

void RunCampaignBattles() {
    while (gScenario.year < FinishedYear()) {
        SalPumpMessages();
        Sleep(5);
        RequestFullRedraw();
        gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
        if (gScenario.battlePhase == CAMPAIGN_PHASE_SETUP && !PrepareBattle()) return;
        if (!FightBattle()) return;
        EndBattleAndStepOn();
    }
    WriteEndSave();
    AskCampaignFinished(1);
    if (IsLong()) {
        TraceBattleStep("ShowBattleReport");
        ShowBattleReport();
    }
}

void RunGeneratedCampaign() {
    ReadBattleTestSwitchesOnce();
    if (!CampaignStateResumable()) return;
    if (gScenario.battleKind == 0 && !StartGeneratedCampaign()) return;
    gCampNum = CAMPAIGN_GENERATED;
    RunCampaignBattles();
}
