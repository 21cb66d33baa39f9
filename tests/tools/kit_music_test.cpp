// The kit's music and movement sounds: at least three listed tracks of 60 to 120 seconds, 22,050 Hz
// mono PCM, quieter than every effect; the phrase format's errors; each movement sound the rules
// pick lasts two to three seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/kit_output.h"
#include "tools/datakit/music.h"
#include "tools/datakit/sound_synth.h"

namespace {

// Checks the wave files that sounds.ini names, and the tracks SynthesiseMusic makes from phrase
// text. The file tests look a name up through SoundList, read the bytes and work out length and
// loudness from fixed offsets, so the helpers suit 16-bit mono PCM whose samples begin at byte 44.
// Samples are stored low byte first, and the cast restores the sign: FF FF gives -1.
int16_t SampleAt(const std::vector<uint8_t>& wav, size_t i) {
    return int16_t(wav[44 + 2 * i] | wav[45 + 2 * i] << 8);
}

// Each byte is widened before its shift, so a high top byte does not run into the sign of an int.
// The bytes 22 56 00 00 give 0x5622, which is 22050.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

int Peak(const std::vector<uint8_t>& wav) {
    int peak = 0;
    // The bound asks for both bytes of a sample: with 47 bytes sample 0 is read and the odd last
    // byte is left out. Without a whole sample the peak is 0.
    for (size_t i = 0; 44 + 2 * i + 1 < wav.size(); ++i)
        peak = std::max(peak, std::abs(int(SampleAt(wav, i))));
    return peak;
}

ini::IniFile SoundList() {
    const std::vector<uint8_t> raw = ReadBytes(KitFile("game data/sounds/sounds.ini"));
    ini::IniFile list;
    ini::ParseIni(std::string(raw.begin(), raw.end()), &list);
    return list;
}

TEST(KitMusic, ThreeTracksOfOneToTwoMinutesQuieterThanTheEffects) {
    const ini::IniFile list = SoundList();
    // Starts at the top of the range and falls to the softest effect. An effect without samples
    // gives 0, and then no track can be below it.
    int quietestEffect = 32767;
    for (const std::string& key : ini::IniSectionKeys(list, "soundeffects")) {
        std::string name;
        ASSERT_TRUE(ini::GetIniValue(list, "soundeffects", key.c_str(), &name));
        quietestEffect =
            std::min(quietestEffect, Peak(ReadBytes(KitFile("game data/sounds/" + name))));
    }
    for (const char* key : {"track01", "track02", "track03"}) {
        std::string name;
        ASSERT_TRUE(ini::GetIniValue(list, "soundtracks", key, &name)) << key;
        SCOPED_TRACE(name);
        const std::vector<uint8_t> wav = ReadBytes(KitFile("game data/sounds/" + name));
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        EXPECT_EQ(wav[22], 1) << "mono";
        EXPECT_EQ(Le32(wav, 24), (uint32_t)KIT_SAMPLE_RATE);
        // Offset 40 holds the data size in bytes, two for a sample: 60 seconds at 22,050 Hz are
        // 2,646,000 bytes.
        const double seconds = double(Le32(wav, 40)) / 2 / KIT_SAMPLE_RATE;
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 120.5);
        const int peak = Peak(wav);
        EXPECT_GT(peak, 3000) << "not silent";
        EXPECT_LT(peak, quietestEffect);
    }
}

TEST(KitMusic, EveryMovementSoundLastsTwoToThreeSeconds) {
    const ini::IniFile list = SoundList();
    for (int n : {7, 16, 17, 31, 33, 34, 36, 38, 83, 84, 133, 202, 203, 222}) {
        char key[16];
        std::snprintf(key, sizeof key, "sound%03d", n);
        std::string name;
        ASSERT_TRUE(ini::GetIniValue(list, "soundeffects", key, &name)) << key;
        const std::vector<uint8_t> wav = ReadBytes(KitFile("game data/sounds/" + name));
        ASSERT_GT(wav.size(), 44u) << name;
        const double seconds = double(Le32(wav, 40)) / 2 / KIT_SAMPLE_RATE;
        EXPECT_GE(seconds, 2.0) << name;
        EXPECT_LE(seconds, 3.0) << name;
    }
}

// The phrase has 1 + 1 + 2 = 4 beats, the joined notes counting once; at 120 a minute that is two
// seconds.
TEST(KitMusic, APhraseIsRepeatedToTheLengthAndBadLinesAreLeftOut) {
    const std::vector<KitMusicTrackRec> tracks =
        SynthesiseMusic("track 4 four.wav 120 10\nC4:1 E4+G4:1 R:2\n");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].number, 4);
    // Two seconds a phrase at 120 beats a minute: five phrases reach ten seconds, then the ring.
    const double seconds = double(tracks[0].samples.size()) / KIT_SAMPLE_RATE;
    EXPECT_NEAR(seconds, 10.3, 0.05);
    testing::internal::CaptureStderr();
    // The errors are an unknown note, a changed track line and notes before a track line.
    EXPECT_TRUE(SynthesiseMusic("track 4 four.wav 120 10\nH4:1\n").empty());
    EXPECT_TRUE(SynthesiseMusic("track 12 x.wav 120 10\nC4:1\n").empty());
    EXPECT_TRUE(SynthesiseMusic("C4:1\n").empty());
    testing::internal::GetCapturedStderr();
    // The failure flag outlives the calls, so it is reset for later tests in the same process.
    EXPECT_TRUE(KitFailed());
    ResetKitFailure();
}

} // namespace
