// The computer's choice of the approach and departure directions of an air mission.
#pragma once

#include <cstdint>

// The direction towards the unit's home edge (0..5) from which an approach over its mission hex
// passes most enemy and fewest own units, counting the hexes beyond the target by its bomb load;
// -1 when no direction scores above 0.
int16_t ScoreApproachDirections(int16_t unit);
// For an air unit, writes airEntry and airExit as hex directions 0..5; other units are left alone.
void ChooseMissionApproachDirection(int16_t unit);
