// The end-of-turn sequence (see end_of_turn.h). The steps are rules of their own in the files
// named by their headers; this file holds their order.
#include "battle/end_of_turn.h"

#include "battle/command_control.h"
#include "battle/counter_battery.h"
#include "battle/demolitions.h"
#include "battle/map_effects.h"
#include "battle/morale_recovery.h"
#include "battle/resupply.h"
#include "battle/retreat.h"
#include "battle/start_lines.h"
#include "battle/surrender.h"
#include "battle/turn_bookkeeping.h"
#include "battle/turn_score.h"
#include "combat/air_landings.h"
#include "combat/bombardment_phase.h"
#include "combat/update_unit_spotting.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "shell/map_view.h"
#include "shell/startup_layout.h"

// Runs the steps that close one side's turn, in a fixed order, reporting each to the hook just
// before it starts. The steps share the global unit and map tables, so each works on what the
// earlier ones left behind. Most act for the side that has just finished; the bombardment, the
// halving of shots and the reset act for its opponent, and the hook is told that side instead.
EndOfTurnStepHook gEndOfTurnStepHook = nullptr;

static void Step(const char* name, int side) {
    if (gEndOfTurnStepHook) gEndOfTurnStepHook(name, side);
}

// A reinforcement placed on the map before it has arrived goes back off it.
static void TakeBackEarlyReinforcements() {
    // Only the offMap flag is set. Running this first means later steps that test the flag already
    // pass these units over.
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.inUse && unit.men > 0 && !unit.offMap && unit.status <= UNIT_STATUS_PINNED &&
            unit.reinfTurn != 0)
            unit.offMap = 1;
    }
}

// Covers both sides, so a unit gets a chance to search at the end of either side's turn. Pinned
// units pass this filter for spotting, but the reveal itself turns them away.
static void UpdateEverybodysSpotting() {
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.men == 0 || unit.offMap || unit.status > UNIT_STATUS_PINNED)
            continue;
        UpdateUnitSpotting(u, 3, 1);
        // Reads hexesMoved and suppression as the earlier steps left them, so moving this step
        // changes what gets found.
        RevealNearbyMinesAndDemolitions(u);
    }
}

void RunEndOfTurn(int side) {
    if (side < 0 || side > 1) return;
    const int other = 1 - side;
    Step("TakeBackEarlyReinforcements", side);
    TakeBackEarlyReinforcements();
    Step("ComputeScreenLayout", side);
    ComputeScreenLayout(0);
    Step("LaunchAirLandings", side);
    LaunchAirLandings(side);
    Step("ResolveLandings", side);
    ResolveLandings(side);
    // Stays set until the last line; a return added in between would leave the cursor hidden.
    gCursorHidden = 1;
    Step("RecoverMoraleAndRally", side);
    RecoverMoraleAndRally(side);
    Step("CaptureAbandonedUnits", side);
    CaptureAbandonedUnits();
    Step("UpdateWreckMarkers", side);
    UpdateWreckMarkers();
    Step("DestroyUnitsInDeepWater", side);
    DestroyUnitsInDeepWater();
    // On turns 0 to 2 the hook is not told of this step either, so the recorded sequence is one
    // shorter.
    if (gScenario.turn > 2) {
        Step("DriftAndDecaySmoke", side);
        DriftAndDecaySmoke();
    }
    // The opponent fires first, so that the counter-battery step after it can look for batteries
    // that have fired.
    Step("RunBombardmentPhase", other);
    RunBombardmentPhase(other);
    Step("ResolveCounterBattery", side);
    ResolveCounterBattery(side);
    Step("ResolveSurrenders", side);
    ResolveSurrenders(side);
    Step("RetreatRoutedUnits", side);
    RetreatRoutedUnits(side, -1);
    Step("ClearMines", side);
    ClearMines(static_cast<int16_t>(side));
    Step("ClearDragonTeeth", side);
    ClearDragonTeeth(static_cast<int16_t>(side));
    Step("ClearWire", side);
    ClearWire(static_cast<int16_t>(side));
    // Comes before the closing reveal, so a charge uncovered there has to wait for a later end of
    // turn.
    Step("ResolveDemolitions", side);
    ResolveDemolitions(side);
    Step("ResolveCommandAndControl", side);
    ResolveCommandAndControl(side);
    Step("ResupplyFromAmmoCarriers", side);
    ResupplyFromAmmoCarriers(side);
    Step("ShowTurnScoreMessages", side);
    ShowTurnScoreMessages(side);
    Step("CapCarriedOverShots", side);
    CapCarriedOverShots(side);
    Step("HalveCarriedOverShots", other);
    HalveCarriedOverShots(other);
    Step("ResetSideForNewTurn", other);
    ResetSideForNewTurn(other);
    Step("UpdateUnitSpotting", side);
    UpdateEverybodysSpotting();
    gCursorHidden = 0;
}
