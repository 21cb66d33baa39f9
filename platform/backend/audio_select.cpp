// backend::PlaySound and its siblings: each call goes to the SDL2_mixer or the headless sound
// backend, whichever backend::Init chose. Channels outside 0..20 are refused here once for both.
#include "platform/backend/audio_internal.h"
#include "platform/backend/backend.h"

namespace backend {

static bool Headless() {
    return Current() == Kind::Headless;
}

bool PlaySound(int channel, const char* path, int volumeCentibels) {
    if (!detail::IsAudioChannel(channel) || path == nullptr) return false;
    return Headless() ? detail::HeadlessPlaySound(channel, path, volumeCentibels)
                      : detail::SdlPlaySound(channel, path, volumeCentibels);
}

void StopSound(int channel) {
    if (!detail::IsAudioChannel(channel)) return;
    if (Headless())
        detail::HeadlessStopSound(channel);
    else
        detail::SdlStopSound(channel);
}

void SetSoundVolume(int channel, int volumeCentibels) {
    if (!detail::IsAudioChannel(channel)) return;
    if (Headless())
        detail::HeadlessSetSoundVolume(channel, volumeCentibels);
    else
        detail::SdlSetSoundVolume(channel, volumeCentibels);
}

bool TakeSoundFinished(int channel) {
    if (!detail::IsAudioChannel(channel)) return false;
    return Headless() ? detail::HeadlessTakeSoundFinished(channel)
                      : detail::SdlTakeSoundFinished(channel);
}

bool SoundDeviceMissing() {
    return Headless() ? detail::HeadlessSoundDeviceMissing() : detail::SdlSoundDeviceMissing();
}

} // namespace backend
