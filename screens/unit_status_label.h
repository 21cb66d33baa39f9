// The short status word of a unit on the formation screens: "Passenger", "Buttoned",
// "Immobilised" or the word of its status, with its reinforcement turn when asked.
#pragma once

#include <cstdint>

// The word in a buffer of its own that the next call overwrites; empty for an index outside the
// unit table. An immobilised vehicle's moved mark is cleared. With withReinforcement 1 a unit still
// due to arrive gets ",R[nn]".
const char* GetUnitStatusLabel(int16_t unit, uint8_t withReinforcement);
