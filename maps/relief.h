// The generator's relief passes: hill masses along short ridges (the first three guided by the
// objective and seeding victory hex candidates), winding low rises, and the dressing of hill
// slopes with level ground and rough. The driver runs them after the streams.
#pragma once

#include <cstdint>

// Hill base size below 1 counts as 1; negative levels lay nothing.
void RaiseHills(int16_t hillDensity, int16_t maxHillHeight, int16_t hillBaseSize);
void RaiseLowRises(int16_t hillDensity);
void DressHillSlopes(int16_t hillDensity);
