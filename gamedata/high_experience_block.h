// The experience accounts of unit slots and leader records 500..999, which the file's own blocks
// (24 and 25) do not hold: saved as one block of ours (63), staged here around each save and load.
// A file without the block reads zeros.
#pragma once

#include <cstdint>

constexpr int HIGH_EXP_FIRST = 500;
constexpr int HIGH_EXP_BLOCK_ID = 63;
constexpr int HIGH_EXP_BLOCK_BYTES = 5000; // 500 unit accounts, then 500 x 4 leader accounts
extern uint8_t gHighExpBlock[HIGH_EXP_BLOCK_BYTES];

// Copies the accounts into the block before a save.
void StageHighExperienceAccounts();
// Copies the block into the accounts after a load.
void ApplyHighExperienceAccounts();
