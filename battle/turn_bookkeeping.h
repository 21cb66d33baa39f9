// The fire and move bookkeeping of a side between its turns: the end of its turn caps the shots
// its slots carry over, the start of its next turn halves them and resets the per-turn move
// fields and the dig-in. Steps of the end-of-turn sequence (end_of_turn.h).
#pragma once

// Each slot keeps at most half of what it may fire; units with a bombardment target keep theirs.
void CapCarriedOverShots(int side);
// The side about to move: each slot's count capped at what it may fire and halved (a bombardment
// target clears it); every leader's rally fatigue is cleared.
void HalveCarriedOverShots(int side);
// The per-turn move fields, the dig-in and the mission delay of the side about to move.
void ResetSideForNewTurn(int side);
