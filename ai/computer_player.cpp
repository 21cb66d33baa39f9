// The computer player's battle services (see computer_player.h).
#include "ai/computer_player.h"

#include "battle/battle_driver.h"
#include "gamedata/game_state.h"

// Not built yet. Buys nothing.
void BuyComputerForce(int, int) {}

// Not built yet. Buys nothing.
void BuyHqFormation(int) {}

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
