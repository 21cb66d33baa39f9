// The waits after battle messages (see message_pause.h).
#include "combat/message_pause.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/startup_settings.h"
#include "shell/waits.h"

// Each wait reads gPref[PREF_DELAY] when called, so a changed preference applies from the next
// pause; DelayAdjust shifts only the table-based one.
constexpr int32_t MIN_MESSAGE_PAUSE_MS = 20;

uint32_t MessagePauseMs() {
    static constexpr int32_t kDelayMs[] = {250, 500, 750, 1000, 1250};
    const int16_t speed = gPref[PREF_DELAY];
    int32_t ms = speed >= 0 && speed < 5 ? kDelayMs[speed] : 500;
    ms += DelayAdjust;
    // Clamped while still signed: 250 with a DelayAdjust of -300 gives -50, which the cast would
    // turn into a huge wait.
    return static_cast<uint32_t>(ms < MIN_MESSAGE_PAUSE_MS ? MIN_MESSAGE_PAUSE_MS : ms);
}

void PauseForMessage() {
    DelayMs(MessagePauseMs());
}

void ShortPauseForMessage() {
    const int32_t p = gPref[PREF_DELAY] < 0 ? 0 : gPref[PREF_DELAY];
    // Integer division drops the fraction: preference 4 gives 5000 / 6 = 833 ms.
    DelayMs(static_cast<uint32_t>((p + 1) * 1000 / 6));
}

void DelayScaledByMessageSpeed(int16_t n) {
    const int32_t p = gPref[PREF_DELAY];
    const int32_t ms = n * p + 1;
    DelayMsOrKey(static_cast<uint32_t>(ms < 0 ? 0 : ms));
}
