// The experience accounts of slots 500..999 travel in a block of their own: a save read back keeps
// them, and a file without the block reads zeros.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/high_experience_block.h"
#include "tests/gamedata/save_fixture.h"

namespace {

using namespace save_fixture;
using ExperienceSaveTest = SaveFileTest;

TEST_F(ExperienceSaveTest, AccountsPastSlot499SurviveASaveAndAnOldFileReadsZeros) {
    ClearGame();
    PopulateGame(5);
    gUnitExp[12] = 345;
    gUnitExp[700] = 1234;
    gUnitExp[999] = 65535;
    gLeadExp[600][2] = 77;
    gLeadExp[999][3] = 4321;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
    std::memset(gUnitExp, 0, sizeof gUnitExp);
    std::memset(gLeadExp, 0, sizeof gLeadExp);
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(gUnitExp[12], 345);
    EXPECT_EQ(gUnitExp[700], 1234);
    EXPECT_EQ(gUnitExp[999], 65535);
    EXPECT_EQ(gLeadExp[600][2], 77);
    EXPECT_EQ(gLeadExp[999][3], 4321);

    // A file written without the block (an older game's) leaves no stale accounts behind.
    int32_t old[SAVE_BLOCK_ROWS] = {};
    int n = 0;
    for (int32_t id : gGameSaveBlockList)
        if (id && id != HIGH_EXP_BLOCK_ID) old[n++] = id;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 2, 0, old), 1) << gSaveFault;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(gUnitExp[12], 345);
    EXPECT_EQ(gUnitExp[700], 0);
    EXPECT_EQ(gLeadExp[600][2], 0);
}

} // namespace
