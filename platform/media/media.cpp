// The 21 sound channels in place of DirectShow's filter graphs, and the introduction picture.
// Sounds play through the backend; the message pump calls PostFinishedEvents, which turns a
// channel's end into the window message WM_SOUND_EVENT_BASE + channel and an EVENT_COMPLETE.
#include "platform/media/media.h"

#include <sys/stat.h>

#include <string>

#include "platform/backend/backend.h"
#include "platform/paths/paths.h"
#include "platform/win32/pump_hook.h"

namespace {

struct SoundChannelRec {
    bool playing;
    bool completeWaiting; // EVENT_COMPLETE not yet taken by TakeEvent
    HWND notify;
};

SoundChannelRec gMediaChannels[media::SOUND_CHANNEL_COUNT];

bool IsChannel(int channel) {
    return channel >= 0 && channel < media::SOUND_CHANNEL_COUNT;
}

// The real path of a game file that exists as a regular file; false otherwise.
bool ResolveExistingFile(const char* gamePath, std::string* real) {
    struct stat info;
    return gamePath != nullptr && paths::ResolveGamePath(gamePath, real) &&
           stat(real->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

namespace media {

bool Play(int channel, const char* gamePath, int volumeCentibels, HWND notify) {
    if (!IsChannel(channel)) return false;
    // Set on every play, not once: a test harness reset may have cleared the pump's hook.
    SetPumpHook(PostFinishedEvents);
    Stop(channel);
    std::string real;
    if (!ResolveExistingFile(gamePath, &real)) return false;
    if (!backend::PlaySound(channel, real.c_str(), volumeCentibels)) return false;
    gMediaChannels[channel] = {true, false, notify};
    return true;
}

void Stop(int channel) {
    if (!IsChannel(channel)) return;
    backend::StopSound(channel);
    gMediaChannels[channel] = {false, false, nullptr};
}

void SetVolume(int channel, int volumeCentibels) {
    if (IsChannel(channel) && gMediaChannels[channel].playing)
        backend::SetSoundVolume(channel, volumeCentibels);
}

bool IsPlaying(int channel) {
    return IsChannel(channel) && gMediaChannels[channel].playing;
}

bool TakeEvent(int channel, long* code) {
    if (!IsChannel(channel) || !gMediaChannels[channel].completeWaiting) return false;
    gMediaChannels[channel].completeWaiting = false;
    if (code != nullptr) *code = EVENT_COMPLETE;
    return true;
}

bool SoundDeviceMissing() {
    return backend::SoundDeviceMissing();
}

void PostFinishedEvents() {
    for (int channel = 0; channel < SOUND_CHANNEL_COUNT; ++channel) {
        SoundChannelRec& rec = gMediaChannels[channel];
        if (!backend::TakeSoundFinished(channel) || !rec.playing) continue;
        rec.playing = false;
        rec.completeWaiting = true;
        if (rec.notify != nullptr)
            PostMessageA(rec.notify, WM_SOUND_EVENT_BASE + (UINT)channel, 0, 0);
    }
}

bool ShowIntroPicture(const char* gamePath, uint32_t maxMs) {
    std::string real;
    return ResolveExistingFile(gamePath, &real) && backend::ShowPicture(real.c_str(), maxMs);
}

} // namespace media
