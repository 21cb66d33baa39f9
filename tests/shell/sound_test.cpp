// Sounds and music through the headless backend: the channels fill and come free in one pump,
// the music moves from track to track and stops with the battle, volumes by preference, files
// that cannot play, and the movement sound each kind of unit makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/sal/sal.h"
#include "shell/play_unit_move_sound.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"

namespace {

// Plays effects and music through the headless backend and checks them by its sound log, one line
// for each sound started. A test writes a sounds.ini and small sound files into its own game root,
// asks for sounds, then reads file names and channel numbers back from the log. Nothing ends by
// itself: a playing sound finishes at the next SalPumpMessages, which also starts the next music
// track. Preferences, music state and channels are globals, so SetUp puts the ones it needs at
// known values.
class SoundTest : public HeadlessWindowTest {
protected:
    void SetUp() override {
        HeadlessWindowTest::SetUp();
        gComInitialised = 1;
        gPref[PREF_SOUND] = gPref[PREF_MUSIC] = 1;
        gPref[PREF_SOUND_VOL] = 4;
        gBattleMusicOn = 1;
        gMusicChannel = -1;
        gMusicTrack = 1;
    }
    // The music is stopped while the window and its backend are still up, before the base class
    // takes them down.
    void TearDown() override {
        StopMusic();
        gBattleMusicOn = 0;
        HeadlessWindowTest::TearDown();
    }
    // The file of the n-th sound played.
    static std::string Played(size_t n) {
        // A log line starts with the channel number, then the path, then further fields after a
        // space. The name runs from the last slash to the next space, so test files need names
        // without spaces. An n beyond the log throws and fails the test.
        const std::string& line = headless::SoundLog().at(n);
        const size_t slash = line.rfind('/');
        return line.substr(slash + 1, line.find(' ', slash) - slash - 1);
    }
    // std::stoi reads the leading digits and stops at the first other character, so the rest of
    // the line does no harm.
    static int ChannelOf(size_t n) { return std::stoi(headless::SoundLog().at(n)); }
};

TEST_F(SoundTest, TwentyOneEffectsFillTheChannelsAndOnePumpFreesThemAll) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound002=boom.wav\n");
    WriteReal("game data/sounds/boom.wav", "RIFF");
    // One request more than there are channels; the extra one finds none free and leaves no log
    // line.
    for (int i = 0; i < SOUND_CHANNELS + 1; i++) PlaySoundEffect(2);
    ASSERT_EQ(headless::SoundLog().size(), (size_t)SOUND_CHANNELS) << "the 22nd is silent";
    // The lowest free channel is taken first, so sound n sits on channel n. After the pump the
    // count starts again at 0.
    for (int ch = 0; ch < SOUND_CHANNELS; ch++) EXPECT_EQ(ChannelOf(ch), ch);
    SalPumpMessages();
    for (int ch = 0; ch < SOUND_CHANNELS; ch++)
        EXPECT_EQ(gSoundChannels[ch].state, SOUND_CHANNEL_FREE) << ch;
    PlaySoundEffect(2);
    EXPECT_EQ(ChannelOf(SOUND_CHANNELS), 0);
}

TEST_F(SoundTest, MusicPlaysTheListedTracksInTurnAndStopsWithTheBattle) {
    WriteReal("game data/sounds/sounds.ini",
              "[soundtracks]\ntrack01=one.wav\ntrack02=two.wav\ntrack05=five.wav\n");
    for (const char* f : {"one.wav", "two.wav", "five.wav"})
        WriteReal(std::string("game data/sounds/") + f, "RIFF");
    // Starts track 1. Each of the three pumps then ends a track and starts the next, which makes
    // four log lines. Numbers 3 and 4 are not listed and are stepped over, and after track 5 comes
    // track 1 again.
    UpdateMusic();
    for (int k = 0; k < 3; k++) SalPumpMessages(); // each track ends at the next poll
    ASSERT_GE(headless::SoundLog().size(), 4u);
    EXPECT_EQ(Played(0), "one.wav");
    EXPECT_EQ(Played(1), "two.wav");
    EXPECT_EQ(Played(2), "five.wav");
    EXPECT_EQ(Played(3), "one.wav");
    EXPECT_GE(gMusicChannel, 0);
    // Clearing the flag does not stop the track by itself; the UpdateMusic call that follows acts
    // on it and gives the channel back.
    gBattleMusicOn = 0;
    UpdateMusic();
    EXPECT_EQ(gMusicChannel, -1);
    const size_t played = headless::SoundLog().size();
    SalPumpMessages();
    EXPECT_EQ(headless::SoundLog().size(), played) << "no next track once stopped";
}

TEST_F(SoundTest, VolumeFollowsThePreference) {
    // Music is this much quieter than an effect at the same preference. An effect loses 450 for
    // each step below 4: preference 1 gives 3 x -450 = -1350, and music -1350 - 600 = -1950. A
    // preference above 4 counts as 4, as the row for 7 shows.
    BattleSoundsLevel = -600;
    const struct {
        int pref, effect, music;
    } cases[] = {{0, -1800, -2400}, {1, -1350, -1950}, {2, -900, -1500},
                 {3, -450, -1050},  {4, 0, -600},      {7, 0, -600}};
    for (const auto& c : cases) {
        gPref[PREF_SOUND_VOL] = (int16_t)c.pref;
        EXPECT_EQ(SoundVolume(0), c.effect) << c.pref;
        EXPECT_EQ(SoundVolume(1), c.music) << c.pref;
    }
}

// A listed file that is missing or cannot be played is silent and named once on stderr.
TEST_F(SoundTest, AFileThatCannotPlayIsSilentAndNamedOnce) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound003=gone.wav\n");
    testing::internal::CaptureStderr();
    PlaySoundEffect(3);
    PlaySoundEffect(3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(headless::SoundLog().empty());
    // Equal first and last positions mean at most one mention, but they are also equal when there
    // is none, so the next check is needed too.
    EXPECT_EQ(err.find("gone.wav"), err.rfind("gone.wav"));
    EXPECT_NE(err.find("gone.wav"), std::string::npos);
}

// Without a sound device the effects and the music are silent, and only the backend's one line
// reaches stderr, however many sounds the game asks for.
TEST_F(SoundTest, WithoutASoundDeviceEverySoundIsSilentUnderOneLine) {
    WriteReal("game data/sounds/sounds.ini",
              "[soundeffects]\nsound002=boom.wav\nsound004=bang.wav\nsound005=gone.wav\n"
              "[soundtracks]\ntrack01=one.wav\n");
    for (const char* f : {"boom.wav", "bang.wav", "one.wav"})
        WriteReal(std::string("game data/sounds/") + f, "RIFF");
    headless::SetNoSoundDevice(true);
    testing::internal::CaptureStderr();
    // Nine requests, three of them for gone.wav, which is never written. The exact comparison
    // below shows that without a device not even the missing file is reported.
    for (int k = 0; k < 3; k++)
        for (int n : {2, 4, 5}) PlaySoundEffect((int16_t)n);
    UpdateMusic();
    SalPumpMessages();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "korvan: no sound: no audio device; the game plays silently\n");
    EXPECT_TRUE(headless::SoundLog().empty());
    EXPECT_EQ(gMusicChannel, -1);
    // A sound that could not start must not keep its channel.
    for (int ch = 0; ch < SOUND_CHANNELS; ch++)
        EXPECT_EQ(gSoundChannels[ch].state, SOUND_CHANNEL_FREE) << ch;
}

// Sound numbers are taken unsigned and end at 255, the interface click; the sound preference off
// plays nothing, listed or not.
TEST_F(SoundTest, OnlyListedNumbersBelow256PlayAndOnlyWithSoundsOn) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound255=click.wav\n");
    WriteReal("game data/sounds/click.wav", "RIFF");
    EXPECT_TRUE(SoundEffectExists(255));
    EXPECT_FALSE(SoundEffectExists(256));
    EXPECT_FALSE(SoundEffectExists(-1));
    EXPECT_FALSE(SoundEffectExists(254));
    EXPECT_FALSE(PlaySoundEffect(256));
    EXPECT_FALSE(PlaySoundEffect(-1));
    EXPECT_FALSE(PlaySoundEffect(254));
    // Number 255 is listed and its file exists, so the preference is the only reason left for
    // silence.
    gPref[PREF_SOUND] = 0;
    EXPECT_FALSE(PlaySoundEffect(255));
    EXPECT_TRUE(headless::SoundLog().empty());
    gPref[PREF_SOUND] = 1;
    EXPECT_TRUE(PlaySoundEffect(255));
    ASSERT_EQ(headless::SoundLog().size(), 1u);
    EXPECT_EQ(Played(0), "click.wav");
    EXPECT_EQ(gMusicChannel, -1) << "an effect is no music";
}

TEST_F(SoundTest, EachKindOfUnitMakesItsMovementSound) {
    // Several rows sit on either side of a limit: class 44 changes from 7 to 84 between speeds 8
    // and 9, class 80 from 203 to 202 between 79 and 80, and class 27 from 222 to 34 between 6 and
    // 7. Classes 60 and 53 agree in all but class and still differ, so a change to one rule can be
    // traced to its row.
    const struct {
        int unitClass, size, speed, moveClass, sound;
    } cases[] = {
        {44, 2, 9, MOVE_AIR, 84},     {44, 2, 8, MOVE_AIR, 7},
        {3, 2, 10, MOVE_FOOT, 17},    {49, 2, 10, MOVE_FOOT, 16},
        {68, 1, 4, MOVE_FOOT, 36},    {90, 3, 6, MOVE_BOAT, 38},
        {13, 4, 20, MOVE_TRACK, 33},  {13, 3, 20, MOVE_TRACK, 31},
        {150, 2, 10, MOVE_TRACK, 17}, {187, 2, 10, MOVE_FOOT, 16},
        {188, 2, 10, MOVE_WHEEL, 16}, {253, 2, 9, MOVE_AIR, 84},
        {223, 2, 8, MOVE_AIR, 7},     {47, 3, 40, MOVE_AIR, 83},
        {60, 3, 90, MOVE_AIR, 203},   {53, 3, 90, MOVE_AIR, 133},
        {80, 3, 79, MOVE_AIR, 203},   {80, 3, 80, MOVE_AIR, 202},
        {27, 3, 6, 2, 222},           {27, 3, 7, 2, 34},
    };
    for (const auto& c : cases) {
        // The record starts zeroed and is passed directly, so the unit tables and the sound list
        // play no part in the choice.
        UnitRec u{};
        u.unitClass = (uint8_t)c.unitClass;
        u.size = (uint8_t)c.size;
        u.speed = (uint8_t)c.speed;
        u.moveClass = (uint8_t)c.moveClass;
        EXPECT_EQ(ChooseUnitMoveSound(u), c.sound) << "class " << c.unitClass;
    }
}

TEST_F(SoundTest, AUnitsOwnSoundComesFirstAndACarriedUnitSoundsAsItsCarrier) {
    // Sound 0 is listed with a playable file so that a unit whose unitSound is 0 would be caught
    // playing none.wav.
    WriteReal("game data/sounds/sounds.ini",
              "[soundeffects]\nsound000=none.wav\nsound036=march.wav\nsound033=track.wav\n"
              "sound077=own.wav\n");
    for (const char* f : {"none.wav", "march.wav", "track.wav", "own.wav"})
        WriteReal(std::string("game data/sounds/") + f, "RIFF");
    ResetGameTables();
    gPref[PREF_SOUND] = 1;
    PlaceTestUnit(1, 3, 3, 0, 68);
    PlaceTestUnit(2, 3, 3, 0, 13);
    gUnit[2].moveClass = MOVE_TRACK;
    gUnit[2].size = 5;
    // Unit 1 would march with sound 36, but aboard tracked unit 2 of size 5 it makes sound 33,
    // track.wav.
    gUnit[1].carrier = 2;
    PlayUnitMoveSound(1);
    // No carrier is -1, not 0, since 0 is a valid unit number.
    gUnit[1].carrier = -1;
    PlayUnitMoveSound(1);
    gUnit[1].unitSound = 77;
    PlayUnitMoveSound(1);
    gUnit[1].unitSound = 78; // listed nowhere: the rules choose
    PlayUnitMoveSound(1);
    ASSERT_EQ(headless::SoundLog().size(), 4u);
    EXPECT_EQ(Played(0), "track.wav");
    EXPECT_EQ(Played(1), "march.wav");
    EXPECT_EQ(Played(2), "own.wav");
    EXPECT_EQ(Played(3), "march.wav");
    PlaceTestUnit(0, 3, 3, 0, 13); // unit 0 is a carrier like any other
    gUnit[0].moveClass = MOVE_TRACK;
    gUnit[0].size = 5;
    // If 0 were taken for no carrier, unit 1 would sound as itself and the fifth line would be
    // march.wav.
    gUnit[1].carrier = 0;
    gUnit[1].unitSound = 0;
    PlayUnitMoveSound(1);
    ASSERT_EQ(headless::SoundLog().size(), 5u);
    EXPECT_EQ(Played(4), "track.wav");
    ResetGameTables();
}

} // namespace
