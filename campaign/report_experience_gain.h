// The framed report of a core unit whose experience rose to a new grade between battles.
#pragma once

#include <cstdint>

void ReportExperienceGain(int16_t unit);
