// The objective hexes of the computer sides.
#include "ai/ai_objectives.h"

// Not built yet. The planner that chooses the hexes comes with the computer opponent; until
// then no side has an objective.
int16_t gAiObjectiveX[2] = {-1, -1};
int16_t gAiObjectiveY[2] = {-1, -1};
