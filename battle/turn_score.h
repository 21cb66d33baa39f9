// The turn score of the end of turn: the artillery-overload points shown once at the first
// turn, and the timed objectives, which pay each turn for the victory hexes a side holds.
#pragma once

#include <cstdint>

extern int32_t gTimedMultiplier; // 1, or 2 late in a defended battle
extern int32_t gTimedLastScore;  // points of the last timed award

// True when the side earned timed points this turn (added to gScenario.timedScore[side]).
bool GetTimedObjectiveScore(int side);
// Shows the overload points (turn 1, the other side's end of turn) and the timed award.
void ShowTurnScoreMessages(int side);
