// The SDL2_mixer sound backend: 21 mixer channels, opened on the first sound played. The mixer
// reports a channel's end on its audio thread; the callback only raises the channel's flag, and
// the pump's poll (TakeSoundFinished) takes it and frees the sound's samples on the game thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/backend/audio_internal.h"

namespace {

enum class MixerState { Closed, Open, Failed };

MixerState gMixerState = MixerState::Closed;
Mix_Chunk* gChunks[backend::detail::AUDIO_CHANNEL_COUNT];
std::atomic<bool> gEnded[backend::detail::AUDIO_CHANNEL_COUNT];

// Runs on the audio thread with the mixer locked: no mixer call may be made here.
void OnChannelFinished(int channel) {
    if (backend::detail::IsAudioChannel(channel)) gEnded[channel].store(true);
}

// Keeps stderr shut while the audio libraries look for a device: the sound library of the
// system writes a page of complaints there when it finds none, and the game says it in one line.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

// Opens the mixer on the first sound; false with the reason.
bool OpenMixer(std::string* why) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC); // WAV needs no decoder library
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Without an audio device (a server, CI) sound stays off for the run; that is said once.
bool MixerReady() {
    if (gMixerState == MixerState::Closed) {
        gMixerState = MixerState::Failed;
        std::string why;
        if (!OpenMixer(&why)) {
            std::fprintf(stderr, "korvan: no sound: %s; the game plays silently\n", why.c_str());
            return false;
        }
        Mix_AllocateChannels(backend::detail::AUDIO_CHANNEL_COUNT);
        Mix_ChannelFinished(OnChannelFinished);
        gMixerState = MixerState::Open;
    }
    return gMixerState == MixerState::Open;
}

// Halting calls OnChannelFinished at once on this thread; the flag it raised is cleared, since a
// sound stopped by the game has not ended by itself.
void HaltAndFree(int channel) {
    Mix_HaltChannel(channel);
    gEnded[channel].store(false);
    if (gChunks[channel] != nullptr) {
        Mix_FreeChunk(gChunks[channel]);
        gChunks[channel] = nullptr;
    }
}

} // namespace

namespace backend::detail {

int MixVolumeFromCentibels(int volumeCentibels) {
    if (volumeCentibels >= 0) return MIX_MAX_VOLUME;
    double amplitude = std::pow(10.0, volumeCentibels / 2000.0);
    return (int)std::lround(amplitude * MIX_MAX_VOLUME);
}

bool SdlPlaySound(int channel, const char* path, int volumeCentibels) {
    if (!MixerReady()) return false;
    HaltAndFree(channel);
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (chunk == nullptr) return false;
    Mix_Volume(channel, MixVolumeFromCentibels(volumeCentibels));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        Mix_FreeChunk(chunk);
        return false;
    }
    gChunks[channel] = chunk;
    return true;
}

void SdlStopSound(int channel) {
    if (gMixerState == MixerState::Open) HaltAndFree(channel);
}

void SdlSetSoundVolume(int channel, int volumeCentibels) {
    if (gMixerState == MixerState::Open)
        Mix_Volume(channel, MixVolumeFromCentibels(volumeCentibels));
}

bool SdlTakeSoundFinished(int channel) {
    if (gMixerState != MixerState::Open || !gEnded[channel].exchange(false)) return false;
    if (gChunks[channel] != nullptr) {
        Mix_FreeChunk(gChunks[channel]);
        gChunks[channel] = nullptr;
    }
    return true;
}

bool SdlSoundDeviceMissing() {
    return gMixerState == MixerState::Failed;
}

} // namespace backend::detail
