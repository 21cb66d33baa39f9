// The objective hexes of the computer sides.
#include "ai/ai_objectives.h"

// Chosen by the computer's first turn of each battle (ChooseSideObjectiveHex).
int16_t gAiObjectiveX[2] = {-1, -1};
int16_t gAiObjectiveY[2] = {-1, -1};

void ResetAiObjectives() {
    for (int side = 0; side < 2; ++side) gAiObjectiveX[side] = gAiObjectiveY[side] = -1;
}
