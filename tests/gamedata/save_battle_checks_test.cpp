// What the saved-game check does for the battle: an unknown phase of a single battle is refused,
// and the two home-edge bytes come back as a pair of different edges.
#include <gtest/gtest.h>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "tests/fixtures/display.h"
#include "tests/gamedata/save_fixture.h"

using namespace save_fixture;
using SaveBattleChecksTest = SaveFileTest;

// Each phase goes into a file that the writer accepts as it is, so the refusal has to come from
// the reader. Once the file is written, memory gets a valid phase and turn 9, and the turn must
// still be 9 after the refused load.
TEST_F(SaveBattleChecksTest, ASingleBattleWithAnUnknownPhaseIsRefused) {
    for (int phase : {11, 100, -2}) {
        SCOPED_TRACE(phase);
        ClearGame();
        PopulateGame(5);
        gScenario.battlePhase = static_cast<int8_t>(phase);
        gScenario.battleKind = 0;
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
        gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
        gScenario.turn = 9;
        EXPECT_EQ(ReadSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 0);
        EXPECT_NE(std::string(gSaveFault).find("battle phase"), std::string::npos) << gSaveFault;
        EXPECT_EQ(+gScenario.turn, 9) << "the game in memory stays";
    }
}

// In these cases a stored first byte of 0 loads as 0 and a larger one as 1, and the second loads
// as its opposite whatever was stored: 3, 9 becomes 1, 0, and 0, 0 becomes 0, 1.
TEST_F(SaveBattleChecksTest, TheHomeEdgePairIsNormalised) {
    const struct {
        uint8_t stored[2];
        uint8_t loaded[2];
    } cases[] = {
        {{0, 1}, {0, 1}}, {{5, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{3, 9}, {1, 0}}, {{0, 7}, {0, 1}}};
    for (const auto& c : cases) {
        // The unary plus turns the bytes into ints, so a failure prints numbers rather than
        // characters.
        SCOPED_TRACE(testing::Message() << +c.stored[0] << " " << +c.stored[1]);
        ClearGame();
        PopulateGame(6);
        gScenario.homeEdge[0] = c.stored[0];
        gScenario.homeEdge[1] = c.stored[1];
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList), 1) << gSaveFault;
        ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 3, 0, gGameSaveBlockList), 1) << gSaveFault;
        EXPECT_EQ(+gScenario.homeEdge[0], c.loaded[0]);
        EXPECT_EQ(+gScenario.homeEdge[1], c.loaded[1]);
    }
}
