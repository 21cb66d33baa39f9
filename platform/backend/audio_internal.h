// The two sound backends behind backend::PlaySound and its siblings: audio_sdl.cpp plays through
// SDL2_mixer, audio_headless.cpp records what would play; audio_select.cpp picks one per call.
// Only the backend folder and its tests include this header.
#pragma once

namespace backend::detail {

constexpr int AUDIO_CHANNEL_COUNT = 21;

inline bool IsAudioChannel(int channel) {
    return channel >= 0 && channel < AUDIO_CHANNEL_COUNT;
}

// A volume in 1/100 dB (0 full, negative quieter) as SDL2_mixer's 0..128 scale, by amplitude.
int MixVolumeFromCentibels(int volumeCentibels);

bool SdlPlaySound(int channel, const char* path, int volumeCentibels);
void SdlStopSound(int channel);
void SdlSetSoundVolume(int channel, int volumeCentibels);
bool SdlTakeSoundFinished(int channel);
bool SdlSoundDeviceMissing();

bool HeadlessPlaySound(int channel, const char* path, int volumeCentibels);
void HeadlessStopSound(int channel);
void HeadlessSetSoundVolume(int channel, int volumeCentibels);
bool HeadlessTakeSoundFinished(int channel);
bool HeadlessSoundDeviceMissing();
// Silences every headless channel and empties the sound log (headless::Reset calls it).
void ResetHeadlessAudio();

} // namespace backend::detail
