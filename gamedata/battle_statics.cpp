// ResetBattleStatics (see battle_statics.h).
#include "gamedata/battle_statics.h"

#include "ai/ai_objectives.h"
#include "ai/computer_deployment.h"
#include "ai/mission_orders.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/retreat.h"
#include "battle/unit_queries.h"
#include "combat/bombardment.h"
#include "combat/bombardment_phase.h"
#include "combat/fire_order.h"
#include "combat/fire_smoke.h"
#include "gamedata/save_container.h"
#include "shell/recorder.h"

// Returns values that modules keep between battles to their starting state, setting some globals
// directly and leaving the move cost and combat ones to their own resets; emptying the recorder is
// a separate call.
void ResetBattleStatics() {
    gOffTurnBombardment = 0;
    gLastBombardX = gLastBombardY = -1;
    gImpactQueueCount = 0;
    gLastSmokeX = gLastSmokeY = 0;
    for (int side = 0; side < 2; ++side) {
        gAiObjectiveX[side] = gAiObjectiveY[side] = -1; // not chosen
        gDeployRowMin[side] = gDeployRowMax[side] = 0;  // not set: the planner takes the map's
    }
    // Slot 0 is a real unit, so -1 marks that there is no move to undo.
    gMoveUndo.unit = -1;
    gMoveInterrupted = 0;
    gRetreatPhase = 0;
    ResetMoveCostStatics();
    ResetCombatStatics();
}

void CloseBattleRecorder() {
    ResetRecorderChannels();
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        gRecChannel[ch] = {};
        // The refusal marks sit in a parallel array, so clearing the channel record does not reach
        // them.
        gRecChannelRefused[ch] = 0;
    }
}
