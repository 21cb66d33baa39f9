// The computer opponent's main objective hex of each side: its battle plans and the landing area
// of its transport helicopters steer by it. The computer's own planner chooses it.
#pragma once

#include <cstdint>

// Column and row of each side's objective hex; a value below 1 means not chosen yet, and the
// game-state start-up sets both sides to -1.
extern int16_t gAiObjectiveX[2];
extern int16_t gAiObjectiveY[2];
// Neither side's objective chosen, as a new battle or a loaded game starts.
void ResetAiObjectives();
