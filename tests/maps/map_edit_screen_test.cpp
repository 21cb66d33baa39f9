// The MAP EDIT suite with the game's own screen (no hooks), and what only the game's screen does:
// "=" makes a new map whose objectives the scenario editor clears and a battle keeps.
#include "tests/maps/map_edit_suite.h"

#include "gamedata/house_type_lock.h"

INSTANTIATE_TEST_SUITE_P(Game, MapEditSuite,
                         ::testing::Values(MapEditSuiteParam{"game", nullptr, true, true}),
                         MapEditSuiteName);

// What only the game's screen does, with the suite's fixture.
class GameMapEditScreen : public MapEditSuite {};
INSTANTIATE_TEST_SUITE_P(Game, GameMapEditScreen,
                         ::testing::Values(MapEditSuiteParam{"game", nullptr, true, true}),
                         MapEditSuiteName);

// "=" makes a new map of the region: the scenario editor's has no objectives (the designer
// places them), a quick battle's keeps those its generation placed.
TEST_P(GameMapEditScreen, NewMapClearsObjectivesInTheEditorAndKeepsThemInABattle) {
    for (const uint8_t editor : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(editor ? "editor" : "battle");
        gMapFlags[MAPFLAG_SCENARIO] = editor;
        gScenario.vhX[3] = gScenario.vhY[3] = 4;
        gScenario.vhValue[3] = 80;
        gScenario.vhOwner[3] = 0;
        Key('=');
        Escape();
        Run();
        int placed = 0;
        for (int i = 0; i < VICTORY_HEX_COUNT; ++i) placed += gScenario.vhX[i] != 222;
        EXPECT_FALSE(gScenario.vhX[3] == 4 && gScenario.vhValue[3] == 80) << "the old map's";
        if (editor) {
            EXPECT_EQ(placed, 0);
            EXPECT_EQ(+gScenario.vhValue[3], 50);
            EXPECT_EQ(+gScenario.vhOwner[3], 2);
        } else {
            EXPECT_GT(placed, 0) << "the generation's objectives";
        }
    }
    gMapFlags[MAPFLAG_SCENARIO] = 0;
}
