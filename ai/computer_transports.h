// The computer's transports: a carrier and the infantry it is paired with meet, ride toward the
// objective and part when the enemy comes near; empty carriers fetch passengers; soft vehicles
// pull back toward their home edge; barges in a river crossing; transport helicopters that set
// their passengers down near the side's objective. The computer's turn and its unit mover call
// them; boarding and unloading are the load chain's own services.
#pragma once

#include <cstdint>

// The paired-transport move of a unit that is not halted.
void AiMoveUnit(int16_t unit);
// Empty carriers and soft vehicles of the side drive to a passenger and take it on board.
void LoadOntoTransport(int side, int mission);
// The nearest unit a carrier could take on board, of its formation first; -1 none.
int16_t FindPassengerForCarrier(int16_t carrier, int16_t formation);
// A carrier or soft vehicle backs away toward its home edge (withdraw: after unloading, a shorter
// run).
void AiUseTransport(int16_t unit, bool withdraw);
// The landing barge the unit is assigned to (0 none, and 0 after boarding one beside it).
int16_t AiLoadOntoBarge(int16_t unit);
// A helicopter with passengers flies to a clear hex near the side's objective and unloads there.
void AiMoveTransportHelicopter(int16_t unit);
// A helicopter of class 53 or 204 with a strong gun or an anti-tank missile.
bool IsArmedHelicopter(int16_t unit);
// The classes that take infantry on board: the class table's transports but the motorcycles.
bool IsCarrierClass(int unitClass);
// Pairs the side's carriers with its infantry (UnitRec.aiUnit) for an Assault or Advance.
void PairCarriersWithInfantry(int side);
// The distance to the nearest mine, obstacle or charge nearer the unit's objective than it is
// (a visible one counts half as far); 999 none.
int16_t NearestObstacleTowardObjective(int16_t unit);
// With both sides played by the computer: centres the view on the unit (-1: no centring), shows
// the text at (x, y) in the message pane, presents the frame and waits.
void ShowComputerMoveText(int16_t unit, int x, int y, const char* text);
