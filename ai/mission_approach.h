// The computer's choice of the approach and departure directions of an air mission.
#pragma once

#include <cstdint>

// For an air unit, writes airEntry and airExit as hex directions 0..5; other units are left alone.
void ChooseMissionApproachDirection(int16_t unit);
