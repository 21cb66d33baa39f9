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

void DeployFormationNear(int16_t formation, int homeEdge, int baseColumn, int mission);
void PlaceSupportFormation(int16_t formation, int mode);
// Holds back some of a computer side's armoured platoons as reinforcements that enter from its
// home edge (column 1 or W-2) between turn 3 and the turn limit less 10.
void DelayArmourFormations(int side);
