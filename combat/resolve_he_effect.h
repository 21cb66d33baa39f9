// The blast and fragment effect of high explosive on one unit.
#pragma once

#include <cstdint>

void ResolveHeEffect(int16_t unit, int16_t kill, int16_t warhead, int16_t strength);
