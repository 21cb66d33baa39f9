/*
 * Checks sound playback on two levels: the channel calls, made with game paths on the headless
 * backend, and the SDL mixer calls, made with real WAV files on disk. MediaTest builds a temporary
 * game folder and a window, plays sounds by game path, and reads the outcome from the headless
 * log, the channel state and the messages that RecordingWindowProc stores in gReceived. A finished
 * sound shows up there after Pump has run, so the checks before and after it differ. The mixer
 * tests use no window and poll for the end of a sound instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/audio_internal.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/media/media.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A mono 16-bit PCM WAV file of the given number of silent samples at 22050 Hz.
void WriteWav(const fs::path& path, uint32_t samples) {
    // WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
    // 22 56 00 00.
    auto put32 = [](std::vector<char>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back((char)(v >> (8 * i)));
    };
    auto put16 = [](std::vector<char>& out, uint16_t v) {
        out.push_back((char)v);
        out.push_back((char)(v >> 8));
    };
    std::vector<char> wav;
    uint32_t dataBytes = samples * 2;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data header make 36, plus the samples. 64 samples give 36 + 128 = 164.
    put32(wav, 36 + dataBytes);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, 22050);
    // Bytes per second: each sample takes two bytes. The next two fields are the bytes per sample
    // frame and the bits per sample, and they must agree with this.
    put32(wav, 22050 * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, dataBytes);
    // Zero is silence in signed 16-bit samples.
    wav.resize(wav.size() + dataBytes, 0);
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller finds a complete file.
    std::ofstream(path, std::ios::binary).write(wav.data(), (std::streamsize)wav.size());
}

// Global because a window procedure is a plain function and cannot reach the fixture; SetUp
// empties it for each test.
std::vector<UINT> gReceived;

LRESULT RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= media::WM_SOUND_EVENT_BASE &&
        message < media::WM_SOUND_EVENT_BASE + media::SOUND_CHANNEL_COUNT)
        gReceived.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A game folder with two sounds and a picture, a window that records the sound messages, and
// every channel silent.
class MediaTest : public ::testing::Test {
protected:
    // Resets the backend and stops the channels first, because their state is kept outside the
    // fixture and would carry over from the test before.
    void SetUp() override {
        headless::Reset();
        folder_ = std::make_unique<TempGameFolder>("media");
        root_ = folder_->root;
        WriteWav(root_ / "game data/sounds/click.wav", 64);
        WriteWav(root_ / "game data/sounds/gun.wav", 64);
        fs::create_directories(root_ / "game data/pictures/interface");
        std::ofstream(root_ / "game data/pictures/interface/splash.jpg") << "picture";
        for (int ch = 0; ch < media::SOUND_CHANNEL_COUNT; ++ch) media::Stop(ch);

        // A window class stays registered for the whole process, and registering the same name
        // twice fails, so just the first test does it.
        static bool registered = false;
        if (!registered) {
            WNDCLASSEXA wc{};
            wc.cbSize = WNDCLASSEXA_GAME_SIZE;
            wc.lpfnWndProc = RecordingWindowProc;
            wc.lpszClassName = "Media Test";
            ASSERT_NE(RegisterClassExA(&wc), 0);
            registered = true;
        }
        window_ = CreateWindowExA(0, "Media Test", "Media Test", 0, 0, 0, 0, 0, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        // Emptied last, so that the tests count from their own first call.
        gReceived.clear();
    }
    // Runs even when an assertion in SetUp gave up early, which is why the window may still be
    // null. The channels stop before the window they report to is destroyed.
    void TearDown() override {
        for (int ch = 0; ch < media::SOUND_CHANNEL_COUNT; ++ch) media::Stop(ch);
        if (window_ != nullptr) DestroyWindow(window_);
        folder_.reset();
    }
    // Serves every waiting message as the game's pump does.
    void Pump() {
        MSG msg;
        // The limit of 100 messages ends the loop even if handling one message keeps posting
        // another. The null window takes messages for any window of this thread.
        for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            DispatchMessageA(&msg);
    }
    std::string Real(const char* gamePath) {
        std::string real;
        EXPECT_TRUE(paths::ResolveGamePath(gamePath, &real));
        return real;
    }

    std::unique_ptr<TempGameFolder> folder_;
    fs::path root_;
    HWND window_ = nullptr;
};

TEST_F(MediaTest, TwentyOneChannelsPlayAtOnceAndNoMore) {
    for (int ch = 0; ch < media::SOUND_CHANNEL_COUNT; ++ch) {
        EXPECT_TRUE(media::Play(ch, "game data\\sounds\\click.wav", 0, window_)) << ch;
        EXPECT_TRUE(media::IsPlaying(ch)) << ch;
    }
    // Channels run from 0 to 20, so 21 is the first index past the end. Neither refused call adds
    // to the log, which stays at 21 entries.
    EXPECT_FALSE(media::Play(21, "game data\\sounds\\click.wav", 0, window_));
    EXPECT_FALSE(media::Play(-1, "game data\\sounds\\click.wav", 0, window_));
    EXPECT_FALSE(media::IsPlaying(21));
    EXPECT_EQ(headless::SoundLog().size(), 21u);
}

TEST_F(MediaTest, EndedSoundPostsItsMessageOnceAndFreesTheChannel) {
    ASSERT_TRUE(media::Play(3, "game data\\sounds\\click.wav", 0, window_));
    ASSERT_TRUE(media::Play(4, "game data\\sounds\\gun.wav", 0, window_));
    media::Stop(4); // stopped by the game: no end of stream is reported
    long code = 0;
    // Nothing has been pumped yet, so the end of the sound is not known.
    EXPECT_FALSE(media::TakeEvent(3, &code));

    Pump();
    // Channel 3 reports as 1037. The literal pins the message number itself, not just its distance
    // from the base.
    EXPECT_EQ(gReceived, std::vector<UINT>{1037});
    EXPECT_FALSE(media::IsPlaying(3));
    ASSERT_TRUE(media::TakeEvent(3, &code));
    EXPECT_EQ(code, media::EVENT_COMPLETE);
    // Taking an event uses it up, so a second take finds nothing.
    EXPECT_FALSE(media::TakeEvent(3, &code));
    EXPECT_FALSE(media::TakeEvent(4, &code));

    Pump();
    EXPECT_EQ(gReceived.size(), 1u);
    EXPECT_TRUE(media::Play(3, "game data\\sounds\\gun.wav", 0, window_));
    EXPECT_TRUE(media::IsPlaying(3));
}

TEST_F(MediaTest, PlayRecordsChannelPathAndVolume) {
    // The path differs from the disk in case, slashes and a leading backslash; the log must hold
    // the resolved real path.
    ASSERT_TRUE(media::Play(2, "\\GAME DATA\\Sounds\\CLICK.WAV", -900, window_));
    ASSERT_EQ(headless::SoundLog().size(), 1u);
    EXPECT_EQ(headless::SoundLog()[0], "2 " + Real("game data/sounds/click.wav") + " -900");
    EXPECT_EQ(headless::SoundVolume(2), -900);
    media::SetVolume(2, -1500);
    EXPECT_EQ(headless::SoundVolume(2), -1500);
}

TEST_F(MediaTest, FileThatCannotBePlayedIsRefused) {
    const char* refused[] = {"game data\\sounds\\missing.wav", "game data\\sounds", "..\\click.wav",
                             nullptr};
    for (const char* path : refused) {
        // Streaming a null char pointer is undefined, so the null case prints a word instead.
        EXPECT_FALSE(media::Play(0, path, 0, window_)) << (path ? path : "null");
        EXPECT_FALSE(media::IsPlaying(0));
    }
    EXPECT_TRUE(headless::SoundLog().empty());
    EXPECT_FALSE(media::ShowIntroPicture("game data\\pictures\\interface\\missing.jpg", 10000));
    // The fixture's splash.jpg holds just the word "picture", so success here does not depend on a
    // picture that can be decoded.
    EXPECT_TRUE(media::ShowIntroPicture("game data\\pictures\\interface\\splash.jpg", 10000));
}

TEST(MixVolume, CentibelsScaleTheAmplitude) {
    struct Case {
        int centibels, volume;
    };
    // The input is in hundredths of a decibel and full volume is 128: 128 * 10^(value / 2000). For
    // -600 that is 64.2, giving 64; for -2000 it is 12.8, rounded to 13; for -6000 it is 0.13,
    // giving 0. Values above 0 stay at 128.
    const Case cases[] = {{0, 128},    {300, 128}, {-600, 64}, {-900, 45},
                          {-2000, 13}, {-6000, 0}, {-10000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(backend::detail::MixVolumeFromCentibels(c.centibels), c.volume) << c.centibels;
}

// The mixer itself on SDL's silent audio driver: the end of a short sound is reported once by
// the poll, a stopped sound's end never.
TEST(SdlMixer, ReportsTheEndOfASoundOnce) {
    // Must be set before the first sound, since SDL reads the driver's name when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder folder("mixer");
    const fs::path dir = folder.root;
    WriteWav(dir / "short.wav", 220);   // 10 ms
    WriteWav(dir / "long.wav", 220500); // 10 s
    if (!backend::detail::SdlPlaySound(0, (dir / "short.wav").c_str(), 0))
        GTEST_SKIP() << "no SDL audio driver";
    ASSERT_TRUE(backend::detail::SdlPlaySound(20, (dir / "long.wav").c_str(), -600));
    bool ended = false;
    // Waits about 5 seconds at most, half the length of the long sound, so that one is still
    // playing when it is stopped below.
    for (int i = 0; i < 500 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = backend::detail::SdlTakeSoundFinished(0);
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(backend::detail::SdlTakeSoundFinished(0));
    backend::detail::SdlStopSound(20);
    EXPECT_FALSE(backend::detail::SdlTakeSoundFinished(20));
    EXPECT_FALSE(backend::detail::SdlPlaySound(1, (dir / "missing.wav").c_str(), 0));
}

// Without a usable audio device every sound is refused, and that is said once, not per sound.
TEST(SdlMixer, WithoutAudioDeviceRefusesSoundsAndSaysSoOnce) {
    // The threadsafe style starts the test program afresh for the child, so an audio device opened
    // by an earlier test is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder("mixer-off");
    const fs::path dir = folder.root;
    WriteWav(dir / "short.wav", 220);
    std::string path = (dir / "short.wav").string();
    // The second sound is tried only after the first is refused, so exit code 0 means both were.
    // The pattern is anchored at both ends and allows one line break, so a second message would
    // fail it.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            bool played = backend::detail::SdlPlaySound(0, path.c_str(), 0) ||
                          backend::detail::SdlPlaySound(1, path.c_str(), 0);
            // The child runs the test afresh with a folder of its own and leaves without its
            // destructors: it removes the folder itself.
            fs::remove_all(dir);
            std::exit(played ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "^korvan: no sound: [^\n]*\n$");
}

} // namespace
