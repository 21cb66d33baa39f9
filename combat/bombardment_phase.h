// The bombardment phase of a side, run by the end of the other side's turn: programmed barrages
// take their entry of the current turn, strike aircraft fly their due missions (air_strikes.h),
// and every due fire mission fires its volleys through the fire order, whose shells the mission
// shell resolves (bombardment.h).
#pragma once

#include <cstdint>

// 1 while the bombardment phase runs; leader hand-overs show no promotion then.
extern uint8_t gOffTurnBombardment;
void ResetBombardmentPhaseStatics();

// Fires the side's due missions (delay below 6) and its barrage programmes' entries of this turn.
void RunBombardmentPhase(int side);

// Bytes of a unit's barrage programme in gExtraBlock.artilleryProgramme: the active byte, then one
// entry a programme turn (0..47) of column, row and kind.
constexpr int PROGRAMME_LAST_TURN = 47;
constexpr int PROGRAMME_KIND_NONE = 0;
constexpr int PROGRAMME_KIND_BOMBARD = 1;
constexpr int PROGRAMME_KIND_SMOKE = 2;
constexpr int PROGRAMME_KIND_CLUSTER = 3;
inline int ProgrammeEntryOffset(int turn) {
    return 2 + 20 * turn;
}
