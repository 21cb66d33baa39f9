// Hit chance of direct fire. For now only the cover test that the armour aspect and the hit
// chance share.
#pragma once

#include <cstdint>

// True when the target has cover from the firer: dug in, or (not moved this turn and not
// airborne) in a stone building or rough ground, or more than one height unit above the firer.
bool HasCoverFromFirer(int16_t target, int16_t firer);
