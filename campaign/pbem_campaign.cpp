// The PBEM campaign's driver (see pbem_campaign.h). Every step that ends a player's part saves
// the game into its PBEM slot with the next step, so the file on disk always holds the step its
// receiver plays; a screen left with EXIT, an aborted password or three wrong ones return to the
// main menu without saving, and the file keeps the step before. Each call into another service is
// named to the battle driver's trace hook, and the player's screens are asked through its answer
// hook, so a test plays the campaign's calls in its process.
#include "campaign/pbem_campaign.h"

#include <cstring>

#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "battle/recrew_vehicle.h"
#include "battle/security_menu.h"
#include "battle/start_lines.h"
#include "campaign/battle_end.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_steps.h"
#include "campaign/generated_campaign.h"
#include "campaign/pbem_campaign_screens.h"
#include "campaign/pbem_campaign_setup.h"
#include "campaign/rebuild_screen.h"
#include "campaign/refit.h"
#include "combat/experience.h"
#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/force_value.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "frontend/side_styles.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/save_lists.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/map_generator.h"
#include "maps/map_reset.h"
#include "screens/orders_screen.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/startup.h"

namespace {

int8_t Step() {
    return gScenario.battlePhase;
}

void SetStep(int8_t step) {
    gScenario.battlePhase = step;
}

// A player's screen, or the test hook's answer for it.
bool Ask(const char* call, int side, bool (*screen)(int)) {
    TraceBattleStepSide(call, side);
    return gBattleAnswerHook ? gBattleAnswerHook(call, side) : screen(side);
}

void Message(int id) {
    Ask("ShowPbemCampaignMessage", id, [](int m) {
        ShowPbemCampaignMessage(m);
        return true;
    });
}

void Summary(int final) {
    Ask("ShowPbemCampaignFinished", final, [](int f) {
        ShowPbemCampaignFinished(f);
        return true;
    });
}

void SecurityMenu(int side) {
    Ask("RunSecurityMenu", side, [](int s) {
        RunSecurityMenu(s);
        return true;
    });
}

// The interlude until the side's password is typed right; false after the third wrong one (or
// an aborted prompt).
bool PasswordCheck(int side) {
    for (int tries = 0; tries < PBEM_PASSWORD_TRIES && !gBattleQuit; ++tries) {
        TraceBattleStepSide("ShowPbemCampaignInterlude", side);
        if (ShowPbemCampaignInterlude(side)) return true;
    }
    SetCursorKind(CURSOR_ARROW);
    return false;
}

// Save and send: the next step saved by the player at the keyboard, then the message.
void SaveAndSend(int8_t next, int side) {
    SetStep(next);
    AutoSavePbemGame(side, true);
    Message(PBEM_MESSAGE_SENT);
}

void RestoreAir(const uint8_t (&air)[2]) {
    gAirControl[0] = air[0];
    gAirControl[1] = air[1];
}

// A new campaign: the set-up, the first battle's place, player 1's core force and password, and
// the slot he saves it into.
void StartPbemCampaign() {
    StorePlayerPassword(0, "");
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    gControlMode = CONTROL_BOTH_HUMAN;
    gCampNum = CAMPAIGN_PBEM;
    gBattleQuit = 0;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
    gScenario.timedValue = 0;
    const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
    gAirControl[0] = gAirControl[1] = 0;
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    gMoney2[0] = gMoney2[1] = 0;
    gScenario.battlesFought = 0;
    gScenario.lastLandingBattle = 0;
    gScenario.pendingResult = 0;
    if (!Ask("RunPbemCampaignSetup", 0, [](int) { return RunPbemCampaignSetup(); })) {
        RestoreAir(air);
        return;
    }
    StartCampaignTallies();
    SetGeneratedBattleParameters();
    gSpecialBattle = 0;
    gSpecialBattleIntro = 0;
    TraceBattleStep("SetUpBattleLocation");
    SetUpBattleLocation();
    DeriveSideStyles();

    gCorePurchase = 0;
    gAllowed = RandomBelow(250) + (gScenario.startYear - 46) * 50 + 450;
    if (gPref[PREF_POINT0] > 0) gAllowed = gPref[PREF_POINT0];
    gCorePurchase = 1;
    TraceBattleStep("BuyHqFormation(0)");
    BuyHqFormation(0);
    if (!AskPurchaseScreen(0)) {
        RestoreAir(air);
        gCorePurchase = 0;
        return;
    }
    gCorePurchase = 0;
    gScenario.battleKind = 1;
    RestoreAir(air);
    gSpecialBattle = 0;
    gSpecialBattleIntro = 0;
    SetStep(PBEM_PHASE_P2_FIRST_PURCHASE);
    SetCursorKind(CURSOR_ARROW);
    gControlMode = CONTROL_BOTH_HUMAN;
    // Esc on the security menu (and Y) leaves for the main menu with nothing saved.
    do {
        gPBEMMode = PBEM_MODE_BASIC;
        SecurityMenu(0);
    } while (!SideHasPassword(0) && !gBattleQuit);
    if (gBattleQuit) return;
    gPBEMMode = PBEM_MODE_BASIC;
    Message(PBEM_MESSAGE_CHOOSE_SLOT);
    gPbemSlot = -1;
    Ask("RunSaveGameListScreen", 1, [](int) { return RunSaveGameListScreen(1); });
    if (gPbemSlot != -1) Message(PBEM_MESSAGE_SENT);
}

// Step 11: player 2 sets his password and buys a core force worth player 1's.
void BuyPlayer2CoreForce() {
    SecurityMenu(1);
    if (gBattleQuit) return;
    gAllowed = SumSideUnitCost(0, 0);
    gSpent = 0;
    gCorePurchase = 1;
    TraceBattleStep("BuyHqFormation(1)");
    BuyHqFormation(1);
    if (!AskPurchaseScreen(1)) {
        SetCursorKind(CURSOR_ARROW);
        gCorePurchase = 0;
        return;
    }
    gCorePurchase = 0;
    SetCursorKind(CURSOR_ARROW);
    SaveAndSend(PBEM_PHASE_NEXT_BATTLE, 1);
}

// Step 0: the next battle's length, place, map and player 1's purchase; false when he left it
// (or failed his password, unless step 12 just proved it).
bool PrepareNextBattle(bool proved) {
    if (!proved && !PasswordCheck(0)) return false;
    StartNewBattleState(false);
    TraceBattleStep("SweepUnitsEndOfBattle");
    SweepUnitsEndOfBattle();
    TraceBattleStep("ResetUnitsForNextBattle");
    ResetUnitsForNextBattle();
    const int first = RandomBelow(7);
    const int second = RandomBelow(7);
    gScenario.turnLimit = static_cast<uint8_t>(first + second + 22);
    gLocationState = 0;
    gScenario.turn = 0;
    std::memset(gPendingLocationName, 0, sizeof gPendingLocationName);
    if (gScenario.battlesFought != 0) {
        gScenario.nation[1] = static_cast<uint8_t>(gScenario.playerNations[1]);
        SetGeneratedBattleParameters();
        TraceBattleStep("SetUpBattleLocation");
        SetUpBattleLocation();
        DeriveSideStyles();
        TraceBattleStep("RefitPlayerUnits");
        RefitPlayerUnits();
        AskRebuildScreen(0);
    }
    AllotAirStrikes();
    SetCursorKind(CURSOR_HOURGLASS);
    if (!GenerateCampaignBattleMap()) return false;
    SetStep(PBEM_PHASE_P1_DEPLOY);
    AutoSavePbemGame(0, true);
    return true;
}

// Steps 1 and 2: a side at its start line and its deployment, then the file to the opponent.
void DeploySide(int side) {
    SetCursorKind(CURSOR_ARROW);
    gScenario.turn = 0;
    TraceBattleStepSide("PlaceSideAtPosition", side);
    PlaceSideAtPosition(side);
    AskDeployPhaseMenu(side);
    if (gScenario.turn > 98) return; // left the battle from the deployment menu
    SaveAndSend(side == 0 ? PBEM_PHASE_P2_DEPLOY : PBEM_PHASE_P1_ORDERS, side);
}

// A battle ended from the orders screen: only with cheats and a forced result does it go on to
// its end (parked in the file for step 13); true when it did.
bool EndedFromOrders(int side) {
    if (!gCheatMode) {
        gBattleQuit = 1;
        return false;
    }
    if (gCheatResult <= 0) return false;
    gScenario.turn = gScenario.turnLimit;
    gScenario.pendingResult = static_cast<uint8_t>(gCheatResult);
    gCheatResult = 0;
    SetStep(PBEM_PHASE_BATTLE_OVER);
    AutoSavePbemGame(side, true);
    return true;
}

// Step 3: player 1's orders (at turn 0 after his password and the battle's start).
void PlayPlayer1Orders() {
    if (gScenario.turn == 0) {
        if (!PasswordCheck(0)) return;
        gViewSide = 0;
        StartBattleTurns(false);
        gViewSide = 0;
    }
    if (!AskOrdersPhaseMenu(0)) return;
    if (gPbemTurnSaved) {
        AutoSavePbemGame(0, true); // the step stays 3: he finishes his orders later
        return;
    }
    if (gScenario.turn > 98) {
        if (EndedFromOrders(0)) Message(PBEM_MESSAGE_SENT);
        return;
    }
    PlaySideComputerTurn(0);
    PlaySideEndOfTurn(0);
    SaveAndSend(PBEM_PHASE_P2_ORDERS, 0);
}

// Step 4: player 2's orders and the end of the turn; true when the battle is over and step 13
// follows in the same call.
bool PlayPlayer2Orders() {
    if (gScenario.turn > 98) {
        gBattleQuit = 1;
        SetStep(PBEM_PHASE_NEXT_BATTLE);
        AutoSavePbemGame(1, true);
        return false;
    }
    if (!AskOrdersPhaseMenu(1)) return false;
    if (gPbemTurnSaved) {
        AutoSavePbemGame(1, true);
        return false;
    }
    if (gScenario.turn > 98) return EndedFromOrders(1);
    PlaySideComputerTurn(1);
    PlaySideEndOfTurn(1);
    SetStep(PBEM_PHASE_P1_ORDERS);
    gScenario.turn = static_cast<uint8_t>(gScenario.turn + 1);
    if (gScenario.turn > gScenario.turnLimit) SetStep(PBEM_PHASE_BATTLE_OVER);
    AutoSavePbemGame(1, true);
    if (Step() == PBEM_PHASE_BATTLE_OVER) return true;
    Message(PBEM_MESSAGE_SENT);
    return false;
}

// Step 13: the battle's result counted, the date, player 2's carry-over and rebuild (or the end
// of the campaign). Loaded from a file, it first asks player 2's password.
void EndPbemBattle(bool loaded) {
    if (loaded && !PasswordCheck(1)) return;
    if (gScenario.pendingResult > 0) {
        gCheatResult = static_cast<int8_t>(gScenario.pendingResult);
        gScenario.pendingResult = 0;
        AutoSavePbemGame(1, true);
    }
    gScenario.battlesFought = static_cast<uint16_t>(gScenario.battlesFought + 1);
    TraceBattleStep("FinishBattle");
    FinishBattle();
    ScorePbemCampaignBattle(1);
    AdvancePbemCampaignDate();
    if (gScenario.year < CAMPAIGN_FINISHED_YEAR) {
        Summary(0);
        TraceBattleStep("SweepUnitsEndOfBattle");
        SweepUnitsEndOfBattle();
        TraceBattleStep("ResetUnitsForNextBattle");
        ResetUnitsForNextBattle();
        TraceBattleStep("CarryOverExperience(1)");
        CarryOverExperience(1);
        TraceBattleStep("RefitPlayerUnits");
        RefitPlayerUnits();
        AskRebuildScreen(1);
        SetStep(PBEM_PHASE_P1_REVIEW);
    } else {
        Summary(1);
        SetStep(PBEM_PHASE_FINISHED);
    }
    AutoSavePbemGame(1, true);
    Message(PBEM_MESSAGE_SENT);
}

// Step 12: player 1's password, the report, the summary and his carry-over; step 0 follows.
bool ReviewLastBattle() {
    if (!PasswordCheck(0)) return false;
    TraceBattleStep("ShowBattleReport");
    ShowBattleReport();
    Summary(0);
    TraceBattleStep("CarryOverExperience(0)");
    CarryOverExperience(0);
    TraceBattleStep("RefitPlayerUnits");
    RefitPlayerUnits();
    SetStep(PBEM_PHASE_NEXT_BATTLE);
    AutoSavePbemGame(1, true);
    return true;
}

} // namespace

bool IsPbemCampaignStep(int step) {
    switch (step) {
    case PBEM_PHASE_NEXT_BATTLE:
    case PBEM_PHASE_P1_DEPLOY:
    case PBEM_PHASE_P2_DEPLOY:
    case PBEM_PHASE_P1_ORDERS:
    case PBEM_PHASE_P2_ORDERS:
    case PBEM_PHASE_FINISHED:
    case PBEM_PHASE_P2_FIRST_PURCHASE:
    case PBEM_PHASE_P1_REVIEW:
    case PBEM_PHASE_BATTLE_OVER:
        return true;
    default:
        return false;
    }
}

void RunPbemCampaign() {
    ReadBattleTestSwitchesOnce();
    gPbemTurnSaved = 0;
    gControlMode = CONTROL_BOTH_HUMAN;
    gCampNum = CAMPAIGN_PBEM;
    if (Step() == PBEM_PHASE_FINISHED) {
        Summary(1);
        return;
    }
    bool proved = false;
    if (Step() == PBEM_PHASE_P1_REVIEW) {
        if (!ReviewLastBattle()) return;
        proved = true;
    }
    if (gScenario.battleKind == 0) {
        StartPbemCampaign();
        return;
    }
    if (!IsPbemCampaignStep(Step())) return;
    gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
    gSpecialBattle = 0;
    gSpecialBattleIntro = 0;
    if (Step() == PBEM_PHASE_NEXT_BATTLE && !PrepareNextBattle(proved)) return;
    switch (Step()) {
    case PBEM_PHASE_P2_FIRST_PURCHASE:
        BuyPlayer2CoreForce();
        return;
    case PBEM_PHASE_P1_DEPLOY:
        DeploySide(0);
        return;
    case PBEM_PHASE_P2_DEPLOY:
        if (!PasswordCheck(1)) return;
        if (!SetPbemCampaignPoints()) {
            SetCursorKind(CURSOR_ARROW);
            return;
        }
        DeploySide(1);
        return;
    case PBEM_PHASE_P1_ORDERS:
        PlayPlayer1Orders();
        return;
    case PBEM_PHASE_P2_ORDERS:
        if (PlayPlayer2Orders()) EndPbemBattle(false);
        return;
    case PBEM_PHASE_BATTLE_OVER:
        EndPbemBattle(true);
        return;
    default:
        return;
    }
}

bool SetPbemCampaignPoints() {
    const int32_t a = SumSideUnitCost(0, 0);
    const int32_t b = SumSideUnitCost(1, 0);
    ShowUnitListPanel(1, FindFirstUnitOfSide(1), 0, 0, -1);
    gSpent = 0;
    if (gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE)
        gAllowed = a;
    else
        gAllowed = static_cast<int32_t>(
            static_cast<uint32_t>(a) *
            static_cast<uint32_t>(gPointsRatio[gScenario.mission[1] & 3]) / 100);
    if (b > gAllowed)
        gAllowed = 100;
    else
        gAllowed -= b;
    gMineBuy = 0;
    const bool result = AskPurchaseScreen(1);
    gMineBuy2[1] = gMineBuy;
    return result;
}

void ScorePbemCampaignBattle(int apply) {
    if (!apply) return;
    const int r = gScenario.battleResult[0];
    if (r < -2 || r > 2) return;
    // [result + 2][player]: player 1's result and player 2's, its mirror.
    gScenario.resultCount[r + 2][0] = static_cast<uint16_t>(gScenario.resultCount[r + 2][0] + 1);
    gScenario.resultCount[2 - r][1] = static_cast<uint16_t>(gScenario.resultCount[2 - r][1] + 1);
}

void AdvancePbemCampaignDate() {
    AdvanceCampaignCalendar();
    if (gScenario.battlesFought >= gScenario.campaignBattles)
        gScenario.year = PBEM_CAMPAIGN_BATTLES_DONE_YEAR;
}
