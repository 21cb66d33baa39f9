// The computer side's battle-start plans (see computer_player.h): the destinations are cleared,
// then a computer side's artillery and aircraft get their opening missions by its mission.
#include "ai/ai_objectives.h"
#include "ai/artillery_planning.h"
#include "ai/computer_player.h"
#include "ai/computer_turn.h"
#include "gamedata/game_state.h"
#include "shell/random.h"

void PlanAiBattleStart(int side) {
    if (side < 0 || side > 1) return;
    gScenario.currentRecChannel = -1;
    // A new battle chooses the side's objective hex again on its first computer turn.
    gAiObjectiveX[side] = gAiObjectiveY[side] = -1;
    for (UnitRec& u : gUnit) {
        u.aiDestX = 0;
        u.aiDestY = 0;
        u.aiDelay = 0;
    }
    if (!IsComputerControlledSide(side) || gScenario.scenarioFlag) return;
    const int mission = gScenario.mission[side];
    const int16_t s = static_cast<int16_t>(side);
    switch (mission) {
    case MISSION_DELAY:
    case MISSION_DEFEND:
        if (RandomBelow(99) > 90) {
            if (gBeach != 1) AssignSideBombard(s);
            return;
        }
        break;
    case MISSION_ADVANCE:
        if (gScenario.mission[1 - side] == MISSION_ADVANCE) {
            if (RandomBelow(99) > 90) AssignSideBombard(s);
            return;
        }
        if (RandomOneToN(6) == 6) return;
        break;
    default:
        break;
    }
    AssignSideAirMissions(s);
    AssignSideBombard(s);
}
