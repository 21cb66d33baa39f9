// The end-of-turn sequence (see end_of_turn.h).
#include "battle/end_of_turn.h"

#include "combat/air_landings.h"
#include "combat/bombardment_phase.h"

// Not built yet. Only the landings of the side and the other side's bombardment run.
void RunEndOfTurn(int side) {
    LaunchAirLandings(side);
    ResolveLandings(side);
    RunBombardmentPhase(1 - side);
}
