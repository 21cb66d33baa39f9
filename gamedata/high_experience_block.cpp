// The saved experience accounts of slots 500..999 (see high_experience_block.h).
#include "gamedata/high_experience_block.h"

#include <cstring>

#include "gamedata/game_state.h"

// Packs the upper slots of the unit and leader experience tables into one flat buffer and unpacks
// them by the same layout.
uint8_t gHighExpBlock[HIGH_EXP_BLOCK_BYTES];

constexpr size_t UNIT_BYTES = sizeof(uint16_t) * (MAX_UNITS - HIGH_EXP_FIRST);
// Four words per leader give 4000 bytes, placed after the units' 1000.
constexpr size_t LEADER_BYTES = sizeof(uint16_t) * 4 * (MAX_LEADERS - HIGH_EXP_FIRST);
static_assert(UNIT_BYTES + LEADER_BYTES == HIGH_EXP_BLOCK_BYTES);

void StageHighExperienceAccounts() {
    std::memcpy(gHighExpBlock, &gUnitExp[HIGH_EXP_FIRST], UNIT_BYTES);
    std::memcpy(gHighExpBlock + UNIT_BYTES, &gLeadExp[HIGH_EXP_FIRST][0], LEADER_BYTES);
}

void ApplyHighExperienceAccounts() {
    // Overwrites the live accounts, so the buffer must already hold the loaded data.
    std::memcpy(&gUnitExp[HIGH_EXP_FIRST], gHighExpBlock, UNIT_BYTES);
    std::memcpy(&gLeadExp[HIGH_EXP_FIRST][0], gHighExpBlock + UNIT_BYTES, LEADER_BYTES);
}
