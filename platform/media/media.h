// In place of DirectShow: 21 sound channels that play a file at a volume in 1/100 dB and post
// "finished" to a window as message 1034 + channel, and the introduction picture shown full screen.
#pragma once

#include "platform/win32/win32.h"

namespace media {

constexpr int SOUND_CHANNEL_COUNT = 21;
constexpr UINT WM_SOUND_EVENT_BASE = 1034;
constexpr long EVENT_COMPLETE = 1;

// Starts a channel on a file (a game path); false when the file cannot be played. The window gets
// WM_SOUND_EVENT_BASE + channel when the sound has ended; TakeEvent then returns EVENT_COMPLETE.
bool Play(int channel, const char* gamePath, int volumeCentibels, HWND notify);
void Stop(int channel);
void SetVolume(int channel, int volumeCentibels);
bool IsPlaying(int channel);
// Takes the channel's next event code; false when none is waiting.
bool TakeEvent(int channel, long* code);
// Called by the message pump: posts the finished notifications of channels whose sound ended.
void PostFinishedEvents();
// True once a play found no sound device (said once on stderr); nothing can play from then on.
bool SoundDeviceMissing();

// Shows a picture (a game path) full screen for at most maxMs, ended early by Enter, Esc, Space
// or a mouse click. Returns false when it cannot be shown.
bool ShowIntroPicture(const char* gamePath, uint32_t maxMs);

} // namespace media
