// The computer's deployment of a side: the row band of each side, a formation spread round the
// cursor hex and a support formation placed in its zone near the home edge.
#pragma once

#include <cstdint>

// The band of rows the side deployed in, 0 when not set (also named gAiRowMin, gAiRowMax): the
// artillery planner reads it, taking 5 and the map's height less 5 for a band not set.
extern int16_t gDeployRowMin[2];
extern int16_t gDeployRowMax[2];
// Neither side's band set: the planner takes the map's.
void ResetDeploymentRows();

// The column steps one at a time back over the line u towards home until it stands at most
// r(3) behind it (home edge 0: x <= u - r(3); home edge 1: x >= u + r(3)), a new roll each step.
int KeepBehindLine(int x, int u, int homeEdge);
// A defender's column offset behind the line (formation number j counted from 1; crossing: a
// river crossing or a beach), with the rolls of its forward and front lists.
int DefenderColumnOffset(int hc, int cat, int j, bool crossing);
bool IsDefenderForwardFormation(int hc, int cat);
bool IsFrontClass(int hc, int cat);

void DeployFormationNear(int16_t formation, int homeEdge, int baseColumn, int mission);
void PlaceSupportFormation(int16_t formation, int mode);
// Holds back some of a computer side's armoured platoons as reinforcements that enter from its
// home edge (column 1 or W-2) between turn 3 and the turn limit less 10.
void DelayArmourFormations(int side);
