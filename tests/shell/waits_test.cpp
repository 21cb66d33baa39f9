// The waits and the interface click through the headless backend: a wait serves the queued input,
// a key ends DelayMsOrKey and is used up, waits do nothing while switched off, and the click sound
// plays on a channel only with the sound preference and the setting on.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/sal/sal.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/waits.h"
#include "shell/window_proc.h"
#include "tests/fixtures/display.h"

namespace {

using WaitsTest = HeadlessWindowTest;

TEST_F(WaitsTest, DelayMsOfZeroStillServesTheMessagesOnce) {
    headless::Key('K', 'k');
    DelayMs(0);
    EXPECT_EQ(gLastKey, 'k');
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(WaitsTest, AKeyEndsDelayMsOrKeyAndIsUsedUp) {
    headless::Key(VK_ESCAPE, 27);
    DWORD start = timeGetTime();
    DelayMsOrKey(60000);
    EXPECT_LT(timeGetTime() - start, 60000u);
    EXPECT_EQ(gLastKey, 0);
}

TEST_F(WaitsTest, AClickEndsDelayMsOrKeyAndStaysForTheCaller) {
    headless::Click(30, 40);
    DelayMsOrKey(60000);
    EXPECT_EQ(gLeftClick, 1);
    EXPECT_EQ(gLastClickX, 30);
}

TEST_F(WaitsTest, SwitchedOffWaitsReturnAtOnceWithoutServingInput) {
    gWaitsEnabled = 0;
    headless::Key('K', 'k');
    DelayMs(5000);
    DelayMsOrKey(5000);
    EXPECT_EQ(headless::PendingSteps(), 1);
    EXPECT_EQ(gLastKey, 0);
}

TEST_F(WaitsTest, WaitForKeyOrClickLeavesTheKeyAndClicks) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound255=click.wav\n");
    WriteReal("game data/sounds/click.wav", "RIFF");
    gComInitialised = 1;
    gPref[PREF_SOUND] = 1;
    gPref[PREF_SOUND_VOL] = 2;
    QvrInterfaceClick = 2;
    headless::Key('Y', 'y');
    WaitForKeyOrClick();
    EXPECT_EQ(gLastKey, 'y');
    ASSERT_EQ(headless::SoundLog().size(), 1u);
    EXPECT_NE(headless::SoundLog()[0].find("click.wav"), std::string::npos);
    EXPECT_NE(headless::SoundLog()[0].find("-900"), std::string::npos) << "volume preference 2";

    gPref[PREF_SOUND] = 0;
    PlayInterfaceClick();
    gPref[PREF_SOUND] = 1;
    QvrInterfaceClick = 0;
    PlayInterfaceClick();
    EXPECT_EQ(headless::SoundLog().size(), 1u) << "no click without the preference or setting";
}

TEST_F(WaitsTest, SoundEffectsAreLookedUpByNumberAndEachTakesAFreeChannel) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound004=boom.wav\n");
    WriteReal("game data/sounds/boom.wav", "RIFF");
    gComInitialised = 1;
    gPref[PREF_SOUND] = 1;
    EXPECT_FALSE(PlaySoundEffect(256));
    EXPECT_FALSE(PlaySoundEffect(-1));
    EXPECT_FALSE(PlaySoundEffect(5)) << "not listed";
    for (int i = 0; i < SOUND_CHANNELS; i++) EXPECT_TRUE(PlaySoundEffect(4));
    EXPECT_EQ(FindFreeSoundChannel(), -1);
    EXPECT_TRUE(PlaySoundEffect(4)) << "listed, though no channel is free";
    EXPECT_EQ(headless::SoundLog().size(), (size_t)SOUND_CHANNELS);
    SalPumpMessages(); // headless sounds end at once: their channels come free
    EXPECT_EQ(FindFreeSoundChannel(), 0);
}

} // namespace
