// One computer unit's moves: where it heads (its formation's way-point, a victory hex, its
// target, its headquarters, the far edge) and the step towards it; the side's main objective
// hex; the short dash of scouts and the infantry's charge; the formation way-point chains.
#pragma once

#include <cstdint>

constexpr int16_t OBJECTIVE_NONE = 222;    // no victory hex: the far edge
constexpr int16_t OBJECTIVE_AI_DEST = 223; // a helicopter's computer destination

// True when the unit entered at least one hex.
bool RunAiUnitMove(int16_t unit);
// 0..20 a victory hex, OBJECTIVE_NONE or OBJECTIVE_AI_DEST.
int16_t ChooseUnitObjective(int16_t unit);
// Stores the side's objective hex in gAiObjectiveX/Y; returns its column.
int16_t ChooseSideObjectiveHex(int side);
int16_t GetHexOpenValue(int16_t x, int16_t y);
bool IsRowClearToObjective(int16_t unit);
void AiMoveTowardsTarget(int16_t unit);
void AiChargeEnemy(int16_t unit);
void AdvanceFormationWaypoint(int16_t formation);
// The formation's way-point k lies on the map (unset ones are -1, -1).
bool FormationWaypointSet(int f, int k);
// Centres the view on (x, y), draws the way-point chains of the formation's side with its own
// highlighted, presents the frame; one more than the index of its last set way-point (0 none),
// at most 124.
int16_t DrawFormationWaypoints(int16_t x, int16_t y, int16_t formation);
// The column of the far edge a unit of the side heads for: three hexes inside it.
int16_t FarEdgeColumn(int side);
// A column rule written for a 100-column map, on this map: within 10 columns of an edge the
// column keeps its distance from that edge (99 is W - 1, 90 is W - 10);
// columns between scale with the width.
int16_t MapColumn(int c);
