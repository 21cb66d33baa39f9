// Sound channels and the introduction picture: numbered sound effects and music tracks named by
// "game data\sounds\SOUNDS.INI", played on 21 channels whose end reaches the main window as
// message 1034 + channel, whereupon the channel is freed (and the music moves on).
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

constexpr int SOUND_CHANNELS = 21;
constexpr uint8_t SOUND_CHANNEL_FREE = 3;
constexpr uint8_t SOUND_CHANNEL_PLAYING = 2;
constexpr uint8_t SOUND_CHANNEL_STOPPING = 0;
constexpr int SOUND_VOLUME_STEP = 450;
constexpr int32_t SOUND_FILE_BYTES_MOST = 64 * 1024 * 1024; // larger files are not played
constexpr const char* SOUND_LIST_FILE = "\\game data\\sounds\\SOUNDS.INI";

struct SoundChannelRec {
    uint8_t state;
    uint8_t hasGraph; // a sound was handed to the channel and not yet stopped
};

extern SoundChannelRec gSoundChannels[SOUND_CHANNELS];
extern int32_t gMusicChannel; // -1 none
extern int32_t gMusicTrack;   // initially 1

void InitSoundChannels();
bool PlaySoundEffect(int16_t n);
bool SoundEffectExists(int16_t n);
bool PlayMusicTrack(int16_t t);
void PlayNextMusicTrack();
void UpdateMusic();
void StopMusic();
void PlaySoundFile(const char* name, int music);
int FindFreeSoundChannel();
int HandleSoundEvent(int channel);
void StopSoundChannel(int channel);
void StopAllSounds();
void ApplyMusicVolume();
// The volume of an effect (music 0) or of the music track (music 1) in 1/100 dB.
int SoundVolume(int music);
int PlayIntroVideo(HINSTANCE instance, const char* file);
