// The MAP EDIT suite with the game's own screen (no hooks), and what only the game's screen does:
// "=" makes a new map whose objectives the scenario editor clears and a battle keeps.
#include "tests/maps/map_edit_suite.h"

#include "gamedata/house_type_lock.h"

INSTANTIATE_TEST_SUITE_P(Game, MapEditSuite,
                         ::testing::Values(MapEditSuiteParam{"game", nullptr, true, true}),
                         MapEditSuiteName);
