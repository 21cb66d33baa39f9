// The campaign drivers' shared steps (see campaign_steps.h). Each call into another service is
// named to the battle driver's trace hook.
#include "campaign/campaign_steps.h"

#include <algorithm>

#include "battle/battle_driver.h"
#include "battle/battle_steps.h"
#include "battle/phase_menus.h"
#include "battle/recrew_vehicle.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_setup_screen.h"
#include "campaign/campaign_summary.h"
#include "campaign/refit.h"
#include "combat/experience.h"
#include "gamedata/game_state.h"
#include "gamedata/save_lists.h"

namespace {

// Every player screen of the drivers passes through here. The call is traced first; then a hook,
// if set, answers in place of the screen, which is not opened at all. The screen is a plain
// function pointer, so the lambdas passed in cannot capture anything.
bool Ask(const char* call, int side, bool (*screen)(int)) {
    TraceBattleStepSide(call, side);
    return gBattleAnswerHook ? gBattleAnswerHook(call, side) : screen(side);
}

} // namespace

bool AskCampaignSetup() {
    return Ask("RunCampaignSetup", 0, [](int) { return RunCampaignSetup() == 1; });
}

bool AskDeployPhaseMenu(int side) {
    return Ask("RunDeployPhaseMenu", side, RunDeployPhaseMenu);
}

bool AskOrdersPhaseMenu(int side) {
    return Ask("RunOrdersPhaseMenu", side, RunOrdersPhaseMenu);
}

void AskSaveGameList() {
    Ask("RunSaveGameListScreen", 0, [](int) {
        RunSaveGameListScreen(0);
        return true;
    });
}

void AskCampaignFinished(uint8_t final) {
    // The final flag travels in the side argument, so the trace and the hook receive it there.
    Ask("ShowCampaignFinished", final, [](int f) {
        ShowCampaignFinished(static_cast<uint8_t>(f));
        return true;
    });
}

bool PlayCampaignPlayerHalf() {
    const bool menu = gControlMode != CONTROL_BOTH_COMPUTER || gComputerTurnInterrupt == 1;
    if (menu) AskOrdersPhaseMenu(0);
    // Leaving the battle is signalled through the turn number. The computer's orders and the end
    // of turn are then skipped and the phase stays at player 1's turn.
    if (gScenario.turn > 98) {
        gBattleQuit = 1;
        return false;
    }
    PlaySideComputerTurn(0);
    PlaySideEndOfTurn(0);
    // Changed only once the half is complete, since FightBattle chooses the half to play by this
    // phase.
    gScenario.battlePhase = CAMPAIGN_PHASE_TURN_P2;
    return true;
}

void PlayCampaignComputerHalf() {
    PlaySideComputerTurn(1);
    PlaySideEndOfTurn(1);
    gScenario.battlePhase = CAMPAIGN_PHASE_TURN_P1;
}

void CarryForceToNextBattle() {
    TraceBattleStep("SweepUnitsEndOfBattle");
    SweepUnitsEndOfBattle();
    TraceBattleStep("ResetUnitsForNextBattle");
    ResetUnitsForNextBattle();
    TraceBattleStep("UpdateUnitsBetweenBattles");
    UpdateUnitsBetweenBattles();
    TraceBattleStep("RefitPlayerUnits");
    RefitPlayerUnits();
    gScenario.battlesFought = static_cast<uint16_t>(gScenario.battlesFought + 1);
}

void CountLastBattle() {
    // The result -2..2 becomes row 0..4, so a marginal victory of 1 lands in row 3. The clamp
    // keeps any other value inside the table.
    const int r = std::clamp<int>(gScenario.battleResult[0], -2, 2);
    const int count = gScenario.resultCount[r + 2][0];
    // The count stops at 65535; in 16 bits one more would wrap it to 0.
    gScenario.resultCount[r + 2][0] = static_cast<uint16_t>(std::min(count + 1, 65535));
    gScenario.battlesFought = static_cast<uint16_t>(gScenario.battlesFought + 1);
}

bool CampaignStateResumable() {
    const int phase = gScenario.battlePhase;
    if (phase >= CAMPAIGN_PHASE_SETUP && phase <= CAMPAIGN_PHASE_OVER) return true;
    ShowBadPhase();
    return false;
}
