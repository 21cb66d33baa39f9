// The headless sound backend: nothing is heard; each sound played is written to the sound log as
// "channel path volume", and it ends at the next poll of its channel, so screens that wait for a
// sound's end go on at once in tests.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/audio_internal.h"
#include "platform/backend/headless.h"

namespace {

struct HeadlessChannelRec {
    bool sounding;
    int volumeCentibels;
};

HeadlessChannelRec gHeadlessChannels[backend::detail::AUDIO_CHANNEL_COUNT];
std::vector<std::string> gSoundLog;
// Set by headless::SetNoSoundDevice; the first play then fails and says so, as the mixer does.
bool gNoDevice = false;
bool gNoDeviceSaid = false;

} // namespace

namespace backend::detail {

bool HeadlessPlaySound(int channel, const char* path, int volumeCentibels) {
    if (gNoDevice) {
        if (!gNoDeviceSaid)
            std::fprintf(stderr, "korvan: no sound: no audio device; the game plays silently\n");
        gNoDeviceSaid = true;
        return false;
    }
    // A file that cannot be opened cannot be played; the content is not decoded.
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    gHeadlessChannels[channel] = {true, volumeCentibels};
    gSoundLog.push_back(std::to_string(channel) + " " + path + " " +
                        std::to_string(volumeCentibels));
    return true;
}

void HeadlessStopSound(int channel) {
    gHeadlessChannels[channel].sounding = false;
}

void HeadlessSetSoundVolume(int channel, int volumeCentibels) {
    gHeadlessChannels[channel].volumeCentibels = volumeCentibels;
}

bool HeadlessTakeSoundFinished(int channel) {
    bool ended = gHeadlessChannels[channel].sounding;
    gHeadlessChannels[channel].sounding = false;
    return ended;
}

bool HeadlessSoundDeviceMissing() {
    return gNoDeviceSaid;
}

void ResetHeadlessAudio() {
    for (HeadlessChannelRec& rec : gHeadlessChannels) rec = {false, 0};
    gSoundLog.clear();
    gNoDevice = gNoDeviceSaid = false;
}

} // namespace backend::detail

namespace headless {

const std::vector<std::string>& SoundLog() {
    return gSoundLog;
}

void SetNoSoundDevice(bool missing) {
    gNoDevice = missing;
}

int SoundVolume(int channel) {
    if (!backend::detail::IsAudioChannel(channel)) return 0;
    return gHeadlessChannels[channel].volumeCentibels;
}

} // namespace headless
