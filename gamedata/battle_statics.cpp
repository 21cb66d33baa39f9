// ResetBattleStatics (see battle_statics.h).
#include "gamedata/battle_statics.h"

#include "ai/ai_objectives.h"
#include "ai/computer_deployment.h"
#include "ai/hex_path.h"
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
#include "screens/deployment_screen.h"
#include "screens/hq_menu.h"
#include "screens/map_screen_state.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/recorder.h"
#include "shell/status_line.h"

void ResetBattleStatics() {
    ResetBombardmentPhaseStatics();
    ResetBombardmentStatics();
    ResetFireSmokeStatics();
    ResetFireOrderStatics();
    ResetCombatStatics();
    ResetAiObjectives();
    ResetDeploymentRows();
    ResetHexOccupancy();
    ResetMoveUndo();
    ResetMovementStatics();
    ResetMoveCostStatics();
    ResetRetreatStatics();
    ResetMapScreenState();
    ResetHqMenuStatics();
    ResetCurrentFormation();
    ForgetMapPick();
    ForgetLabelledFormation();
    ForgetStatusLine();
}

void CloseBattleRecorder() {
    ResetRecorderChannels();
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        gRecChannel[ch] = {};
        gRecChannelRefused[ch] = 0;
    }
}
