// The computer's deployment of a side: the row band of each side, a formation spread round the
// cursor hex and a support formation placed in its zone near the home edge.
#pragma once

#include <cstdint>

extern int16_t gDeployRowMin[2]; // the band of rows the side deployed in
extern int16_t gDeployRowMax[2];

void DeployFormationNear(int16_t formation, int homeEdge, int baseColumn, int mission);
void PlaceSupportFormation(int16_t formation, int mode);
// Steps every unit of the side off water (amphibious assaulters apart) and mines toward its home
// edge, then back inside its deployment zone, each at most the map's width of steps.
void ConfineSideToDeploymentZone(int side);
