// Sound channels over platform/media: one channel per playing sound, freed when its end is
// reported; music keeps one channel and moves on to the next listed track. Nothing plays when
// COM could not be initialised at start-up.
#include "shell/sound.h"

#include <cstdio>
#include <cstring>

#include "frontend/main_menu.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/media/media.h"
#include "platform/paths/paths.h"
#include "shell/file_loader.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"

SoundChannelRec gSoundChannels[SOUND_CHANNELS];
// The index in gSoundChannels that plays music, or -1 when there is none.
int32_t gMusicChannel = -1;
int32_t gMusicTrack = 1;

// Handed to the profile call as its default, so getting it back means that the key is absent.
static constexpr const char* NONE_FOUND = "NONEFOUND";

// The file name listed under key in section; false when the list gives none.
static bool LookUpSound(const char* section, const char* key, char* name, DWORD size) {
    // A key listed with an empty value still counts as found; PlayMusicTrack tests for that
    // itself.
    GetPrivateProfileStringA(section, key, NONE_FOUND, name, size, SOUND_LIST_FILE);
    return std::strcmp(name, NONE_FOUND) != 0;
}

// Only marks the entries free and stops nothing, so it belongs before the first sound.
void InitSoundChannels() {
    for (SoundChannelRec& ch : gSoundChannels) ch = {SOUND_CHANNEL_FREE, 0};
}

// Asks the list only, not the disk. Number 7 looks up sound007; the unsigned cast turns a negative
// number into one above 255, which is refused.
bool SoundEffectExists(int16_t n) {
    if ((uint16_t)n >= 256) return false;
    char key[16], name[260];
    std::snprintf(key, sizeof key, "sound%3.3d", (int)n);
    return LookUpSound("soundeffects", key, name, sizeof name);
}

// True means that the sound was listed and handed on; PlaySoundFile may still drop it, for
// instance when no channel is free.
bool PlaySoundEffect(int16_t n) {
    if (gPref[PREF_SOUND] == 0 || (uint16_t)n >= 256) return false;
    char key[16], name[260];
    std::snprintf(key, sizeof key, "sound%3.3d", (int)n);
    if (!LookUpSound("soundeffects", key, name, sizeof name)) return false;
    PlaySoundFile(name, 0);
    return true;
}

bool PlayMusicTrack(int16_t t) {
    if (gPref[PREF_MUSIC] == 0 || t >= 10 || t < 0) return false;
    char key[16], name[260];
    std::snprintf(key, sizeof key, "track%2.2d", (int)t);
    if (!LookUpSound("soundtracks", key, name, sizeof name) || name[0] == 0) return false;
    PlaySoundFile(name, 1);
    return true;
}

void PlayNextMusicTrack() {
    if (gPref[PREF_MUSIC] == 0) {
        StopSoundChannel(gMusicChannel);
        return;
    }
    // Track 0, as UpdateMusic sets it, leads to 1, and 3 leads to 4. Track 9 leads to 10, which
    // PlayMusicTrack refuses, so the loop below wraps round to 1.
    int t = (gMusicTrack < 1 || gMusicTrack >= 10) ? 1 : gMusicTrack + 1;
    bool played = PlayMusicTrack((int16_t)t);
    // The numbers cycle through 1 to 10, so eleven more tries pass every track once and still end
    // when none is listed.
    for (int tries = 0; !played && tries < 11; tries++) {
        t = t + 1 > 10 ? 1 : t + 1;
        played = PlayMusicTrack((int16_t)t);
    }
    gMusicTrack = t;
}

// May be called repeatedly: music that already holds a channel is left running, and a fresh start
// begins with track 1.
void UpdateMusic() {
    if (gPref[PREF_MUSIC] == 0 || !gBattleMusicOn) {
        StopMusic();
    } else if (gMusicChannel < 0) {
        gMusicTrack = 0;
        PlayNextMusicTrack();
    }
}

void StopMusic() {
    if (gMusicChannel != -1) {
        StopSoundChannel(gMusicChannel);
        gMusicChannel = -1;
    }
}

// Settings 0 to 3 lower the base by four steps down to one, so 3 is one step below it; any other
// value leaves the base as it is.
int SoundVolume(int music) {
    int base = music ? BattleSoundsLevel : 0;
    int pref = gPref[PREF_SOUND_VOL];
    return (pref >= 0 && pref <= 3) ? base - (4 - pref) * SOUND_VOLUME_STEP : base;
}

// A listed file that cannot be played is named once on stderr, then stays silent. The first 32
// names are told; past them one line says that more stay silent, and no more lines follow.
static void ReportUnplayable(const char* name, const char* why) {
    constexpr int NAMES_TOLD = 32;
    static char reported[NAMES_TOLD][64];
    static int count = 0;
    // Stored names are cut to 63 characters, so only that many are compared. The second bound
    // matters once count has reached 33, one past what the table holds.
    for (int k = 0; k < count && k < NAMES_TOLD; k++)
        if (std::strncmp(reported[k], name, sizeof reported[k] - 1) == 0) return;
    if (count > NAMES_TOLD) return;
    if (count == NAMES_TOLD) {
        std::fprintf(stderr, "korvan: more sounds cannot be played; they stay silent\n");
        // Raising count to 33 marks the closing line as said, and the test above then keeps quiet.
        count++;
        return;
    }
    std::snprintf(reported[count++], sizeof reported[0], "%s", name);
    std::fprintf(stderr, "korvan: the sound \"%s\" %s; it stays silent\n", name, why);
}

// Without a sound device (said once by the sound backend) every sound is silent and unnamed.
void PlaySoundFile(const char* name, int music) {
    if (!gComInitialised || !name || media::SoundDeviceMissing()) return;
    // Cleared first, so that each early return below leaves no music channel noted.
    if (music) gMusicChannel = -1;
    int ch = FindFreeSoundChannel();
    if (ch < 0) return;
    char path[300];
    std::snprintf(path, sizeof path, "game data\\sounds\\%s", name);
    if (!paths::GameFileExists(path)) {
        ReportUnplayable(name, "is missing");
        return;
    }
    if (FileSizeOf(path) > SOUND_FILE_BYTES_MOST) {
        ReportUnplayable(name, "is larger than 64 MB");
        return;
    }
    if (music) gMusicChannel = ch;
    // The channel is claimed before playing starts; if Play fails, the entry and the music channel
    // are both reset.
    gSoundChannels[ch] = {SOUND_CHANNEL_PLAYING, 1};
    if (!media::Play(ch, path, SoundVolume(music), gMainWindow)) {
        gSoundChannels[ch] = {SOUND_CHANNEL_FREE, 0};
        if (music) gMusicChannel = -1;
        // The missing device may come to light only during Play, and then the file is not to
        // blame.
        if (!media::SoundDeviceMissing()) ReportUnplayable(name, "cannot be played");
    }
}

int FindFreeSoundChannel() {
    for (int ch = 0; ch < SOUND_CHANNELS; ch++)
        if (gSoundChannels[ch].state == SOUND_CHANNEL_FREE) return ch;
    return -1;
}

int HandleSoundEvent(int channel) {
    if (channel < 0 || channel >= SOUND_CHANNELS || !gSoundChannels[channel].hasGraph) return 0;
    long code = 0;
    while (media::TakeEvent(channel, &code)) {
        if (code == media::EVENT_COMPLETE) {
            // The channel is freed first, so the next track can take it. StopSoundChannel leaves
            // gMusicChannel alone, which is why the comparison after it still works.
            StopSoundChannel(channel);
            if (channel == gMusicChannel) PlayNextMusicTrack();
            // The channel may now carry the next track, whose events must not be taken here.
            break;
        }
    }
    return 0;
}

// Does nothing for -1 or an idle channel, so callers need not check.
void StopSoundChannel(int channel) {
    if (channel < 0 || channel >= SOUND_CHANNELS || !gSoundChannels[channel].hasGraph) return;
    // While Stop runs the entry is not free, so FindFreeSoundChannel cannot hand it out.
    gSoundChannels[channel].state = SOUND_CHANNEL_STOPPING;
    media::Stop(channel);
    gSoundChannels[channel] = {SOUND_CHANNEL_FREE, 0};
}

void StopAllSounds() {
    for (int ch = 0; ch < SOUND_CHANNELS; ch++) StopSoundChannel(ch);
}

// Reaches only the music; effects already playing keep the volume they started with.
void ApplyMusicVolume() {
    if (gMusicChannel >= 0 && gMusicChannel < SOUND_CHANNELS &&
        gSoundChannels[gMusicChannel].state == SOUND_CHANNEL_PLAYING)
        media::SetVolume(gMusicChannel, SoundVolume(1));
}

int PlayIntroVideo(HINSTANCE, const char* file) {
    if (!gComInitialised || !file) return 0;
    return media::ShowIntroPicture(file, 10000) ? 1 : 0;
}
