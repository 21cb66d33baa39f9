// The computer player's battle services (see computer_player.h).
#include "ai/computer_player.h"

#include "battle/battle_driver.h"
#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "gamedata/game_state.h"

// Not built yet. Buys nothing.
void BuyComputerForce(int, int) {}

// Template 1 of every order-of-battle file is its force HQ.
void BuyHqFormation(int side) {
    BuildTemplateUnitList(1, side);
    BuyFormation(side, 1);
}

// Not built yet. The units stay at the start lines.
void DeployComputerSide(int) {}

// Not built yet. No plans.
void PlanAiBattleStart(int) {}

// Not built yet. The victory hexes stay as they are.
void PlaceVictoryHexes() {}

// Not built yet. Gives no orders; only the phasing side is set.
void RunComputerTurn(int side) {
    gCurrentSide = static_cast<int16_t>(side);
    gComputerTurnInterrupt = 0;
}
