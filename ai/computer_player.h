// The computer player's work in a battle: buying and deploying a side, the battle-start plans,
// the victory hexes of a loaded map and every turn's orders. The battle driver calls these.
#pragma once

// Buys the side's force for the computer within gAllowed.
void BuyComputerForce(int side, int nation);
// Buys the force HQ formation for the side before a human purchase.
void BuyHqFormation(int side);
// Deploys the side for the computer.
void DeployComputerSide(int side);
// The side's battle-start plans (barrages, destinations); called for both sides at turn 0.
void PlanAiBattleStart(int side);
// Places the 21 victory hexes and their values for a battle on a loaded map.
void PlaceVictoryHexes();
// The computer's orders for the side's computer-controlled formations; clears
// gComputerTurnInterrupt.
void RunComputerTurn(int side);
