// The keys a player may press while the computer moves: each flips or steps its setting and says
// so, and any other key asks a battle of two computer sides to stop at its next phase menu.
#include <gtest/gtest.h>

#include "ai/computer_turn_keys.h"
#include "battle/battle_driver.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/input.h"
#include "tests/fixtures/display.h"

namespace {

class ComputerTurnKeys : public GameDisplayTest {
protected:
    void Press(char key) {
        gLastKey = key;
        HandleComputerTurnKeys();
    }
};

} // namespace

TEST_F(ComputerTurnKeys, EachKeyChangesItsOwnSettingAndIsUsedUp) {
    gWaitsEnabled = 0;
    gComputerTurnInterrupt = 0;
    struct Case {
        char key;
        int pref, before, after;
    };
    const Case cases[] = {
        {'a', PREF_ANIMATION, 1, 0}, {'a', PREF_ANIMATION, 0, 1}, {'s', PREF_SOUND, 1, 0},
        {']', PREF_ID_TAG, 0, 1},    {'o', PREF_OBJ_FLAGS, 1, 0}, {'y', PREF_DELAY, 2, 3},
        {'y', PREF_DELAY, 4, 0},     {',', PREF_DELAY, 0, 1},     {'[', PREF_FAST_ART, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.before);
        gPref[c.pref] = c.before;
        Press(c.key);
        EXPECT_EQ(gPref[c.pref], c.after);
        EXPECT_EQ(gLastKey, 0);
    }
    EXPECT_EQ(gPref[PREF_MUSIC], gPref[PREF_SOUND]) << "s sets the music with the sound";
    EXPECT_EQ(gComputerTurnInterrupt, 0) << "none of these stops the battle";
    const uint8_t smoke = gShowSmoke;
    Press('u');
    EXPECT_NE(gShowSmoke, smoke);
    Press('q');
    EXPECT_EQ(gComputerTurnInterrupt, 1) << "any other key stops at the next phase menu";
    gComputerTurnInterrupt = 0;
    Press(0);
    EXPECT_EQ(gComputerTurnInterrupt, 0) << "no key, no stop";
}
