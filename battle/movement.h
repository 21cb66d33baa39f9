// Moving a unit hex by hex. MoveUnitOneHex tries the neighbour towards a goal hex and side-steps
// round costly hexes; entering a hex spends its cost, sets off mines, wire and demolitions, may
// flatten wire, collapse a building or bog the vehicle, captures victory hexes, raises dust and
// recomputes spotting. Boats and barges are launched and landed on the way. The orders screen,
// the computer, the fire code's pull-backs, close assault and the formation moves call it.
#pragma once

#include <cstdint>

extern int16_t gBogDivisor; // bogging chance = terrain value / gBogDivisor; 60 from start-up
// alias gStopRequest: set when a unit is fired on; the set-up screen sets it when cancelled.
extern uint8_t gMoveInterrupted;
// No stop request left by the last battle's moves.
void ResetMovementStatics();

constexpr uint8_t LAST_MOVE_NONE = 9;
constexpr int16_t ASSAULT_BOAT_OOB_TYPE = 246;
constexpr int16_t BARGE_OOB_TYPE = 247;
constexpr int16_t WRECK_OBJECT_OFFSET = 1000;
constexpr int16_t IMMOBILISED_PICTURE = 1483;

// 1 the step was taken (or an obstacle of the hex left stopped the unit there), 0 no step.
uint8_t MoveUnitOneHex(int16_t goalX, int16_t goalY, int16_t unit, int16_t mode,
                       uint8_t updateSpotting, uint8_t force, uint8_t reversing);
// Victory hexes at the unit's hex pass to its side.
void CaptureVictoryHex(int16_t unit);
// Victory hex i's flag object on its hex with its owner's flag; PlaceVictoryFlag also puts the
// cursor there and brings it into view.
void SetVictoryFlagObject(int16_t i);
void PlaceVictoryFlag(int16_t i);
void AlignComputerTurret(int16_t source, int16_t unit);
// Barbed-wire losses of an infantry or support unit.
void WireCrossingCasualties(int16_t chance, int16_t unit);
// The unit's wreck object marks it on its hex (immobilised or destroyed in place).
void PlaceWreckMarker(int16_t unit, int16_t picture);
// Adds to a byte count, held at 255.
uint8_t AddSaturated(uint8_t value, int add);
// The unit loses men (at most those it has): men, damage and casualties (held at 255) follow.
// Returns the men lost.
int LoseMen(int16_t unit, int lost);
